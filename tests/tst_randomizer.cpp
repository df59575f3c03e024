/*
 * Checks how two text boxes, a mode and a run of draws become a result text, a rewritten second
 * box or an error. generate and decimalComma drive the whole path with scripted draws, so that the
 * expected texts can be worked out by hand. The pick tests go straight to pickNumber and compare
 * it with walkNumber, the reference; where a range is too wide to walk, pickBeyondWalkingReach
 * checks the condition that defines the right index instead. The random ranges come from engines
 * with fixed seeds, so a failure comes back on the next run.
 */
#include "calc/randomizer.h"
#include "tests/reference/literalwalk.h"
#include "tests/support/scriptedrandomsource.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using Mode = Randomizer::Mode;
using Error = Randomizer::Error;

Q_DECLARE_METATYPE(Randomizer::Mode)
Q_DECLARE_METATYPE(Randomizer::Error)

namespace {

// The largest draw below 1.
const float lastDraw = std::nextafter(1.0f, 0.0f);

// Marks a box the press must leave alone.
const QString untouched = QStringLiteral("<untouched>");

} // namespace

class TestRandomizer : public QObject {
    Q_OBJECT
private slots:
    void generate_data();
    void generate();
    void decimalComma();
    void pickMatchesWalk_data();
    void pickMatchesWalk();
    void pickMatchesWalkOnBoundaries_data();
    void pickMatchesWalkOnBoundaries();
    void pickBeyondWalkingReach_data();
    void pickBeyondWalkingReach();
    void noValue_data();
    void noValue();
};

