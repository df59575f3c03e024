#include "calc/movecatalogue.h"
#include "calc/typelist.h"
#include "tests/support/scriptedrandomsource.h"

#include <QSet>
#include <QTest>

class TestMoveCatalogue : public QObject {
    Q_OBJECT
private slots:
    void counts();
    void namesAreUniqueAndInOrder();
    void placesOfTheLateAdditions_data();
    void placesOfTheLateAdditions();
    void typesAreTypeListNames();
    void categoryFollowsType();
    void recordsOffTheRule_data();
    void recordsOffTheRule();
    void onlyDragonRageHasFixedDamages();
    void find_data();
    void find();
    void drawCount_data();
    void drawCount();
    void twoToFiveShares();
    void builtNotes_data();
    void builtNotes();
    void fixedNotes_data();
    void fixedNotes();
    void moveWithoutNoteDrawsNothing();
};

namespace {

const MoveRecord& record(const char* name)
{
    const MoveRecord* found = MoveCatalogue::find(QString::fromLatin1(name));
    if (!found)
        qFatal("no move %s", name);
    return *found;
}

QString text(std::string_view data) { return MoveCatalogue::text(data); }

} // namespace

void TestMoveCatalogue::counts()
{
    int power = 0, type = 0, category = 0, fixedNote = 0, builtNote = 0, noNote = 0;
    for (const MoveRecord& move : MoveCatalogue::records()) {
        power += move.power.has_value();
        type += !move.type.empty();
        category += !move.category.empty();
        QVERIFY2(move.fixedNote.empty() || !move.builtNote, move.name.data());
        fixedNote += !move.fixedNote.empty();
        builtNote += move.builtNote.has_value();
        noNote += move.fixedNote.empty() && !move.builtNote;
    }
    // 160 moves plus Fissure, Leer and Meditate, which add a fixed note each and nothing else.
    QCOMPARE(MoveCatalogue::records().size(), 163u);
    QCOMPARE(power, 102);
    QCOMPARE(type, 104);
    QCOMPARE(category, 102);
    QCOMPARE(fixedNote, 108 + 3);
    QCOMPARE(builtNote, 17);
    QCOMPARE(noNote, 35);
}

void TestMoveCatalogue::namesAreUniqueAndInOrder()
{
    const QStringList names = MoveCatalogue::names();
    QCOMPARE(names.size(), 163);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(names.first(), QStringLiteral("Absorb"));
    QCOMPARE(names.last(), QStringLiteral("Wrap"));
    // The list is the catalogue's own order, not a sorted one.
    const QStringList doubles { "Double Edge", "Double Kick", "Doubleslap", "Double Team",
        "Dragon Rage" };
    QCOMPARE(names.mid(names.indexOf("Double Edge"), doubles.size()), doubles);
    const QStringList thunders { "Thunder", "Thunderbolt", "Thunder Punch", "Thundershock",
        "Thunder Wave", "Toxic" };
    QCOMPARE(names.mid(names.indexOf("Thunder"), thunders.size()), thunders);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(text(MoveCatalogue::records()[i].name), names[i]);
}

void TestMoveCatalogue::placesOfTheLateAdditions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("note");

    QTest::newRow("Fissure") << "Fire Spin"
                             << "Fissure"
                             << "Flamethrower"
                             << "Other Pokemon Faints";
    QTest::newRow("Leer") << "Leech Seed"
                          << "Leer"
                          << "Lick"
                          << "Lowers the other pokemon's defense.  This can be used on it a total "
                             "of 6 times. (MAX)";
    QTest::newRow("Meditate") << "Low Kick"
                              << "Meditate"
                              << "Mega Drain"
                              << "Raises this pokemon's attack.  This can be used on it for a "
                                 "total of 6 times. (MAX)";
}

void TestMoveCatalogue::placesOfTheLateAdditions()
{
    QFETCH(QString, before);
    QFETCH(QString, move);
    QFETCH(QString, after);
    QFETCH(QString, note);

    const QStringList names = MoveCatalogue::names();
    const qsizetype at = names.indexOf(move);
    QVERIFY(at > 0);
    QCOMPARE(names[at - 1], before);
    QCOMPARE(names[at + 1], after);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    QVERIFY(!found->power);
    QVERIFY(found->type.empty());
    QVERIFY(found->category.empty());
    QCOMPARE(text(found->fixedNote), note);
}

