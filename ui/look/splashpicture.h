#pragma once

#include <QPixmap>

// The splash's 400 x 310 background, drawn in code.
QPixmap splashPicture();
