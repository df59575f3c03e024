#include "ui/look/splashdrawing.h"

#include "ui/look/appicon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QImage drawSplashPicture(qreal devicePixelRatio)
{
    QImage picture(QSize(400, 310) * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 310);
    sky.setColorAt(0, QColor(32, 56, 110));
    sky.setColorAt(0.6, QColor(214, 120, 48));
    sky.setColorAt(1, QColor(120, 50, 20));
    painter.fillRect(QRect(0, 0, 400, 310), sky);

    // The arena: a ring seen from above with its centre line.
    painter.setPen(QPen(QColor(250, 240, 220, 200), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(60, 190, 280, 90));
    painter.drawLine(QPointF(200, 190), QPointF(200, 280));
    painter.drawEllipse(QRectF(180, 225, 40, 20));

    // A kestrel in flight over it.
    QPainterPath bird;
    bird.moveTo(120, 120);
    bird.cubicTo(170, 70, 200, 90, 205, 110);
    bird.cubicTo(215, 85, 250, 65, 290, 95);
    bird.cubicTo(250, 100, 225, 115, 210, 135);
    bird.lineTo(200, 160);
    bird.lineTo(195, 135);
    bird.cubicTo(175, 115, 150, 112, 120, 120);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 22, 12));
    painter.drawPath(bird);

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(250, 240, 220));
    painter.drawText(QRect(0, 20, 400, 44), Qt::AlignCenter, QStringLiteral("Dovuzi Kestrin"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(13);
    painter.setFont(subtitle);
    painter.drawText(
        QRect(0, 60, 400, 20), Qt::AlignCenter, QStringLiteral("Battle referee's toolkit"));

    painter.drawPixmap(350, 10, appIcon().pixmap(QSize(32, 32), devicePixelRatio));
    return picture;
}
