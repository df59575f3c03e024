#include "io/battlehistory.h"
#include "tests/support/battlesample.h"

#include <QTest>

// A scripted battle: each turn changes the sides, a sheet, the log and the dice as a resolved
// turn does; between turns the user now and then edits a field or clears the log.
class TestBattleHistory : public QObject {
    Q_OBJECT
private slots:
    void emptyHistoryHasNothingToUndo();
    void undoAndRedoWalkTheSteps_data();
    void undoAndRedoWalkTheSteps();
    void newStepDropsTheStepsUndone();
    void keepsTheLastHundredSteps();
    void labelsFollowTheSteps();
    void editsBetweenStepsAreKept();
    void clearForgetsEverything();
    void appendedStepsWalkLikeWholeOnes_data();
    void appendedStepsWalkLikeWholeOnes();
    void appendNeedsTheBattleLeftLast();
    void pairsOfSurrogatesStayWhole();
};

namespace {

// The battle after `turn` turns of the script, from a fresh one.
BattleRecord turnOf(const BattleRecord& previous, int turn)
{
    BattleRecord next = previous;
    next.turn = turn;
    next.log += QStringLiteral("Turn %1: Pikachu used Thundershock.\nDraw 0.%2 against 90: hit\n")
                    .arg(turn)
                    .arg(turn * 7919 % 10000);
    next.sides[1].fields[SideField::HpNow] = QString::number(300 - turn);
    next.sides[0].fields[SideField::AttackStage] = QString::number(turn % 13 - 6);
    next.trainers[1].pokemon[turn % 6].hpNow = QString::number(300 - turn);
    next.trainers[0].pokemon[0].moves[turn % 4].ppNow = QString::number(turn % 30);
    next.sides[1].battler.conditions.toxicCounter = turn;
    next.sides[1].battler.pokemon.hpNow = 300 - turn;
    FixedSeedRandomSource random;
    random.restore(previous.random);
    for (int i = 0; i < 5; ++i)
        random.next();
    next.random = *random.state();
    return next;
}

// Plays `turns` turns into the history; the battles after each turn, the start first.
QList<BattleRecord> play(BattleHistory& history, int turns)
{
    QList<BattleRecord> battles { BattleSample::named() };
    for (int turn = 1; turn <= turns; ++turn) {
        battles << turnOf(battles.last(), turn);
        history.record(battles[turn - 1], battles[turn], QStringLiteral("Turn %1").arg(turn));
    }
    return battles;
}

} // namespace

void TestBattleHistory::emptyHistoryHasNothingToUndo()
{
    BattleHistory history;
    QVERIFY(!history.canUndo());
    QVERIFY(!history.canRedo());
    QVERIFY(!history.undo().has_value());
    QVERIFY(!history.redo().has_value());
    QCOMPARE(history.undoLabel(), QString());
}

void TestBattleHistory::undoAndRedoWalkTheSteps_data()
{
    QTest::addColumn<int>("turns");
    QTest::addColumn<int>("undos");

    QTest::newRow("one turn, undone") << 1 << 1;
    QTest::newRow("five turns, two undone") << 5 << 2;
    QTest::newRow("five turns, all undone") << 5 << 5;
    QTest::newRow("a hundred turns, all undone") << 100 << 100;
}

// Every undo gives back the whole battle before the step, dice included, and every redo the
// one after it, field for field.
void TestBattleHistory::undoAndRedoWalkTheSteps()
{
    QFETCH(int, turns);
    QFETCH(int, undos);
    BattleHistory history;
    const QList<BattleRecord> battles = play(history, turns);
    for (int i = 1; i <= undos; ++i) {
        const std::optional<BattleRecord> back = history.undo();
        QVERIFY(back.has_value());
        QVERIFY2(*back == battles[turns - i], qPrintable(QString::number(i)));
    }
    QCOMPARE(history.canUndo(), undos < turns);
    QCOMPARE(history.redoCount(), undos);
    for (int i = undos - 1; i >= 0; --i) {
        const std::optional<BattleRecord> again = history.redo();
        QVERIFY(again.has_value());
        QVERIFY2(*again == battles[turns - i], qPrintable(QString::number(i)));
    }
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undoCount(), turns);
}

// Resolving again after an undo continues from the same dice, and the old line is gone.
void TestBattleHistory::newStepDropsTheStepsUndone()
{
    BattleHistory history;
    const QList<BattleRecord> battles = play(history, 6);
    history.undo();
    history.undo();
    const std::optional<BattleRecord> at4 = history.undo();
    QVERIFY(at4 && *at4 == battles[3]);
    BattleRecord fixed = *at4;
    fixed.sides[0].fields[SideField::Attack] = QStringLiteral("120");
    const BattleRecord resolved = turnOf(fixed, 4);
    QVERIFY(resolved.random == battles[4].random);
    history.record(fixed, resolved, QStringLiteral("Turn 4 again"));
    QVERIFY(!history.canRedo());
    QCOMPARE(history.undoCount(), 4);
    QVERIFY(*history.undo() == fixed);
    QVERIFY(*history.undo() == battles[2]);
    QVERIFY(*history.redo() == battles[3]);
    QVERIFY(*history.redo() == resolved);
}

