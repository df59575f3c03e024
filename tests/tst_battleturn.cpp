#include "calc/accuracycalculator.h"
#include "calc/battleturn.h"
#include "calc/damagecalculator.h"
#include "calc/movetable.h"
#include "calc/numbertext.h"
#include "calc/turnlog.h"
#include "data/accuracystagetable.h"
#include "data/accuracytable.h"
#include "data/battlerules.h"
#include "data/evadestagetable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/battlefixture.h"
#include "tests/support/randomtexts.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

using namespace BattleFixture;

Q_DECLARE_METATYPE(BattleState)
Q_DECLARE_METATYPE(BattleFixture::Actions)
Q_DECLARE_METATYPE(std::function<void(Battler&)>)
Q_DECLARE_METATYPE(StatStages)

// Each step of a turn from scripted draws, read the way a referee reads it: the log's lines
// in their order, the HP left, and exactly the draws the steps say they take.
class TestBattleTurn : public QObject {
    Q_OBJECT
private slots:
    void turn_data();
    void turn();
    void fixedDamage_data();
    void fixedDamage();
    void chanceAsTheFinderShowsIt_data();
    void chanceAsTheFinderShowsIt();
    void trappingOverItsTurns();
    void trappingPaysPpOnce_data();
    void trappingPaysPpOnce();
    void wrapHoldsAGhostWithoutDamage();
    void toxicRisesEachTurn();
    void mirrorMoveCallsTheOthersLastMove();
    void metronomePaysItsOwnBox();
    void transformTakesTheOthersForm();
    void mimicTakesTheOthersMoveInItsBox();
    void thrashLocksThenConfuses();
    void bideStoresThenPaysBackDouble();
    void twoTurnMoves_data();
    void twoTurnMoves();
    void flyIsOutOfReachButNotOfSwift();
    void hyperBeamRecharges_data();
    void hyperBeamRecharges();
    void rageRaisesAttackWhenHit();
    void switchingResetsEverything();
    void writeBack();
    void toxicLeavesAsPoison();
    void faintedSideDoesNotAct();
    void attackAloneIsATurnWithOneAction();
    void attackAloneGoesOnWithAForcedMove();
    void metronomeNeverCallsStruggle();
    void moveOutcome_data();
    void moveOutcome();
    void sideEffectAndStages_data();
    void sideEffectAndStages();
    void metronomeIndexStaysBelowN_data();
    void metronomeIndexStaysBelowN();
    void stagedStat_data();
    void stagedStat();
    void category_data();
    void category();
    void everyCatalogueMoveIsInTheFinder();
    void stagesZeroGiveTheMainWindowsDamage();
    void chanceIsTheAccuracyFindersChance();
    void turnNumberGoesUp();
    void randomBattlesKeepTheirBounds_data();
    void randomBattlesKeepTheirBounds();
};

namespace {

Battler rattata(Stats stats = {}) { return battler("Rattata", "Normal", nullptr, stats); }

Battler pidgey(Stats stats = { .speed = 50 })
{
    return battler("Pidgey", "Normal", "Flying", stats);
}

QStringList linesOf(const QString& entry)
{
    QStringList lines = entry.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

// Every expected line appears whole, in this order, among the entry's lines.
void expectLines(const QString& entry, const QStringList& expected)
{
    const QStringList lines = linesOf(entry);
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        if (found < 0)
            QFAIL(qPrintable(
                QStringLiteral("missing, or out of order: %1\nin:\n%2").arg(line, entry)));
        at = found + 1;
    }
}

TurnResult resolveScripted(
    const BattleState& start, const Actions& actions, const QList<float>& draws)
{
    ScriptedRandomSource random(draws);
    TurnResult result = BattleTurn::resolve(start, actions, random);
    if (random.overdrawn() != 0 || random.remaining() != 0)
        qWarning().noquote() << TurnLog::entry(result);
    [&] {
        QCOMPARE(random.overdrawn(), 0);
        QCOMPARE(random.remaining(), 0);
    }();
    return result;
}

template <typename Change> Battler with(Battler b, Change change)
{
    change(b);
    return b;
}

} // namespace

