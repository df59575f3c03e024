#include "calc/accuracycalculator.h"
#include "calc/battlelog.h"
#include "calc/battleround.h"
#include "calc/damagecalculator.h"
#include "calc/numbertext.h"
#include "data/accuracystagetable.h"
#include "data/accuracytable.h"
#include "data/evadestagetable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/support/scriptedrandomsource.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

class TestBattleRound : public QObject {
    Q_OBJECT
private slots:
    void moveChoices_data();
    void moveChoices();
    void ppAfterUse_data();
    void ppAfterUse();
    void missEndsTheRoundAfterOneDraw();
    void hitWithoutCritical();
    void criticalIgnoresStages();
    void stagesOnANormalHit();
    void stagedStat_data();
    void stagedStat();
    void specialMoveUsesTheSpecialStats();
    void category_data();
    void category();
    void countedStrikes();
    void fixedStrikes();
    void countedRounds();
    void moveWithoutPowerDealsNothing();
    void statusMoveWithPowerZero();
    void metronomePicks_data();
    void metronomePicks();
    void metronomeIndexStaysBelowN();
    void metronomeNeverCallsStruggle();
    void sideEffect_data();
    void sideEffect();
    void stageLimits_data();
    void stageLimits();
    void hazeClearsEverything();
    void fainting_data();
    void fainting();
    void fixedDamage_data();
    void fixedDamage();
    void refusals_data();
    void refusals();
    void unreadFieldsAreNotChecked_data();
    void unreadFieldsAreNotChecked();
    void chanceAsTheFinderShowsIt_data();
    void chanceAsTheFinderShowsIt();
    void everyCatalogueMoveIsInTheFinder();
    void stagesZeroGiveTheMainWindowsDamage();
    void chanceIsTheAccuracyFindersChance();
    void logEntryOfAHit();
    void logEntryOfAMiss();
    void logEntryNamesMetronomesCallAndFainting();
    void logEntryOfAStageChange();
    void noLogEntryForARefusal();
};

namespace {

const QLocale c = QLocale::c();

// The draw whose percent roll is roll.
float rollDraw(int roll) { return static_cast<float>((roll - 0.5) / 100.0); }

BattleRoundInput baseInput(const QString& move)
{
    BattleRoundInput input;
    input.move = move;
    BattleSideInput& a = input.attacker;
    a.species = QStringLiteral("Pikachu"); // base critical 27
    a.nickname = QStringLiteral("Sparky");
    a.level = QStringLiteral("50");
    a.attack = QStringLiteral("100");
    a.defense = QStringLiteral("80");
    a.specialAttack = QStringLiteral("100");
    a.specialDefense = QStringLiteral("90");
    a.hpNow = QStringLiteral("120");
    a.hpMax = QStringLiteral("120");
    a.type1 = QStringLiteral("Electric");
    BattleSideInput& d = input.defender;
    d.species = QStringLiteral("Bulbasaur");
    d.level = QStringLiteral("40");
    d.attack = QStringLiteral("90");
    d.defense = QStringLiteral("100");
    d.specialAttack = QStringLiteral("95");
    d.specialDefense = QStringLiteral("100");
    d.hpNow = QStringLiteral("200");
    d.hpMax = QStringLiteral("200");
    d.type1 = QStringLiteral("Normal");
    return input;
}

BattleRoundResult resolve(const BattleRoundInput& input, ScriptedRandomSource& random)
{
    return BattleRound::resolve(input, random, c);
}

QList<BattleDraw::Purpose> purposes(const BattleRoundResult& result)
{
    QList<BattleDraw::Purpose> list;
    for (const BattleDraw& draw : result.draws)
        list.append(draw.purpose);
    return list;
}

using P = BattleDraw::Purpose;

void setField(BattleSideInput& side, const QString& field, const QString& value)
{
    const QHash<QString, QString BattleSideInput::*> texts {
        { "species", &BattleSideInput::species },
        { "level", &BattleSideInput::level },
        { "attack", &BattleSideInput::attack },
        { "defense", &BattleSideInput::defense },
        { "specialAttack", &BattleSideInput::specialAttack },
        { "specialDefense", &BattleSideInput::specialDefense },
        { "hpNow", &BattleSideInput::hpNow },
        { "hpMax", &BattleSideInput::hpMax },
        { "type1", &BattleSideInput::type1 },
        { "type2", &BattleSideInput::type2 },
        { "status", &BattleSideInput::status },
    };
    const QHash<QString, int BattleSideInput::*> numbers {
        { "attackStage", &BattleSideInput::attackStage },
        { "defenseStage", &BattleSideInput::defenseStage },
        { "specialStage", &BattleSideInput::specialStage },
        { "accuracyCount", &BattleSideInput::accuracyCount },
        { "evasionCount", &BattleSideInput::evasionCount },
    };
    if (texts.contains(field))
        side.*texts[field] = value;
    else if (numbers.contains(field))
        side.*numbers[field] = value.toInt();
    else
        qFatal("no field %s", qPrintable(field));
}

void setFields(BattleRoundInput& input, const QString& changes)
{
    // "attacker.level=abc;defender.defense=0"
    for (const QString& change : changes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString target = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        BattleSideInput& side
            = target.startsWith(QLatin1String("attacker")) ? input.attacker : input.defender;
        setField(side, target.section(QLatin1Char('.'), 1), value);
    }
}

} // namespace

void TestBattleRound::missEndsTheRoundAfterOneDraw()
{
    // Tackle's 94.5: a roll of 95 misses, and nothing after the accuracy roll is drawn.
    ScriptedRandomSource random({ rollDraw(95), rollDraw(1), 0.0f, 0.0f });
    const BattleRoundInput input = baseInput(QStringLiteral("Tackle"));
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), 1);
    QCOMPARE(purposes(result), QList<P> { P::Accuracy });
    QCOMPARE(result.draws.front().roll, 95);
    QCOMPARE(result.draws.front().against, 94.5);
    QVERIFY(!result.hit);
    QVERIFY(!result.criticalRolled);
    QCOMPARE(result.strikes, 0);
    QCOMPARE(result.damage, 0.0);
    QCOMPARE(result.hpAfter, 200.0);
    QVERIFY(!result.fainted);
    QCOMPARE(result.sideEffect.effect, nullptr);
}

