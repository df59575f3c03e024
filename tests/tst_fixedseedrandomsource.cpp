#include "calc/fixedseedrandomsource.h"
#include "calc/percentroll.h"

#include <QTest>

#include <cmath>

// The program's own source, not a scripted stand-in: every session replays its sequence, so the
// first draws after start-up are fixed numbers. Each expected draw below is worked out by hand
// from the generator's published outputs for its default seed (output / 256, the top 24 bits,
// over 2^24), not with the program's own arithmetic.
class TestFixedSeedRandomSource : public QObject {
    Q_OBJECT
private slots:
    void firstDraws_data();
    void firstDraws();
    void tenThousandthDraw();
    void freshSourcesReplayTheSameDraws();
    void drawsStayBelowOne();
    void drawsSpreadEvenly_data();
    void drawsSpreadEvenly();
    void meanAndSpread();
    void percentRollReachesEveryValue();
};

namespace {

constexpr int sampleSize = 10000;

// Compares bit for bit: QCOMPARE on floats forgives a slip in the last places.
bool sameDraw(float got, float expected, QByteArray& message)
{
    message
        = QByteArray::number(got, 'g', 9) + " instead of " + QByteArray::number(expected, 'g', 9);
    return got == expected;
}

} // namespace

void TestFixedSeedRandomSource::firstDraws_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("draw");

    // Generator outputs 3499211612, 581869302, 3890346734, 3586334585, 545404204, 4161255391,
    // 3922919429, 949333985, 2715962298, 1323567403; their top 24 bits are 13668795, 2272926,
    // 15196666, 14009119, 2130485, 16254903, 15323904, 3708335, 10609227, 5170185.
    QTest::newRow("1st") << 1 << 0.8147236704826355f;
    QTest::newRow("2nd") << 2 << 0.1354769468307495f;
    QTest::newRow("3rd") << 3 << 0.9057918787002563f;
    QTest::newRow("4th") << 4 << 0.8350085616111755f;
    QTest::newRow("5th") << 5 << 0.1269868016242981f;
    QTest::newRow("6th") << 6 << 0.9688677191734314f;
    QTest::newRow("7th") << 7 << 0.9133758544921875f;
    QTest::newRow("8th") << 8 << 0.2210339903831482f;
    QTest::newRow("9th") << 9 << 0.6323592066764832f;
    QTest::newRow("10th") << 10 << 0.308167040348053f;
}

void TestFixedSeedRandomSource::firstDraws()
{
    QFETCH(int, position);
    QFETCH(float, draw);
    FixedSeedRandomSource random;
    for (int i = 1; i < position; ++i)
        random.next();
    QByteArray message;
    QVERIFY2(sameDraw(random.next(), draw, message), message.constData());
}

// The 10000th output for the default seed is 4123659995, whose top 24 bits are 16107265.
void TestFixedSeedRandomSource::tenThousandthDraw()
{
    FixedSeedRandomSource random;
    for (int i = 1; i < sampleSize; ++i)
        random.next();
    QByteArray message;
    QVERIFY2(sameDraw(random.next(), 0.9601143598556519f, message), message.constData());
}

void TestFixedSeedRandomSource::freshSourcesReplayTheSameDraws()
{
    FixedSeedRandomSource first;
    FixedSeedRandomSource second;
    for (int i = 0; i < sampleSize; ++i)
        QVERIFY2(first.next() == second.next(), qPrintable(QString::number(i)));
}

void TestFixedSeedRandomSource::drawsStayBelowOne()
{
    FixedSeedRandomSource random;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 1000000; ++i) {
        const float u = random.next();
        QVERIFY2(u >= 0.0f && u < 1.0f, qPrintable(QString::number(i)));
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
    }
    // A million draws come close to both ends; a source squeezed into part of the range does not.
    QVERIFY2(lowest < 0.001f, qPrintable(QString::number(lowest)));
    QVERIFY2(highest > 0.999f, qPrintable(QString::number(highest)));
}

void TestFixedSeedRandomSource::drawsSpreadEvenly_data()
{
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");

    // The sequence is fixed, so these shares are the same on every run; the bounds are wide
    // enough for any honest uniform source (the first 10,000 draws put 4941 below one half).
    QTest::newRow("lower half") << 0.0f << 0.5f << 4500 << 5500;
    QTest::newRow("upper half") << 0.5f << 1.0f << 4500 << 5500;
    QTest::newRow("first quarter") << 0.0f << 0.25f << 2200 << 2800;
    QTest::newRow("second quarter") << 0.25f << 0.5f << 2200 << 2800;
    QTest::newRow("third quarter") << 0.5f << 0.75f << 2200 << 2800;
    QTest::newRow("fourth quarter") << 0.75f << 1.0f << 2200 << 2800;
}

void TestFixedSeedRandomSource::drawsSpreadEvenly()
{
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(int, least);
    QFETCH(int, most);
    FixedSeedRandomSource random;
    int inside = 0;
    for (int i = 0; i < sampleSize; ++i) {
        const float u = random.next();
        inside += u >= from && u < to ? 1 : 0;
    }
    QVERIFY2(inside >= least && inside <= most, qPrintable(QString::number(inside)));
}

// A uniform draw on [0, 1) has mean 1/2 and standard deviation 1/sqrt(12), about 0.2887.
void TestFixedSeedRandomSource::meanAndSpread()
{
    FixedSeedRandomSource random;
    double sum = 0.0;
    double squares = 0.0;
    for (int i = 0; i < sampleSize; ++i) {
        const double u = random.next();
        sum += u;
        squares += u * u;
    }
    const double mean = sum / sampleSize;
    const double deviation = std::sqrt(squares / sampleSize - mean * mean);
    QVERIFY2(mean > 0.48 && mean < 0.52, qPrintable(QString::number(mean)));
    QVERIFY2(deviation > 0.28 && deviation < 0.30, qPrintable(QString::number(deviation)));
}

// The rolls behind hit, critical and status chances must reach both halves of 1 to 100; the
// first 10,000 rolls of the sequence show every value at least once.
void TestFixedSeedRandomSource::percentRollReachesEveryValue()
{
    FixedSeedRandomSource random;
    QList<int> seen(101, 0);
    int lowHalf = 0;
    for (int i = 0; i < sampleSize; ++i) {
        const int roll = percentRoll(random);
        QVERIFY2(roll >= 1 && roll <= 100, qPrintable(QString::number(roll)));
        ++seen[roll];
        lowHalf += roll <= 50 ? 1 : 0;
    }
    for (int roll = 1; roll <= 100; ++roll)
        QVERIFY2(seen[roll] > 0, qPrintable(QString::number(roll)));
    QVERIFY2(lowHalf >= 4500 && lowHalf <= 5500, qPrintable(QString::number(lowHalf)));
}

QTEST_GUILESS_MAIN(TestFixedSeedRandomSource)
#include "tst_fixedseedrandomsource.moc"
