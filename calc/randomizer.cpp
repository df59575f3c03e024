#include "calc/randomizer.h"

#include "calc/numbertext.h"
#include "calc/randomsource.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Up to here every whole number is a double, so index + 1 is exact.
constexpr double exactWholeLimit = 9007199254740992.0; // 2^53

// Above 2^53 the doubles are the only whole numbers an index can be; no walk could get that
// far anyway (2^53 passes), so the index moves to the neighbouring double there.
double nextIndex(double index)
{
    return index < exactWholeLimit ? index + 1.0
                                   : std::nextafter(index, std::numeric_limits<double>::infinity());
}

double previousIndex(double index)
{
    return index <= exactWholeLimit ? index - 1.0 : std::nextafter(index, 0.0);
}

bool startsWithDigit(const QString& text)
{
    return !text.isEmpty() && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9');
}

} // namespace

std::optional<double> Randomizer::pickNumber(double first, double top, float u)
{
    const double n = top - first;
    if (!(n > 0.0) || std::isinf(n))
        return std::nullopt;
    const double step = 1.0 / n;
    const double draw = static_cast<double>(u);

    // The walk's own test for the value first + index; the product is rounded exactly as the
    // walk rounds it, so the same index passes. It only ever turns from false to true as the
    // index grows.
    const auto passes = [step, draw](double index) { return draw < step * nextIndex(index); };

    // u * n misses the index by at most a few units through rounding (of 1 / n, of the
    // product, of u * n itself), so the two corrections take a handful of steps. Both end:
    // index 0 stops the first, and any index with step * (index + 1) >= 1 > u stops the second.
    double index = std::floor(draw * n);
    while (index > 0.0 && passes(previousIndex(index)))
        index = previousIndex(index);
    while (!passes(index))
        index = nextIndex(index);

    const double value = first + index;
    if (value > top)
        return std::nullopt;
    return value;
}

Randomizer::Result Randomizer::generate(const QString& first, const QString& second, Mode mode,
    RandomSource& random, const QLocale& locale)
{
    Result result;
    // Every press draws once before it looks at anything, so refusals use up a draw too.
    const float u = random.next();

    QString secondText = second;
    if (secondText.isEmpty()) {
        secondText = QStringLiteral("0");
        result.secondText = secondText;
    } else if (!startsWithDigit(secondText)) {
        result.secondText = QStringLiteral("0");
        result.error = Error::SecondNotDigit;
        return result;
    }

    // The second box is read in every mode, also where its number is not used.
    const std::optional<double> secondNumber = NumberText::toNumber(secondText, locale);
    if (!secondNumber) {
        result.error = Error::NotNumbers;
        return result;
    }
    const double top = *secondNumber + 1.0;

    switch (mode) {
    case Mode::Numbers: {
        if (!startsWithDigit(first) || !startsWithDigit(secondText)) {
            result.error = Error::NotNumbers;
            return result;
        }
        const std::optional<double> firstNumber = NumberText::toNumber(first, locale);
        if (!firstNumber) {
            result.error = Error::NotNumbers;
            return result;
        }
        if (top - *firstNumber <= 0.0) {
            result.error = Error::RangeReversed;
            return result;
        }
        if (const std::optional<double> value = pickNumber(*firstNumber, top, u))
            result.resultText = NumberText::fromNumber(*value, locale);
        return result;
    }
    case Mode::YesNo:
        result.resultText = random.next() < 0.5f ? QStringLiteral("No") : QStringLiteral("Yes");
        return result;
    case Mode::TrueFalse:
        result.resultText = random.next() < 0.5f ? QStringLiteral("False") : QStringLiteral("True");
        return result;
    case Mode::Decimal:
        result.resultText = NumberText::fromDraw(u, locale);
        return result;
    case Mode::None:
        break;
    }
    result.error = Error::NoMode;
    return result;
}
