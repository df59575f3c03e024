/*
 * Holds the program's move list, its base accuracies and its two stage tables against values
 * written out again here. The expected accuracies come from accuracyGroups and twoValueMoves
 * together, the expected list order from listOrder. Some slots walk these arrays and look each
 * entry up in the program; others count or compare whole sets, which catches entries that the walk
 * would pass over. A move added to the program therefore needs an entry in one of the value
 * arrays, one in listOrder if it is listed, and new totals in the counting slots.
 */
#include "data/accuracystagetable.h"
#include "data/accuracytable.h"
#include "data/evadestagetable.h"

#include <QSet>
#include <QTest>

#include <iterator>
#include <optional>

using Lookup = AccuracyTable::Lookup;

namespace {

// The finder's table written out a second time, in groups of moves that share one value, so a
// slip in any entry of the program's table does not repeat itself here.
struct AccuracyGroup {
    // The answer for typed and picked lookups alike; a move whose two answers differ belongs in
    // twoValueMoves instead.
    double value;
    // Names are separated by a comma and one blank, exactly as groupMoves() splits them. A
    // separator at the end would add an empty name, which has no accuracy.
    const char* moves;
};

// Neighbouring literals are joined with nothing between them, so a name broken across two lines
// keeps its blank inside the quotes: "Drill " and "Peck" give "Drill Peck". Without it the name
// would become "DrillPeck" and its lookup would fail.
const AccuracyGroup accuracyGroups[] = {
    { 99.6,
        "Absorb, Acid, Acid Armor, Agility, Amnesia, Aurora Beam, Barrier, Bide, Bite, Body Slam, "
        "Bubble, Bubblebeam, Confuse Ray, Confusion, Constrict, Conversion, Counter, Defense Curl, "
        "Dig, Dizzy Punch, Double-Edge, Double Kick, Double Team, Dragon Rage, Dream Eater, Drill "
        "Peck, Earthquake, Ember, Explosion, Fire Punch, Flamethrower, Focus Energy, Growl, "
        "Growth, Gust, Harden, Haze, Headbutt, Horn Attack, Ice Beam, Ice Punch, Karate Chop, "
        "Leech Life, Leer, Lick, Light Screen, Meditate, Mega Drain, Metronome, Mimic, Minimize, "
        "Mirror Move, Mist, Night Shade, Pay Day, Peck, Petal Dance, Poison Sting, Pound, Psybeam, "
        "Psychic, Quick Attack, Rage, Recover, Reflect, Rest, Roar, Sand Attack, Scratch, Seismic "
        "Toss, Selfdestruct, Sharpen, Skull Bash, Slash, Sludge, Smokescreen, Softboiled, Solar "
        "Beam, Spike Cannon, Splash, Spore, Stomp, Strength, Struggle, Substitute, Surf, Swift, "
        "Swords Dance, Tail Whip, Teleport, Thrash, Thunderbolt, Thunder Punch, Thundershock, "
        "Thunder Wave, Transform, Tri Attack, Twineedle, Vicegrip, Vine Whip, Water Gun, "
        "Waterfall, Wing Attack, Withdraw" },
    { 94.5, "Cut, Fly, Jump Kick, Razor Leaf, String Shot, Tackle" },
    { 89.5,
        "Blizzard, Bonemerang, Hi Jump Kick, Hyper Beam, Hyper Fang, Leech Seed, Low Kick, Rock "
        "Slide, Sky Attack, Sonicboom, Super Fang" },
    { 84.4,
        "Barrage, Bone Club, Comet Punch, Crabhammer, Doubleslap, Fire Blast, Fury Attack, Mega "
        "Punch, Pin Missile, Rolling Kick, Screech, Take Down, Toxic, Whirlwind, Wrap" },
    { 79.7, "Fury Swipes, Hydro Pump, Kinesis, Psywave, Submission" },
    { 74.9, "Egg Bomb" },
    { 74.6,
        "Bind, Clamp, Glare, Lovely Kiss, Mega Kick, Poisonpowder, Razor Wind, Slam, Sleep Powder, "
        "Stun Spore" },
    { 69.5, "Fire Spin, Flash" },
    { 64.5, "Rock Throw" },
    { 59.8, "Hypnosis" },
    { 54.7, "Disable, Poison Gas, Sing, Supersonic" },
    { 29.7, "Fissure, Guillotine, Horn Drill" },
};

// Smog and Thunder answer a typed name with another value than a name picked from the list.
struct TwoValueMove {
    // A name here must not appear in accuracyGroups as well, because groupsHoldEveryMoveOnce()
    // puts both arrays into one list and fails on duplicates.
    const char* move;
    double typed;
    double picked;
};

const TwoValueMove twoValueMoves[] = {
    { "Smog", 65.5, 69.5 },
    { "Thunder", 65.5, 69.5 },
};

// The finder's list, entry by entry in the order it shows them; Hi Jump Kick is only typed.
const char* const listOrder[] = { "Absorb", "Acid", "Acid Armor", "Agility", "Amnesia",
    "Aurora Beam", "Barrage", "Barrier", "Bide", "Bind", "Bite", "Blizzard", "Body Slam",
    "Bone Club", "Bonemerang", "Bubble", "Bubblebeam", "Clamp", "Comet Punch", "Confuse Ray",
    "Confusion", "Constrict", "Conversion", "Counter", "Crabhammer", "Cut", "Defense Curl", "Dig",
    "Disable", "Dizzy Punch", "Double-Edge", "Double Kick", "Doubleslap", "Double Team",
    "Dragon Rage", "Dream Eater", "Drill Peck", "Earthquake", "Egg Bomb", "Ember", "Explosion",
    "Fire Blast", "Fire Punch", "Fire Spin", "Fissure", "Flamethrower", "Flash", "Fly",
    "Focus Energy", "Fury Attack", "Fury Swipes", "Glare", "Growl", "Growth", "Guillotine", "Gust",
    "Harden", "Haze", "Headbutt", "Horn Attack", "Horn Drill", "Hydro Pump", "Hyper Beam",
    "Hyper Fang", "Hypnosis", "Ice Beam", "Ice Punch", "Jump Kick", "Karate Chop", "Kinesis",
    "Leech Life", "Leech Seed", "Leer", "Lick", "Light Screen", "Lovely Kiss", "Low Kick",
    "Meditate", "Mega Drain", "Mega Kick", "Mega Punch", "Metronome", "Mimic", "Minimize",
    "Mirror Move", "Mist", "Night Shade", "Pay Day", "Peck", "Petal Dance", "Pin Missile",
    "Poison Gas", "Poison Sting", "Poisonpowder", "Pound", "Psybeam", "Psychic", "Psywave",
    "Quick Attack", "Rage", "Razor Leaf", "Razor Wind", "Recover", "Reflect", "Rest", "Roar",
    "Rock Slide", "Rock Throw", "Rolling Kick", "Sand Attack", "Scratch", "Screech", "Seismic Toss",
    "Selfdestruct", "Sharpen", "Sing", "Skull Bash", "Sky Attack", "Slam", "Slash", "Sleep Powder",
    "Sludge", "Smog", "Smokescreen", "Softboiled", "Solar Beam", "Sonicboom", "Spike Cannon",
    "Splash", "Spore", "Stomp", "Strength", "String Shot", "Struggle", "Stun Spore", "Submission",
    "Substitute", "Super Fang", "Supersonic", "Surf", "Swift", "Swords Dance", "Tackle",
    "Tail Whip", "Take Down", "Teleport", "Thrash", "Thunder", "Thunderbolt", "Thunder Punch",
    "Thundershock", "Thunder Wave", "Toxic", "Transform", "Tri Attack", "Twineedle", "Vicegrip",
    "Vine Whip", "Water Gun", "Waterfall", "Whirlwind", "Wing Attack", "Withdraw", "Wrap" };

// Returns a fresh list on each call. A group with a single move, such as "Egg Bomb", contains no
// separator and gives a list of one.
QStringList groupMoves(const AccuracyGroup& group)
{
    return QString::fromLatin1(group.moves).split(QStringLiteral(", "));
}

} // namespace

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
    void everyMoveByGroup_data();
    void everyMoveByGroup();
    void groupsHoldEveryMoveOnce();
    void everyListEntry_data();
    void everyListEntry();
    void listIsAsLongAsItsTranscription();
    void stageMultipliers_data();
    void stageMultipliers();
    void stageOutsideTable_data();
    void stageOutsideTable();
};

