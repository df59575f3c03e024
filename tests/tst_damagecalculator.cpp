/*
 * Checks the damage arithmetic and the refusal of bad input, with the numbers handed over as text.
 * A test starts from neutral(), overwrites the fields it is about, runs them through compute() and
 * inspects the DamageResult. Qt Test pairs a slot with its _data slot by name and runs it once per
 * row; QFETCH finds a column by name and type, so the two must change together. The expected
 * values follow from attack * level * base power / (defense * 128) + 1, multiplied afterwards by
 * the type factors. The critical damage has 62.5 in place of 128.
 */
#include "calc/damagecalculator.h"

#include <QTest>

namespace {

// Baseline with a known result: 100 * 50 * 80 / (100 * 128) + 1 = 32.25. Other tests build their
// expected values on it, so a changed number here also changes what workedExample(),
// sameTypeBonus() and negativeAttack() must expect. The move type matches neither attacker type
// and the defender has no type selected, so no factor applies yet.
DamageInput neutral()
{
    DamageInput input;
    input.attackStat = QStringLiteral("100");
    input.level = QStringLiteral("50");
    input.basePower = QStringLiteral("80");
    input.defenseStat = QStringLiteral("100");
    input.moveType = QStringLiteral("Select Type");
    input.attackerType1 = QStringLiteral("Fire");
    input.attackerType2 = QStringLiteral("Water");
    input.defenderType1 = QStringLiteral("Select Type");
    input.defenderType2 = QStringLiteral("Select Type");
    // Missing HP is no error: tests that leave this null still expect DamageError::None.
    input.defenderHp = QString();
    input.moveName = QStringLiteral("Select Attack (optional)");
    return input;
}

// Pins the C locale, so the machine's own settings cannot change how a number is read.
// decimalComma() bypasses this helper to pass another locale.
DamageResult compute(const DamageInput& input)
{
    return DamageCalculator::compute(input, QLocale::c());
}

} // namespace

// QCOMPARE on doubles accepts a relative difference of about 1e-12, so a last-bit rounding
// difference does not fail a row. An expected 0.0 is the exception: zero alone matches it.
class TestDamageCalculator : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data();
    void workedExample();
    void sameTypeBonus_data();
    void sameTypeBonus();
    void levelMissing_data();
    void levelMissing();
    void refusedInput_data();
    void refusedInput();
    void poison_data();
    void poison();
    void overLimit_data();
    void overLimit();
    void negativeAttack();
    void decimalComma();
};

void TestDamageCalculator::workedExample_data()
{
    QTest::addColumn<QString>("attack1");
    QTest::addColumn<QString>("poke2");
    QTest::addColumn<double>("normal");
    QTest::addColumn<double>("critical");

    // The critical value comes from its own divisor, not from doubling: 400000 / (100 * 62.5) + 1
    // = 65.
    QTest::newRow("neutral, no bonus") << "Normal"
                                       << "Select Type" << 32.25 << 65.0;
    // Fire is the attacker's first type: 32.25 * 1.5 = 48.375. The factor applies after the 1 is
    // added; 31.25 * 1.5 + 1 would give 47.875.
    QTest::newRow("bonus") << "Fire"
                           << "Select Type" << 48.375 << 97.5;
    // The defender's factor multiplies the bonus: 48.375 * 2 = 96.75 and 97.5 * 2 = 195.
    QTest::newRow("bonus and double factor") << "Fire"
                                             << "Grass" << 96.75 << 195.0;
    // A factor of 0 also removes the added 1, so immunity gives exactly 0 and still no error.
    QTest::newRow("immune") << "Normal"
                            << "Ghost" << 0.0 << 0.0;
}

void TestDamageCalculator::workedExample()
{
    QFETCH(QString, attack1);
    QFETCH(QString, poke2);
    QFETCH(double, normal);
    QFETCH(double, critical);

    DamageInput input = neutral();
    input.moveType = attack1;
    input.defenderType1 = poke2;
    const DamageResult result = compute(input);
    QCOMPARE(result.error, DamageError::None);
    QVERIFY(!result.levelMissing);
    QCOMPARE(result.normalDamage, normal);
    QCOMPARE(result.criticalDamage, critical);
    QVERIFY(!result.overLimit);
}

