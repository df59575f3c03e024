#include "calc/accuracycalculator.h"

#include "calc/numbertext.h"

AccuracyResult AccuracyCalculator::compute(
    const QString& accuracy, const QString& base, const QString& evade, const QLocale& locale)
{
    const auto a = NumberText::toNumber(accuracy, locale);
    if (!a)
        return { AccuracyError::AccuracyNotNumber };
    const auto p = NumberText::toNumber(base, locale);
    if (!p)
        return { AccuracyError::BaseNotNumber };
    const auto v = NumberText::toNumber(evade, locale);
    if (!v)
        return { AccuracyError::EvadeNotNumber };
    // The order of the products is part of the answer: it decides the last digit shown.
    return { AccuracyError::None, (*a * *p) * *v };
}

bool AccuracyCalculator::hits(int roll, double chance) { return roll <= chance; }
