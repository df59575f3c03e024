#include "calc/stagecounter.h"

#include "calc/numbertext.h"
#include "data/accuracystagetable.h"

namespace StageCounter {

std::optional<QString> stepped(const QString& count, int by, const QLocale& locale)
{
    const std::optional<double> current = NumberText::toNumber(count, locale);
    if (!current)
        return std::nullopt;
    return NumberText::fromNumber(*current + by, locale);
}

std::optional<QString> clamped(const QString& count, const QLocale& locale)
{
    const std::optional<double> value = NumberText::toNumber(count, locale);
    if (value && *value < 1)
        return QStringLiteral("0");
    if (value && *value > AccuracyStageTable::maxCount)
        return QString::number(AccuracyStageTable::maxCount);
    return std::nullopt;
}

std::optional<QString> multiplier(const QString& count, Table table, const QLocale& locale)
{
    const std::optional<double> value = NumberText::toNumber(count, locale);
    if (!value)
        return std::nullopt;
    if (const std::optional<double> factor = table(*value))
        return NumberText::fromNumber(*factor, locale);
    return std::nullopt;
}

} // namespace StageCounter