void TestBattleTurn::turn_data()
{
    QTest::addColumn<BattleState>("start");
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QStringList>("lines");

    const Actions tackles { use("Tackle"), use("Tackle") };
    const QList<float> twoHits { sureHit, noCritical, sureHit, noCritical };

    // The order.
    QTest::newRow("the faster moves first")
        << state(rattata(), pidgey()) << tackles << twoHits
        << QStringList { "Order: Rattata goes first, Speed 100 against 50.", "Rattata uses Tackle.",
               "Pidgey takes 27 HP: 100 → 73.", "Pidgey uses Tackle.",
               "Rattata takes 27 HP: 100 → 73.", "End: Rattata 73/100 HP.",
               "End: Pidgey 73/100 HP." };
    QTest::newRow("the Speed stage counts")
        << state(with(rattata(), [](Battler& b) { b.stages.speed = -2; }), pidgey({ .speed = 60 }))
        << tackles << twoHits
        << QStringList { "Order: Pidgey goes first, Speed 60 against 50.", "Pidgey uses Tackle." };
    QTest::newRow("a tie drawn for Trainer 1")
        << state(rattata(), pidgey({ .speed = 100 })) << tackles
        << QList<float> { 0.25f, sureHit, noCritical, sureHit, noCritical }
        << QStringList { "Order: both Speeds are 100; draw 0.25 → 0 of 2: Rattata goes first.",
               "Rattata uses Tackle." };
    QTest::newRow("a tie drawn for Trainer 2")
        << state(rattata(), pidgey({ .speed = 100 })) << tackles
        << QList<float> { 0.75f, sureHit, noCritical, sureHit, noCritical }
        << QStringList { "Order: both Speeds are 100; draw 0.75 → 1 of 2: Pidgey goes first.",
               "Pidgey uses Tackle." };
    QTest::newRow("Quick Attack first")
        << state(rattata(), pidgey()) << Actions { use("Tackle"), use("Quick Attack") } << twoHits
        << QStringList { "Order: Pidgey goes first with Quick Attack.", "Pidgey uses Quick Attack.",
               "Rattata takes 31 HP: 100 → 69." };
    QTest::newRow("Counter last, twice the damage")
        << state(rattata(), pidgey()) << Actions { use("Counter"), use("Tackle") }
        << QList<float> { sureHit, noCritical, sureHit }
        << QStringList { "Order: Pidgey goes first; Counter goes last.",
               "Rattata takes 27 HP: 100 → 73.", "Rattata uses Counter.",
               "Pidgey takes 54 HP: 100 → 46." };
    QTest::newRow("a quarter of the Speed while paralyzed")
        << state(with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Paralyzed; }),
               pidgey())
        << tackles << QList<float> { sureHit, noCritical, 0.8f, sureHit, noCritical }
        << QStringList { "Order: Pidgey goes first, Speed 50 against 25.",
               "Rattata is paralyzed: draw 0.8 → 204 of 256, not below 63: it moves.",
               "Rattata uses Tackle." };
    QTest::newRow("a switch first")
        << state(rattata(), pidgey())
        << Actions { use("Tackle"), switchTo(2, battler("Geodude", "Rock", "Ground")) }
        << QList<float> { sureHit, noCritical }
        << QStringList { "Order: a switch goes first.",
               "Trainer 2 switches to Geodude (Pokémon 3).", "Rattata uses Tackle.",
               "Geodude takes 13 HP: 100 → 87.", "End: Geodude 87/100 HP." };

    // The checks before a move, in their order.
    const auto asleep = [](std::optional<int> left) {
        return with(rattata(), [left](Battler& b) {
            b.pokemon.status = BattleStatus::Sleeping;
            b.conditions.sleepTurnsLeft = left;
        });
    };
    const QList<float> pidgeyHits { sureHit, noCritical };
    QTest::newRow("asleep: the count goes down")
        << state(asleep(3), pidgey()) << tackles << pidgeyHits
        << QStringList { "Rattata is asleep: sleep count 3 → 2; no move.", "Pidgey uses Tackle.",
               "End: Rattata 73/100 HP, Sleeping; asleep, 2 turns left." };
    QTest::newRow("asleep as typed: the count is drawn")
        << state(asleep(std::nullopt), pidgey()) << tackles
        << QList<float> { 0.5f, sureHit, noCritical }
        << QStringList {
               "Rattata is asleep (count drawn: draw 0.5 → 4): sleep count 4 → 3; no move.",
               "End: Rattata 73/100 HP, Sleeping; asleep, 3 turns left."
           };
    QTest::newRow("waking loses the turn")
        << state(asleep(1), pidgey()) << tackles << pidgeyHits
        << QStringList { "Rattata wakes up: sleep count 1 → 0; the turn is lost.",
               "End: Rattata 73/100 HP." };
    QTest::newRow("frozen") << state(
        with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Frozen; }), pidgey())
                            << tackles << pidgeyHits
                            << QStringList { "Rattata is frozen and cannot move.",
                                   "End: Rattata 73/100 HP, Frozen." };
    QTest::newRow("a Fire move thaws")
        << state(with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Frozen; }),
               pidgey())
        << Actions { use("Tackle"), use("Ember") }
        << QList<float> { sureHit, noCritical, percent(50) }
        << QStringList { "Rattata is frozen and cannot move.", "Rattata takes 21 HP: 100 → 79.",
               "Rattata thaws out.",
               "Side effect: 10% chance of Burned; roll 50 (draw 0.495) is not below 11: no "
               "effect.",
               "End: Rattata 79/100 HP." };
    QTest::newRow("bound") << state(with(rattata(),
                                        [](Battler& b) {
                                            b.conditions.trappingMove = move("Wrap");
                                            b.conditions.trappingTurnsLeft = 2;
                                            b.conditions.trappingDamage = 5;
                                        }),
        pidgey()) << Actions { std::nullopt, use("Tackle") }
                           << QList<float> {}
                           << QStringList { "Rattata's Wrap goes on.",
                                  "Pidgey takes the hold's damage: 5 HP, 100 → 95.",
                                  "Pidgey is held by Rattata's Wrap and cannot move.",
                                  "End: Rattata 100/100 HP; holding with Wrap, 1 turn left.",
                                  "End: Pidgey 95/100 HP; bound by Rattata's Wrap, 1 turn left." };
    QTest::newRow("flinched")
        << state(rattata(), pidgey()) << Actions { use("Bite"), use("Tackle") }
        << QList<float> { sureHit, noCritical, percent(5) }
        << QStringList { "Pidgey takes 46 HP: 100 → 54.",
               "Side effect: 10% chance of flinching; roll 5 (draw 0.045) is below 11: takes "
               "hold.",
               "Pidgey will flinch.", "Pidgey flinches and cannot move.",
               "End: Rattata 100/100 HP." };
    QTest::newRow("no flinch for the one that moved first")
        << state(rattata(), pidgey({ .speed = 150 })) << Actions { use("Bite"), use("Tackle") }
        << QList<float> { sureHit, noCritical, sureHit, noCritical, percent(5) }
        << QStringList { "Side effect: 10% chance of flinching; roll 5 (draw 0.045) is below 11: "
                         "no effect, Pidgey has moved already." };
    QTest::newRow("recharging") << state(
        with(rattata(), [](Battler& b) { b.conditions.recharging = true; }), pidgey())
                                << tackles << pidgeyHits
                                << QStringList { "Rattata must recharge.", "Pidgey uses Tackle." };
    const auto disabled = [](int turns) {
        return with(rattata(), [turns](Battler& b) {
            giveMove(b, 0, "Tackle");
            b.conditions.disabledSlot = 0;
            b.conditions.disableTurnsLeft = turns;
        });
    };
    QTest::newRow("the disabled move")
        << state(disabled(3), pidgey()) << Actions { use("Tackle", 0), use("Tackle") } << pidgeyHits
        << QStringList { "Rattata: Tackle stays disabled, 3 → 2 turns left.",
               "Rattata: Tackle is disabled; no move.",
               "End: Rattata 73/100 HP; Tackle disabled, 2 turns left." };
    QTest::newRow("Disable running out")
        << state(disabled(1), pidgey()) << Actions { use("Tackle", 0), use("Tackle") } << twoHits
        << QStringList { "Rattata: Tackle is no longer disabled.", "Rattata uses Tackle." };
    const auto confused = [](int turns) {
        return with(rattata(), [turns](Battler& b) {
            b.conditions.confused = true;
            b.conditions.confusionTurnsLeft = turns;
        });
    };
    QTest::newRow("confusion running out")
        << state(confused(1), pidgey()) << tackles << twoHits
        << QStringList { "Rattata is no longer confused: 1 → 0.", "Rattata uses Tackle." };
    QTest::newRow("confused, hurting itself")
        << state(confused(3), pidgey()) << tackles << QList<float> { 0.25f, sureHit, noCritical }
        << QStringList {
               "Rattata is confused: 3 → 2 turns left; draw 0.25 → 0 of 2: it hurts itself.",
               "Rattata hurts itself: 21 HP, 100 → 79.", "Rattata takes 27 HP: 79 → 52.",
               "End: Rattata 52/100 HP; confused, 2 turns left."
           };
    QTest::newRow("confused, moving")
        << state(confused(3), pidgey()) << tackles
        << QList<float> { 0.75f, sureHit, noCritical, sureHit, noCritical }
        << QStringList { "Rattata is confused: 3 → 2 turns left; draw 0.75 → 1 of 2: it moves.",
               "Rattata uses Tackle." };
    QTest::newRow("fully paralyzed")
        << state(with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Paralyzed; }),
               pidgey())
        << tackles << QList<float> { sureHit, noCritical, 0.2f }
        << QStringList { "Rattata is paralyzed: draw 0.2 → 51 of 256, below 63: fully paralyzed.",
               "End: Rattata 73/100 HP, Paralyzed." };

    // The damage right after a move.
    const Actions splashes { use("Splash"), use("Splash") };
    const QList<float> twoSplashes { sureHit, sureHit };
    const auto withStatus = [](BattleStatus status, int hp, int toxicCounter = 0) {
        return with(rattata({ .hp = hp }), [=](Battler& b) {
            b.pokemon.status = status;
            b.conditions.toxicCounter = toxicCounter;
        });
    };
    QTest::newRow("poison") << state(withStatus(BattleStatus::Poison, 160), pidgey()) << splashes
                            << twoSplashes
                            << QStringList { "Splash fails.",
                                   "Rattata is hurt by poison: 10 HP, 160 → 150.",
                                   "Pidgey uses Splash." };
    QTest::newRow("poison takes at least 1")
        << state(withStatus(BattleStatus::Poison, 10), pidgey()) << splashes << twoSplashes
        << QStringList { "Rattata is hurt by poison: 1 HP, 10 → 9." };
    QTest::newRow("burn") << state(withStatus(BattleStatus::Burned, 160), pidgey()) << splashes
                          << twoSplashes
                          << QStringList { "Rattata is hurt by its burn: 10 HP, 160 → 150." };
    QTest::newRow("Toxic, first turn")
        << state(withStatus(BattleStatus::Toxic, 160), pidgey()) << splashes << twoSplashes
        << QStringList { "Rattata is hurt by Toxic (counter 1): 10 HP, 160 → 150.",
               "End: Rattata 150/160 HP, Toxic; Toxic counter 1." };
    QTest::newRow("Toxic, third turn")
        << state(withStatus(BattleStatus::Toxic, 160, 2), pidgey()) << splashes << twoSplashes
        << QStringList { "Rattata is hurt by Toxic (counter 3): 30 HP, 160 → 130." };
    QTest::newRow("Leech Seed to the seeder")
        << state(with(rattata({ .hp = 160 }), [](Battler& b) { b.conditions.leechSeeded = true; }),
               with(pidgey(), [](Battler& b) { b.pokemon.hpNow = 50; }))
        << splashes << twoSplashes
        << QStringList { "Rattata is drained by Leech Seed: 10 HP, 160 → 150.",
               "Pidgey regains: 10 HP, 50 → 60.", "Pidgey uses Splash." };
    QTest::newRow("Leech Seed shares the Toxic counter")
        << state(with(withStatus(BattleStatus::Toxic, 160),
                     [](Battler& b) { b.conditions.leechSeeded = true; }),
               pidgey())
        << splashes << twoSplashes
        << QStringList { "Rattata is hurt by Toxic (counter 1): 10 HP, 160 → 150.",
               "Rattata is drained by Leech Seed (counter 2): 20 HP, 150 → 130." };

    // What cannot take hold does not.
    const auto fast = [](const char* species, const char* t1, const char* t2 = nullptr) {
        return battler(species, t1, t2, { .speed = 150 });
    };
    const auto onSideOne = [&](const Battler& target, const char* move) {
        return std::make_tuple(state(target, fast("Pidgey", "Normal", "Flying")),
            Actions { use("Splash"), use(move) });
    };
    {
        auto [start, actions] = onSideOne(battler("Charmander", "Fire"), "Ember");
        QTest::newRow("no burn on a Fire type")
            << start << actions << QList<float> { sureHit, noCritical, percent(5), sureHit }
            << QStringList { "Charmander takes 10 HP: 100 → 90.",
                   "Side effect: 10% chance of Burned; roll 5 (draw 0.045) is below 11: no "
                   "effect on Charmander's type." };
    }
    {
        auto [start, actions] = onSideOne(battler("Geodude", "Rock", "Ground"), "Thunder Wave");
        QTest::newRow("Thunder Wave does nothing to a Ground type")
            << start << actions << QList<float> { sureHit, sureHit }
            << QStringList {
                   "Side effect: Paralyzed, always on a hit: no effect on Geodude's type.",
                   "End: Geodude 100/100 HP."
               };
    }
    {
        auto [start, actions] = onSideOne(battler("Ekans", "Poison"), "Poison Gas");
        QTest::newRow("no poison on a Poison type")
            << start << actions << QList<float> { sureHit, sureHit }
            << QStringList { "Side effect: Poison, always on a hit: no effect on Ekans's type." };
    }
    {
        auto [start, actions] = onSideOne(rattata(), "Body Slam");
        QTest::newRow("no paralysis of a Normal type by Body Slam")
            << start << actions << QList<float> { sureHit, noCritical, percent(5), sureHit }
            << QStringList { "Rattata takes 65 HP: 100 → 35.",
                   "Side effect: 30% chance of Paralyzed; roll 5 (draw 0.045) is below 31: no "
                   "effect on Rattata's type." };
    }
    {
        auto [start, actions] = onSideOne(battler("Lapras", "Water", "Ice"), "Ice Beam");
        QTest::newRow("no freeze of an Ice type")
            << start << actions << QList<float> { sureHit, noCritical, percent(5), sureHit }
            << QStringList { "Lapras takes 12 HP: 100 → 88.",
                   "Side effect: 10% chance of Frozen; roll 5 (draw 0.045) is below 11: no "
                   "effect on Lapras's type." };
    }
    {
        auto [start, actions] = onSideOne(battler("Pikachu", "Electric"), "Thundershock");
        QTest::newRow("no paralysis of an Electric type by Thundershock")
            << start << actions << QList<float> { sureHit, noCritical, percent(5), sureHit }
            << QStringList { "Side effect: 10% chance of Paralyzed; roll 5 (draw 0.045) is below "
                             "11: no effect on Pikachu's type." };
    }
    {
        auto [start, actions] = onSideOne(
            with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Poison; }),
            "Thunder Wave");
        QTest::newRow("a status is kept")
            << start << actions << QList<float> { sureHit, sureHit }
            << QStringList { "Side effect: Paralyzed, always on a hit: no effect, Rattata has a "
                             "status already.",
                   "End: Rattata 94/100 HP, Poison." };
    }
    {
        auto [start, actions] = onSideOne(rattata(), "Thunder Wave");
        QTest::newRow("Thunder Wave takes hold")
            << start << actions << QList<float> { sureHit, 0.8f, sureHit }
            << QStringList { "Side effect: Paralyzed, always on a hit: takes hold.",
                   "Rattata is Paralyzed now.",
                   "Rattata is paralyzed: draw 0.8 → 204 of 256, not below 63: it moves." };
    }
    {
        auto [start, actions] = onSideOne(rattata(), "Spore");
        QTest::newRow("sleep with its count drawn")
            << start << actions << QList<float> { sureHit, 0.5f }
            << QStringList { "Rattata is Sleeping now (count drawn: draw 0.5 → 4), for 4 turns.",
                   "Rattata is asleep: sleep count 4 → 3; no move." };
    }
    {
        auto [start, actions] = onSideOne(battler("Geodude", "Rock", "Ground"), "Thunderbolt");
        QTest::newRow("a type the chart gives 0 does nothing")
            << start << actions << QList<float> { sureHit }
            << QStringList { "Pidgey uses Thunderbolt.", "Thunderbolt does not affect Geodude.",
                   "End: Geodude 100/100 HP." };
    }
    {
        auto [start, actions] = onSideOne(battler("Gastly", "Ghost", "Poison"), "Horn Drill");
        QTest::newRow("a one-hit move the chart gives 0 does nothing")
            << start << actions << QList<float> { sureHit }
            << QStringList { "Horn Drill does not affect Gastly.", "End: Gastly 100/100 HP." };
    }

    // Strikes stop at a faint; every draw of the count is logged.
    QTest::newRow("strikes stop when the defender faints")
        << state(rattata(), pidgey({ .hp = 30, .speed = 50 }))
        << Actions { use("Double Kick"), use("Tackle") }
        << QList<float> { sureHit, noCritical, 0.5f, 0.6f, 0.7f }
        << QStringList { "Count (2 to 5): draw 0.5, 0.6, 0.7: 4 strikes.",
               "Pidgey takes 16 HP: 30 → 14.", "Pidgey takes 14 HP: 14 → 0.", "Pidgey faints.",
               "End: Pidgey 0/30 HP." };

    // The moves' own effects.
    QTest::newRow("recoil, a quarter of the damage dealt")
        << state(rattata(), pidgey()) << Actions { use("Double Edge"), use("Splash") }
        << QList<float> { sureHit, noCritical, sureHit }
        << QStringList { "Pidgey takes 76 HP: 100 → 24.",
               "Rattata is hit by recoil: 19 HP, 100 → 81." };
    QTest::newRow("recoil counts what was dealt")
        << state(rattata(), pidgey({ .hp = 8, .speed = 50 }))
        << Actions { use("Double Edge"), use("Splash") } << QList<float> { sureHit, noCritical }
        << QStringList { "Pidgey takes 8 HP: 8 → 0.", "Rattata is hit by recoil: 2 HP, 100 → 98.",
               "Pidgey faints." };
    QTest::newRow("drain, half the damage dealt")
        << state(rattata({ .hp = 100 }), pidgey()) << Actions { use("Mega Drain"), use("Splash") }
        << QList<float> { sureHit, noCritical, sureHit }
        << QStringList { "Pidgey takes 10 HP: 100 → 90." };
    QTest::newRow("Recover, half of HP max")
        << state(with(rattata(), [](Battler& b) { b.pokemon.hpNow = 40; }), pidgey())
        << Actions { use("Recover"), use("Splash") } << twoSplashes
        << QStringList { "Rattata regains: 50 HP, 40 → 90." };
    QTest::newRow("Recover at full HP")
        << state(rattata(), pidgey()) << Actions { use("Recover"), use("Splash") } << twoSplashes
        << QStringList { "Recover fails." };
    QTest::newRow("Rest: full HP, asleep for 2 turns, the status replaced")
        << state(with(rattata(),
                     [](Battler& b) {
                         b.pokemon.hpNow = 40;
                         b.pokemon.status = BattleStatus::Poison;
                     }),
               pidgey())
        << Actions { use("Rest"), use("Splash") } << twoSplashes
        << QStringList { "Rattata regains: 60 HP, 40 → 100.",
               "Rattata is Sleeping now, for 2 turns.",
               "End: Rattata 100/100 HP, Sleeping; asleep, 2 turns left." };
    QTest::newRow("Explosion: the user faints, the Defense is halved")
        << state(rattata(), pidgey({ .hp = 300, .speed = 50 }))
        << Actions { use("Explosion"), use("Splash") } << QList<float> { sureHit, noCritical }
        << QStringList { "Damage (Physical): Attack 100 against Defense 50, level 64, power 170, "
                         "type factor 1, same-type bonus 1.5: 256.5 per strike, Defense halved.",
               "Pidgey takes 256 HP: 300 → 44.",
               "Rattata faints from its own move: 100 HP, 100 → 0.",
               "Pidgey has no target: Rattata has fainted." };
    QTest::newRow("Jump Kick crashes on a miss")
        << state(rattata(), pidgey()) << Actions { use("Jump Kick"), use("Splash") }
        << QList<float> { sureMiss, sureHit }
        << QStringList { "Jump Kick missed.", "Rattata crashes: 4 HP, 100 → 96." };
    QTest::newRow("Substitute takes the damage until it breaks")
        << state(rattata(), pidgey()) << Actions { use("Substitute"), use("Tackle") }
        << QList<float> { sureHit, sureHit, noCritical }
        << QStringList { "Rattata pays for its substitute: 25 HP, 100 → 75.",
               "Rattata is protected by a substitute.", "Rattata's substitute takes 25: 25 → 0.",
               "Rattata's substitute breaks.", "End: Rattata 75/100 HP." };
    QTest::newRow("Substitute without enough HP")
        << state(rattata({ .hp = 100 }), pidgey()) << Actions { use("Substitute"), use("Splash") }
        << twoSplashes << QStringList {};
    QTest::newRow("Counter with nothing to pay back")
        << state(rattata(), pidgey()) << Actions { use("Counter"), use("Splash") } << twoSplashes
        << QStringList { "Counter fails: no damage of a Normal or Fighting move to pay back." };
    QTest::newRow("Leech Seed fails on a Grass type")
        << state(rattata(), battler("Bulbasaur", "Grass", "Poison", { .speed = 50 }))
        << Actions { use("Leech Seed"), use("Splash") } << twoSplashes
        << QStringList { "Leech Seed fails." };
    QTest::newRow("Leech Seed takes hold")
        << state(rattata(), pidgey()) << Actions { use("Leech Seed"), use("Splash") } << twoSplashes
        << QStringList { "Pidgey is seeded.", "Pidgey is drained by Leech Seed: 6 HP, 100 → 94.",
               "End: Pidgey 94/100 HP; Leech Seed." };
    QTest::newRow("Dream Eater works only on a sleeping target")
        << state(rattata(), pidgey()) << Actions { use("Dream Eater"), use("Splash") }
        << QList<float> { sureHit } << QStringList { "Dream Eater fails: Pidgey is awake." };
    QTest::newRow("Conversion takes the other's types")
        << state(battler("Porygon", "Normal"), pidgey())
        << Actions { use("Conversion"), use("Splash") } << twoSplashes
        << QStringList { "Porygon takes the type Normal and Flying.",
               "End: Porygon 100/100 HP; Conversion: Normal and Flying." };
    QTest::newRow("a stage from 0 reads 0")
        << state(rattata(), pidgey()) << Actions { use("Swords Dance"), use("Splash") }
        << twoSplashes
        << QStringList { "Rattata's Attack stage: 0 → +2.", "End: Rattata 100/100 HP; Attack +2." };
    QTest::newRow("Mist keeps the stages")
        << state(rattata(), with(pidgey(), [](Battler& b) { b.conditions.mist = true; }))
        << Actions { use("Growl"), use("Splash") } << twoSplashes
        << QStringList { "Side effect: Attack -1 on the target, always on a hit: no effect, Pidgey "
                         "is protected by Mist." };
    QTest::newRow("a stage at its limit")
        << state(rattata(), with(pidgey(), [](Battler& b) { b.stages.defense = -6; }))
        << Actions { use("Screech"), use("Splash") } << twoSplashes
        << QStringList {
               "Side effect: Defense -2 on the target, always on a hit: no effect, already "
               "at the limit."
           };
    QTest::newRow("Haze clears every stage and condition, and the target's status")
        << state(with(rattata(),
                     [](Battler& b) {
                         b.stages.attack = 2;
                         b.conditions.reflect = true;
                     }),
               with(pidgey(),
                   [](Battler& b) {
                       b.pokemon.status = BattleStatus::Paralyzed;
                       b.conditions.confused = true;
                       b.conditions.confusionTurnsLeft = 2;
                       b.conditions.leechSeeded = true;
                   }))
        << Actions { use("Haze"), use("Splash") } << QList<float> { sureHit, sureHit }
        << QStringList { "Every stage and count is back to 0; confusion, Leech Seed, Reflect, "
                         "Light Screen, Mist, Focus Energy and Disable end.",
               "Pidgey's status is cleared.", "End: Rattata 100/100 HP.",
               "End: Pidgey 100/100 HP." };
    QTest::newRow("Reflect halves physical damage")
        << state(rattata(), with(pidgey(), [](Battler& b) { b.conditions.reflect = true; }))
        << Actions { use("Tackle"), use("Splash") } << QList<float> { sureHit, noCritical, sureHit }
        << QStringList {
               "Damage (Physical): Attack 100 against Defense 100, level 64, power 35, "
               "type factor 1, same-type bonus 1.5: 13.875 per strike, halved by Reflect.",
               "Pidgey takes 13 HP: 100 → 87."
           };
    QTest::newRow("a critical hit ignores Reflect and the burn")
        << state(with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Burned; }),
               with(pidgey(), [](Battler& b) { b.conditions.reflect = true; }))
        << Actions { use("Tackle"), use("Splash") } << QList<float> { sureHit, 0.0f, sureHit }
        << QStringList { "Damage (Physical): Attack 100 against Defense 100, level 64, power 35, "
                         "type factor 1, same-type bonus 1.5: 55.26 per strike." };
    QTest::newRow("a burn halves physical damage")
        << state(with(rattata(), [](Battler& b) { b.pokemon.status = BattleStatus::Burned; }),
               pidgey())
        << Actions { use("Tackle"), use("Splash") } << QList<float> { sureHit, noCritical, sureHit }
        << QStringList { "Pidgey takes 13 HP: 100 → 87." };
}

