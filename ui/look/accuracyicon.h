#pragma once

#include <QIcon>

// The accuracy finder's own icon, drawn in code: a sight's crosshair over a red spot.
QIcon accuracyIcon();