void TestAccuracyTable::listSizeAndEnds()
{
    const QStringList& list = AccuracyTable::listedMoves();
    // One less than the 165 names in the two value arrays, since Hi Jump Kick has an accuracy but
    // is not offered in the list.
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

// Asks for more than the right order: the later name has to follow the earlier one directly, so a
// move inserted between a pair fails its row too.
void TestAccuracyTable::listKeepsItsOwnOrder()
{
    QFETCH(QString, earlier);
    QFETCH(QString, later);
    const QStringList& list = AccuracyTable::listedMoves();
    const qsizetype first = list.indexOf(earlier);
    const qsizetype second = list.indexOf(later);
    // indexOf() gives -1 for a missing name. Without this check a missing earlier name would pass
    // whenever the later one stood at position 0, because -1 + 1 is 0. A missing later name fails
    // in the comparison below.
    QVERIFY(first >= 0);
    QCOMPARE(second, first + 1);
}

void TestAccuracyTable::listHasNoDuplicates()
{
    const QStringList& list = AccuracyTable::listedMoves();
    // The set merges equal names, so one repeated move would leave 163 names against 164 list
    // entries.
    const QSet<QString> names(list.begin(), list.end());
    QCOMPARE(names.size(), list.size());
}

// Tests only that both lookups find something; which value they find is checked by the slots
// below.
void TestAccuracyTable::everyListedMoveHasAValue()
{
    for (const QString& move : AccuracyTable::listedMoves()) {
        // The optional is tested for being filled, not for being nonzero. The message names the
        // move, as the loop would otherwise hide which one failed.
        QVERIFY2(AccuracyTable::baseAccuracy(move, Lookup::Picked), qPrintable(move));
        QVERIFY2(AccuracyTable::baseAccuracy(move, Lookup::Typed), qPrintable(move));
    }
}

// Each count column adds up to 164, the length of the list, so no listed move can answer with a
// value that has no row here. Moving a move to another value changes two rows.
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
    // Fire Spin and Flash answer 69.5 either way; Smog and Thunder join them only when picked,
    // which makes 2 typed and 4 picked.
    QTest::newRow("69.5, with Smog and Thunder picked") << 69.5 << 2 << 4;
    QTest::newRow("65.5, Smog and Thunder typed") << 65.5 << 2 << 0;
    QTest::newRow("64.5") << 64.5 << 1 << 1;
    QTest::newRow("59.8") << 59.8 << 1 << 1;
    QTest::newRow("54.7") << 54.7 << 4 << 4;
    QTest::newRow("29.7") << 29.7 << 3 << 3;
}