void TestBattleTurn::turn()
{
    QFETCH(BattleState, start);
    QFETCH(Actions, actions);
    QFETCH(QList<float>, draws);
    QFETCH(QStringList, lines);
    const TurnResult result = resolveScripted(start, actions, draws);
    expectLines(TurnLog::entry(result), lines);
}

void TestBattleTurn::fixedDamage_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("hp");
    QTest::addColumn<QString>("targetType");
    QTest::addColumn<int>("damage");
    QTest::newRow("Dragon Rage 40") << "Dragon Rage" << 50 << 200 << "Normal" << 40;
    QTest::newRow("Sonicboom 20") << "Sonicboom" << 50 << 200 << "Normal" << 20;
    QTest::newRow("Sonicboom, a Normal move, not on a Ghost")
        << "Sonicboom" << 50 << 200 << "Ghost" << 0;
    QTest::newRow("Night Shade the level") << "Night Shade" << 50 << 200 << "Water" << 50;
    QTest::newRow("Night Shade, a Ghost move, not on a Normal type")
        << "Night Shade" << 50 << 200 << "Normal" << 0;
    QTest::newRow("Seismic Toss the level") << "Seismic Toss" << 37 << 200 << "Normal" << 37;
    QTest::newRow("Super Fang half") << "Super Fang" << 50 << 200 << "Water" << 100;
    QTest::newRow("Super Fang half of 7 is 3") << "Super Fang" << 50 << 7 << "Water" << 3;
    QTest::newRow("Super Fang at least 1") << "Super Fang" << 50 << 1 << "Water" << 1;
    QTest::newRow("Fissure all") << "Fissure" << 50 << 200 << "Water" << 200;
    QTest::newRow("Fissure, a Ground move, not on a Flying type")
        << "Fissure" << 50 << 200 << "Flying" << 0;
    QTest::newRow("Guillotine all") << "Guillotine" << 50 << 13 << "Water" << 13;
    QTest::newRow("Horn Drill all") << "Horn Drill" << 50 << 200 << "Water" << 200;
}

