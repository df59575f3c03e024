#include "ui/widgets/showncaption.h"

QString shownCaption(const QString& text)
{
    if (text.size() <= shownCaptionLength)
        return text;
    qsizetype kept = shownCaptionLength - 1;
    // A character outside the Basic Multilingual Plane is not cut in half.
    if (text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}
