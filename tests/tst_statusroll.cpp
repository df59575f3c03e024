#include "calc/statusroll.h"
#include "tests/support/scriptedrandomsource.h"

#include <QTest>

namespace {

// The draw that gives the percent roll r.
float drawFor(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

} // namespace

// Whether a status change takes hold: one percent roll against the typed chance.
class TestStatusRoll : public QObject {
    Q_OBJECT
private slots:
    void roll_data();
    void roll();
};

void TestStatusRoll::roll_data()
{
    QTest::addColumn<QString>("chance");
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("expectedRoll");
    QTest::addColumn<StatusRoll::Outcome>("outcome");

    using O = StatusRoll::Outcome;
    QTest::newRow("30, roll 30") << "30" << drawFor(30) << 30 << O::Holds;
    QTest::newRow("30, roll 31") << "30" << drawFor(31) << 31 << O::Fails;
    QTest::newRow("30.5, roll 31") << "30.5" << drawFor(31) << 31 << O::Holds;
    QTest::newRow("30.5, roll 32") << "30.5" << drawFor(32) << 32 << O::Fails;
    QTest::newRow("0, roll 1") << "0" << 0.0f << 1 << O::Fails;
    QTest::newRow("-5, roll 1") << "-5" << 0.0f << 1 << O::Fails;
    QTest::newRow("99, roll 100") << "99" << 0.99999994f << 100 << O::Fails;
    QTest::newRow("100, roll 100") << "100" << 0.99999994f << 100 << O::Holds;
    QTest::newRow("0.5, roll 1") << "0.5" << 0.0f << 1 << O::Holds;
    QTest::newRow("blanks around 30") << " 30 " << drawFor(30) << 30 << O::Holds;
    QTest::newRow("empty") << "" << drawFor(30) << 30 << O::NoChance;
    QTest::newRow("word") << "thirty" << drawFor(30) << 30 << O::NoChance;
    QTest::newRow("inf") << "inf" << drawFor(30) << 30 << O::NoChance;
}

void TestStatusRoll::roll()
{
    QFETCH(QString, chance);
    QFETCH(float, draw);
    QFETCH(int, expectedRoll);
    QFETCH(StatusRoll::Outcome, outcome);

    ScriptedRandomSource random({ draw });
    const StatusRoll::Result result = StatusRoll::roll(chance, random, QLocale::c());
    QCOMPARE(result.roll, expectedRoll);
    QCOMPARE(result.outcome, outcome);
    // The roll is drawn whether or not the chance is a number.
    QCOMPARE(random.drawCount(), 1);
}

QTEST_APPLESS_MAIN(TestStatusRoll)
#include "tst_statusroll.moc"
