#pragma once

#include <QIcon>

class QImage;
class QPainter;
class QPixmap;

// The program's icon, drawn in code: a kestrel's eye over a battle ring.
QIcon appIcon();

// An icon drawn on a canvas of 32 x 32 units, drawn afresh at every size the desktop and
// scaled screens ask for rather than scaled from one picture, once per program: every call
// with the same drawing gives the same icon.
QIcon iconFromDrawing(void (*draw)(QPainter& painter));

// One of those sizes: the drawing on a pixmap, or an image, of size x size pixels.
QPixmap iconPixmap(void (*draw)(QPainter& painter), int size);
QImage iconImage(void (*draw)(QPainter& painter), int size);

// Starts drawing an icon on a thread of its own, so that the first window that needs it finds it
// (nearly) drawn; iconFromDrawing() with the same drawing waits for the thread and gives the
// same pictures as drawn on the spot. One icon at a time: a call while one is drawn does nothing.
void startDrawingIcon(void (*draw)(QPainter& painter));
void startDrawingAppIcon();