void TestMoveCatalogue::typesAreTypeListNames()
{
    for (const MoveRecord& move : MoveCatalogue::records()) {
        if (!move.type.empty())
            QVERIFY2(TypeList::names().contains(text(move.type)), move.name.data());
        if (!move.category.empty())
            QVERIFY2(move.category == "Physical" || move.category == "Special", move.name.data());
        if (move.power)
            QVERIFY2(*move.power >= 0 && *move.power <= 170, move.name.data());
    }
}

void TestMoveCatalogue::categoryFollowsType()
{
    const QStringList special { "Fire", "Water", "Grass", "Electric", "Ice", "Psychic" };
    for (const MoveRecord& move : MoveCatalogue::records()) {
        if (move.type.empty() || move.category.empty())
            continue;
        const bool isSpecial = special.contains(text(move.type));
        QCOMPARE(text(move.category),
            isSpecial ? QStringLiteral("Special") : QStringLiteral("Physical"));
    }
}

void TestMoveCatalogue::recordsOffTheRule_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("power"); // -1: none
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");

    QTest::newRow("Blizzard") << "Blizzard" << 120 << "Ice"
                              << "";
    QTest::newRow("Body Slam") << "Body Slam" << 85 << "Normal"
                               << "";
    QTest::newRow("Horn Attack") << "Horn Attack" << 65 << "Normal"
                                 << "";
    QTest::newRow("Horn Drill") << "Horn Drill" << -1 << ""
                                << "Physical";
    QTest::newRow("Bide") << "Bide" << -1 << "Normal"
                          << "Physical";
    QTest::newRow("Counter") << "Counter" << -1 << "Fighting"
                             << "Physical";
    QTest::newRow("Gust") << "Gust" << 40 << "Normal"
                          << "Physical";
    QTest::newRow("Karate Chop") << "Karate Chop" << 50 << "Normal"
                                 << "Physical";
    QTest::newRow("Poison Gas") << "Poison Gas" << 0 << "Poison"
                                << "Physical";
    QTest::newRow("Poisonpowder") << "Poisonpowder" << 0 << "Poison"
                                  << "Physical";
    QTest::newRow("Toxic") << "Toxic" << 0 << "Poison"
                           << "Physical";
    QTest::newRow("Explosion") << "Explosion" << 170 << "Normal"
                               << "Physical";
    QTest::newRow("Dragon Rage") << "Dragon Rage" << -1 << ""
                                 << "";
}

void TestMoveCatalogue::recordsOffTheRule()
{
    QFETCH(QString, move);
    QFETCH(int, power);
    QFETCH(QString, type);
    QFETCH(QString, category);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    QCOMPARE(found->power.value_or(-1), power);
    QCOMPARE(text(found->type), type);
    QCOMPARE(text(found->category), category);
}

void TestMoveCatalogue::onlyDragonRageHasFixedDamages()
{
    for (const MoveRecord& move : MoveCatalogue::records())
        QCOMPARE(move.fixedDamages.has_value(), move.name == "Dragon Rage");
    const FixedDamages damages = *record("Dragon Rage").fixedDamages;
    QCOMPARE(damages.normal, 40);
    QCOMPARE(damages.critical, 80);
}

void TestMoveCatalogue::find_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("exact") << "Tackle" << true;
    QTest::newRow("exact with blank inside") << "Double Team" << true;
    QTest::newRow("late addition") << "Leer" << true;
    QTest::newRow("lower case") << "tackle" << false;
    QTest::newRow("inner capital differs") << "Double team" << false;
    QTest::newRow("trailing blank") << "Tackle " << false;
    QTest::newRow("leading blank") << " Tackle" << false;
    QTest::newRow("prefix only") << "Tackl" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("list prompt") << "Select Attack (optional)" << false;
    QTest::newRow("accented") << QString::fromUtf8("Tacklé") << false;
}

void TestMoveCatalogue::find()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    const MoveRecord* move = MoveCatalogue::find(name);
    QCOMPARE(move != nullptr, found);
    if (move)
        QCOMPARE(text(move->name), name);
}