void TestBattleRound::hitWithoutCritical()
{
    // 100 x 50 x 35 / (128 x 100) + 1 = 14.671875; Pikachu's 27 lets a roll of 28 pass.
    ScriptedRandomSource random({ rollDraw(94), rollDraw(28) });
    const BattleRoundResult result = resolve(baseInput(QStringLiteral("Tackle")), random);
    QCOMPARE(random.drawCount(), 2);
    QCOMPARE(purposes(result), (QList<P> { P::Accuracy, P::Critical }));
    QVERIFY(result.hit);
    QVERIFY(result.criticalRolled);
    QCOMPARE(result.baseCritical, 27);
    QCOMPARE(result.draws[1].roll, 28);
    QCOMPARE(result.draws[1].against, 27.0);
    QVERIFY(!result.critical);
    QCOMPARE(result.category, BattleCategory::Physical);
    QCOMPARE(result.typeFactor, std::optional<double>(1.0));
    QCOMPARE(result.sameTypeBonus, 1.0);
    QCOMPARE(result.damagePerStrike, 14.671875);
    QCOMPARE(result.wholeDamagePerStrike, 14.0);
    QCOMPARE(result.strikes, 1);
    QCOMPARE(result.damage, 14.0);
    QCOMPARE(result.hpBefore, 200.0);
    QCOMPARE(result.hpAfter, 186.0);
    QVERIFY(!result.fainted);
}

void TestBattleRound::criticalIgnoresStages()
{
    // 100 x 50 x 35 x 2 / (125 x 100) + 1 = 29, whatever the stages say.
    BattleRoundInput input = baseInput(QStringLiteral("Tackle"));
    input.attacker.attackStage = 6;
    input.defender.defenseStage = -6;
    ScriptedRandomSource random({ rollDraw(1), rollDraw(27) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.critical);
    QCOMPARE(result.attackStat, 100.0);
    QCOMPARE(result.defenseStat, 100.0);
    QCOMPARE(result.damagePerStrike, 29.0);
    QCOMPARE(result.damage, 29.0);
    // The stages are the attacker's and the defender's to keep.
    QCOMPARE(result.attackerAfter.attackStage, 6);
    QCOMPARE(result.defenderAfter.defenseStage, -6);
}

void TestBattleRound::stagesOnANormalHit()
{
    // +2 doubles the attack, -2 halves the defense; the Special stage plays no part in Tackle:
    // 200 x 50 x 35 / (128 x 50) + 1 = 55.6875.
    BattleRoundInput input = baseInput(QStringLiteral("Tackle"));
    input.attacker.attackStage = 2;
    input.attacker.specialStage = -6;
    input.defender.defenseStage = -2;
    input.defender.specialStage = 6;
    ScriptedRandomSource random({ rollDraw(1), rollDraw(100) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(!result.critical);
    QCOMPARE(result.attackStat, 200.0);
    QCOMPARE(result.defenseStat, 50.0);
    QCOMPARE(result.damagePerStrike, 55.6875);
    QCOMPARE(result.damage, 55.0);
}

void TestBattleRound::stagedStat_data()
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

void TestBattleRound::stagedStat()
{
    QFETCH(int, stage);
    QFETCH(double, stat);
    QCOMPARE(BattleRound::stagedStat(100.0, stage), stat);
}

void TestBattleRound::specialMoveUsesTheSpecialStats()
{
    // Thundershock is Special: Special (Attack) 60 at +1 against Special (Defense) 120 at -1;
    // Attack and Defense, and their stages, do not count. 90 x 50 x 40 / (128 x 80) + 1 =
    // 18.578125, times the same-type bonus 1.5 is 27.8671875.
    BattleRoundInput input = baseInput(QStringLiteral("Thundershock"));
    input.attacker.attack = QStringLiteral("999");
    input.attacker.attackStage = 6;
    input.attacker.specialAttack = QStringLiteral("60");
    input.attacker.specialStage = 1;
    input.defender.defense = QStringLiteral("1");
    input.defender.specialDefense = QStringLiteral("120");
    input.defender.specialStage = -1;
    ScriptedRandomSource random({ rollDraw(1), rollDraw(100), rollDraw(100) });
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(result.category, BattleCategory::Special);
    QCOMPARE(result.attackStat, 90.0);
    QCOMPARE(result.defenseStat, 80.0);
    QCOMPARE(result.sameTypeBonus, 1.5);
    QCOMPARE(result.damagePerStrike, 27.8671875);
    QCOMPARE(result.damage, 27.0);
}

void TestBattleRound::category_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("category");
    const int physical = static_cast<int>(BattleCategory::Physical);
    const int special = static_cast<int>(BattleCategory::Special);
    QTest::newRow("record says Physical") << "Tackle" << physical;
    QTest::newRow("record says Special") << "Surf" << special;
    QTest::newRow("Blizzard takes it from Ice") << "Blizzard" << special;
    QTest::newRow("Body Slam takes it from Normal") << "Body Slam" << physical;
    QTest::newRow("Horn Attack takes it from Normal") << "Horn Attack" << physical;
    QTest::newRow("Horn Drill has one without a type") << "Horn Drill" << physical;
    QTest::newRow("Agility has none") << "Agility" << static_cast<int>(BattleCategory::None);
}

void TestBattleRound::category()
{
    QFETCH(QString, move);
    QFETCH(int, category);
    QCOMPARE(static_cast<int>(BattleRound::category(*MoveCatalogue::find(move))), category);
}

void TestBattleRound::countedStrikes()
{
    // Double Kick: 2 to 5, drawn 0.5 (over 0.24) then 0.3 (at most 0.49) = 3 strikes of
    // (100 x 50 x 30 / 12800 + 1) x 2 for Fighting on Normal = 25.4375 each.
    ScriptedRandomSource random({ rollDraw(1), rollDraw(100), 0.5f, 0.3f, 0.0f });
    const BattleRoundResult result = resolve(baseInput(QStringLiteral("Double Kick")), random);
    QCOMPARE(random.drawCount(), 4);
    QCOMPARE(purposes(result), (QList<P> { P::Accuracy, P::Critical, P::Count, P::Count }));
    QCOMPARE(result.draws[2].draw, 0.5f);
    QCOMPARE(result.draws[3].draw, 0.3f);
    QCOMPARE(result.countRule, std::optional<CountRule>(CountRule::TwoToFive));
    QCOMPARE(result.countMeaning, CountMeaning::Strikes);
    QCOMPARE(result.count, std::optional<int>(3));
    QCOMPARE(result.strikes, 3);
    QCOMPARE(result.typeFactor, std::optional<double>(2.0));
    QCOMPARE(result.damagePerStrike, 25.4375);
    QCOMPARE(result.wholeDamagePerStrike, 25.0);
    QCOMPARE(result.damage, 75.0);
    QCOMPARE(result.hpAfter, 125.0);
}

void TestBattleRound::fixedStrikes()
{
    // Bonemerang damages twice and draws no count: (250000 / 12800 + 1) = 20.53125, 20 twice.
    ScriptedRandomSource random({ rollDraw(89), rollDraw(100), 0.0f });
    const BattleRoundResult result = resolve(baseInput(QStringLiteral("Bonemerang")), random);
    QCOMPARE(random.drawCount(), 2);
    QVERIFY(!result.count);
    QCOMPARE(result.strikes, 2);
    QCOMPARE(result.damage, 40.0);
}

void TestBattleRound::countedRounds()
{
    // Wrap lasts 2 to 5 rounds; this round strikes once. 0.24 exactly stops at 2.
    ScriptedRandomSource random({ rollDraw(84), rollDraw(100), 0.24f, 0.0f });
    const BattleRoundResult result = resolve(baseInput(QStringLiteral("Wrap")), random);
    QCOMPARE(random.drawCount(), 3);
    QCOMPARE(result.countMeaning, CountMeaning::Rounds);
    QCOMPARE(result.count, std::optional<int>(2));
    QCOMPARE(result.strikes, 1);
    QCOMPARE(result.damage, 6.0);
}

void TestBattleRound::moveWithoutPowerDealsNothing()
{
    // Bide has a type and a count but no power: no critical roll, no damage, and its one
    // count draw comes straight after the accuracy roll.
    BattleRoundInput input = baseInput(QStringLiteral("Bide"));
    input.attacker.species.clear();
    ScriptedRandomSource random({ rollDraw(1), 0.6f });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(purposes(result), (QList<P> { P::Accuracy, P::Count }));
    QVERIFY(!result.criticalRolled);
    QCOMPARE(result.count, std::optional<int>(3));
    QCOMPARE(result.strikes, 0);
    QCOMPARE(result.damage, 0.0);
    QCOMPARE(result.hpAfter, 200.0);
}

void TestBattleRound::statusMoveWithPowerZero()
{
    // Toxic's power is 0: a status move, with no critical roll and no 1 HP from the formula.
    BattleRoundInput input = baseInput(QStringLiteral("Toxic"));
    input.attacker.species.clear();
    ScriptedRandomSource random({ rollDraw(84) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), 1);
    QVERIFY(!result.usesFormula);
    QVERIFY(!result.criticalRolled);
    QCOMPARE(result.damage, 0.0);
    QVERIFY(result.sideEffect.tookHold);
    QCOMPARE(result.defenderAfter.status, QStringLiteral("Toxic"));
}

void TestBattleRound::metronomePicks_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("called");
    QTest::newRow("0 picks the first") << 0.0f << 0 << "Absorb";
    QTest::newRow("the last draw below 1 picks the last")
        << std::nextafter(1.0f, 0.0f) << 161 << "Wrap";
    const int struggle = static_cast<int>(MoveCatalogue::names().indexOf("Struggle"));
    QTest::newRow("Struggle's place holds the move after it")
        << static_cast<float>((struggle + 0.5) / 162.0) << struggle << "Stun Spore";
}

void TestBattleRound::metronomePicks()
{
    QFETCH(float, draw);
    QFETCH(int, index);
    QFETCH(QString, called);
    // The called move then misses, so the round has exactly two draws.
    ScriptedRandomSource random({ draw, rollDraw(100), 0.0f });
    const BattleRoundResult result = resolve(baseInput(QStringLiteral("Metronome")), random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), 2);
    QCOMPARE(purposes(result), (QList<P> { P::Metronome, P::Accuracy }));
    QVERIFY(result.metronome);
    QCOMPARE(result.metronomeChoices, 162);
    QCOMPARE(result.draws.front().against, 162.0);
    QCOMPARE(result.metronomeIndex, index);
    QCOMPARE(result.calledMove, called);
    QCOMPARE(result.move, QStringLiteral("Metronome"));
}