void TestBattleTurn::fixedDamage()
{
    QFETCH(QString, moveName);
    QFETCH(int, level);
    QFETCH(int, hp);
    QFETCH(QString, targetType);
    QFETCH(int, damage);
    const Battler target
        = battler("Snorlax", qPrintable(targetType), nullptr, { .hp = hp, .speed = 50 });
    ScriptedRandomSource random({ sureHit, sureHit });
    const TurnResult result = BattleTurn::resolve(state(rattata({ .level = level }), target),
        { use(qPrintable(moveName)), use("Splash") }, random);
    QCOMPARE(result.end.sides[1].pokemon.hpNow, hp - damage);
    QCOMPARE(result.moves.at(0).criticalRolled, false); // no critical roll for a fixed damage
}

void TestBattleTurn::chanceAsTheFinderShowsIt_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<int>("accuracyCount");
    QTest::addColumn<int>("evasionCount");
    QTest::addColumn<QString>("chance");
    QTest::newRow("Absorb with one decreaser") << "Absorb" << 1 << 0 << "67.1304";
    QTest::newRow("Horn Drill with six of each") << "Horn Drill" << 6 << 6 << "2.3954832";
    QTest::newRow("Tackle with two increasers") << "Tackle" << 0 << 2 << "47.25";
    QTest::newRow("Smog as picked from the list") << "Smog" << 0 << 0 << "69.5";
    QTest::newRow("Thunder as picked from the list") << "Thunder" << 0 << 0 << "69.5";
    QTest::newRow("Hi Jump Kick, which the list lacks") << "Hi Jump Kick" << 0 << 0 << "89.5";
    QTest::newRow("Double Edge is Double-Edge") << "Double Edge" << 0 << 0 << "99.6";
    QTest::newRow("Payday is Pay Day") << "Payday" << 0 << 0 << "99.6";
    QTest::newRow("Swift ignores the counts") << "Swift" << 6 << 6 << "99.6";
    QTest::newRow("Transform ignores the counts") << "Transform" << 3 << 2 << "99.6";
}

void TestBattleTurn::chanceAsTheFinderShowsIt()
{
    QFETCH(QString, moveName);
    QFETCH(int, accuracyCount);
    QFETCH(int, evasionCount);
    QFETCH(QString, chance);
    Battler user = rattata();
    user.stages.accuracyCount = accuracyCount;
    Battler target = battler("Snorlax", "Normal", nullptr, { .hp = 999, .speed = 50 });
    target.stages.evasionCount = evasionCount;
    ScriptedRandomSource random({ sureMiss, sureHit });
    const TurnResult result = BattleTurn::resolve(
        state(user, target), { use(qPrintable(moveName)), use("Splash") }, random);
    const MoveOutcome& outcome = result.moves.at(0);
    QCOMPARE(NumberText::fromNumber(outcome.chance, QLocale::c()), chance);
    QCOMPARE(result.draws.front().against, outcome.chance);
}

void TestBattleTurn::trappingOverItsTurns()
{
    BattleState now = state(rattata(), pidgey());
    // 2 to 5: 0.5 goes on, 0.3 stops at 3.
    TurnResult result
        = resolveScripted(now, { use("Wrap"), use("Tackle") }, { sureHit, noCritical, 0.5f, 0.3f });
    expectLines(TurnLog::entry(result),
        { "Count (2 to 5): draw 0.5, 0.3: 3 rounds.", "Pidgey takes 12 HP: 100 → 88.",
            "Rattata holds Pidgey for 2 more turns.",
            "Pidgey is held by Rattata's Wrap and cannot move." });
    now = result.end;
    result = resolveScripted(now, { std::nullopt, use("Tackle") }, {});
    expectLines(TurnLog::entry(result),
        { "Rattata's Wrap goes on.", "Pidgey takes the hold's damage: 12 HP, 88 → 76.",
            "Pidgey is held by Rattata's Wrap and cannot move." });
    now = result.end;
    result = resolveScripted(now, { std::nullopt, use("Tackle") }, {});
    expectLines(TurnLog::entry(result),
        { "Pidgey takes the hold's damage: 12 HP, 76 → 64.", "Rattata's Wrap ends.",
            "Pidgey is held by Rattata's Wrap and cannot move." });
    now = result.end;
    QVERIFY(!BattleStateRules::isBound(now, SideId::Two));
    result = resolveScripted(
        now, { use("Tackle"), use("Tackle") }, { sureHit, noCritical, sureHit, noCritical });
    expectLines(TurnLog::entry(result), { "Pidgey uses Tackle." });
}

void TestBattleTurn::trappingPaysPpOnce_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<int>("ppAfterSecondTurn");
    QTest::newRow("Wrap, once") << "Wrap" << 9;
    QTest::newRow("Clamp, each round as its note says") << "Clamp" << 8;
}

void TestBattleTurn::trappingPaysPpOnce()
{
    QFETCH(QString, moveName);
    QFETCH(int, ppAfterSecondTurn);
    Battler user = rattata();
    giveMove(user, 0, qPrintable(moveName), 10);
    BattleState now
        = state(user, battler("Snorlax", "Normal", nullptr, { .hp = 500, .speed = 50 }));
    TurnResult result = resolveScripted(now, { use(qPrintable(moveName), 0), use("Splash") },
        { sureHit, noCritical, 0.9f, 0.9f, 0.9f });
    QCOMPARE(result.writeBackFor(SideId::One).ppNow, 9);
    result = resolveScripted(result.end, { std::nullopt, use("Splash") }, {});
    QCOMPARE(result.end.sides[0].pokemon.moves[0].ppNow, ppAfterSecondTurn);
    QCOMPARE(result.writeBackFor(SideId::One).ppSlot, ppAfterSecondTurn == 9 ? noIndex : 0);
}

void TestBattleTurn::wrapHoldsAGhostWithoutDamage()
{
    const TurnResult result
        = resolveScripted(state(rattata(), battler("Gastly", "Ghost", "Poison", { .speed = 50 })),
            { use("Wrap"), use("Splash") }, { sureHit, noCritical, 0.1f });
    expectLines(TurnLog::entry(result),
        { "Gastly takes 0 HP: 100 → 100.", "Rattata holds Gastly for 1 more turns.",
            "Gastly is held by Rattata's Wrap and cannot move." });
}

void TestBattleTurn::toxicRisesEachTurn()
{
    Battler poisoned = rattata({ .hp = 200 });
    poisoned.pokemon.status = BattleStatus::Toxic;
    BattleState now = state(poisoned, pidgey());
    QStringList damages;
    for (int turn = 0; turn < 3; ++turn) {
        const TurnResult result
            = resolveScripted(now, { use("Splash"), use("Splash") }, { sureHit, sureHit });
        for (const TurnStep& step : result.steps) {
            if (step.kind == TurnStep::Kind::ToxicDamage)
                damages << QStringLiteral("%1:%2").arg(step.counter).arg(step.amount);
        }
        now = result.end;
    }
    // 6.3% of 200 is 12.6: 12, 25, 37.
    QCOMPARE(damages, (QStringList { "1:12", "2:25", "3:37" }));
}

void TestBattleTurn::mirrorMoveCallsTheOthersLastMove()
{
    BattleState now = state(rattata(), pidgey());
    now.sides[1].conditions.lastMoveUsed = move("Tackle");
    const TurnResult result = resolveScripted(
        now, { use("Mirror Move"), use("Splash") }, { sureHit, noCritical, sureHit });
    expectLines(TurnLog::entry(result),
        { "Rattata uses Mirror Move.", "Mirror Move calls Tackle.",
            "Pidgey takes 27 HP: 100 → 73." });
    const TurnResult nothing = resolveScripted(
        state(rattata(), pidgey()), { use("Mirror Move"), use("Splash") }, { sureHit });
    expectLines(TurnLog::entry(nothing), { "Mirror Move fails." });
}

void TestBattleTurn::metronomePaysItsOwnBox()
{
    Battler user = rattata();
    giveMove(user, 3, "Metronome", 10);
    const TurnResult result
        = resolveScripted(state(user, pidgey()), { use("Metronome", 3), use("Splash") },
            { ofN(static_cast<int>(std::find(BattleTurn::metronomeChoices().begin(),
                                       BattleTurn::metronomeChoices().end(), move("Splash"))
                      - BattleTurn::metronomeChoices().begin()),
                  static_cast<int>(BattleTurn::metronomeChoices().size())),
                sureHit, sureHit });
    QCOMPARE(result.writeBackFor(SideId::One).ppSlot, 3);
    QCOMPARE(result.writeBackFor(SideId::One).ppNow, 9);
    expectLines(TurnLog::entry(result), { "Splash fails." });
}