// Goes through the whole list once per row and counts the moves that answer with that row's value,
// separately for the two kinds of lookup.
void TestAccuracyTable::valueGroups()
{
    QFETCH(double, value);
    QFETCH(int, typedCount);
    QFETCH(int, pickedCount);
    int typed = 0;
    int picked = 0;
    for (const QString& move : AccuracyTable::listedMoves()) {
        // An empty optional is unequal to any number, so a move without a value is counted in no
        // row. The comparison is exact, which needs the same decimal literal here and in the
        // program's table.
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
    // Absent from the list, yet found by both lookups: Picked does not check that the name is
    // listed.
    QTest::newRow("Hi Jump Kick, typed only") << "Hi Jump Kick" << true << 89.5 << 89.5;
    QTest::newRow("Jump Kick") << "Jump Kick" << true << 94.5 << 94.5;
    QTest::newRow("Egg Bomb") << "Egg Bomb" << true << 74.9 << 74.9;
    QTest::newRow("Fire Spin") << "Fire Spin" << true << 69.5 << 69.5;
    QTest::newRow("Rock Throw") << "Rock Throw" << true << 64.5 << 64.5;
    QTest::newRow("Hypnosis") << "Hypnosis" << true << 59.8 << 59.8;
    QTest::newRow("Horn Drill") << "Horn Drill" << true << 29.7 << 29.7;
    QTest::newRow("first entry") << "Absorb" << true << 99.6 << 99.6;
    QTest::newRow("last entry") << "Wrap" << true << 84.4 << 84.4;
    // From here on the names must not be found: a lookup takes the whole name with its exact
    // capitals and blanks. The two zeros are fillers that the test does not use when found is
    // false.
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
    // Stays empty and stands for "not found", which keeps a missing move distinct from one whose
    // accuracy is 0.0.
    const std::optional<double> none;
    QCOMPARE(AccuracyTable::baseAccuracy(move, Lookup::Typed), found ? std::optional(typed) : none);
    QCOMPARE(
        AccuracyTable::baseAccuracy(move, Lookup::Picked), found ? std::optional(picked) : none);
}

// Makes one row per move, named after it, so that a failure points at the move and the remaining
// moves are still checked.
void TestAccuracyTable::everyMoveByGroup_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<double>("typed");
    QTest::addColumn<double>("picked");

    for (const AccuracyGroup& group : accuracyGroups) {
        // The loop keeps the temporary list alive until it ends, so the names can be taken by
        // reference.
        for (const QString& move : groupMoves(group))
            QTest::newRow(qPrintable(move)) << move << group.value << group.value;
    }
    for (const TwoValueMove& move : twoValueMoves)
        QTest::newRow(move.move) << QString::fromLatin1(move.move) << move.typed << move.picked;
}

