#pragma once

#include <QIcon>

class QPainter;
class QPixmap;

// The program's icon, drawn in code: a kestrel's eye over a battle ring.
QIcon appIcon();

// An icon drawn on a canvas of 32 x 32 units, drawn afresh at every size the desktop and
// scaled screens ask for rather than scaled from one picture, once per program: every call
// with the same drawing gives the same icon.
QIcon iconFromDrawing(void (*draw)(QPainter& painter));

// One of those sizes: the drawing on a pixmap of size x size pixels.
QPixmap iconPixmap(void (*draw)(QPainter& painter), int size);