void TestBattleTurn::transformTakesTheOthersForm()
{
    Battler ditto = battler("Ditto", "Normal", nullptr, { .hp = 90, .attack = 40, .speed = 40 });
    giveMove(ditto, 0, "Transform", 10);
    Battler target = battler("Geodude", "Rock", "Ground", { .hp = 80, .attack = 80, .speed = 20 });
    giveMove(target, 0, "Rock Throw", 15);
    target.stages.defense = 2;
    const TurnResult result = resolveScripted(
        state(ditto, target), { use("Transform", 0), use("Splash") }, { sureHit, sureHit });
    const Battler& now = result.end.sides[0];
    QCOMPARE(now.pokemon.species, species("Ditto")); // it goes by its own name
    QCOMPARE(now.conditions.transformedSpecies, species("Geodude"));
    QCOMPARE(now.pokemon.attack, 80);
    QCOMPARE(now.pokemon.hpNow, 90); // all but HP
    QCOMPARE(now.pokemon.type2, type("Ground"));
    QCOMPARE(now.stages.defense, 2);
    QCOMPARE(now.pokemon.moves[0].move, move("Rock Throw"));
    QCOMPARE(now.pokemon.moves[0].ppNow, BattleRules::count(BattleRule::TransformPp));
    QCOMPARE(result.writeBackFor(SideId::One).ppSlot, noIndex); // the copied box is not the sheet's
    expectLines(TurnLog::entry(result),
        { "Ditto transforms into Geodude: its stats, stages, types and moves, each move with 5 "
          "PP.",
            "End: Ditto 90/90 HP; transformed into Geodude, Defense +2." });
    // The next turn pays from the copied moves, never from the sheet's boxes.
    const TurnResult next = resolveScripted(
        result.end, { use("Rock Throw", 0), use("Splash") }, { sureHit, noCritical, sureHit });
    QCOMPARE(next.end.sides[0].pokemon.moves[0].ppNow, 4);
    QCOMPARE(next.writeBackFor(SideId::One).ppSlot, noIndex);
}

void TestBattleTurn::mimicTakesTheOthersMoveInItsBox()
{
    Battler user = rattata();
    giveMove(user, 1, "Mimic", 10);
    Battler target = pidgey();
    giveMove(target, 0, "Gust", 35);
    giveMove(target, 1, "Sand Attack", 15);
    // 1 to 4: 0.3 goes on, 0.3 stops at 2.
    const TurnResult result = resolveScripted(
        state(user, target), { use("Mimic", 1), use("Splash") }, { sureHit, 0.3f, 0.3f, sureHit });
    expectLines(TurnLog::entry(result),
        { "Count (1 to 4): draw 0.3, 0.3: move number 2.", "Rattata's move 2 is Sand Attack now.",
            "End: Rattata 100/100 HP; Mimic: Sand Attack." });
    QCOMPARE(result.writeBackFor(SideId::One).ppNow, 9);
    // Using it pays Mimic's box, as the note says.
    BattleState next = result.end;
    const int slot = BattleInput::ppSlotFor(next.sides[0].pokemon, move("Sand Attack"), false);
    QCOMPARE(slot, 1);
    const TurnResult again
        = resolveScripted(next, { use("Sand Attack", slot), use("Splash") }, { sureHit, sureHit });
    QCOMPARE(again.writeBackFor(SideId::One).ppSlot, 1);
    QCOMPARE(again.writeBackFor(SideId::One).ppNow, 8);
}

void TestBattleTurn::thrashLocksThenConfuses()
{
    BattleState now = state(rattata({ .hp = 500 }), pidgey({ .hp = 500, .speed = 50 }));
    // 3 or 4: 0.3 gives 3.
    TurnResult result = resolveScripted(
        now, { use("Thrash"), use("Splash") }, { sureHit, noCritical, 0.3f, sureHit });
    expectLines(TurnLog::entry(result),
        { "Count (3 or 4): draw 0.3: 3 rounds.", "Rattata is locked in for 2 more turns." });
    QCOMPARE(BattleStateRules::forcedMove(result.end, SideId::One), move("Thrash"));
    now = result.end;
    result
        = resolveScripted(now, { std::nullopt, use("Splash") }, { sureHit, noCritical, sureHit });
    expectLines(TurnLog::entry(result), { "Rattata uses Thrash." });
    now = result.end;
    // The last turn ends it, and confusion for 2 to 5 turns follows: 0.1 gives 2.
    result = resolveScripted(
        now, { std::nullopt, use("Splash") }, { sureHit, noCritical, 0.1f, sureHit });
    expectLines(TurnLog::entry(result),
        { "Rattata's Thrash ends.",
            "Rattata is confused now (count drawn: draw 0.1 → 2), for 2 "
            "turns." });
    QVERIFY(!BattleStateRules::forcedMove(result.end, SideId::One));
    QVERIFY(result.end.side(SideId::One).conditions.confused);
}

void TestBattleTurn::bideStoresThenPaysBackDouble()
{
    BattleState now = state(rattata(), pidgey());
    // 2 or 3: 0.3 gives 2 turns: this one and the one it strikes back in.
    TurnResult result
        = resolveScripted(now, { use("Bide"), use("Tackle") }, { 0.3f, sureHit, noCritical });
    expectLines(TurnLog::entry(result),
        { "Count (2 or 3): draw 0.3: 2 rounds.", "Rattata is biding: 0 HP stored.",
            "Rattata takes 27 HP: 100 → 73.",
            "End: Rattata 73/100 HP; Bide, 1 turn left, 27 HP stored." });
    now = result.end;
    result = resolveScripted(now, { std::nullopt, use("Splash") }, { sureHit });
    expectLines(
        TurnLog::entry(result), { "Pidgey takes the energy Bide pays back: 54 HP, 100 → 46." });
}

void TestBattleTurn::twoTurnMoves_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<QString>("firstTurn");
    QTest::newRow("Solar Beam") << "Solar Beam"
                                << "Rattata charges; it attacks next turn.";
    QTest::newRow("Razor Wind") << "Razor Wind"
                                << "Rattata charges; it attacks next turn.";
    QTest::newRow("Skull Bash") << "Skull Bash"
                                << "Rattata charges; it attacks next turn.";
    QTest::newRow("Sky Attack") << "Sky Attack"
                                << "Rattata charges; it attacks next turn.";
    QTest::newRow("Dig") << "Dig"
                         << "Rattata is out of reach until it attacks next turn.";
}

void TestBattleTurn::twoTurnMoves()
{
    QFETCH(QString, moveName);
    QFETCH(QString, firstTurn);
    Battler user = rattata();
    giveMove(user, 0, qPrintable(moveName), 5);
    BattleState now
        = state(user, battler("Snorlax", "Normal", nullptr, { .hp = 500, .speed = 50 }));
    TurnResult result
        = resolveScripted(now, { use(qPrintable(moveName), 0), use("Splash") }, { sureHit });
    expectLines(TurnLog::entry(result), { firstTurn });
    QCOMPARE(result.writeBackFor(SideId::One).ppNow, 4);
    now = result.end;
    QCOMPARE(BattleStateRules::forcedMove(now, SideId::One), move(qPrintable(moveName)));
    result
        = resolveScripted(now, { std::nullopt, use("Splash") }, { sureHit, noCritical, sureHit });
    expectLines(TurnLog::entry(result), { QStringLiteral("Rattata uses %1.").arg(moveName) });
    QCOMPARE(result.writeBackFor(SideId::One).ppSlot, noIndex); // paid once
    QVERIFY(result.end.side(SideId::Two).pokemon.hpNow < 500);
    QVERIFY(!BattleStateRules::forcedMove(result.end, SideId::One));
}

void TestBattleTurn::flyIsOutOfReachButNotOfSwift()
{
    BattleState now = state(rattata(), pidgey());
    TurnResult result = resolveScripted(now, { use("Fly"), use("Tackle") }, {});
    expectLines(TurnLog::entry(result),
        { "Rattata is out of reach until it attacks next turn.",
            "Tackle missed: Rattata is out of reach.",
            "End: Rattata 100/100 HP; out of reach (Fly)." });
    result = resolveScripted(now, { use("Fly"), use("Swift") }, { sureHit, noCritical });
    expectLines(TurnLog::entry(result),
        { "Accuracy: 1 × 99.6 × 1 = 99.6; roll 1 (draw 0): hit, at most 99.6." });
    QVERIFY(result.end.side(SideId::One).pokemon.hpNow < 100);
}

void TestBattleTurn::hyperBeamRecharges_data()
{
    QTest::addColumn<int>("targetHp");
    QTest::addColumn<float>("accuracyDraw");
    QTest::addColumn<bool>("recharging");
    QTest::newRow("after a hit") << 500 << sureHit << true;
    QTest::newRow("not after a knock-out") << 10 << sureHit << false;
    QTest::newRow("not after a miss") << 500 << sureMiss << false;
}

void TestBattleTurn::hyperBeamRecharges()
{
    QFETCH(int, targetHp);
    QFETCH(float, accuracyDraw);
    QFETCH(bool, recharging);
    const BattleState now = state(rattata(), pidgey({ .hp = targetHp, .speed = 50 }));
    QList<float> draws { accuracyDraw };
    if (accuracyDraw == sureHit)
        draws << noCritical;
    if (targetHp > 10)
        draws << sureHit; // Pidgey's Splash
    const TurnResult result = resolveScripted(now, { use("Hyper Beam"), use("Splash") }, draws);
    QCOMPARE(result.end.side(SideId::One).conditions.recharging, recharging);
}

void TestBattleTurn::rageRaisesAttackWhenHit()
{
    BattleState now = state(rattata({ .hp = 300 }), pidgey({ .hp = 300, .speed = 50 }));
    TurnResult result = resolveScripted(
        now, { use("Rage"), use("Tackle") }, { sureHit, noCritical, sureHit, noCritical });
    expectLines(TurnLog::entry(result),
        { "Rattata is raging.", "Rattata takes 27 HP: 300 → 273.",
            "Rattata's Attack stage: 0 → +1.", "End: Rattata 273/300 HP; Rage, Attack +1." });
    QCOMPARE(BattleStateRules::forcedMove(result.end, SideId::One), move("Rage"));
}

void TestBattleTurn::switchingResetsEverything()
{
    Battler worn = with(rattata(), [](Battler& b) {
        b.stages.attack = 3;
        b.stages.accuracyCount = 2;
        b.conditions.confused = true;
        b.conditions.reflect = true;
        b.conditions.substituteHp = 10;
    });
    Battler incoming = battler("Ekans", "Poison");
    incoming.pokemon.status = BattleStatus::Toxic;
    const TurnResult result = resolveScripted(
        state(worn, pidgey()), { switchTo(4, incoming), use("Splash") }, { sureHit });
    const Battler& now = result.end.side(SideId::One);
    QCOMPARE(now.stages, StatStages {});
    QCOMPARE(now.conditions, SideConditions {});
    QCOMPARE(now.tab, 4);
    QCOMPARE(now.pokemon.status, BattleStatus::Poison); // Toxic turns back into Poison
    QCOMPARE(result.writeBackFor(SideId::One).becameActive, true);
    QCOMPARE(result.writeBackFor(SideId::One).status, BattleStatus::Poison);
    QVERIFY(!result.outgoingWriteBack[0]); // the one that left had no Toxic to give up
    QVERIFY(!result.outgoingWriteBack[1]);
    expectLines(TurnLog::entry(result),
        { "Trainer 1 switches to Ekans (Pokémon 5).", "End: Ekans 100/100 HP, Poison." });
}

