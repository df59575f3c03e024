#include "ui/look/accuracyicon.h"

#include "ui/look/appicon.h"

#include <QPainter>
#include <QPixmap>

namespace {

void drawIcon(QPainter& painter)
{
    const QColor ink(20, 40, 90);
    painter.setPen(QPen(ink, 2.0));
    painter.setBrush(QColor(225, 235, 250));
    painter.drawEllipse(QRectF(3, 3, 26, 26));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 20, 20));
    painter.drawEllipse(QRectF(12.5, 12.5, 7, 7));

    // The crosshair leaves the centre open so the spot stays visible at 16 pixels.
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(16, 0.5), QPointF(16, 11));
    painter.drawLine(QPointF(16, 21), QPointF(16, 31.5));
    painter.drawLine(QPointF(0.5, 16), QPointF(11, 16));
    painter.drawLine(QPointF(21, 16), QPointF(31.5, 16));
}

} // namespace

QIcon accuracyIcon() { return iconFromDrawing(drawIcon); }
