#include "data/accuracystagetable.h"
#include "data/accuracytable.h"
#include "data/evadestagetable.h"

#include <QSet>
#include <QTest>

#include <optional>

using Lookup = AccuracyTable::Lookup;

class TestAccuracyTable : public QObject {
    Q_OBJECT
private slots:
    void listSizeAndEnds();
    void listKeepsItsOwnOrder_data();
    void listKeepsItsOwnOrder();
    void listHasNoDuplicates();
    void everyListedMoveHasAValue();
    void valueGroups_data();
    void valueGroups();
    void baseAccuracy_data();
    void baseAccuracy();
    void stageMultipliers_data();
    void stageMultipliers();
    void stageOutsideTable_data();
    void stageOutsideTable();
};

void TestAccuracyTable::listSizeAndEnds()
{
    const QStringList& list = AccuracyTable::listedMoves();
    QCOMPARE(list.size(), 164);
    QCOMPARE(list.first(), QStringLiteral("Absorb"));
    QCOMPARE(list.last(), QStringLiteral("Wrap"));
    QVERIFY(!list.contains(QStringLiteral("Hi Jump Kick")));
}

void TestAccuracyTable::listKeepsItsOwnOrder_data()
{
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("later");

    // Pairs that a sort by code unit or by case-folded text would swap.
    QTest::newRow("Double-Edge before Double Kick") << "Double-Edge"
                                                    << "Double Kick";
    QTest::newRow("Doubleslap before Double Team") << "Doubleslap"
                                                   << "Double Team";
    QTest::newRow("Thunderbolt before Thunder Punch") << "Thunderbolt"
                                                      << "Thunder Punch";
    QTest::newRow("Water Gun before Waterfall") << "Water Gun"
                                                << "Waterfall";
    QTest::newRow("Poison Sting before Poisonpowder") << "Poison Sting"
                                                      << "Poisonpowder";
    QTest::newRow("Thunder before Thunderbolt") << "Thunder"
                                                << "Thunderbolt";
    QTest::newRow("Headbutt then Horn Attack") << "Headbutt"
                                               << "Horn Attack";
}

void TestAccuracyTable::listKeepsItsOwnOrder()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    const QStringList& list = AccuracyTable::listedMoves();
    const qsizetype first = list.indexOf(earlier);
    const qsizetype second = list.indexOf(later);
    QVERIFY(first >= 0);
    QCOMPARE(second, first + 1);
}

void TestAccuracyTable::listHasNoDuplicates()
{
    const QStringList& list = AccuracyTable::listedMoves();
    const QSet<QString> names(list.begin(), list.end());
    QCOMPARE(names.size(), list.size());
}

void TestAccuracyTable::everyListedMoveHasAValue()
{
    for (const QString& move : AccuracyTable::listedMoves()) {
        QVERIFY2(AccuracyTable::baseAccuracy(move, Lookup::Picked), qPrintable(move));
        QVERIFY2(AccuracyTable::baseAccuracy(move, Lookup::Typed), qPrintable(move));
    }
}

void TestAccuracyTable::valueGroups_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("typedCount");
    QTest::addColumn<int>("pickedCount");

    // How many listed moves answer with each value, so a slip in any one entry shows.
    QTest::newRow("99.6") << 99.6 << 104 << 104;
    QTest::newRow("94.5") << 94.5 << 6 << 6;
    QTest::newRow("89.5, Hi Jump Kick unlisted") << 89.5 << 10 << 10;
    QTest::newRow("84.4") << 84.4 << 15 << 15;
    QTest::newRow("79.7") << 79.7 << 5 << 5;
    QTest::newRow("74.9") << 74.9 << 1 << 1;
    QTest::newRow("74.6") << 74.6 << 10 << 10;
    QTest::newRow("69.5, with Smog and Thunder picked") << 69.5 << 2 << 4;
    QTest::newRow("65.5, Smog and Thunder typed") << 65.5 << 2 << 0;
    QTest::newRow("64.5") << 64.5 << 1 << 1;
    QTest::newRow("59.8") << 59.8 << 1 << 1;
    QTest::newRow("54.7") << 54.7 << 4 << 4;
    QTest::newRow("29.7") << 29.7 << 3 << 3;
}