void TestBattleTurn::writeBack()
{
    Battler user = rattata();
    giveMove(user, 2, "Thunder Wave", 20);
    Battler target = pidgey();
    target.pokemon.hpNow = 90;
    const TurnResult result = resolveScripted(state(user, target),
        { use("Thunder Wave", 2), use("Confuse Ray") }, { sureHit, 0.8f, sureHit, 0.1f });
    const SheetWriteBack& one = result.writeBackFor(SideId::One);
    QCOMPARE(one.ppSlot, 2);
    QCOMPARE(one.ppNow, 19);
    QVERIFY(!one.hpNow);
    QVERIFY(!one.statusChanged);
    QCOMPARE(one.confused, std::optional<bool>(true));
    const SheetWriteBack& two = result.writeBackFor(SideId::Two);
    QCOMPARE(two.ppSlot, noIndex);
    QVERIFY(two.statusChanged);
    QCOMPARE(two.status, BattleStatus::Paralyzed);
    QVERIFY(!two.hpNow);
    QVERIFY(!two.confused);
}

void TestBattleTurn::toxicLeavesAsPoison()
{
    Battler leaving = rattata();
    leaving.pokemon.status = BattleStatus::Toxic;
    leaving.conditions.toxicCounter = 3;
    leaving.tab = 2;
    const TurnResult result = resolveScripted(state(leaving, pidgey()),
        { switchTo(0, battler("Ekans", "Poison")), use("Splash") }, { sureHit });
    QVERIFY(result.outgoingWriteBack[0]);
    QCOMPARE(result.outgoingWriteBack[0]->tab, 2);
    QCOMPARE(result.outgoingWriteBack[0]->status, BattleStatus::Poison);
    QCOMPARE(result.writeBackFor(SideId::One).tab, 0);
    QCOMPARE(result.writeBackFor(SideId::One).status, std::nullopt);
}

void TestBattleTurn::faintedSideDoesNotAct()
{
    const TurnResult result = resolveScripted(state(rattata(), pidgey({ .hp = 10, .speed = 50 })),
        { use("Tackle"), use("Tackle") }, { sureHit, noCritical });
    expectLines(TurnLog::entry(result), { "Pidgey takes 10 HP: 10 → 0.", "Pidgey faints." });
    for (const TurnStep& step : result.steps)
        QVERIFY(!(step.kind == TurnStep::Kind::UsesMove && step.side == SideId::Two));
}

void TestBattleTurn::attackAloneIsATurnWithOneAction()
{
    ScriptedRandomSource random({ sureHit, noCritical });
    const TurnResult result
        = BattleTurn::resolveAlone(state(rattata(), pidgey()), SideId::Two, use("Tackle"), random);
    QVERIFY(result.alone);
    QCOMPARE(random.remaining(), 0);
    expectLines(TurnLog::entry(result),
        { "Turn 1", "Pidgey acts alone.", "Pidgey uses Tackle.",
            "Rattata takes 27 HP: 100 → 73." });
}

void TestBattleTurn::attackAloneGoesOnWithAForcedMove()
{
    Battler charging = rattata();
    charging.conditions.chargingMove = move("Solar Beam");
    ScriptedRandomSource random({ sureHit, noCritical });
    const TurnResult result = BattleTurn::resolveAlone(
        state(charging, pidgey()), SideId::One, std::optional<BattleAction>(), random);
    QCOMPARE(random.remaining(), 0);
    expectLines(TurnLog::entry(result), { "Rattata acts alone.", "Rattata uses Solar Beam." });
    QVERIFY(!BattleStateRules::forcedMove(result.end, SideId::One));
}

void TestBattleTurn::metronomeNeverCallsStruggle()
{
    const std::vector<int>& choices = BattleTurn::metronomeChoices();
    QCOMPARE(
        static_cast<int>(choices.size()), static_cast<int>(MoveCatalogue::records().size()) - 1);
    QVERIFY(std::find(choices.begin(), choices.end(), move("Struggle")) == choices.end());
    // Catalogue order, with only Struggle left out; each draw picks its own place.
    int next = 0;
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
        if (next == move("Struggle"))
            ++next;
        QCOMPARE(choices[static_cast<std::size_t>(index)], next++);
        const float draw = static_cast<float>((index + 0.5) / static_cast<double>(choices.size()));
        QCOMPARE(BattleTurn::metronomeIndex(draw, static_cast<int>(choices.size())), index);
    }
    QCOMPARE(BattleTurn::metronomeIndex(0.99999994f, 162), 161);
    QCOMPARE(BattleTurn::metronomeIndex(0.0f, 162), 0);
}

using BattlerChange = std::function<void(Battler&)>;

// One move alone from scripted draws, in the numbers the log is built from: the draws it takes
// and no more, the stats the formula used, the damage of a strike and what was dealt.
void TestBattleTurn::moveOutcome_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<BattlerChange>("user");
    QTest::addColumn<BattlerChange>("target");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<bool>("critical");
    QTest::addColumn<double>("attackStat");
    QTest::addColumn<double>("defenseStat");
    QTest::addColumn<double>("damagePerStrike");
    QTest::addColumn<int>("strikes");
    QTest::addColumn<int>("dealt");
    const BattlerChange none = [](Battler&) {};
    // Tackle's 94.5: a roll of 95 misses, and nothing after the accuracy roll is drawn.
    QTest::newRow("a miss ends the move after one draw")
        << "Tackle" << none << none << QList<float> { percent(95) } << false << false << 0.0 << 0.0
        << 0.0 << 0 << 0;
    // 100 x 64 x 35 / (128 x 100) + 1 = 18.5, times the same-type bonus 1.5.
    QTest::newRow("a hit without a critical")
        << "Tackle" << none << none << QList<float> { percent(94), noCritical } << true << false
        << 100.0 << 100.0 << 27.75 << 1 << 27;
    // 100 x 64 x 35 x 2 / (125 x 100) + 1 = 36.84, times 1.5, whatever the stages say.
    QTest::newRow("a critical hit ignores the stages")
        << "Tackle" << BattlerChange([](Battler& b) { b.stages.attack = 6; })
        << BattlerChange([](Battler& b) { b.stages.defense = -6; })
        << QList<float> { sureHit, 0.0f } << true << true << 100.0 << 100.0 << 36.84 * 1.5 << 1
        << 55;
    // +2 doubles the Attack, -2 halves the Defense; the Special stages play no part in Tackle:
    // (200 x 64 x 35 / (128 x 50) + 1) x 1.5 = 106.5.
    QTest::newRow("the stages on a normal hit") << "Tackle" << BattlerChange([](Battler& b) {
        b.stages.attack = 2;
        b.stages.special = -6;
    }) << BattlerChange([](Battler& b) {
        b.stages.defense = -2;
        b.stages.special = 6;
    }) << QList<float> { sureHit, noCritical } << true
                                                << false << 200.0 << 50.0 << 106.5 << 1 << 106;
    // Thundershock is Special: Special (Attack) 60 at +1 against Special (Defense) 120 at -1;
    // the Attack and the Defense and their stages do not count. 90 x 64 x 40 / (128 x 80) + 1.
    QTest::newRow("a special move uses the Special stats")
        << "Thundershock" << BattlerChange([](Battler& b) {
               b.pokemon.attack = 999;
               b.stages.attack = 6;
               b.pokemon.specialAttack = 60;
               b.stages.special = 1;
           })
        << BattlerChange([](Battler& b) {
               b.pokemon.defense = 1;
               b.pokemon.specialDefense = 120;
               b.stages.special = -1;
           })
        << QList<float> { sureHit, noCritical, 0.999f } << true << false << 90.0 << 80.0 << 23.5
        << 1 << 23;
    // Bonemerang strikes twice and draws no count: 100 x 64 x 50 / 12800 + 1 = 26.
    QTest::newRow("a fixed number of strikes")
        << "Bonemerang" << none << none << QList<float> { sureHit, noCritical } << true << false
        << 100.0 << 100.0 << 26.0 << 2 << 52;
    // Toxic's power is 0: a status move, no critical roll and no 1 HP from the formula.
    QTest::newRow("a status move of power 0") << "Toxic" << none << none << QList<float> { sureHit }
                                              << true << false << 0.0 << 0.0 << 0.0 << 0 << 0;
}

void TestBattleTurn::moveOutcome()
{
    QFETCH(QString, moveName);
    QFETCH(BattlerChange, user);
    QFETCH(BattlerChange, target);
    QFETCH(QList<float>, draws);
    QFETCH(bool, hit);
    QFETCH(bool, critical);
    QFETCH(double, attackStat);
    QFETCH(double, defenseStat);
    QFETCH(double, damagePerStrike);
    QFETCH(int, strikes);
    QFETCH(int, dealt);
    Battler one = rattata();
    user(one);
    Battler two = battler("Snorlax", "Normal", nullptr, { .hp = 200, .speed = 50 });
    target(two);
    ScriptedRandomSource random(draws);
    const TurnResult result
        = BattleTurn::resolveAlone(state(one, two), SideId::One, use(qPrintable(moveName)), random);
    QCOMPARE(random.overdrawn(), 0);
    QCOMPARE(random.remaining(), 0);
    const MoveOutcome& outcome = result.moves.at(0);
    QCOMPARE(outcome.hit, hit);
    QCOMPARE(outcome.critical, critical);
    QCOMPARE(outcome.criticalRolled, hit && outcome.usesFormula);
    QCOMPARE(outcome.attackStat, attackStat);
    QCOMPARE(outcome.defenseStat, defenseStat);
    QCOMPARE(outcome.damagePerStrike, damagePerStrike);
    QCOMPARE(outcome.strikes, strikes);
    QCOMPARE(outcome.damageDealt, dealt);
    QCOMPARE(result.end.sides[1].pokemon.hpNow, 200 - dealt);
    // The stages are the Pokémon's to keep.
    QCOMPARE(result.end.sides[0].stages, one.stages);
    QCOMPARE(result.end.sides[1].stages, two.stages);
}