// In a row, the draws column is what the random source hands out and drawCount how many of them
// the call takes. The number range works like this: n = second + 1 - first, and the result is
// first + j for the smallest j with draw < (1 / n) * (j + 1). For 1 to 6 and a draw of 0.5, n is
// 6, j is 3, and the result is 4.
void TestRandomizer::generate_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("secondText");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<Error>("error");
    QTest::addColumn<int>("drawCount");

    const QString none = untouched;
    QTest::newRow("1 to 6, u 0.5 shows 4")
        << "1"
        << "6" << Mode::Numbers << QList<float> { 0.5f } << none << "4" << Error::None << 1;
    QTest::newRow("1 to 6, u 0 shows 1")
        << "1"
        << "6" << Mode::Numbers << QList<float> { 0.0f } << none << "1" << Error::None << 1;
    // 6 * 0.99999994 stays just below 6, so j is 5 and the second number is reached but not
    // passed.
    QTest::newRow("1 to 6, last draw shows 6")
        << "1"
        << "6" << Mode::Numbers << QList<float> { lastDraw } << none << "6" << Error::None << 1;
    QTest::newRow("5 to 5 shows 5")
        << "5"
        << "5" << Mode::Numbers << QList<float> { lastDraw } << none << "5" << Error::None << 1;
    // Here n is 5 + 1 - 6 = 0, so there is nothing to pick from. The draw is used up all the same.
    QTest::newRow("6 to 5 is refused") << "6"
                                       << "5" << Mode::Numbers << QList<float> { 0.5f } << none
                                       << none << Error::RangeReversed << 1;
    // An empty second box counts as 0 and is rewritten to say so, which leaves the range 0 to 0.
    QTest::newRow("0 to empty shows 0 and writes 0")
        << "0"
        << "" << Mode::Numbers << QList<float> { 0.7f } << "0"
        << "0" << Error::None << 1;
    // The box is rewritten to 0 even though 5 to 0 is then refused.
    QTest::newRow("5 to empty writes 0 and is refused")
        << "5"
        << "" << Mode::Numbers << QList<float> { 0.7f } << "0" << none << Error::RangeReversed << 1;
    QTest::newRow("12 to 345, u 0 shows 12")
        << "12"
        << "345" << Mode::Numbers << QList<float> { 0.0f } << none << "12" << Error::None << 1;
    QTest::newRow("12 to 345, u 0.5 shows 179")
        << "12"
        << "345" << Mode::Numbers << QList<float> { 0.5f } << none << "179" << Error::None << 1;
    QTest::newRow("12 to 345, last draw shows 345")
        << "12"
        << "345" << Mode::Numbers << QList<float> { lastDraw } << none << "345" << Error::None << 1;
    // n = 2.5, step = 0.4: the third value lies half a unit above the second number.
    QTest::newRow("1.5 to 3, u 0.3 shows 1.5")
        << "1.5"
        << "3" << Mode::Numbers << QList<float> { 0.3f } << none << "1.5" << Error::None << 1;
    QTest::newRow("1.5 to 3, u 0.4 shows 2.5")
        << "1.5"
        << "3" << Mode::Numbers << QList<float> { 0.4f } << none << "2.5" << Error::None << 1;
    QTest::newRow("1.5 to 3, u 0.79 shows 2.5")
        << "1.5"
        << "3" << Mode::Numbers << QList<float> { 0.79f } << none << "2.5" << Error::None << 1;
    QTest::newRow("1.5 to 3, u 0.8 shows 3.5")
        << "1.5"
        << "3" << Mode::Numbers << QList<float> { 0.8f } << none << "3.5" << Error::None << 1;
    // Draws on a boundary, where u * n and the walk's rounded test step * (j + 1) disagree by
    // one: the first estimate from u * n is one too high, then one too low.
    QTest::newRow("1 to 364, u 0.75 shows 273")
        << "1"
        << "364" << Mode::Numbers << QList<float> { 0.75f } << none << "273" << Error::None << 1;
    // On paper 0.3125 * 1286.4 is exactly 402, and 83.2 + 402 gives 485.2; an estimate that rounds
    // down to 401 would show 484.2.
    QTest::newRow("83.2 to 1368.6, u 0.3125 shows 485.2")
        << "83.2"
        << "1368.6" << Mode::Numbers << QList<float> { 0.3125f } << none << "485.2" << Error::None
        << 1;
    QTest::newRow("33.08 to 626, u 0.390625 shows 265.08")
        << "33.08"
        << "626" << Mode::Numbers << QList<float> { 0.390625f } << none << "265.08" << Error::None
        << 1;
    // Both first-character checks take every digit, the two ends 0 and 9 included, and only
    // digits: '/' and ':' lie right next to them.
    QTest::newRow("1 to 9, last draw shows 9")
        << "1"
        << "9" << Mode::Numbers << QList<float> { lastDraw } << none << "9" << Error::None << 1;
    QTest::newRow("9 to 9 shows 9")
        << "9"
        << "9" << Mode::Numbers << QList<float> { 0.5f } << none << "9" << Error::None << 1;
    QTest::newRow("90 to 99, u 0 shows 90")
        << "90"
        << "99" << Mode::Numbers << QList<float> { 0.0f } << none << "90" << Error::None << 1;
    QTest::newRow("90 to 99, last draw shows 99")
        << "90"
        << "99" << Mode::Numbers << QList<float> { lastDraw } << none << "99" << Error::None << 1;
    QTest::newRow("0 to 9, u 0.5 shows 5")
        << "0"
        << "9" << Mode::Numbers << QList<float> { 0.5f } << none << "5" << Error::None << 1;
    QTest::newRow("05 to 09 with leading zeros, u 0 shows 5")
        << "05"
        << "09" << Mode::Numbers << QList<float> { 0.0f } << none << "5" << Error::None << 1;
    // Yes/No answers come from the second draw: 0.1 alone would give No. An empty first box does
    // not matter in this mode.
    QTest::newRow("second box 9, Y/N")
        << ""
        << "9" << Mode::YesNo << QList<float> { 0.1f, 0.9f } << none << "Yes" << Error::None << 2;
    QTest::newRow("second box 0, T/F") << ""
                                       << "0" << Mode::TrueFalse << QList<float> { 0.9f, 0.1f }
                                       << none << "False" << Error::None << 2;
    QTest::newRow("first box starts with a colon")
        << ":5"
        << "6" << Mode::Numbers << QList<float> { 0.5f } << none << none << Error::NotNumbers << 1;
    QTest::newRow("first box starts with a slash")
        << "/5"
        << "6" << Mode::Numbers << QList<float> { 0.5f } << none << none << Error::NotNumbers << 1;
    QTest::newRow("second box starts with a colon")
        << "1"
        << ":5" << Mode::Numbers << QList<float> { 0.5f } << "0" << none << Error::SecondNotDigit
        << 1;
    QTest::newRow("second box starts with a slash")
        << "1"
        << "/5" << Mode::Numbers << QList<float> { 0.5f } << "0" << none << Error::SecondNotDigit
        << 1;
    QTest::newRow("0 to 0 shows 0")
        << "0"
        << "0" << Mode::Numbers << QList<float> { 0.9f } << none << "0" << Error::None << 1;
    QTest::newRow("1 to 10^12, u 0.5") << "1"
                                       << "1000000000000" << Mode::Numbers << QList<float> { 0.5f }
                                       << none << "500000000001" << Error::None << 1;
    // Next to 1e300 the first number 1 is lost in rounding, so the middle of the range is plain
    // 5e+299.
    QTest::newRow("1 to 1e300 in exponent form")
        << "1"
        << "1e300" << Mode::Numbers << QList<float> { 0.5f } << none << "5e+299" << Error::None
        << 1;
    QTest::newRow("minus sign in the first box")
        << "-1"
        << "6" << Mode::Numbers << QList<float> { 0.5f } << none << none << Error::NotNumbers << 1;
    QTest::newRow("empty first box")
        << ""
        << "6" << Mode::Numbers << QList<float> { 0.5f } << none << none << Error::NotNumbers << 1;
    QTest::newRow("first box 5x") << "5x"
                                  << "6" << Mode::Numbers << QList<float> { 0.5f } << none << none
                                  << Error::NotNumbers << 1;
    QTest::newRow("minus sign in the second box, Numbers")
        << "1"
        << "-6" << Mode::Numbers << QList<float> { 0.5f } << "0" << none << Error::SecondNotDigit
        << 1;
    // The second box is judged before the mode draws again: two draws are scripted, one is taken.
    QTest::newRow("minus sign in the second box, Y/N")
        << "1"
        << "-6" << Mode::YesNo << QList<float> { 0.5f, 0.9f } << "0" << none
        << Error::SecondNotDigit << 1;
    QTest::newRow("minus sign in the second box, no mode")
        << ""
        << "-6" << Mode::None << QList<float> { 0.5f } << "0" << none << Error::SecondNotDigit << 1;
    QTest::newRow("letter in the second box, Y/N")
        << ""
        << "x" << Mode::YesNo << QList<float> { 0.5f, 0.9f } << "0" << none << Error::SecondNotDigit
        << 1;
    QTest::newRow("blank before the second number")
        << "1"
        << " 6" << Mode::Numbers << QList<float> { 0.5f } << "0" << none << Error::SecondNotDigit
        << 1;
    // 5x starts with a digit, so the box is left as it is, but it is still no number, and Yes/No
    // refuses it too.
    QTest::newRow("second box 5x, Y/N") << ""
                                        << "5x" << Mode::YesNo << QList<float> { 0.5f, 0.9f }
                                        << none << none << Error::NotNumbers << 1;
    QTest::newRow("second box 5x, no mode")
        << ""
        << "5x" << Mode::None << QList<float> { 0.5f } << none << none << Error::NotNumbers << 1;
    QTest::newRow("second box too large for a double")
        << "1"
        << "1e400" << Mode::Numbers << QList<float> { 0.5f } << none << none << Error::NotNumbers
        << 1;
    QTest::newRow("no mode, both boxes empty")
        << ""
        << "" << Mode::None << QList<float> { 0.5f } << "0" << none << Error::NoMode << 1;
    QTest::newRow("no mode") << "1"
                             << "6" << Mode::None << QList<float> { 0.5f } << none << none
                             << Error::NoMode << 1;
    QTest::newRow("Y/N below one half is No")
        << ""
        << "" << Mode::YesNo << QList<float> { 0.9f, 0.49f } << "0"
        << "No" << Error::None << 2;
    QTest::newRow("Y/N at one half is Yes")
        << "1"
        << "6" << Mode::YesNo << QList<float> { 0.1f, 0.5f } << none << "Yes" << Error::None << 2;
    QTest::newRow("T/F below one half is False")
        << "1"
        << "6" << Mode::TrueFalse << QList<float> { 0.9f, 0.25f } << none << "False" << Error::None
        << 2;
    QTest::newRow("T/F at one half is True")
        << "1"
        << "6" << Mode::TrueFalse << QList<float> { 0.1f, 0.5f } << none << "True" << Error::None
        << 2;
    // Decimal takes no second draw: it shows the first one as it is, and the 0.9 stays in the
    // source.
    QTest::newRow("decimal shows the draw")
        << ""
        << "" << Mode::Decimal << QList<float> { 0.1234567f, 0.9f } << "0"
        << "0.1234567" << Error::None << 1;
    // 7 to 3 would be refused as a number range; Decimal does not look at the order of the boxes.
    QTest::newRow("decimal of one half")
        << "7"
        << "3" << Mode::Decimal << QList<float> { 0.5f } << none << "0.5" << Error::None << 1;
}