void TestBattleRound::metronomeIndexStaysBelowN()
{
    QCOMPARE(BattleRound::metronomeIndex(0.0f, 162), 0);
    QCOMPARE(BattleRound::metronomeIndex(0.5f, 162), 81);
    QCOMPARE(BattleRound::metronomeIndex(std::nextafter(1.0f, 0.0f), 162), 161);
    // A source that broke its promise and gave 1 still picks one of the n.
    QCOMPARE(BattleRound::metronomeIndex(1.0f, 162), 161);
    QCOMPARE(BattleRound::metronomeIndex(std::numeric_limits<float>::quiet_NaN(), 162), 0);
}

void TestBattleRound::metronomeNeverCallsStruggle()
{
    const std::vector<const MoveRecord*> choices = BattleRound::metronomeChoices();
    const QStringList catalogue = MoveCatalogue::names();
    QCOMPARE(static_cast<qsizetype>(choices.size()), catalogue.size() - 1);
    qsizetype next = 0;
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
        const QString name = MoveCatalogue::text(choices[index]->name);
        QVERIFY(name != QLatin1String("Struggle"));
        // Catalogue order, with only Struggle left out.
        if (catalogue[next] == QLatin1String("Struggle"))
            ++next;
        QCOMPARE(name, catalogue[next++]);
        const float draw = static_cast<float>((index + 0.5) / choices.size());
        QCOMPARE(BattleRound::metronomeIndex(draw, static_cast<int>(choices.size())), index);
    }
}