// What a move leaves on the two Pokémon: a side effect at the edge of its chance, a status that
// is kept, the stages and counts up to their limits.
void TestBattleTurn::sideEffectAndStages_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<BattlerChange>("user");
    QTest::addColumn<BattlerChange>("target");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<StatStages>("userStages");
    QTest::addColumn<StatStages>("targetStages");
    QTest::addColumn<int>("targetStatus"); // -1: none
    const BattlerChange none = [](Battler&) {};
    const auto status = [](BattleStatus s) { return static_cast<int>(s); };
    const QList<float> hitThen = { sureHit, noCritical };
    QTest::newRow("10% holds on a roll of 10")
        << "Thundershock" << none << none << (hitThen + QList<float> { percent(10) })
        << StatStages {} << StatStages {} << status(BattleStatus::Paralyzed);
    QTest::newRow("10% fails on a roll of 11")
        << "Thundershock" << none << none << (hitThen + QList<float> { percent(11) })
        << StatStages {} << StatStages {} << -1;
    QTest::newRow("a status stays as it is")
        << "Thundershock" << none
        << BattlerChange([](Battler& b) { b.pokemon.status = BattleStatus::Poison; })
        << (hitThen + QList<float> { percent(1) }) << StatStages {} << StatStages {}
        << status(BattleStatus::Poison);
    QTest::newRow("Swords Dance +2") << "Swords Dance" << none << none << QList<float> { sureHit }
                                     << StatStages { .attack = 2 } << StatStages {} << -1;
    QTest::newRow("Swords Dance stops at +6")
        << "Swords Dance" << BattlerChange([](Battler& b) { b.stages.attack = 5; }) << none
        << QList<float> { sureHit } << StatStages { .attack = 6 } << StatStages {} << -1;
    QTest::newRow("Swords Dance at +6")
        << "Swords Dance" << BattlerChange([](Battler& b) { b.stages.attack = 6; }) << none
        << QList<float> { sureHit } << StatStages { .attack = 6 } << StatStages {} << -1;
    QTest::newRow("Amnesia +2 Special") << "Amnesia" << none << none << QList<float> { sureHit }
                                        << StatStages { .special = 2 } << StatStages {} << -1;
    QTest::newRow("Growl -1 on the defender") << "Growl" << none << none << QList<float> { sureHit }
                                              << StatStages {} << StatStages { .attack = -1 } << -1;
    QTest::newRow("Screech stops at -6")
        << "Screech" << none << BattlerChange([](Battler& b) { b.stages.defense = -5; })
        << QList<float> { sureHit } << StatStages {} << StatStages { .defense = -6 } << -1;
    QTest::newRow("Screech at -6")
        << "Screech" << none << BattlerChange([](Battler& b) { b.stages.defense = -6; })
        << QList<float> { sureHit } << StatStages {} << StatStages { .defense = -6 } << -1;
    QTest::newRow("Sand Attack adds an accuracy decreaser")
        << "Sand Attack" << none << none << QList<float> { sureHit } << StatStages {}
        << StatStages { .accuracyCount = 1 } << -1;
    QTest::newRow("Sand Attack at 6")
        << "Sand Attack" << none << BattlerChange([](Battler& b) { b.stages.accuracyCount = 6; })
        << QList<float> { sureHit } << StatStages {} << StatStages { .accuracyCount = 6 } << -1;
    QTest::newRow("Double Team adds an evasion increaser")
        << "Double Team" << none << none << QList<float> { sureHit }
        << StatStages { .evasionCount = 1 } << StatStages {} << -1;
    QTest::newRow("Minimize at 6")
        << "Minimize" << BattlerChange([](Battler& b) { b.stages.evasionCount = 6; }) << none
        << QList<float> { sureHit } << StatStages { .evasionCount = 6 } << StatStages {} << -1;
}

void TestBattleTurn::sideEffectAndStages()
{
    QFETCH(QString, moveName);
    QFETCH(BattlerChange, user);
    QFETCH(BattlerChange, target);
    QFETCH(QList<float>, draws);
    QFETCH(StatStages, userStages);
    QFETCH(StatStages, targetStages);
    QFETCH(int, targetStatus);
    Battler one = rattata();
    user(one);
    Battler two = battler("Snorlax", "Normal", nullptr, { .hp = 200, .speed = 50 });
    target(two);
    ScriptedRandomSource random(draws);
    const TurnResult result
        = BattleTurn::resolveAlone(state(one, two), SideId::One, use(qPrintable(moveName)), random);
    QCOMPARE(random.overdrawn(), 0);
    QCOMPARE(result.end.sides[0].stages, userStages);
    QCOMPARE(result.end.sides[1].stages, targetStages);
    const std::optional<BattleStatus> status = result.end.sides[1].pokemon.status;
    QCOMPARE(status ? static_cast<int>(*status) : -1, targetStatus);
}

void TestBattleTurn::metronomeIndexStaysBelowN_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("index");
    QTest::newRow("0 picks the first") << 0.0f << 0;
    QTest::newRow("a half picks the middle") << 0.5f << 81;
    QTest::newRow("the last draw below 1 picks the last") << std::nextafter(1.0f, 0.0f) << 161;
    // A source that broke its promise still picks one of the n.
    QTest::newRow("1 picks the last") << 1.0f << 161;
    QTest::newRow("NaN picks the first") << std::numeric_limits<float>::quiet_NaN() << 0;
}

void TestBattleTurn::metronomeIndexStaysBelowN()
{
    QFETCH(float, draw);
    QFETCH(int, index);
    QCOMPARE(BattleTurn::metronomeIndex(draw, 162), index);
}

void TestBattleTurn::stagedStat_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<double>("stat");
    QTest::newRow("-6 is a quarter") << -6 << 25.0;
    QTest::newRow("-1 is two thirds") << -1 << 100.0 * (2.0 / 3.0);
    QTest::newRow("0 leaves it") << 0 << 100.0;
    QTest::newRow("+1 is one and a half") << 1 << 150.0;
    QTest::newRow("+2 doubles") << 2 << 200.0;
    QTest::newRow("+6 is four times") << 6 << 400.0;
}

void TestBattleTurn::stagedStat()
{
    QFETCH(int, stage);
    QFETCH(double, stat);
    QCOMPARE(BattleTurn::stagedStat(100.0, stage), stat);
}

void TestBattleTurn::category_data()
{
    QTest::addColumn<QString>("moveName");
    QTest::addColumn<int>("category");
    const int physical = static_cast<int>(MoveTable::Category::Physical);
    const int special = static_cast<int>(MoveTable::Category::Special);
    QTest::newRow("record says Physical") << "Tackle" << physical;
    QTest::newRow("record says Special") << "Surf" << special;
    QTest::newRow("Blizzard takes it from Ice") << "Blizzard" << special;
    QTest::newRow("Body Slam takes it from Normal") << "Body Slam" << physical;
    QTest::newRow("Horn Attack takes it from Normal") << "Horn Attack" << physical;
    QTest::newRow("Horn Drill has one without a type") << "Horn Drill" << physical;
    QTest::newRow("Agility has none") << "Agility" << static_cast<int>(MoveTable::Category::None);
}

void TestBattleTurn::category()
{
    QFETCH(QString, moveName);
    QFETCH(int, category);
    const int index = move(qPrintable(moveName));
    QCOMPARE(static_cast<int>(MoveTable::categoryOf(*MoveTable::at(index).record)), category);
    QCOMPARE(static_cast<int>(MoveTable::at(index).category), category);
}

void TestBattleTurn::everyCatalogueMoveIsInTheFinder()
{
    for (const QString& name : MoveCatalogue::names()) {
        const QString finderName = MoveTable::accuracyFinderName(name);
        QVERIFY2(AccuracyTable::baseAccuracy(finderName, AccuracyTable::Lookup::Typed),
            qPrintable(name));
        QVERIFY2(MoveTable::baseAccuracy(name), qPrintable(name));
        if (finderName != name) {
            QVERIFY(name == QLatin1String("Double Edge") || name == QLatin1String("Payday"));
            QVERIFY(AccuracyTable::listedMoves().contains(finderName));
        }
    }
    QCOMPARE(MoveTable::accuracyFinderName("Double Edge"), QStringLiteral("Double-Edge"));
    QCOMPARE(MoveTable::accuracyFinderName("Payday"), QStringLiteral("Pay Day"));
}

namespace {

QString typeText(int type) { return type < 0 ? QString() : TypeList::names().at(type); }

const MoveOutcome& outcomeOf(const TurnResult& result, SideId user)
{
    return *std::find_if(result.moves.begin(), result.moves.end(),
        [user](const MoveOutcome& outcome) { return outcome.user == user; });
}

} // namespace

// Any formula move between random Pokémon at stage 0 deals what the main window works out for
// the same numbers, a critical hit included.
void TestBattleTurn::stagesZeroGiveTheMainWindowsDamage()
{
    std::mt19937 engine(RandomTexts::propertySeed());
    std::vector<int> formulaMoves;
    for (int index = 0; index < MoveTable::size(); ++index) {
        if (MoveTable::at(index).usesFormula)
            formulaMoves.push_back(index);
    }
    const int typeCount = static_cast<int>(TypeList::names().size());
    std::uniform_int_distribution<int> pickMove(0, static_cast<int>(formulaMoves.size()) - 1);
    std::uniform_int_distribution<int> level(1, 100);
    std::uniform_int_distribution<int> stat(1, 999);
    std::uniform_int_distribution<int> pickType(0, typeCount - 1);
    std::uniform_int_distribution<int> pickSecondType(-1, typeCount - 1);
    std::uniform_int_distribution<int> draw(0, 999);
    const QLocale c = QLocale::c();
    int compared = 0;
    for (int round = 0; round < 3000; ++round) {
        const int moveIndex = formulaMoves[static_cast<std::size_t>(pickMove(engine))];
        const MoveTable::Entry& entry = MoveTable::at(moveIndex);
        Battler a = rattata({ .level = level(engine), .speed = 999 });
        a.pokemon.attack = stat(engine);
        a.pokemon.specialAttack = stat(engine);
        a.pokemon.type1 = pickType(engine);
        a.pokemon.type2 = pickSecondType(engine);
        Battler d = battler("Snorlax", "Normal", nullptr, { .hp = 999, .speed = 1 });
        d.pokemon.defense = stat(engine);
        d.pokemon.specialDefense = stat(engine);
        d.pokemon.hpNow = stat(engine);
        d.pokemon.type1 = pickType(engine);
        d.pokemon.type2 = pickSecondType(engine);
        // Draws of the engine's own, each from the seed: the test reads which way they went.
        QList<float> draws;
        for (int i = 0; i < 40; ++i)
            draws.append(static_cast<float>(draw(engine)) / 1000.0f);
        ScriptedRandomSource random(draws);
        const TurnResult result = BattleTurn::resolveAlone(state(a, d), SideId::One,
            use(qPrintable(MoveCatalogue::text(entry.record->name))), random);
        // Counter goes last: the outcome is Trainer 1's, wherever it stands.
        const MoveOutcome& outcome = outcomeOf(result, SideId::One);
        if (!outcome.usesFormula || !outcome.hit || outcome.strikes == 0 || outcome.defenseHalved)
            continue;
        ++compared;
        const bool physical = entry.category == MoveTable::Category::Physical;
        DamageInput main;
        main.attackStat = QString::number(physical ? a.pokemon.attack : a.pokemon.specialAttack);
        main.level = QString::number(a.pokemon.level);
        main.basePower = QString::number(entry.power);
        main.defenseStat = QString::number(physical ? d.pokemon.defense : d.pokemon.specialDefense);
        main.moveType = typeText(entry.type);
        main.attackerType1 = typeText(a.pokemon.type1);
        main.attackerType2 = typeText(a.pokemon.type2);
        main.defenderType1 = typeText(d.pokemon.type1);
        main.defenderType2 = typeText(d.pokemon.type2);
        main.moveName = MoveCatalogue::text(entry.record->name);
        const DamageResult work = DamageCalculator::compute(main, c);
        const QString context = QStringLiteral("round %1: %2").arg(round).arg(main.moveName);
        QVERIFY2(work.error == DamageError::None && !work.levelMissing, qPrintable(context));
        const double expected
            = std::trunc(outcome.critical ? work.criticalDamage : work.normalDamage);
        QVERIFY2(outcome.wholeDamagePerStrike == expected, qPrintable(context));
        QCOMPARE(outcome.sameTypeBonus, work.sameTypeBonus);
        QCOMPARE(outcome.typeFactor, work.typeFactor);
    }
    // Most rounds hit and are compared; a change that made them all miss would pass unseen.
    QVERIFY2(compared > 1000, qPrintable(QString::number(compared)));
}