// The expected values are wrapped in filled optionals, so a move the program does not know fails
// here as well as one with a wrong value.
void TestAccuracyTable::everyMoveByGroup()
{
    QFETCH(QString, move);
    QFETCH(double, typed);
    QFETCH(double, picked);
    QCOMPARE(AccuracyTable::baseAccuracy(move, Lookup::Typed), std::optional(typed));
    QCOMPARE(AccuracyTable::baseAccuracy(move, Lookup::Picked), std::optional(picked));
}

// Ties the arrays above to the program's table in both directions, since everyMoveByGroup() can
// only check moves that somebody wrote down here.
void TestAccuracyTable::groupsHoldEveryMoveOnce()
{
    QStringList moves;
    for (const AccuracyGroup& group : accuracyGroups)
        moves << groupMoves(group);
    for (const TwoValueMove& move : twoValueMoves)
        moves << QString::fromLatin1(move.move);
    // The size alone is not enough: 165 entries with one move doubled and another left out would
    // pass. The set comparisons below catch that case.
    QCOMPARE(moves.size(), AccuracyTable::moveCount);
    const QSet<QString> grouped(moves.begin(), moves.end());
    QCOMPARE(grouped.size(), moves.size());

    // The list offers every grouped move but Hi Jump Kick, and nothing else.
    const QStringList& list = AccuracyTable::listedMoves();
    // A copy of the list's names, so that the unlisted move can be added without touching the
    // program's list.
    QSet<QString> listed(list.begin(), list.end());
    listed.insert(QStringLiteral("Hi Jump Kick"));
    // Set equality ignores order, which everyListEntry() covers, and fails for a name that only
    // one side has.
    QCOMPARE(listed, grouped);
}

void TestAccuracyTable::everyListEntry_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("move");

    // Counts from 0 to match the list's indexes, so the order of listOrder is itself the expected
    // result.
    int position = 0;
    for (const char* move : listOrder) {
        QTest::newRow(move) << position << QString::fromLatin1(move);
        ++position;
    }
}

// A move missing from the program's list shifts all later ones up by one, so a single slip can
// fail many rows; the first failing row shows where it is.
void TestAccuracyTable::everyListEntry()
{
    QFETCH(int, position);
    QFETCH(QString, move);
    const QStringList& list = AccuracyTable::listedMoves();
    // Ends the row with a failure before the index below could run past the end of a list that is
    // too short.
    QVERIFY(position < list.size());
    QCOMPARE(list[position], move);
}

// everyListEntry() looks only at positions that listOrder has, so extra moves at the end of the
// program's list would go unnoticed without this check.
void TestAccuracyTable::listIsAsLongAsItsTranscription()
{
    // The list's size is signed and std::size() is unsigned, so one side is cast to give both the
    // same type.
    QCOMPARE(static_cast<std::size_t>(AccuracyTable::listedMoves().size()), std::size(listOrder));
}

// The two tables differ for counts one to three and agree at zero and from four to six, so a
// mix-up between them shows only in the middle rows.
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

// Both tables are asked with the same count, and the filled optionals make a missing stage fail
// too.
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
    // A double, unlike the int count above, so that a row can hold a value between two stages.
    QTest::addColumn<double>("count");

    QTest::newRow("below") << -1.0;
    QTest::newRow("above") << 7.0;
    // A count that is not whole has no stage. Cutting 2.5 down to 2 would wrongly answer 0.533 for
    // accuracy and 0.5 for evade.
    QTest::newRow("between stages") << 2.5;
}

void TestAccuracyTable::stageOutsideTable()
{
    QFETCH(double, count);
    QCOMPARE(AccuracyStageTable::multiplier(count), std::nullopt);
    QCOMPARE(EvadeStageTable::multiplier(count), std::nullopt);
}

// The tables need no widgets, so the test runs with a plain core application and no display.
QTEST_GUILESS_MAIN(TestAccuracyTable)
#include "tst_accuracytable.moc"
