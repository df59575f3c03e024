#pragma once

#include <QIcon>

class QPixmap;

// The program's icon, drawn in code: a kestrel's eye over a battle ring.
QIcon appIcon();

// An icon at the sizes the desktop asks for, each drawn afresh rather than scaled.
QIcon iconFromDrawing(QPixmap (*draw)(int size));