void TestDamageCalculator::sameTypeBonus_data()
{
    QTest::addColumn<QString>("attack1");
    QTest::addColumn<QString>("poke1");
    QTest::addColumn<QString>("poke12");
    QTest::addColumn<double>("bonus");

    QTest::newRow("first type") << "Fire"
                                << "Fire"
                                << "Water" << 1.5;
    QTest::newRow("second type") << "Fire"
                                 << "Water"
                                 << "Fire" << 1.5;
    // One match or two give the same bonus; applying it per match would give 2.25.
    QTest::newRow("both types, still 1.5") << "Fire"
                                           << "Fire"
                                           << "Fire" << 1.5;
    QTest::newRow("case differs") << "fire"
                                  << "Fire"
                                  << "Water" << 1.0;
    // The bonus is a plain comparison of texts with no special case for the prompt, so an
    // unselected move type equals an unselected attacker type. The row with empty texts follows
    // the same rule.
    QTest::newRow("prompts are equal texts") << "Select Type"
                                             << "Select Type"
                                             << "Water" << 1.5;
    QTest::newRow("no match") << "Ice"
                              << "Fire"
                              << "Water" << 1.0;
    QTest::newRow("empty texts are equal") << ""
                                           << "Fire"
                                           << "" << 1.5;
}

void TestDamageCalculator::sameTypeBonus()
{
    QFETCH(QString, attack1);
    QFETCH(QString, poke1);
    QFETCH(QString, poke12);
    QFETCH(double, bonus);

    DamageInput input = neutral();
    input.moveType = attack1;
    input.attackerType1 = poke1;
    input.attackerType2 = poke12;
    const DamageResult result = compute(input);
    QCOMPARE(result.sameTypeBonus, bonus);
    // Catches a bonus that is reported in the result but not multiplied into the damage.
    QCOMPARE(result.normalDamage, 32.25 * bonus);
}

// An empty level or a single blank is a state of its own, reported by a flag. Two blanks fall
// outside it and end as LevelNotNumber in refusedInput_data().
void TestDamageCalculator::levelMissing_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("attack");

    QTest::newRow("empty") << ""
                           << "100";
    QTest::newRow("one blank") << " "
                               << "100";
    // The level test comes first, before any number is read.
    QTest::newRow("empty, attack not a number") << ""
                                                << "X";
}

void TestDamageCalculator::levelMissing()
{
    QFETCH(QString, level);
    QFETCH(QString, attack);

    DamageInput input = neutral();
    input.level = level;
    input.attackStat = attack;
    const DamageResult result = compute(input);
    QVERIFY(result.levelMissing);
    // The flag and the error are separate, so a caller that looks at the error alone would take
    // this result for a finished computation.
    QCOMPARE(result.error, DamageError::None);
}

// The rows with two bad fields fix part of the order of the checks: attack before level, and
// defense, its zero test included, before HP. The first fault met is the one reported.
void TestDamageCalculator::refusedInput_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("basepower");
    QTest::addColumn<QString>("defense");
    QTest::addColumn<QString>("hp");
    QTest::addColumn<DamageError>("error");

    QTest::newRow("attack empty") << ""
                                  << "50"
                                  << "80"
                                  << "100"
                                  << "" << DamageError::AttackNotNumber;
    QTest::newRow("attack 12a") << "12a"
                                << "50"
                                << "80"
                                << "100"
                                << "" << DamageError::AttackNotNumber;
    QTest::newRow("level two blanks") << "100"
                                      << "  "
                                      << "80"
                                      << "100"
                                      << "" << DamageError::LevelNotNumber;
    QTest::newRow("level minus") << "100"
                                 << "-"
                                 << "80"
                                 << "100"
                                 << "" << DamageError::LevelNotNumber;
    QTest::newRow("base power empty") << "100"
                                      << "50"
                                      << ""
                                      << "100"
                                      << "" << DamageError::BasePowerNotNumber;
    QTest::newRow("defense comma") << "100"
                                   << "50"
                                   << "80"
                                   << ","
                                   << "" << DamageError::DefenseNotNumber;
    QTest::newRow("defense zero") << "100"
                                  << "50"
                                  << "80"
                                  << "0"
                                  << "" << DamageError::DefenseZero;
    // Negative zero compares equal to 0, and as a divisor it would give an infinite damage just as
    // well.
    QTest::newRow("defense minus zero") << "100"
                                        << "50"
                                        << "80"
                                        << "-0"
                                        << "" << DamageError::DefenseZero;
    QTest::newRow("hp not a number") << "100"
                                     << "50"
                                     << "80"
                                     << "100"
                                     << "abc" << DamageError::HpNotNumber;
    QTest::newRow("hp two blanks") << "100"
                                   << "50"
                                   << "80"
                                   << "100"
                                   << "  " << DamageError::HpNotNumber;
    QTest::newRow("hp inf") << "100"
                            << "50"
                            << "80"
                            << "100"
                            << "inf" << DamageError::HpNotNumber;
    QTest::newRow("attack checked before level") << "X"
                                                 << "Y"
                                                 << "80"
                                                 << "100"
                                                 << "" << DamageError::AttackNotNumber;
    QTest::newRow("defense checked before hp") << "100"
                                               << "50"
                                               << "80"
                                               << "0"
                                               << "abc" << DamageError::DefenseZero;
    // Both numbers are valid doubles, but their product passes the largest double, about 1.8e308,
    // and becomes infinite. This can be seen in the computed value, not in a single field.
    QTest::newRow("product overflows") << "1e300"
                                       << "1e300"
                                       << "80"
                                       << "100"
                                       << "" << DamageError::NotFinite;
    // Here the numerator still fits, 1e300 * 50 * 80 = 4e303; the division by the tiny defense
    // overflows.
    QTest::newRow("tiny defense") << "1e300"
                                  << "50"
                                  << "80"
                                  << "1e-300"
                                  << "" << DamageError::NotFinite;
}

