#pragma once

#include <QIcon>

class QPixmap;

// The program's icon, drawn in code: a kestrel's eye over a battle ring.
QIcon appIcon();

// An icon at the sizes the desktop asks for, each drawn rather than scaled, once per program:
// every call with the same drawing gives the same icon.
QIcon iconFromDrawing(QPixmap (*draw)(int size));
