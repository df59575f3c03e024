#include "ui/look/splashpicture.h"

QPixmap splashPicture(qreal devicePixelRatio)
{
    const bool sharp = devicePixelRatio > 1;
    QPixmap picture(
        sharp ? QStringLiteral(":/dk/look/splash@2x.png") : QStringLiteral(":/dk/look/splash.png"));
    picture.setDevicePixelRatio(sharp ? 2 : 1);
    return picture;
}
