// One fuzz target for everything that turns typed text into numbers. An input is read as the
// texts of a window: UTF-8 lines, one text per line. Every input goes through every check; a
// broken rule aborts with the rule and the input, which libFuzzer or the sanitizers report.

#include "calc/damagecalculator.h"
#include "calc/numbertext.h"
#include "calc/randomizer.h"
#include "tests/reference/literalwalk.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

void require(bool rule, const char* what, const QString& text = QString())
{
    if (rule)
        return;
    std::fprintf(stderr, "broken rule: %s [%s]\n", what, text.toUtf8().constData());
    std::abort();
}

struct Input {
    QString whole;
    QStringList lines;
    QByteArray bytes;
};

// The two separators a user may have: the point and the comma.
const std::array<QLocale, 2>& locales()
{
    static const std::array<QLocale, 2> list { QLocale::c(), QLocale(QLocale::German) };
    return list;
}

// A shown number reads back as itself: the text is a fixed point of the conversions.
void checkShownNumber(double value, const QLocale& locale)
{
    const QString shown = NumberText::fromNumber(value, locale);
    const auto back = NumberText::toNumber(shown, locale);
    // The few values that round up past the largest double are shown as a text too large to
    // read ("1.79769313486232e+308"); nothing reads such a text back.
    if (!back && std::fabs(value) > 1.797693134862315e308)
        return;
    require(back.has_value(), "a shown number does not read back", shown);
    require(NumberText::fromNumber(*back, locale) == shown, "a shown number changes", shown);
    // 15 significant digits keep the value to within a few units of its last digit.
    require(std::fabs(*back - value) <= std::fabs(value) * 1e-14, "a shown number drifts", shown);
}

void checkNumberText(const Input& input)
{
    for (const QLocale& locale : locales()) {
        for (const QString& text : input.lines + QStringList { input.whole }) {
            if (const auto value = NumberText::toNumber(text, locale)) {
                require(std::isfinite(*value), "a text reads as a number that is not finite", text);
                checkShownNumber(*value, locale);
            }
        }
        // The raw bytes as a double and as a draw, to reach every value the program can meet.
        if (input.bytes.size() >= 8) {
            double value;
            std::memcpy(&value, input.bytes.constData(), sizeof value);
            if (std::isfinite(value))
                checkShownNumber(value, locale);
        }
        if (input.bytes.size() >= 4) {
            std::uint32_t bits;
            std::memcpy(&bits, input.bytes.constData(), sizeof bits);
            // A draw is in [0, 1): 24 bits of mantissa, as the random source makes them.
            const float draw = static_cast<float>(bits >> 8) / 16777216.0f;
            const QString shown = NumberText::fromDraw(draw, locale);
            const auto back = NumberText::toNumber(shown, locale);
            require(back.has_value(), "a shown draw does not read back", shown);
            require(std::fabs(*back - draw) <= draw * 1e-6, "a shown draw drifts", shown);
        }
    }
}

void checkDamage(const Input& input)
{
    QStringList texts = input.lines;
    while (texts.size() < 11)
        texts.append(QString());
    const DamageInput damage { texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
        texts[7], texts[8], texts[9], texts[10] };
    for (const QLocale& locale : locales()) {
        const DamageResult result = DamageCalculator::compute(damage, locale);
        if (result.levelMissing || result.error != DamageError::None) {
            require(!result.overLimit, "a refused computation is over the limit");
            continue;
        }
        require(std::isfinite(result.normalDamage), "normal damage is not finite");
        require(std::isfinite(result.criticalDamage), "critical damage is not finite");
        require(std::isfinite(result.poisonDamage), "poison damage is not finite");
        require(result.overLimit == (result.normalDamage > 999.0), "over the limit is wrong");
        require(result.sameTypeBonus == 1.0 || result.sameTypeBonus == 1.5, "odd bonus");
        const double factor = result.typeFactor;
        require(factor == 0 || factor == 0.25 || factor == 0.5 || factor == 1 || factor == 2
                || factor == 4,
            "odd type factor");
        require(!result.hpMissing || result.poisonDamage == 0.0, "poison without HP");
    }
}

// The Numbers draw from the range a and b stand for, or from their bytes as doubles.
void checkNumberDraw(double first, double second, float u)
{
    if (!std::isfinite(first) || !std::isfinite(second) || !(u >= 0.0f && u < 1.0f))
        return;
    const double top = second + 1.0;
    const std::optional<double> picked = Randomizer::pickNumber(first, top, u);
    const double width = top - first;
    // Narrow ranges are walked value by value too; both must agree to the last bit.
    if (width <= 4096.0) {
        const std::optional<double> walked = walkNumber(first, top, u);
        require(
            walked.has_value() == picked.has_value(), "only one of draw and walk gives a number");
        require(!walked || *walked == *picked, "the draw and the walk disagree");
    }
    if (!picked)
        return;
    require(width > 0.0 && std::isfinite(width), "a range without values gives a number");
    require(*picked >= first && *picked <= top, "the number lies outside its range");
}

void checkRandomizer(const Input& input)
{
    // Three lines: the two boxes and the draw, as texts.
    const QString first = input.lines.value(0);
    const QString second = input.lines.value(1);
    const auto draw = NumberText::toNumber(input.lines.value(2));
    const float u = draw ? static_cast<float>(*draw) : 0.5f;
    for (const QLocale& locale : locales()) {
        const auto a = NumberText::toNumber(first, locale);
        const auto b = NumberText::toNumber(second, locale);
        if (a && b)
            checkNumberDraw(*a, *b, u);
    }
    // And the raw bytes: two doubles and a draw of 24 bits, to reach any range at all.
    if (input.bytes.size() >= 20) {
        double a;
        double b;
        std::uint32_t bits;
        std::memcpy(&a, input.bytes.constData(), sizeof a);
        std::memcpy(&b, input.bytes.constData() + 8, sizeof b);
        std::memcpy(&bits, input.bytes.constData() + 16, sizeof bits);
        checkNumberDraw(a, b, static_cast<float>(bits >> 8) / 16777216.0f);
    }
}

// Every check, each fed every input. A new computation on typed text gets its check here.
constexpr std::array checks { checkNumberText, checkDamage, checkRandomizer };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input;
    input.bytes = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    input.whole = QString::fromUtf8(input.bytes);
    input.lines = input.whole.split(QLatin1Char('\n'));
    for (const auto check : checks)
        check(input);
    return 0;
}
