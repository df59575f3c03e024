#pragma once

#include <QPixmap>

// The splash's 400 x 310 background for a screen of the given device pixel ratio: the picture
// drawSplashPicture() drew when the program was built, at 1x or 2x, so that showing the
// splash draws no text and the program's start waits for no font.
QPixmap splashPicture(qreal devicePixelRatio);
