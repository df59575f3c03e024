#include "ui/look/bullseyepicture.h"

#include <QPainter>

#include <cmath>

QPixmap bullseyePicture(qreal devicePixelRatio)
{
    constexpr int size = 32;
    const int pixels = static_cast<int>(std::ceil(size * devicePixelRatio));
    QPixmap pixmap(pixels, pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor red(204, 0, 0);
    const QColor yellow(255, 221, 0);
    const QPointF centre(size / 2.0, size / 2.0);
    // Largest first, each ring painted over the one before; the centre spot is red.
    const double radii[] = { 15.5, 12.5, 9.5, 6.5, 3.5 };
    bool isRed = true;
    for (double radius : radii) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isRed ? red : yellow);
        painter.drawEllipse(centre, radius, radius);
        isRed = !isRed;
    }
    painter.setPen(QPen(QColor(120, 0, 0), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 15.5, 15.5);
    return pixmap;
}