void TestMoveCatalogue::drawCount_data()
{
    QTest::addColumn<CountRule>("rule");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("used");

    const float justAbove24 = std::nextafter(0.24f, 1.0f);
    const float justAbove49 = std::nextafter(0.49f, 1.0f);
    const float justAbove74 = std::nextafter(0.74f, 1.0f);

    QTest::newRow("2-5 zero") << CountRule::TwoToFive << QList<float> { 0.0f } << 2 << 1;
    QTest::newRow("2-5 first equal to 0.24")
        << CountRule::TwoToFive << QList<float> { 0.24f } << 2 << 1;
    QTest::newRow("2-5 first just above 0.24, second low")
        << CountRule::TwoToFive << QList<float> { justAbove24, 0.0f } << 3 << 2;
    // A second draw of 0.3 would stop at 0.24 if it were compared against the first cut-off.
    QTest::newRow("2-5 second 0.3 gives 3")
        << CountRule::TwoToFive << QList<float> { 0.9f, 0.3f } << 3 << 2;
    QTest::newRow("2-5 second equal to 0.49")
        << CountRule::TwoToFive << QList<float> { 0.5f, 0.49f } << 3 << 2;
    QTest::newRow("2-5 third equal to 0.74")
        << CountRule::TwoToFive << QList<float> { 0.3f, 0.5f, 0.74f } << 4 << 3;
    QTest::newRow("2-5 third low after high ones")
        << CountRule::TwoToFive << QList<float> { 0.99f, justAbove49, 0.0f } << 4 << 3;
    QTest::newRow("2-5 third just above 0.74")
        << CountRule::TwoToFive << QList<float> { 0.25f, 0.5f, justAbove74 } << 5 << 3;
    QTest::newRow("2-5 all near one")
        << CountRule::TwoToFive << QList<float> { 0.9999999f, 0.9999999f, 0.9999999f } << 5 << 3;
    QTest::newRow("1-4 first equal to 0.24")
        << CountRule::OneToFour << QList<float> { 0.24f } << 1 << 1;
    QTest::newRow("1-4 second low")
        << CountRule::OneToFour << QList<float> { 0.6f, 0.1f } << 2 << 2;
    QTest::newRow("1-4 third equal to 0.74")
        << CountRule::OneToFour << QList<float> { 0.6f, 0.6f, 0.74f } << 3 << 3;
    QTest::newRow("1-4 all high") << CountRule::OneToFour << QList<float> { 0.8f, 0.8f, 0.8f } << 4
                                  << 3;
    QTest::newRow("2/3 equal to 0.49") << CountRule::TwoOrThree << QList<float> { 0.49f } << 2 << 1;
    QTest::newRow("2/3 just above 0.49")
        << CountRule::TwoOrThree << QList<float> { justAbove49 } << 3 << 1;
    QTest::newRow("2/3 low") << CountRule::TwoOrThree << QList<float> { 0.1f } << 2 << 1;
    QTest::newRow("3/4 equal to 0.49")
        << CountRule::ThreeOrFour << QList<float> { 0.49f } << 3 << 1;
    QTest::newRow("3/4 just above 0.49")
        << CountRule::ThreeOrFour << QList<float> { justAbove49 } << 4 << 1;
    QTest::newRow("3/4 high") << CountRule::ThreeOrFour << QList<float> { 0.9f } << 4 << 1;
}

void TestMoveCatalogue::drawCount()
{
    QFETCH(CountRule, rule);
    QFETCH(QList<float>, draws);
    QFETCH(int, count);
    QFETCH(int, used);

    ScriptedRandomSource random(draws << 0.5f << 0.5f); // more than any rule may take
    QCOMPARE(::drawCount(rule, random), count);
    QCOMPARE(random.drawCount(), used);
    QCOMPARE(random.overdrawn(), 0);
}

// Over an even spread of first, second and third draws the counts come out in the shares the
// cut-offs give: 24, 37.24, 28.69 and 10.08 in a hundred.
void TestMoveCatalogue::twoToFiveShares()
{
    constexpr int steps = 100;
    QList<int> counts(6, 0);
    for (int a = 0; a < steps; ++a) {
        for (int b = 0; b < steps; ++b) {
            for (int c = 0; c < steps; ++c) {
                ScriptedRandomSource random(
                    { (a + 0.5f) / steps, (b + 0.5f) / steps, (c + 0.5f) / steps });
                ++counts[::drawCount(CountRule::TwoToFive, random)];
            }
        }
    }
    constexpr int total = steps * steps * steps;
    QCOMPARE(counts[2], total * 24 / 100);
    QCOMPARE(counts[3], total * 76 / 100 * 49 / 100);
    QCOMPARE(counts[4], total * 76 / 100 * 51 / 100 * 74 / 100);
    QCOMPARE(counts[5], total * 76 / 100 * 51 / 100 * 26 / 100);
}