void TestDamageCalculator::refusedInput()
{
    QFETCH(QString, attack);
    QFETCH(QString, level);
    QFETCH(QString, basepower);
    QFETCH(QString, defense);
    QFETCH(QString, hp);
    QFETCH(DamageError, error);

    DamageInput input = neutral();
    input.attackStat = attack;
    input.level = level;
    input.basePower = basepower;
    input.defenseStat = defense;
    input.defenderHp = hp;
    QCOMPARE(compute(input).error, error);
}

// Poison is 0.063 of the HP and does not depend on the hit. The expected values are written as
// products so that they round as a computed product does; 365 * 0.063 is 22.995.
void TestDamageCalculator::poison_data()
{
    QTest::addColumn<QString>("hp");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<double>("poison");

    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("one blank") << " " << true << 0.0;
    QTest::newRow("100") << "100" << false << 100 * 0.063;
    QTest::newRow("365") << "365" << false << 365 * 0.063;
    // A blank in front of digits is accepted, unlike HP made of two blanks, which is refused.
    QTest::newRow("12 with blank") << " 12" << false << 12 * 0.063;
}

void TestDamageCalculator::poison()
{
    QFETCH(QString, hp);
    QFETCH(bool, missing);
    QFETCH(double, poison);

    DamageInput input = neutral();
    input.defenderHp = hp;
    const DamageResult result = compute(input);
    QCOMPARE(result.error, DamageError::None);
    QCOMPARE(result.hpMissing, missing);
    QCOMPARE(result.poisonDamage, poison);
}

void TestDamageCalculator::overLimit_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<double>("damage");
    QTest::addColumn<bool>("over");

    // With level 128, base power 1 and defense 1 the normal damage is attack + 1, exactly.
    // A damage of 999 still shows; the least bit more faints the defender.
    QTest::newRow("998, one below") << "997" << 998.0 << false;
    QTest::newRow("exactly 999") << "998" << 999.0 << false;
    // The limit is compared with the unrounded damage: 998.5 + 1 = 999.5 is over, although its
    // whole part is 999.
    QTest::newRow("999.5") << "998.5" << 999.5 << true;
    QTest::newRow("1000") << "999" << 1000.0 << true;
    QTest::newRow("far above") << "50000" << 50001.0 << true;
}

void TestDamageCalculator::overLimit()
{
    QFETCH(QString, attack);
    QFETCH(double, damage);
    QFETCH(bool, over);

    DamageInput input = neutral();
    input.attackStat = attack;
    // Level 128 cancels the 128 in the divisor, so the row at the limit involves no rounding: 998
    // * 128 / 128 + 1 = 999.
    input.level = QStringLiteral("128");
    input.basePower = QStringLiteral("1");
    input.defenseStat = QStringLiteral("1");
    const DamageResult result = compute(input);
    QCOMPARE(result.error, DamageError::None);
    QCOMPARE(result.normalDamage, damage);
    QCOMPARE(result.overLimit, over);
}

void TestDamageCalculator::negativeAttack()
{
    DamageInput input = neutral();
    input.attackStat = QStringLiteral("-100");
    const DamageResult result = compute(input);
    QCOMPARE(result.error, DamageError::None);
    // A negative attack is computed, not refused. The added 1 keeps its sign, so the results are
    // not mirror images of 32.25 and 65: -31.25 + 1 = -30.25 and -64 + 1 = -63.
    QCOMPARE(result.normalDamage, -30.25);
    QCOMPARE(result.criticalDamage, -63.0);
}

void TestDamageCalculator::decimalComma()
{
    DamageInput input = neutral();
    // In the German locale the comma is the decimal mark, so this reads as 100.5 and the damage is
    // 402000 / 12800 + 1 = 32.40625.
    input.attackStat = QStringLiteral("100,5");
    input.defenderHp = QStringLiteral("365");
    const DamageResult result
        = DamageCalculator::compute(input, QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(result.error, DamageError::None);
    QCOMPARE(result.normalDamage, 100.5 * 50 * 80 / 12800 + 1);
}

// Needs no GUI, since text goes in and numbers come out. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDamageCalculator)
#include "tst_damagecalculator.moc"
