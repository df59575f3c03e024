#include "ui/look/appicon.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QThread>

#include <iterator>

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

// Up to the sizes a scaled screen asks for a large icon in (64 points at 4x).
constexpr int iconSizes[] = { 16, 24, 32, 48, 64, 96, 128, 256 };

using Drawing = void (*)(QPainter&);

// The pictures of one icon drawn on a thread of its own, taken by the first call that needs them.
struct DrawnAhead {
    Drawing draw = nullptr;
    QList<QImage> images;
    QThread* thread = nullptr;
};
DrawnAhead* drawnAhead = nullptr;

QList<QImage> takeDrawnAhead(Drawing draw)
{
    if (!drawnAhead || drawnAhead->draw != draw)
        return {};
    drawnAhead->thread->wait();
    delete drawnAhead->thread;
    QList<QImage> images = std::move(drawnAhead->images);
    delete drawnAhead;
    drawnAhead = nullptr;
    return images;
}

} // namespace

QImage iconImage(void (*draw)(QPainter& painter), int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return image;
}

QPixmap iconPixmap(void (*draw)(QPainter& painter), int size)
{
    return QPixmap::fromImage(iconImage(draw, size));
}

QIcon iconFromDrawing(void (*draw)(QPainter& painter))
{
    // Qt caches what it makes of an icon's pixmaps (the window icon handed to the window
    // system, for one) under those pixmaps' own keys; new pixmaps for every window would fill
    // the pixmap cache further with every window opened. So each icon is drawn once, and it
    // goes with the application, before the window system it was drawn for.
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
    const QList<QImage> ahead = takeDrawnAhead(draw);
    QIcon icon;
    for (qsizetype i = 0; i < std::ssize(iconSizes); ++i) {
        icon.addPixmap(
            i < ahead.size() ? QPixmap::fromImage(ahead[i]) : iconPixmap(draw, iconSizes[i]));
    }
    drawn->insert(draw, icon);
    return icon;
}

QIcon appIcon() { return iconFromDrawing(drawIcon); }

void startDrawingIcon(void (*draw)(QPainter& painter))
{
    if (drawnAhead)
        return;
    drawnAhead = new DrawnAhead;
    drawnAhead->draw = draw;
    // Painting on an image needs nothing of the window system, so it may run beside it.
    drawnAhead->thread = QThread::create([draw, images = &drawnAhead->images] {
        for (int size : iconSizes)
            images->append(iconImage(draw, size));
    });
    drawnAhead->thread->start();
    // A program that ends before it needs the icon still waits for the thread.
    qAddPostRoutine([] {
        if (drawnAhead)
            takeDrawnAhead(drawnAhead->draw);
    });
}

void startDrawingAppIcon() { startDrawingIcon(drawIcon); }
