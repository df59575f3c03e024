#include "calc/letterrule.h"

namespace LetterRule {

bool isRefused(const QString& text)
{
    return QString::compare(text, QLatin1String("a"), Qt::CaseSensitive) >= 0
        && QString::compare(text, QLatin1String("z"), Qt::CaseSensitive) <= 0;
}

} // namespace LetterRule
