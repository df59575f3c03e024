#include "calc/stagecounter.h"
#include "data/accuracystagetable.h"
#include "data/evadestagetable.h"

#include <QTest>

// The accuracy finder's counters of changes in play.
class TestStageCounter : public QObject {
    Q_OBJECT
private slots:
    void stepped_data();
    void stepped();
    void clamped_data();
    void clamped();
    void multiplier_data();
    void multiplier();
};

void TestStageCounter::stepped_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("by");
    QTest::addColumn<QString>("written");

    QTest::newRow("0 up") << "0" << 1 << "1";
    QTest::newRow("0 down, before the clamp") << "0" << -1 << "-1";
    QTest::newRow("6 up, before the clamp") << "6" << 1 << "7";
    QTest::newRow("3 down") << "3" << -1 << "2";
    QTest::newRow("no number") << "x" << 1 << "";
}

void TestStageCounter::stepped()
{
    QFETCH(QString, count);
    QFETCH(int, by);
    QFETCH(QString, written);

    QCOMPARE(StageCounter::stepped(count, by, QLocale::c()).value_or(QString()), written);
}

void TestStageCounter::clamped_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("clampedTo");

    QTest::newRow("-1") << "-1"
                        << "0";
    QTest::newRow("0.5") << "0.5"
                         << "0";
    QTest::newRow("0 stands at 0") << "0"
                                   << "0";
    QTest::newRow("1") << "1"
                       << "";
    QTest::newRow("6") << "6"
                       << "";
    QTest::newRow("6.5") << "6.5"
                         << "6";
    QTest::newRow("7") << "7"
                       << "6";
    QTest::newRow("no number") << "x"
                               << "";
}

void TestStageCounter::clamped()
{
    QFETCH(QString, count);
    QFETCH(QString, clampedTo);

    QCOMPARE(StageCounter::clamped(count, QLocale::c()).value_or(QString()), clampedTo);
}

void TestStageCounter::multiplier_data()
{
    QTest::addColumn<bool>("evade");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("shown");

    QTest::newRow("accuracy 0") << false << "0"
                                << "1";
    QTest::newRow("accuracy 1") << false << "1"
                                << "0.674";
    QTest::newRow("evade 1") << true << "1"
                             << "0.659";
    QTest::newRow("evade 2") << true << "2"
                             << "0.5";
    QTest::newRow("accuracy 6") << false << "6"
                                << "0.284";
    QTest::newRow("accuracy 7 has none") << false << "7"
                                         << "";
    QTest::newRow("a fraction has none") << false << "1.5"
                                         << "";
}

void TestStageCounter::multiplier()
{
    QFETCH(bool, evade);
    QFETCH(QString, count);
    QFETCH(QString, shown);

    const StageCounter::Table table
        = evade ? &EvadeStageTable::multiplier : &AccuracyStageTable::multiplier;
    QCOMPARE(StageCounter::multiplier(count, table, QLocale::c()).value_or(QString()), shown);
}

QTEST_APPLESS_MAIN(TestStageCounter)
#include "tst_stagecounter.moc"
