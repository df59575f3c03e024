#pragma once

#include <QPixmap>

// The 32 x 32 target the accuracy finder shows on a hit: concentric red and yellow rings on a
// clear ground, drawn afresh for the screen's device pixel ratio so it stays sharp when the
// screen is scaled.
QPixmap bullseyePicture(qreal devicePixelRatio);
