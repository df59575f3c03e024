#pragma once

#include <QImage>

// The splash's 400 x 310 picture, drawn in code at the given device pixel ratio. The build runs
// it (dk_splash_render) and the program shows what it wrote; see splashpicture.h.
QImage drawSplashPicture(qreal devicePixelRatio);