void TestBattleRound::sideEffect_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<bool>("tookHold");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("status");
    const QList<float> hitNoCritical { rollDraw(1), rollDraw(100) };
    const auto with = [&](int roll) { return hitNoCritical + QList<float> { rollDraw(roll) }; };
    const auto block = [](EffectBlock b) { return static_cast<int>(b); };

    QTest::newRow("10% holds on a roll of 10")
        << "Thundershock"
        << "" << with(10) << 3 << true << block(EffectBlock::None) << "Paralyzed";
    QTest::newRow("10% fails on a roll of 11")
        << "Thundershock"
        << "" << with(11) << 3 << false << block(EffectBlock::RollFailed) << "";
    QTest::newRow("a status stays as it is") << "Thundershock"
                                             << "defender.status=Burned" << with(1) << 3 << false
                                             << block(EffectBlock::AlreadyHasStatus) << "Burned";
    QTest::newRow("a typed status stays too") << "Thundershock"
                                              << "defender.status=Confused" << with(1) << 3 << false
                                              << block(EffectBlock::AlreadyHasStatus) << "Confused";
    QTest::newRow("a fainted defender takes none")
        << "Thundershock"
        << "defender.hpNow=10" << with(1) << 3 << false << block(EffectBlock::Fainted) << "";
    QTest::newRow("always on a hit draws no roll")
        << "Thunder Wave"
        << "" << QList<float> { rollDraw(1), 0.0f } << 1 << true << block(EffectBlock::None)
        << "Paralyzed";
    QTest::newRow("a move of no effect on the types")
        << "Acid"
        << "defender.type1=Steel" << with(1) << 3 << false << block(EffectBlock::Immune) << "";
    QTest::newRow("flinching is rolled but kept by nobody")
        << "Bite"
        << "" << with(10) << 3 << true << block(EffectBlock::NotKept) << "";
    QTest::newRow("Speed is kept by nobody")
        << "String Shot"
        << "" << QList<float> { rollDraw(1) } << 1 << true << block(EffectBlock::NotKept) << "";
}

void TestBattleRound::sideEffect()
{
    QFETCH(QString, move);
    QFETCH(QString, changes);
    QFETCH(QList<float>, draws);
    QFETCH(int, drawn);
    QFETCH(bool, tookHold);
    QFETCH(int, block);
    QFETCH(QString, status);
    BattleRoundInput input = baseInput(move);
    setFields(input, changes);
    ScriptedRandomSource random(draws);
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), drawn);
    QVERIFY(result.sideEffect.effect);
    QCOMPARE(result.sideEffect.rolled, result.sideEffect.effect->chance.has_value());
    if (result.sideEffect.rolled) {
        QCOMPARE(result.draws.back().purpose, P::SideEffect);
        QCOMPARE(result.draws.back().roll, result.sideEffect.roll);
        QCOMPARE(result.draws.back().against, double(*result.sideEffect.effect->chance));
    }
    QCOMPARE(result.sideEffect.tookHold, tookHold);
    QCOMPARE(static_cast<int>(result.sideEffect.block), block);
    QCOMPARE(result.defenderAfter.status, status);
    QCOMPARE(result.sideEffect.newStatus.has_value(), tookHold && !status.isEmpty());
    QCOMPARE(result.attackerAfter.status, input.attacker.status);
}

void TestBattleRound::stageLimits_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("field"); // side.field of the stage or count to check
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("moved");

    QTest::newRow("Swords Dance +2") << "Swords Dance"
                                     << "attacker.attackStage=3"
                                     << "attacker.attackStage" << 5 << true;
    QTest::newRow("Swords Dance stops at +6") << "Swords Dance"
                                              << "attacker.attackStage=5"
                                              << "attacker.attackStage" << 6 << true;
    QTest::newRow("Swords Dance at +6") << "Swords Dance"
                                        << "attacker.attackStage=6"
                                        << "attacker.attackStage" << 6 << false;
    QTest::newRow("Amnesia +2 Special") << "Amnesia"
                                        << ""
                                        << "attacker.specialStage" << 2 << true;
    QTest::newRow("Growl -1 on the defender") << "Growl"
                                              << ""
                                              << "defender.attackStage" << -1 << true;
    QTest::newRow("Screech stops at -6") << "Screech"
                                         << "defender.defenseStage=-5"
                                         << "defender.defenseStage" << -6 << true;
    QTest::newRow("Screech at -6") << "Screech"
                                   << "defender.defenseStage=-6"
                                   << "defender.defenseStage" << -6 << false;
    QTest::newRow("Sand Attack adds an accuracy decreaser")
        << "Sand Attack"
        << ""
        << "defender.accuracyCount" << 1 << true;
    QTest::newRow("Sand Attack at 6") << "Sand Attack"
                                      << "defender.accuracyCount=6"
                                      << "defender.accuracyCount" << 6 << false;
    QTest::newRow("Double Team adds an evasion increaser") << "Double Team"
                                                           << "attacker.evasionCount=5"
                                                           << "attacker.evasionCount" << 6 << true;
    QTest::newRow("Minimize at 6") << "Minimize"
                                   << "attacker.evasionCount=6"
                                   << "attacker.evasionCount" << 6 << false;
}

void TestBattleRound::stageLimits()
{
    QFETCH(QString, move);
    QFETCH(QString, changes);
    QFETCH(QString, field);
    QFETCH(int, after);
    QFETCH(bool, moved);
    BattleRoundInput input = baseInput(move);
    setFields(input, changes);
    ScriptedRandomSource random({ rollDraw(1), 0.0f });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), 1);
    const BattleSideState& state
        = field.startsWith(QLatin1String("attacker")) ? result.attackerAfter : result.defenderAfter;
    const QHash<QString, int> values {
        { "attackStage", state.attackStage },
        { "defenseStage", state.defenseStage },
        { "specialStage", state.specialStage },
        { "accuracyCount", state.accuracyCount },
        { "evasionCount", state.evasionCount },
    };
    QCOMPARE(values.value(field.section(QLatin1Char('.'), 1), 99), after);
    QCOMPARE(result.sideEffect.changes.size(), moved ? 1u : 0u);
    QCOMPARE(result.sideEffect.tookHold, moved);
    if (moved)
        QCOMPARE(result.sideEffect.changes.front().after, after);
    else
        QCOMPARE(result.sideEffect.block, EffectBlock::AtLimit);
}

