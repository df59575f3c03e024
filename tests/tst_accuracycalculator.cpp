/*
 * Checks the arithmetic behind an accuracy roll: three texts and a locale go in and a chance or an
 * error comes back, and a whole-number roll is then held against a chance. Qt Test runs a slot
 * that has a _data partner once per row of that partner's table. Row values are streamed in column
 * order but fetched by column name, so a new column needs changes in both slots.
 */
#include "calc/accuracycalculator.h"

#include <QTest>

class TestAccuracyCalculator : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void productOrder();
    void hits_data();
    void hits();
};

void TestAccuracyCalculator::compute_data()
{
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("evade");
    QTest::addColumn<int>("error");
    QTest::addColumn<double>("chance");

    // The error column is an int, so the rows and the compared result both cast the enum.
    const int none = static_cast<int>(AccuracyError::None);
    QTest::newRow("no changes") << "1"
                                << "99.6"
                                << "1" << none << 99.6;
    QTest::newRow("one decreaser") << "0.674"
                                   << "99.6"
                                   << "1" << none << 0.674 * 99.6;
    // 0.284 * 29.7 is 8.4348, and times 0.284 again about 2.395.
    QTest::newRow("six of each on 29.7") << "0.284"
                                         << "29.7"
                                         << "0.284" << none << (0.284 * 29.7) * 0.284;
    // A negative base still counts as a number, and the chance stays at -5 instead of being raised
    // to zero.
    QTest::newRow("negative base") << "1"
                                   << "-5"
                                   << "1" << none << -5.0;
    QTest::newRow("base with blanks") << "1"
                                      << " 50 "
                                      << "1" << none << 50.0;
    QTest::newRow("empty base") << "1"
                                << ""
                                << "1" << static_cast<int>(AccuracyError::BaseNotNumber) << 0.0;
    QTest::newRow("letters in base")
        << "1"
        << "abc"
        << "1" << static_cast<int>(AccuracyError::BaseNotNumber) << 0.0;
    // Infinity is refused as a base even though a double can hold it.
    QTest::newRow("inf base") << "1"
                              << "inf"
                              << "1" << static_cast<int>(AccuracyError::BaseNotNumber) << 0.0;
    QTest::newRow("accuracy not a number")
        << ""
        << "99.6"
        << "1" << static_cast<int>(AccuracyError::AccuracyNotNumber) << 0.0;
    QTest::newRow("evade not a number")
        << "1"
        << "99.6"
        << "x" << static_cast<int>(AccuracyError::EvadeNotNumber) << 0.0;
}

void TestAccuracyCalculator::compute()
{
    QFETCH(QString, accuracy);
    QFETCH(QString, base);
    QFETCH(QString, evade);
    QFETCH(int, error);
    QFETCH(double, chance);
    const AccuracyResult result = AccuracyCalculator::compute(accuracy, base, evade, QLocale::c());
    QCOMPARE(static_cast<int>(result.error), error);
    // The 0.0 in the error rows is a filler, so the chance is compared only when no error is
    // expected.
    if (result.error == AccuracyError::None)
        QCOMPARE(result.chance, chance);
}

void TestAccuracyCalculator::productOrder()
{
    // (a * p) * v and a * (p * v) differ in the last bit for these; the first is the answer.
    const double a = 0.674;
    const double p = 99.6;
    const double v = 0.659;
    QVERIFY((a * p) * v != a * (p * v));
    const AccuracyResult result
        = AccuracyCalculator::compute("0.674", "99.6", "0.659", QLocale::c());
    QCOMPARE(result.chance, (a * p) * v);
}

void TestAccuracyCalculator::hits_data()
{
    QTest::addColumn<int>("roll");
    QTest::addColumn<double>("chance");
    QTest::addColumn<bool>("hit");

    // 67.1304 is 0.674 * 99.6. A roll hits while it is not above the chance, so 67 hits and 68
    // misses.
    QTest::newRow("below the chance") << 67 << 67.1304 << true;
    QTest::newRow("next whole number") << 68 << 67.1304 << false;
    QTest::newRow("equal to a whole chance") << 100 << 100.0 << true;
    // The chance is not rounded up to 100 before the comparison.
    QTest::newRow("just below a whole roll") << 100 << 99.99999 << false;
    QTest::newRow("chance zero") << 1 << 0.0 << false;
}

void TestAccuracyCalculator::hits()
{
    QFETCH(int, roll);
    QFETCH(double, chance);
    QFETCH(bool, hit);
    QCOMPARE(AccuracyCalculator::hits(roll, chance), hit);
}

QTEST_GUILESS_MAIN(TestAccuracyCalculator)
#include "tst_accuracycalculator.moc"