void TestRandomizer::generate()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Mode, mode);
    QFETCH(QList<float>, draws);
    QFETCH(QString, secondText);
    QFETCH(QString, resultText);
    QFETCH(Error, error);
    QFETCH(int, drawCount);

    ScriptedRandomSource random(draws);
    const Randomizer::Result result
        = Randomizer::generate(first, second, mode, random, QLocale::c());
    QCOMPARE(result.error, error);
    // Nothing to write is an empty optional; the marker stands in for it so that it can be told
    // from an empty text.
    QCOMPARE(result.secondText.value_or(untouched), secondText);
    QCOMPARE(result.resultText.value_or(untouched), resultText);
    QCOMPARE(random.drawCount(), drawCount);
}

void TestRandomizer::decimalComma()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Both calls below share this source: the first takes 0.9 and the second 0.25. With n = 3 + 1
    // - 1.5 = 2.5 the draw 0.9 gives j = 2, hence 3.5.
    ScriptedRandomSource random({ 0.9f, 0.25f });
    Randomizer::Result result = Randomizer::generate(
        QStringLiteral("1,5"), QStringLiteral("3"), Mode::Numbers, random, german);
    QCOMPARE(result.resultText.value_or(untouched), QStringLiteral("3,5"));
    result = Randomizer::generate(QString(), QStringLiteral("1"), Mode::Decimal, random, german);
    QCOMPARE(result.resultText.value_or(untouched), QStringLiteral("0,25"));
}