void TestBattleRound::hazeClearsEverything()
{
    BattleRoundInput input = baseInput(QStringLiteral("Haze"));
    setFields(input,
        "attacker.attackStage=2;attacker.specialStage=-3;attacker.accuracyCount=4;"
        "defender.defenseStage=-1;defender.evasionCount=6;defender.status=Poison;"
        "attacker.status=Burned");
    ScriptedRandomSource random({ rollDraw(1) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.sideEffect.tookHold);
    QCOMPARE(result.sideEffect.changes.size(), 5u);
    for (const BattleSideState& state : { result.attackerAfter, result.defenderAfter }) {
        QCOMPARE(state.attackStage, 0);
        QCOMPARE(state.defenseStage, 0);
        QCOMPARE(state.specialStage, 0);
        QCOMPARE(state.accuracyCount, 0);
        QCOMPARE(state.evasionCount, 0);
    }
    QCOMPARE(result.defenderAfter.status, QString());
    // Only the enemy's status goes.
    QCOMPARE(result.attackerAfter.status, QStringLiteral("Burned"));
}

void TestBattleRound::fainting_data()
{
    QTest::addColumn<QString>("hp");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("fainted");
    // Tackle deals 14.
    QTest::newRow("one HP left") << "15" << 1.0 << false;
    QTest::newRow("exactly all of it") << "14" << 0.0 << true;
    QTest::newRow("never below 0") << "10" << 0.0 << true;
    QTest::newRow("already at 0") << "0" << 0.0 << true;
    QTest::newRow("a fraction of HP") << "14.5" << 0.5 << false;
}

void TestBattleRound::fainting()
{
    QFETCH(QString, hp);
    QFETCH(double, after);
    QFETCH(bool, fainted);
    BattleRoundInput input = baseInput(QStringLiteral("Tackle"));
    input.defender.hpNow = hp;
    ScriptedRandomSource random({ rollDraw(1), rollDraw(100) });
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(result.damage, 14.0);
    QCOMPARE(result.hpAfter, after);
    QCOMPARE(result.fainted, fainted);
}

void TestBattleRound::fixedDamage_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<double>("damage");
    QTest::addColumn<double>("after");
    // No species: these roll no critical hit, so they do not need one.
    QTest::newRow("Dragon Rage 40") << "Dragon Rage"
                                    << "" << 40.0 << 160.0;
    QTest::newRow("Sonicboom 20 on a Ghost") << "Sonicboom"
                                             << "defender.type1=Ghost" << 20.0 << 180.0;
    QTest::newRow("Night Shade the level") << "Night Shade"
                                           << "" << 50.0 << 150.0;
    QTest::newRow("Seismic Toss the whole level") << "Seismic Toss"
                                                  << "attacker.level=37.9" << 37.0 << 163.0;
    QTest::newRow("Super Fang half") << "Super Fang"
                                     << "" << 100.0 << 100.0;
    QTest::newRow("Super Fang half of 7 is 3") << "Super Fang"
                                               << "defender.hpNow=7" << 3.0 << 4.0;
    QTest::newRow("Super Fang at least 1") << "Super Fang"
                                           << "defender.hpNow=1" << 1.0 << 0.0;
    QTest::newRow("Fissure all") << "Fissure"
                                 << "" << 200.0 << 0.0;
    QTest::newRow("Guillotine all") << "Guillotine"
                                    << "defender.hpNow=12.5" << 12.5 << 0.0;
    QTest::newRow("Horn Drill all") << "Horn Drill"
                                    << "" << 200.0 << 0.0;
}

void TestBattleRound::fixedDamage()
{
    QFETCH(QString, move);
    QFETCH(QString, changes);
    QFETCH(double, damage);
    QFETCH(double, after);
    BattleRoundInput input = baseInput(move);
    input.attacker.species.clear();
    setFields(input, changes);
    ScriptedRandomSource random({ rollDraw(1), 0.0f });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(random.drawCount(), 1);
    QVERIFY(!result.criticalRolled);
    QVERIFY(!result.usesFormula);
    QCOMPARE(result.damage, damage);
    QCOMPARE(result.hpAfter, after);
    QCOMPARE(result.fainted, after == 0.0);
}

void TestBattleRound::refusals_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");
    using E = BattleRoundError;
    using F = BattleField;
    const auto row = [](const char* tag, const char* move, const char* changes, E error,
                         BattleSide side, F field, const char* message) {
        QTest::newRow(tag) << move << changes << static_cast<int>(error) << static_cast<int>(side)
                           << static_cast<int>(field) << message;
    };
    const BattleSide a = BattleSide::Attacker;
    const BattleSide d = BattleSide::Defender;
    row("no move", "", "", E::Missing, a, F::Move, "Pick a move first.");
    row("move in small letters", "tackle", "", E::Unknown, a, F::Move,
        "Pick a move from the list.");
    row("move with a blank", "Tackle ", "", E::Unknown, a, F::Move, "Pick a move from the list.");
    row("level not a number", "Tackle", "attacker.level=abc", E::NotNumber, a, F::Level,
        "Enter the attacker's level as a number.");
    row("level empty", "Tackle", "attacker.level=", E::NotNumber, a, F::Level,
        "Enter the attacker's level as a number.");
    row("level negative", "Tackle", "attacker.level=-5", E::Negative, a, F::Level,
        "The attacker's level must not be negative.");
    row("Defense zero", "Tackle", "defender.defense=0", E::Zero, d, F::Defense,
        "The defender's Defense must not be zero.");
    row("no species for a critical roll", "Tackle", "attacker.species=", E::Missing, a, F::Species,
        "Pick the attacker's species first.");
    row("species in small letters", "Tackle", "attacker.species=pikachu", E::Unknown, a, F::Species,
        "Pick the attacker's species from the list.");
    row("negative Attack", "Tackle", "attacker.attack=-100", E::Negative, a, F::Attack,
        "The attacker's Attack must not be negative.");
    row("HP now not a number", "Growl", "defender.hpNow=x", E::NotNumber, d, F::HpNow,
        "Enter the defender's HP now as a number.");
    row("negative HP now", "Growl", "defender.hpNow=-1", E::Negative, d, F::HpNow,
        "The defender's HP now must not be negative.");
    row("Special (Defense) zero", "Thundershock", "defender.specialDefense=0", E::Zero, d,
        F::SpecialDefense, "The defender's Special (Defense) must not be zero.");
    row("Special (Attack) for Metronome", "Metronome", "attacker.specialAttack=x", E::NotNumber, a,
        F::SpecialAttack, "Enter the attacker's Special (Attack) as a number.");
    row("species for Metronome", "Metronome", "attacker.species=", E::Missing, a, F::Species,
        "Pick the attacker's species first.");
    row("Attack stage 7", "Growl", "attacker.attackStage=7", E::OutOfRange, a, F::AttackStage,
        "The attacker's Attack stage must be from -6 to +6.");
    row("Special stage -7", "Growl", "defender.specialStage=-7", E::OutOfRange, d, F::SpecialStage,
        "The defender's Special stage must be from -6 to +6.");
    row("evasion increasers -1", "Growl", "defender.evasionCount=-1", E::OutOfRange, d,
        F::EvasionCount, "The defender's evasion increasers must be from 0 to 6.");
    row("accuracy decreasers 7", "Growl", "attacker.accuracyCount=7", E::OutOfRange, a,
        F::AccuracyCount, "The attacker's accuracy decreasers must be from 0 to 6.");
    row("damage too large", "Tackle", "attacker.attack=1e308", E::NotFinite, a, F::None,
        "The numbers are too large to work out the damage.");
    // One strike of these is a finite number, five of them are not.
    row("five strikes too large", "Fury Attack",
        "attacker.attack=3.5e306;attacker.level=1;defender.defense=0.01", E::NotFinite, a, F::None,
        "The numbers are too large to work out the damage.");
}

