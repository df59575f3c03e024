#pragma once

#include <QPixmap>

// The 32 x 32 target the accuracy finder shows on a hit: concentric red and yellow rings on a
// clear ground.
QPixmap bullseyePicture();