void TestRandomizer::pickMatchesWalk_data()
{
    // The first number is drawn from firstLow to firstHigh and the width from 0 to widthHigh. The
    // widest rows try the fewest ranges, since the time of a walk grows with the width.
    QTest::addColumn<double>("firstLow");
    QTest::addColumn<double>("firstHigh");
    QTest::addColumn<double>("widthHigh");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("ranges");

    QTest::newRow("small whole ranges") << 0.0 << 20.0 << 30.0 << true << 400;
    QTest::newRow("fractional ranges") << 0.0 << 50.0 << 60.0 << false << 400;
    QTest::newRow("ranges narrower than one") << 0.0 << 10.0 << 1.0 << false << 200;
    QTest::newRow("whole ranges up to 10^4 wide") << 0.0 << 1e6 << 1e4 << true << 200;
    QTest::newRow("fractional ranges up to 10^5 wide") << 0.0 << 1e3 << 1e5 << false << 60;
    QTest::newRow("whole ranges up to 4*10^6 wide") << 0.0 << 1e9 << 4e6 << true << 12;
    // Above 2^53 the doubles are two or more apart, so several values round to the same one.
    QTest::newRow("first number beyond 2^53") << 1e16 << 1e17 << 200.0 << true << 200;
    QTest::newRow("tiny fractions") << 0.0 << 1e-3 << 3.0 << false << 200;
}

