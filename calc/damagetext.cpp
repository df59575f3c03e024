#include "calc/damagetext.h"

#include "calc/damagecalculator.h"
#include "calc/numbertext.h"

#include <cmath>

namespace DamageText {

Shown ofHit(double value, const QLocale& locale)
{
    if (value > DamageCalculator::damageLimit)
        return { 4, QStringLiteral(">999") };
    const int maxLength = value < 10.0 ? 1 : value < 100.0 ? 2 : 3;
    // The box keeps the first digits of the value's text. For a value that is not negative the
    // text is taken of its whole part: 15-digit rounding would otherwise carry into the kept
    // digits (9.9999999999999991 showing "1") and a tiny value would be cut from its exponent
    // form (0.00001 showing "1").
    const double shown = value >= 0.0 ? std::trunc(value) : value;
    return { maxLength, NumberText::fromNumber(shown, locale).left(maxLength) };
}

Boxes ofResult(const DamageResult& result, const QString& moveName, const QLocale& locale)
{
    Boxes boxes { ofHit(result.normalDamage, locale), ofHit(result.criticalDamage, locale),
        result.hpMissing ? QStringLiteral("EnterHP")
                         : NumberText::fromNumber(result.poisonDamage, locale) };
    if (result.normalDamage == 0.0) {
        boxes.critical = whole(boxes.critical.maxLength, QStringLiteral("0"));
        const bool toxic = moveName == QLatin1String("Toxic");
        boxes.normal = whole(
            boxes.normal.maxLength, toxic ? QStringLiteral("Toxic") : QStringLiteral("NoEff"));
    }
    return boxes;
}

Shown whole(int previousMaxLength, const QString& text)
{
    return { std::max(previousMaxLength, static_cast<int>(text.size())), text };
}

} // namespace DamageText
