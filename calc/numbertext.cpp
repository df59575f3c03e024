#include "calc/numbertext.h"

#include <cmath>

namespace {

QLocale strictLocale(const QLocale& locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return strict;
}

QString format(double value, int digits, const QLocale& locale)
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    return strictLocale(locale).toString(value, 'g', digits);
}

} // namespace

namespace NumberText {

std::optional<double> toNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = strictLocale(locale).toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString fromNumber(double value, const QLocale& locale) { return format(value, 15, locale); }

QString fromDraw(float value, const QLocale& locale)
{
    return format(static_cast<double>(value), 7, locale);
}

} // namespace NumberText