void TestRandomizer::pickMatchesWalk()
{
    QFETCH(double, firstLow);
    QFETCH(double, firstHigh);
    QFETCH(double, widthHigh);
    QFETCH(bool, whole);
    QFETCH(int, ranges);

    std::mt19937 engine(20261222);
    std::uniform_real_distribution<double> firstPick(firstLow, firstHigh);
    std::uniform_real_distribution<double> widthPick(0.0, widthHigh);
    std::uniform_real_distribution<float> drawPick(0.0f, 1.0f);

    for (int range = 0; range < ranges; ++range) {
        double first = firstPick(engine);
        double second = first + widthPick(engine);
        if (whole) {
            first = std::floor(first);
            second = std::floor(second);
        }
        // top lies one past the second number, so n counts that number too: 1 to 6 has top 7 and n
        // 6.
        const double top = second + 1.0;
        const double n = top - first;
        // Far out, second + 1 can round back to second: such a range is refused before any walk.
        if (!(n > 0.0))
            continue;

        // Random draws, the ends, and the draws right at and around a boundary k / n, where
        // the rounding of the walk's test decides.
        QList<float> draws { 0.0f, lastDraw };
        for (int i = 0; i < 3; ++i)
            draws.append(drawPick(engine));
        // n is above 0 here, so ceil(n) is at least 1 and the bounds are in order.
        std::uniform_int_distribution<long long> boundaryPick(
            1, static_cast<long long>(std::ceil(n)));
        for (int i = 0; i < 2; ++i) {
            const float atBoundary = static_cast<float>(boundaryPick(engine) / n);
            // With the nearest float below and the nearest above it added, the boundary is closed
            // in from both sides.
            draws << atBoundary << std::nextafter(atBoundary, 0.0f)
                  << std::nextafter(atBoundary, 1.0f);
        }

        for (const float u : draws) {
            // For k = ceil(n) the quotient can be 1 or more, as in 3 / 2.5 = 1.2, which is no
            // valid draw.
            if (!(u >= 0.0f && u < 1.0f))
                continue;
            const std::optional<double> walked = walkNumber(first, top, u);
            const std::optional<double> picked = Randomizer::pickNumber(first, top, u);
            if (walked != picked) {
                // 17 digits restore a double exactly and 9 a float, so the printed case can be
                // rebuilt by hand.
                qWarning("first %.17g second %.17g u %.9g: walk %.17g, pick %.17g", first, second,
                    static_cast<double>(u), walked.value_or(qQNaN()), picked.value_or(qQNaN()));
            }
            QVERIFY(walked.has_value());
            // Optionals are compared with ==, hence exactly; QCOMPARE on two plain doubles would
            // allow a small difference.
            QCOMPARE(picked, walked);
        }
    }
}

// decimals is the number of decimal places of the first number, and indexHigh the largest K. The
// draws go down to 1/64, so K = 50000 gives a width of up to 3200000.
void TestRandomizer::pickMatchesWalkOnBoundaries_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("indexHigh");
    QTest::addColumn<int>("ranges");

    QTest::newRow("whole first numbers") << 0 << 2000 << 1500;
    QTest::newRow("first numbers with two decimals") << 2 << 2000 << 1500;
    QTest::newRow("up to 3*10^6 wide") << 1 << 50000 << 40;
}

// A draw m / 2^q and a range about K / u wide put u * n within rounding of the whole number K:
// there the estimate from u * n is off by one in either direction and only the walk's own
// test decides.
void TestRandomizer::pickMatchesWalkOnBoundaries()
{
    QFETCH(int, decimals);
    QFETCH(int, indexHigh);
    QFETCH(int, ranges);

    std::mt19937 engine(1374);
    std::uniform_int_distribution<int> bitsPick(1, 6);
    std::uniform_int_distribution<int> indexPick(1, indexHigh);
    std::uniform_real_distribution<double> firstPick(0.0, 100.0);
    const double scale = std::pow(10.0, decimals);

    for (int range = 0; range < ranges; ++range) {
        const int bits = bitsPick(engine);
        // m is odd and below 2^bits, so u is a fraction in lowest terms between 0 and 1. With bits
        // = 3, m is 1, 3, 5 or 7 and u runs from 1/8 to 7/8.
        const int m = 2 * std::uniform_int_distribution<int>(0, (1 << (bits - 1)) - 1)(engine) + 1;
        // ldexp only shifts the exponent, so u is exact and the rounding comes from the range
        // alone.
        const float u = std::ldexp(static_cast<float>(m), -bits);
        const double first = std::round(firstPick(engine) * scale) / scale;
        // The range is built backwards from the index: n = K / u makes u * n about K. With K =
        // 232, u = 0.390625 and first = 33.08, n is 593.92 and second is 626, which is also a row
        // of generate_data.
        const double second = first + indexPick(engine) / static_cast<double>(u) - 1.0;
        const double top = second + 1.0;
        // u lies between 1/64 and 63/64, so its neighbours are valid draws too and need no filter.
        for (const float draw : { u, std::nextafter(u, 0.0f), std::nextafter(u, 1.0f) }) {
            const std::optional<double> walked = walkNumber(first, top, draw);
            const std::optional<double> picked = Randomizer::pickNumber(first, top, draw);
            if (walked != picked) {
                qWarning("first %.17g second %.17g u %.9g: walk %.17g, pick %.17g", first, second,
                    static_cast<double>(draw), walked.value_or(qQNaN()), picked.value_or(qQNaN()));
            }
            QVERIFY(walked.has_value());
            QCOMPARE(picked, walked);
        }
    }
}

