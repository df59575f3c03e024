#include "ui/look/appicon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void drawIcon(QPainter& painter)
{
    painter.setPen(QPen(QColor(60, 30, 10), 1.5));
    painter.setBrush(QColor(214, 120, 48));
    painter.drawEllipse(QRectF(2, 2, 28, 28));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 220));
    painter.drawRect(QRectF(3, 15, 26, 2));

    QPainterPath wing;
    wing.moveTo(6, 20);
    wing.cubicTo(11, 9, 19, 8, 27, 12);
    wing.cubicTo(21, 13, 16, 17, 14, 23);
    wing.closeSubpath();
    painter.setBrush(QColor(70, 40, 20));
    painter.drawPath(wing);

    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(19, 7, 6, 6));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(21, 9, 2.5, 2.5));
}

} // namespace

QPixmap iconPixmap(void (*draw)(QPainter& painter), int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

QIcon iconFromDrawing(void (*draw)(QPainter& painter))
{
    // Qt caches what it makes of an icon's pixmaps (the window icon handed to the window
    // system, for one) under those pixmaps' own keys; new pixmaps for every window would fill
    // the pixmap cache further with every window opened. So each icon is drawn once, and it
    // goes with the application, before the window system it was drawn for.
    using Drawing = void (*)(QPainter&);
    static QHash<Drawing, QIcon>* drawn = nullptr;
    if (!drawn) {
        drawn = new QHash<Drawing, QIcon>;
        qAddPostRoutine([] {
            delete drawn;
            drawn = nullptr;
        });
    }
    auto found = drawn->constFind(draw);
    if (found != drawn->constEnd())
        return *found;
    // Up to the sizes a scaled screen asks for a large icon in (64 points at 4x).
    QIcon icon;
    for (int size : { 16, 24, 32, 48, 64, 96, 128, 256 })
        icon.addPixmap(iconPixmap(draw, size));
    drawn->insert(draw, icon);
    return icon;
}

QIcon appIcon() { return iconFromDrawing(drawIcon); }
