#pragma once

#include <QIcon>

// The program's icon, drawn in code: a kestrel's eye over a battle ring.
QIcon appIcon();