void TestRandomizer::pickBeyondWalkingReach_data()
{
    QTest::addColumn<double>("second");

    QTest::newRow("10^12 wide") << 1e12;
    // Adding 1 still gives an exact whole number here; in the rows below, the 1 is lost in
    // rounding and top equals second.
    QTest::newRow("just below 2^53 wide") << 9007199254740990.0;
    QTest::newRow("10^17 wide") << 1e17;
    QTest::newRow("10^300 wide") << 1e300;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
}

// Too wide to walk: the shown value must still be the smallest index that passes the walk's
// test, found at once.
void TestRandomizer::pickBeyondWalkingReach()
{
    QFETCH(double, second);
    // The first number is 0, so n equals top and the picked value is the index itself.
    const double top = second + 1.0;
    const double step = 1.0 / top;
    constexpr double exactWholeLimit = 9007199254740992.0;

    std::mt19937 engine(8);
    std::uniform_real_distribution<float> drawPick(0.0f, 1.0f);
    // The least positive float, about 1.4e-45, is still index 0 in a range 10^12 wide but a huge
    // index in one 10^300 wide.
    QList<float> draws { 0.0f, lastDraw, 0.5f, std::numeric_limits<float>::denorm_min() };
    for (int i = 0; i < 200; ++i)
        draws.append(drawPick(engine));

    for (const float u : draws) {
        const std::optional<double> picked = Randomizer::pickNumber(0.0, top, u);
        QVERIFY(picked.has_value());
        const double index = *picked;
        QVERIFY(index >= 0.0 && index <= top);
        QCOMPARE(index, std::floor(index));
        // From 2^53 on, index + 1.0 can round back to index, so the next double, itself whole,
        // takes its place.
        const double nextIndex = index < exactWholeLimit
            ? index + 1.0
            : std::nextafter(index, std::numeric_limits<double>::infinity());
        const double draw = static_cast<double>(u);
        // The pair of checks pins the index from both sides: it passes the walk's test and the one
        // below it does not. For top = 10^12 + 1 and u = 0.5, index 500000000000 is right, because
        // u is below 500000000001 / top but not below 500000000000 / top.
        QVERIFY2(draw < step * nextIndex, qPrintable(QString::number(draw, 'g', 9)));
        QVERIFY2(index == 0.0 || !(draw < step * index), qPrintable(QString::number(draw, 'g', 9)));
    }
}

void TestRandomizer::noValue_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("top");

    QTest::newRow("top equal to the first number") << 5.0 << 5.0;
    QTest::newRow("top below the first number") << 6.0 << 5.0;
    // max - (-max) overflows to infinity, so the width is no usable number although top lies above
    // first.
    QTest::newRow("width beyond the largest double")
        << -std::numeric_limits<double>::max() << std::numeric_limits<double>::max();
}

void TestRandomizer::noValue()
{
    QFETCH(double, first);
    QFETCH(double, top);
    QCOMPARE(Randomizer::pickNumber(first, top, 0.5f), std::nullopt);
    // An infinite width would make the walk's step 1 / n zero, and no draw is below 0 * (j + 1),
    // so the reference is asked only about the two empty ranges.
    if (top <= first)
        QCOMPARE(walkNumber(first, top, 0.5f), std::nullopt);
}

QTEST_APPLESS_MAIN(TestRandomizer)
#include "tst_randomizer.moc"
