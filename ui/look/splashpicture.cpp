#include "ui/look/splashpicture.h"

#include <QImage>
#include <QResource>

QPixmap splashPicture(qreal devicePixelRatio)
{
    const int scale = devicePixelRatio > 1 ? 2 : 1;
    const QSize size = QSize(400, 310) * scale;
    const QResource resource(scale == 2 ? QStringLiteral(":/dk/look/splash@2x.rgb32")
                                        : QStringLiteral(":/dk/look/splash.rgb32"));
    // Raw pixels, which the resource system unpacks faster than any picture format decodes.
    auto* pixels = new QByteArray(resource.uncompressedData());
    if (pixels->size() != qsizetype(size.width()) * size.height() * 4) {
        delete pixels;
        return QPixmap();
    }
    QImage image(
        reinterpret_cast<const uchar*>(pixels->constData()), size.width(), size.height(),
        QImage::Format_RGB32, [](void* data) { delete static_cast<QByteArray*>(data); }, pixels);
    image.setDevicePixelRatio(scale);
    return QPixmap::fromImage(std::move(image));
}