void TestBattleHistory::keepsTheLastHundredSteps()
{
    BattleHistory history;
    const QList<BattleRecord> battles = play(history, 130);
    QCOMPARE(history.undoCount(), BattleHistory::depth);
    std::optional<BattleRecord> last;
    while (std::optional<BattleRecord> back = history.undo())
        last = back;
    // The oldest step kept is turn 31: undoing it gives the battle after turn 30, log and all.
    QVERIFY(last.has_value());
    QCOMPARE(last->log, battles[30].log);
    QVERIFY(*last == battles[30]);
    QCOMPARE(history.redoCount(), BattleHistory::depth);
}

void TestBattleHistory::labelsFollowTheSteps()
{
    BattleHistory history;
    play(history, 3);
    QCOMPARE(history.undoLabel(), QStringLiteral("Turn 3"));
    QCOMPARE(history.redoLabel(), QString());
    history.undo();
    QCOMPARE(history.undoLabel(), QStringLiteral("Turn 2"));
    QCOMPARE(history.redoLabel(), QStringLiteral("Turn 3"));
}

// What the user typed or cleared between two steps is part of the second step's before: undoing
// that step puts the edit back, not the state after the first step.
void TestBattleHistory::editsBetweenStepsAreKept()
{
    BattleHistory history;
    const BattleRecord start = BattleSample::named();
    const BattleRecord first = turnOf(start, 1);
    history.record(start, first);
    BattleRecord edited = first;
    edited.log.clear();
    edited.trainers[0].pokemon[5].notes = QStringLiteral("asleep two turns");
    const BattleRecord second = turnOf(edited, 2);
    history.record(edited, second);
    QVERIFY(*history.undo() == edited);
    QVERIFY(*history.undo() == start);
    QVERIFY(*history.redo() == first);
    QVERIFY(*history.redo() == second);
}

void TestBattleHistory::clearForgetsEverything()
{
    BattleHistory history;
    play(history, 4);
    history.undo();
    history.clear();
    QVERIFY(!history.canUndo());
    QVERIFY(!history.canRedo());
    const QList<BattleRecord> battles = play(history, 2);
    QVERIFY(*history.undo() == battles[1]);
}

void TestBattleHistory::appendedStepsWalkLikeWholeOnes_data()
{
    QTest::addColumn<int>("turns");
    QTest::newRow("three turns") << 3;
    QTest::newRow("past the depth") << 130;
}

// A turn recorded by what it added to the log undoes and redoes as one recorded whole, letters
// beyond ASCII included.
void TestBattleHistory::appendedStepsWalkLikeWholeOnes()
{
    QFETCH(int, turns);
    BattleHistory history;
    QList<BattleRecord> battles { BattleSample::named() };
    for (int turn = 1; turn <= turns; ++turn) {
        BattleRecord next = turnOf(battles.last(), turn);
        next.log += QStringLiteral("Pokémon → \U0001F600\n");
        const QString appended = next.log.mid(battles.last().log.size());
        BattleRecord before = battles.last();
        BattleRecord after = next;
        before.log.clear();
        after.log.clear();
        // The first step has no battle before it to add to.
        const QString label = QStringLiteral("Turn %1").arg(turn);
        QCOMPARE(history.recordAppend(before, after, appended, label), turn > 1);
        if (turn == 1)
            history.record(battles.last(), next, label);
        battles << next;
    }
    const int kept = std::min(turns, BattleHistory::depth);
    QCOMPARE(history.undoCount(), kept);
    for (int i = 1; i <= kept; ++i) {
        const std::optional<BattleRecord> back = history.undo();
        QVERIFY(back.has_value());
        QCOMPARE(back->log, battles[turns - i].log);
        QVERIFY2(*back == battles[turns - i], qPrintable(QString::number(i)));
    }
    for (int i = kept - 1; i >= 0; --i) {
        const std::optional<BattleRecord> again = history.redo();
        QVERIFY(again.has_value());
        QCOMPARE(again->log, battles[turns - i].log);
    }
}

void TestBattleHistory::appendNeedsTheBattleLeftLast()
{
    BattleHistory history;
    QVERIFY(!history.recordAppend(BattleSample::named(), BattleSample::named(), "x"));
    QVERIFY(!history.canUndo());
    play(history, 3);
    history.undo();
    // After an undo the battle shown is not the one the last step left.
    QVERIFY(!history.recordAppend(BattleSample::named(), BattleSample::named(), "x"));
    QCOMPARE(history.undoCount(), 2);
    QCOMPARE(history.redoCount(), 1);
}

// Logs that differ only in the second half of a pair of surrogates come back whole, also once
// the oldest steps are folded into the first log.
void TestBattleHistory::pairsOfSurrogatesStayWhole()
{
    BattleHistory history;
    QList<BattleRecord> battles { BattleSample::named() };
    battles[0].log = QStringLiteral("Turn 0\n\U0001F600");
    const int steps = BattleHistory::depth + 10;
    for (int step = 1; step <= steps; ++step) {
        BattleRecord next = battles.last();
        next.turn = step;
        // Each log ends in another face of one block: the same first half of the pair.
        const char32_t face = char32_t(0x1F600 + step % 40);
        next.log = next.log.chopped(2) + QString::fromUcs4(&face, 1);
        history.record(battles.last(), next);
        battles << next;
    }
    for (int i = 1; i <= BattleHistory::depth; ++i) {
        const std::optional<BattleRecord> back = history.undo();
        QVERIFY(back.has_value());
        QCOMPARE(back->log, battles[steps - i].log);
    }
}

QTEST_GUILESS_MAIN(TestBattleHistory)
#include "tst_battlehistory.moc"