void TestMoveCatalogue::builtNotes_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("note");

    QTest::newRow("Disable 3 runs into of") << "Disable" << QList<float> { 0.5f, 0.6f, 0.1f }
                                            << "Attack number 3of the enemy is disabled";
    QTest::newRow("Disable 1") << "Disable" << QList<float> { 0.1f }
                               << "Attack number 1of the enemy is disabled";
    QTest::newRow("Mimic 4")
        << "Mimic" << QList<float> { 0.9f, 0.9f, 0.9f }
        << "Replace this attack with the enemy's attack number 4.  That attack "
           "should have the number of Mimics left as its remaining HP.";
    QTest::newRow("Bide 3") << "Bide" << QList<float> { 0.5f }
                            << "Lasts for 3 rounds.  Damage paid back is double recieved.";
    QTest::newRow("Barrage 5") << "Barrage" << QList<float> { 0.8f, 0.8f, 0.8f }
                               << "Lasts for 5 rounds";
    QTest::newRow("Comet Punch 2")
        << "Comet Punch" << QList<float> { 0.2f } << "Attacks 2 times this round";
    QTest::newRow("Thrash 3") << "Thrash" << QList<float> { 0.3f }
                              << "This attack lasts for 3 rounds, unless it hurts itself in "
                                 "confusion.  This trainer cannot do anything until the attack is "
                                 "over.  After it is, this pokemon becomes confused.";
    QTest::newRow("Petal Dance 4")
        << "Petal Dance" << QList<float> { 0.7f }
        << "This attack lasts for 4 rounds, unless it hurts itself in "
           "confusion.  This trainer cannot do anything until the "
           "attack is over.  After it is, this pokemon becomes confused.";
    QTest::newRow("Wrap 4") << "Wrap" << QList<float> { 0.5f, 0.5f, 0.5f }
                            << "Pokemon attacks for 4 rounds.  The other pokemon cannot move while "
                               "this attack is still attacking.  Ghosts will be rendered immovable "
                               "with this attack, but they will not be damaged.";
}

void TestMoveCatalogue::builtNotes()
{
    QFETCH(QString, move);
    QFETCH(QList<float>, draws);
    QFETCH(QString, note);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    ScriptedRandomSource random(draws);
    QCOMPARE(MoveCatalogue::composeNote(*found, random), std::optional<QString>(note));
    QCOMPARE(random.remaining(), 0);
    QCOMPARE(random.overdrawn(), 0);
}

void TestMoveCatalogue::fixedNotes_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("note");

    QTest::newRow("Acid Armor, two blanks")
        << "Acid Armor"
        << "Greatly Increases This Pokemon's Defense.  It can be used for a total of 3 times for "
           "this Pokemon.";
    QTest::newRow("Focus Energy, is is") << "Focus Energy"
                                         << "This pokemon loses all chances of Critical hits "
                                            "unless is is considerably faster than the other.";
    QTest::newRow("Dragon Rage") << "Dragon Rage"
                                 << "This attack deals exactly 40 damage.";
    QTest::newRow("Horn Drill, full stop") << "Horn Drill"
                                           << "Other Pokemon faints.";
    QTest::newRow("Guillotine, none") << "Guillotine"
                                      << "Other Pokemon faints";
}

void TestMoveCatalogue::fixedNotes()
{
    QFETCH(QString, move);
    QFETCH(QString, note);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    ScriptedRandomSource random;
    QCOMPARE(MoveCatalogue::composeNote(*found, random), std::optional<QString>(note));
    QCOMPARE(random.drawCount(), 0);
}

void TestMoveCatalogue::moveWithoutNoteDrawsNothing()
{
    ScriptedRandomSource random;
    QCOMPARE(MoveCatalogue::composeNote(record("Cut"), random), std::nullopt);
    QCOMPARE(random.drawCount(), 0);
}

QTEST_GUILESS_MAIN(TestMoveCatalogue)
#include "tst_movecatalogue.moc"
