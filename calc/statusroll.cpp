#include "calc/statusroll.h"

#include "calc/numbertext.h"
#include "calc/percentroll.h"

StatusRoll::Result StatusRoll::roll(
    const QString& chanceText, RandomSource& random, const QLocale& locale)
{
    Result result;
    result.roll = percentRoll(random);
    if (const std::optional<double> chance = NumberText::toNumber(chanceText, locale))
        result.outcome = holds(result.roll, *chance) ? Outcome::Holds : Outcome::Fails;
    return result;
}

bool StatusRoll::holds(int roll, double chance) { return roll < chance + 1.0; }