// Any move at any counts has the chance the accuracy finder shows once the move is picked and
// the counts stepped, and the roll hits as the finder says.
void TestBattleTurn::chanceIsTheAccuracyFindersChance()
{
    std::mt19937 engine(RandomTexts::propertySeed());
    const QStringList names = MoveCatalogue::names();
    std::uniform_int_distribution<int> pickMove(0, static_cast<int>(names.size()) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<int> roll(1, 100);
    const QLocale c = QLocale::c();
    for (int round = 0; round < 2000; ++round) {
        const QString moveName = names[pickMove(engine)];
        Battler user = rattata({ .speed = 999 });
        user.stages.accuracyCount = count(engine);
        Battler target = battler("Snorlax", "Normal", nullptr, { .hp = 999, .speed = 1 });
        target.stages.evasionCount = count(engine);
        const int accuracyRoll = roll(engine);
        QList<float> draws { percent(accuracyRoll) };
        for (int i = 0; i < 40; ++i)
            draws.append(noCritical);
        ScriptedRandomSource random(draws);
        const TurnResult result = BattleTurn::resolveAlone(
            state(user, target), SideId::One, use(qPrintable(moveName)), random);
        // Counter goes last: the outcome is Trainer 1's, wherever it stands.
        const MoveOutcome& outcome = outcomeOf(result, SideId::One);
        if (!outcome.accuracyRolled)
            continue;
        const QString finderName = MoveTable::accuracyFinderName(moveName);
        const auto lookup = AccuracyTable::listedMoves().contains(finderName)
            ? AccuracyTable::Lookup::Picked
            : AccuracyTable::Lookup::Typed;
        const QString base
            = NumberText::fromNumber(*AccuracyTable::baseAccuracy(finderName, lookup), c);
        const bool ignoresCounts
            = moveName == QLatin1String("Swift") || moveName == QLatin1String("Transform");
        const QString accuracy = NumberText::fromNumber(
            *AccuracyStageTable::multiplier(ignoresCounts ? 0 : user.stages.accuracyCount), c);
        const QString evade = NumberText::fromNumber(
            *EvadeStageTable::multiplier(ignoresCounts ? 0 : target.stages.evasionCount), c);
        const AccuracyResult finder = AccuracyCalculator::compute(accuracy, base, evade, c);
        const QString context = QStringLiteral("round %1: %2").arg(round).arg(moveName);
        QVERIFY2(outcome.chance == finder.chance,
            qPrintable(context
                + QStringLiteral(" %1 against %2, counts %3 %4")
                      .arg(outcome.chance)
                      .arg(finder.chance)
                      .arg(user.stages.accuracyCount)
                      .arg(target.stages.evasionCount)));
        QVERIFY2(outcome.hit == AccuracyCalculator::hits(accuracyRoll, finder.chance),
            qPrintable(context));
    }
}

void TestBattleTurn::turnNumberGoesUp()
{
    BattleState now = state(rattata(), pidgey());
    now.turn = 6;
    const TurnResult result
        = resolveScripted(now, { use("Splash"), use("Splash") }, { sureHit, sureHit });
    QCOMPARE(result.turn, 7);
    QCOMPARE(result.end.turn, 7);
    QVERIFY(TurnLog::entry(result).startsWith(QLatin1String("Turn 7\n")));
}

namespace {

// Draws from a seeded engine, so a random battle replays from its seed.
class SeededSource final : public RandomSource {
public:
    explicit SeededSource(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    float next() override { return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f); }
    std::mt19937& engine() { return m_engine; }

private:
    std::mt19937 m_engine;
};

Battler randomPokemon(std::mt19937& engine)
{
    const auto pick = [&engine](int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(engine);
    };
    Battler b;
    PokemonFields& p = b.pokemon;
    p.species = pick(0, 150);
    p.level = pick(1, 100);
    p.attack = pick(1, 999);
    p.defense = pick(1, 999);
    p.specialAttack = pick(1, 999);
    p.specialDefense = pick(1, 999);
    p.speed = pick(1, 999);
    p.hpMax = pick(1, 999);
    p.hpNow = pick(1, p.hpMax);
    p.type1 = pick(0, 16);
    p.type2 = pick(-1, 16);
    if (pick(0, 3) == 0)
        p.status = static_cast<BattleStatus>(pick(0, statusCount - 1));
    for (MoveSlot& slot : p.moves) {
        slot.move = pick(0, static_cast<int>(MoveCatalogue::records().size()) - 1);
        slot.ppNow = pick(1, 40);
    }
    b.tab = pick(0, 5);
    return b;
}

BattleAction randomAction(std::mt19937& engine, const Battler& battler)
{
    const int choice = std::uniform_int_distribution<int>(0, 9)(engine);
    if (choice == 0) {
        BattleAction action;
        action.kind = BattleAction::Kind::Metronome;
        return action;
    }
    if (choice == 1)
        return switchTo(std::uniform_int_distribution<int>(0, 5)(engine), randomPokemon(engine));
    const int slot = std::uniform_int_distribution<int>(0, moveSlotCount - 1)(engine);
    BattleAction action;
    action.move = battler.pokemon.moves[static_cast<std::size_t>(slot)].move;
    action.ppSlot = slot;
    return action;
}

void checkBounds(const TurnResult& result)
{
    for (const Battler& b : result.end.sides) {
        QVERIFY(b.pokemon.hpNow >= 0 && b.pokemon.hpNow <= b.pokemon.hpMax);
        for (int stage : { b.stages.attack, b.stages.defense, b.stages.special, b.stages.speed })
            QVERIFY(stage >= -6 && stage <= 6);
        QVERIFY(b.stages.accuracyCount >= 0 && b.stages.accuracyCount <= 6);
        QVERIFY(b.stages.evasionCount >= 0 && b.stages.evasionCount <= 6);
        QVERIFY(b.conditions.substituteHp >= 0);
        QVERIFY(!b.conditions.sleepTurnsLeft || *b.conditions.sleepTurnsLeft >= 0);
        QVERIFY(!b.conditions.flinched);
        for (const MoveSlot& slot : b.pokemon.moves)
            QVERIFY(!slot.ppNow || *slot.ppNow >= 0);
    }
    for (const TurnStep& step : result.steps) {
        QVERIFY(step.firstDraw >= 0 && step.drawCount >= 0);
        QVERIFY(step.firstDraw + step.drawCount <= static_cast<int>(result.draws.size()));
    }
    for (SideId side : { SideId::One, SideId::Two }) {
        const SheetWriteBack& back = result.writeBackFor(side);
        if (back.hpNow)
            QCOMPARE(*back.hpNow, result.end.side(side).pokemon.hpNow);
    }
    const QString entry = TurnLog::entry(result);
    QVERIFY(entry.startsWith(QStringLiteral("Turn %1\n").arg(result.turn)));
    QVERIFY(entry.endsWith(QLatin1Char('\n')));
    QVERIFY(!TurnLog::summary(result).isEmpty());
    TurnLog::conditionsText(result.end, SideId::One);
    TurnLog::conditionsText(result.end, SideId::Two);
}

} // namespace

void TestBattleTurn::randomBattlesKeepTheirBounds_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    for (std::uint32_t seed : { 1u, 7u, 42u, 1234u, 99991u })
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Battles of random Pokémon and moves, every move of the catalogue among them: whatever the
// draws, HP, stages and counts stay in their ranges and every turn logs. A failure names the
// seed, which replays it.
void TestBattleTurn::randomBattlesKeepTheirBounds()
{
    QFETCH(std::uint32_t, seed);
    qInfo("seed %u", seed);
    SeededSource random(seed);
    std::mt19937 choices(seed ^ 0x9e3779b9u);
    BattleState now = state(randomPokemon(choices), randomPokemon(choices));
    for (int turn = 0; turn < 400; ++turn) {
        Actions actions {};
        for (SideId side : { SideId::One, SideId::Two }) {
            const Battler& b = now.side(side);
            if (b.pokemon.hpNow == 0)
                actions[static_cast<std::size_t>(sideIndex(side))]
                    = switchTo(0, randomPokemon(choices));
            else if (!BattleStateRules::forcedMove(now, side) && !b.conditions.recharging)
                actions[static_cast<std::size_t>(sideIndex(side))] = randomAction(choices, b);
        }
        const TurnResult result = turn % 7 == 3
            ? BattleTurn::resolveAlone(now, SideId::Two, actions[1], random)
            : BattleTurn::resolve(now, actions, random);
        checkBounds(result);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1, turn %2:\n%3")
                                 .arg(seed)
                                 .arg(turn + 1)
                                 .arg(TurnLog::entry(result))));
        now = result.end;
    }
}

QTEST_GUILESS_MAIN(TestBattleTurn)
#include "tst_battleturn.moc"