void TestBattleRound::refusals()
{
    QFETCH(QString, move);
    QFETCH(QString, changes);
    QFETCH(int, error);
    QFETCH(int, side);
    QFETCH(int, field);
    QFETCH(QString, message);
    BattleRoundInput input = baseInput(move);
    setFields(input, changes);
    ScriptedRandomSource random({ rollDraw(1), rollDraw(1), rollDraw(1) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(!result.resolved());
    QCOMPARE(random.drawCount(), 0);
    QCOMPARE(static_cast<int>(result.refusal.error), error);
    QCOMPARE(static_cast<int>(result.refusal.field), field);
    if (result.refusal.field != BattleField::None && result.refusal.field != BattleField::Move)
        QCOMPARE(static_cast<int>(result.refusal.side), side);
    QCOMPARE(BattleRound::refusalMessage(result.refusal), message);
    QVERIFY(result.draws.empty());
}

void TestBattleRound::unreadFieldsAreNotChecked_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("changes");
    QTest::newRow("a fixed damage needs no species nor stats")
        << "Dragon Rage"
        << "attacker.species=;attacker.level=x;attacker.attack=x;defender.defense=0";
    QTest::newRow("a Special move needs no Attack nor Defense")
        << "Thundershock"
        << "attacker.attack=x;defender.defense=0";
    QTest::newRow("a Physical move needs no Specials")
        << "Tackle"
        << "attacker.specialAttack=x;defender.specialDefense=0";
    QTest::newRow("a status move needs the HP alone")
        << "Growl"
        << "attacker.species=;attacker.level=;attacker.attack=;defender.defense=";
    QTest::newRow("one strike of a size five would not fit")
        << "Barrage"
        << "attacker.attack=3.5e306;attacker.level=1;defender.defense=0.01";
    QTest::newRow("HP max and the attacker's HP are never read")
        << "Tackle"
        << "attacker.hpNow=x;attacker.hpMax=x;defender.hpMax=x";
}

void TestBattleRound::unreadFieldsAreNotChecked()
{
    QFETCH(QString, move);
    QFETCH(QString, changes);
    BattleRoundInput input = baseInput(move);
    setFields(input, changes);
    ScriptedRandomSource random({ rollDraw(100), 0.0f });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY2(result.resolved(), qPrintable(BattleRound::refusalMessage(result.refusal)));
}

void TestBattleRound::chanceAsTheFinderShowsIt_data()
{
    QTest::addColumn<QString>("move");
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
}

void TestBattleRound::chanceAsTheFinderShowsIt()
{
    QFETCH(QString, move);
    QFETCH(int, accuracyCount);
    QFETCH(int, evasionCount);
    QFETCH(QString, chance);
    BattleRoundInput input = baseInput(move);
    input.attacker.accuracyCount = accuracyCount;
    input.defender.evasionCount = evasionCount;
    ScriptedRandomSource random({ rollDraw(100) });
    const BattleRoundResult result = resolve(input, random);
    QVERIFY(result.resolved());
    QCOMPARE(NumberText::fromNumber(result.chance, c), chance);
    QCOMPARE(result.draws.front().against, result.chance);
}

void TestBattleRound::everyCatalogueMoveIsInTheFinder()
{
    for (const QString& name : MoveCatalogue::names()) {
        const QString finderName = BattleRound::accuracyFinderName(name);
        QVERIFY2(AccuracyTable::baseAccuracy(finderName, AccuracyTable::Lookup::Typed),
            qPrintable(name));
        QVERIFY2(BattleRound::baseAccuracy(name), qPrintable(name));
        if (finderName != name) {
            QVERIFY(name == QLatin1String("Double Edge") || name == QLatin1String("Payday"));
            QVERIFY(AccuracyTable::listedMoves().contains(finderName));
        }
    }
    QCOMPARE(BattleRound::accuracyFinderName("Double Edge"), QStringLiteral("Double-Edge"));
    QCOMPARE(BattleRound::accuracyFinderName("Payday"), QStringLiteral("Pay Day"));
}

namespace {

std::uint32_t propertySeed()
{
    bool ok = false;
    const std::uint32_t seed = qEnvironmentVariable("DK_PROPERTY_SEED").toUInt(&ok);
    const std::uint32_t chosen = ok ? seed : 20261222u;
    qInfo("property seed %u (replay with DK_PROPERTY_SEED=%u)", chosen, chosen);
    return chosen;
}

// A number as a user might type it: whole, with decimals, or with blanks around it.
QString numberText(std::mt19937& engine, double low, double high)
{
    std::uniform_real_distribution<double> value(low, high);
    std::uniform_int_distribution<int> shape(0, 4);
    const double number = value(engine);
    switch (shape(engine)) {
    case 0:
        return QString::number(std::floor(number), 'f', 0);
    case 1:
        return QString::number(number, 'f', 1);
    case 2:
        return QString::number(number, 'f', 3);
    case 3:
        return QLatin1Char(' ') + QString::number(std::floor(number), 'f', 0) + QLatin1Char(' ');
    default:
        return QString::number(number, 'g', 17);
    }
}

QString typeText(std::mt19937& engine)
{
    QStringList choices = TypeList::names();
    choices << QString() << QStringLiteral("Select Type") << QStringLiteral("fire");
    std::uniform_int_distribution<int> pick(0, static_cast<int>(choices.size()) - 1);
    return choices[pick(engine)];
}

} // namespace

void TestBattleRound::stagesZeroGiveTheMainWindowsDamage()
{
    std::mt19937 engine(propertySeed());
    std::vector<const MoveRecord*> formulaMoves;
    for (const MoveRecord& record : MoveCatalogue::records()) {
        const MoveEffect* effect = MoveEffects::find(MoveCatalogue::text(record.name));
        if (record.power && *record.power > 0
            && (!effect || effect->fixedDamage == FixedDamageKind::None))
            formulaMoves.push_back(&record);
    }
    std::uniform_int_distribution<int> pickMove(0, static_cast<int>(formulaMoves.size()) - 1);
    std::bernoulli_distribution coin(0.5);
    for (int round = 0; round < 3000; ++round) {
        const MoveRecord& record = *formulaMoves[pickMove(engine)];
        BattleRoundInput input = baseInput(MoveCatalogue::text(record.name));
        BattleSideInput& a = input.attacker;
        BattleSideInput& d = input.defender;
        a.level = numberText(engine, 0, 100);
        a.attack = numberText(engine, 0, 999);
        a.specialAttack = numberText(engine, 0, 999);
        d.defense = numberText(engine, 1, 999);
        d.specialDefense = numberText(engine, 1, 999);
        d.hpNow = numberText(engine, 0, 999);
        a.type1 = typeText(engine);
        a.type2 = typeText(engine);
        d.type1 = typeText(engine);
        d.type2 = typeText(engine);
        const bool critical = coin(engine);
        // A hit (the lowest chance, 29.7, passes a roll of 1), then the critical roll, then
        // the shortest counts.
        ScriptedRandomSource random(
            { rollDraw(1), critical ? rollDraw(1) : rollDraw(100), 0.0f, 0.0f, 0.0f, 0.0f });
        const BattleRoundResult result = resolve(input, random);
        const QString context = QStringLiteral("%1: %2 %3 %4 %5 %6 %7 / %8 %9")
                                    .arg(input.move, a.level, a.attack, a.specialAttack, d.defense,
                                        d.specialDefense, a.type1, a.type2, d.type1);
        QVERIFY2(result.resolved(), qPrintable(context));
        QCOMPARE(result.critical, critical);

        const bool physical = BattleRound::category(record) == BattleCategory::Physical;
        DamageInput main;
        main.attackStat = physical ? a.attack : a.specialAttack;
        main.level = a.level;
        main.basePower = QString::number(*record.power);
        main.defenseStat = physical ? d.defense : d.specialDefense;
        main.moveType = MoveCatalogue::text(record.type);
        main.attackerType1 = a.type1;
        main.attackerType2 = a.type2;
        main.defenderType1 = d.type1;
        main.defenderType2 = d.type2;
        main.moveName = input.move;
        const DamageResult work = DamageCalculator::compute(main, c);
        QVERIFY2(work.error == DamageError::None && !work.levelMissing, qPrintable(context));
        const double expected = std::trunc(critical ? work.criticalDamage : work.normalDamage);
        QVERIFY2(result.wholeDamagePerStrike == expected, qPrintable(context));
        QVERIFY2(result.damage == expected * result.strikes, qPrintable(context));
        QCOMPARE(result.sameTypeBonus, work.sameTypeBonus);
        QCOMPARE(result.typeFactor, std::optional<double>(work.typeFactor));
    }
}

void TestBattleRound::chanceIsTheAccuracyFindersChance()
{
    std::mt19937 engine(propertySeed());
    const QStringList names = MoveCatalogue::names();
    std::uniform_int_distribution<int> pickMove(0, static_cast<int>(names.size()) - 1);
    std::uniform_int_distribution<int> count(0, 6);
    std::uniform_int_distribution<int> roll(1, 100);
    for (int round = 0; round < 2000; ++round) {
        BattleRoundInput input = baseInput(names[pickMove(engine)]);
        input.attacker.accuracyCount = count(engine);
        input.defender.evasionCount = count(engine);
        const int accuracyRoll = roll(engine);
        ScriptedRandomSource random({ rollDraw(accuracyRoll), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f });
        const BattleRoundResult result = resolve(input, random);
        QVERIFY(result.resolved());

        // The texts the finder shows after the move is picked and the counts are stepped.
        const QString finderName = BattleRound::accuracyFinderName(input.move);
        const auto lookup = AccuracyTable::listedMoves().contains(finderName)
            ? AccuracyTable::Lookup::Picked
            : AccuracyTable::Lookup::Typed;
        const QString base
            = NumberText::fromNumber(*AccuracyTable::baseAccuracy(finderName, lookup), c);
        const QString accuracy = NumberText::fromNumber(
            *AccuracyStageTable::multiplier(input.attacker.accuracyCount), c);
        const QString evade
            = NumberText::fromNumber(*EvadeStageTable::multiplier(input.defender.evasionCount), c);
        const AccuracyResult finder = AccuracyCalculator::compute(accuracy, base, evade, c);
        QCOMPARE(result.chance, finder.chance);
        QCOMPARE(result.hit, AccuracyCalculator::hits(accuracyRoll, finder.chance));
        QCOMPARE(result.draws[0].roll, accuracyRoll);
    }
}

void TestBattleRound::logEntryOfAHit()
{
    const BattleRoundInput input = baseInput(QStringLiteral("Thundershock"));
    ScriptedRandomSource random({ rollDraw(1), rollDraw(100), rollDraw(10) });
    const BattleRoundResult result = resolve(input, random);
    const QString expected = QStringLiteral(
        "Sparky (Pikachu) uses Thundershock on Bulbasaur.\n"
        "Accuracy: 1 × 99.6 × 1 = 99.6; roll 1 (draw 0.005): hit, at most 99.6.\n"
        "Critical hit: roll 100 (draw 0.995) against 27, the base critical value of Pikachu: "
        "normal damage.\n"
        "Damage (Special): Special (Attack) 100 against Special (Defense) 100, level 50, power "
        "40, type factor 1, same-type bonus 1.5: 24.9375 per strike.\n"
        "Thundershock deals 24 HP.\n"
        "Bulbasaur: HP 200 → 176.\n"
        "Side effect: 10% chance of Paralyzed; roll 10 (draw 0.095) is below 11: takes hold.\n"
        "Bulbasaur is Paralyzed now.\n");
    QCOMPARE(BattleLog::entry(input, result, c), expected);
}

void TestBattleRound::logEntryOfAMiss()
{
    const BattleRoundInput input = baseInput(QStringLiteral("Tackle"));
    ScriptedRandomSource random({ rollDraw(95) });
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(BattleLog::entry(input, result, c),
        QStringLiteral("Sparky (Pikachu) uses Tackle on Bulbasaur.\n"
                       "Accuracy: 1 × 94.5 × 1 = 94.5; roll 95 (draw 0.945): miss, above 94.5.\n"
                       "The move missed; Bulbasaur keeps 200 HP.\n"));
}

void TestBattleRound::logEntryNamesMetronomesCallAndFainting()
{
    // Metronome calls Double Kick, which strikes critically 2 times for (24 + 1) x 2 each.
    BattleRoundInput input = baseInput(QStringLiteral("Metronome"));
    input.defender.hpNow = QStringLiteral("30");
    input.defender.nickname = QStringLiteral("Bulby");
    const int index = static_cast<int>(MoveCatalogue::names().indexOf("Double Kick"));
    ScriptedRandomSource random(
        { static_cast<float>((index + 0.5) / 162.0), rollDraw(1), rollDraw(27), 0.1f });
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(result.calledMove, QStringLiteral("Double Kick"));
    const QString entry = BattleLog::entry(input, result, c);
    QVERIFY2(entry.startsWith(QStringLiteral("Sparky (Pikachu) uses Metronome: draw ")),
        qPrintable(entry));
    QVERIFY2(entry.contains(
                 QStringLiteral("× 162 moves picks number %1, Double Kick.\n").arg(index + 1)),
        qPrintable(entry));
    QVERIFY2(
        entry.contains(QStringLiteral(": critical hit, stages ignored.\n")), qPrintable(entry));
    QVERIFY2(
        entry.contains(QStringLiteral("Count (2 to 5): draw 0.1: attacks 2 times this round.\n")),
        qPrintable(entry));
    QVERIFY2(entry.contains(QStringLiteral("type factor 2, same-type bonus 1")), qPrintable(entry));
    QVERIFY2(
        entry.contains(QStringLiteral("Double Kick deals 50 × 2 = 100 HP.\n")), qPrintable(entry));
    QVERIFY2(entry.endsWith(QStringLiteral("Bulby (Bulbasaur): HP 30 → 0, fainted.\n")),
        qPrintable(entry));
}

void TestBattleRound::logEntryOfAStageChange()
{
    BattleRoundInput input = baseInput(QStringLiteral("Sand Attack"));
    input.attacker = BattleSideInput {};
    input.defender.accuracyCount = 2;
    ScriptedRandomSource random({ rollDraw(99) });
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(BattleLog::entry(input, result, c),
        QStringLiteral("The attacker uses Sand Attack on Bulbasaur.\n"
                       "Accuracy: 1 × 99.6 × 1 = 99.6; roll 99 (draw 0.985): hit, at most 99.6.\n"
                       "No damage: the move has no power.\n"
                       "Bulbasaur: HP 200 → 200.\n"
                       "Side effect: accuracy -1 on the defender (one more accuracy decreaser), "
                       "always on a hit: takes hold.\n"
                       "Bulbasaur's accuracy decreasers: 2 → 3.\n"));
}

void TestBattleRound::noLogEntryForARefusal()
{
    const BattleRoundInput input = baseInput(QString());
    ScriptedRandomSource random;
    const BattleRoundResult result = resolve(input, random);
    QCOMPARE(BattleLog::entry(input, result, c), QString());
}

void TestBattleRound::moveChoices_data()
{
    QTest::addColumn<QStringList>("attackersMoves");
    QTest::addColumn<QStringList>("first");

    QTest::newRow("no roster") << QStringList {} << QStringList { "Absorb", "Acid" };
    QTest::newRow("the attacker's moves lead") << QStringList { "Thundershock", "Metronome",
        "Quick Attack" } << QStringList { "Thundershock", "Metronome", "Quick Attack", "Absorb" };
    QTest::newRow("a text that names no move is left out, a twin counts once")
        << QStringList { "Attack1", "Thunder", "thunder", "Thunder" }
        << QStringList { "Thunder", "Absorb" };
}

void TestBattleRound::moveChoices()
{
    QFETCH(QStringList, attackersMoves);
    QFETCH(QStringList, first);

    const QStringList choices = BattleRound::moveChoices(attackersMoves);
    QCOMPARE(choices.mid(0, first.size()), first);
    // Every move of the catalogue once, and Metronome.
    QCOMPARE(choices.size(), MoveCatalogue::names().size() + 1);
    QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), choices.size());
    QVERIFY(choices.contains(QStringLiteral("Metronome")));
}

void TestBattleRound::ppAfterUse_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("30") << "30"
                        << "29";
    QTest::newRow("1") << "1"
                       << "0";
    QTest::newRow("0 stays") << "0"
                             << "0";
    QTest::newRow("blanks around") << " 5 "
                                   << "4";
    QTest::newRow("a fraction is left") << "3.5"
                                        << "";
    QTest::newRow("empty is left") << ""
                                   << "";
    QTest::newRow("a word is left") << "many"
                                    << "";
}

void TestBattleRound::ppAfterUse()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    QCOMPARE(BattleRound::ppAfterUse(before).value_or(QString()), after);
}

QTEST_GUILESS_MAIN(TestBattleRound)
#include "tst_battleround.moc"