void TestAccuracyTable::valueGroups()
{
    QFETCH(double, value);
    QFETCH(int, typedCount);
    QFETCH(int, pickedCount);
    int typed = 0;
    int picked = 0;
    for (const QString& move : AccuracyTable::listedMoves()) {
        typed += AccuracyTable::baseAccuracy(move, Lookup::Typed) == value ? 1 : 0;
        picked += AccuracyTable::baseAccuracy(move, Lookup::Picked) == value ? 1 : 0;
    }
    QCOMPARE(typed, typedCount);
    QCOMPARE(picked, pickedCount);
}

void TestAccuracyTable::baseAccuracy_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("picked");

    QTest::newRow("Smog") << "Smog" << true << 65.5 << 69.5;
    QTest::newRow("Thunder") << "Thunder" << true << 65.5 << 69.5;
    QTest::newRow("Thunder Wave") << "Thunder Wave" << true << 99.6 << 99.6;
    QTest::newRow("Hi Jump Kick, typed only") << "Hi Jump Kick" << true << 89.5 << 89.5;
    QTest::newRow("Jump Kick") << "Jump Kick" << true << 94.5 << 94.5;
    QTest::newRow("Egg Bomb") << "Egg Bomb" << true << 74.9 << 74.9;
    QTest::newRow("Fire Spin") << "Fire Spin" << true << 69.5 << 69.5;
    QTest::newRow("Rock Throw") << "Rock Throw" << true << 64.5 << 64.5;
    QTest::newRow("Hypnosis") << "Hypnosis" << true << 59.8 << 59.8;
    QTest::newRow("Horn Drill") << "Horn Drill" << true << 29.7 << 29.7;
    QTest::newRow("first entry") << "Absorb" << true << 99.6 << 99.6;
    QTest::newRow("last entry") << "Wrap" << true << 84.4 << 84.4;
    QTest::newRow("other capitals") << "thunder" << false << 0.0 << 0.0;
    QTest::newRow("part of a name") << "Thunde" << false << 0.0 << 0.0;
    QTest::newRow("trailing blank") << "Smog " << false << 0.0 << 0.0;
    QTest::newRow("prompt") << "Please select a move" << false << 0.0 << 0.0;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0;
}

void TestAccuracyTable::baseAccuracy()
{
    QFETCH(QString, move);
    QFETCH(bool, found);
    QFETCH(double, typed);
    QFETCH(double, picked);
    const std::optional<double> none;
    QCOMPARE(AccuracyTable::baseAccuracy(move, Lookup::Typed), found ? std::optional(typed) : none);
    QCOMPARE(
        AccuracyTable::baseAccuracy(move, Lookup::Picked), found ? std::optional(picked) : none);
}

void TestAccuracyTable::stageMultipliers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("accuracy");
    QTest::addColumn<double>("evade");

    QTest::newRow("none") << 0 << 1.0 << 1.0;
    QTest::newRow("one") << 1 << 0.674 << 0.659;
    QTest::newRow("two") << 2 << 0.533 << 0.5;
    QTest::newRow("three") << 3 << 0.427 << 0.442;
    QTest::newRow("four") << 4 << 0.404 << 0.404;
    QTest::newRow("five") << 5 << 0.329 << 0.329;
    QTest::newRow("six") << 6 << 0.284 << 0.284;
}

void TestAccuracyTable::stageMultipliers()
{
    QFETCH(int, count);
    QFETCH(double, accuracy);
    QFETCH(double, evade);
    QCOMPARE(AccuracyStageTable::multiplier(count), std::optional(accuracy));
    QCOMPARE(EvadeStageTable::multiplier(count), std::optional(evade));
}

void TestAccuracyTable::stageOutsideTable_data()
{
    QTest::addColumn<double>("count");

    QTest::newRow("below") << -1.0;
    QTest::newRow("above") << 7.0;
    QTest::newRow("between stages") << 2.5;
}

void TestAccuracyTable::stageOutsideTable()
{
    QFETCH(double, count);
    QCOMPARE(AccuracyStageTable::multiplier(count), std::nullopt);
    QCOMPARE(EvadeStageTable::multiplier(count), std::nullopt);
}

QTEST_GUILESS_MAIN(TestAccuracyTable)
#include "tst_accuracytable.moc"
