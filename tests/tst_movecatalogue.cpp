/*
 * Checks the move catalogue, and the notes composed from it, against expected data held in the
 * tables below. The tables feed the _data slots, whose rows go through MoveCatalogue::find and,
 * for notes, on to MoveNote::compose with a ScriptedRandomSource supplying the draws. Because a
 * test picks the draws itself, counts and texts can be compared exactly, and the source reports
 * afterwards how many draws were taken. Another group of tests walks MoveCatalogue::records() as a
 * whole for totals, order and consistency, which also catches records the tables do not mention.
 * The tests share constant tables and helpers but no changing state, so none relies on another
 * having run.
 */
#include "calc/countrule.h"
#include "calc/movenote.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/support/scriptedrandomsource.h"

#include <QSet>
#include <QTest>

#include <iterator>

// Qt Test runs the private slots in declaration order. A slot whose name ends in _data is not a
// test itself: it fills the rows for the slot of the same name, which then runs once per row. A
// new test has to be declared in this section to be run at all.
class TestMoveCatalogue : public QObject {
    Q_OBJECT
private slots:
    void counts();
    void everyRecord_data();
    void everyRecord();
    void catalogueIsAsLongAsItsTranscription();
    void everyFixedNote_data();
    void everyFixedNote();
    void everyBuiltNote_data();
    void everyBuiltNote();
    void movesOutsideTheNoteTablesHaveNoNote();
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

// For moves a test takes for granted. It returns a reference, so it cannot use QVERIFY, which
// leaves the function with a plain return; a missing name ends the whole run through qFatal
// instead. Tests in which absence is a possible result call MoveCatalogue::find and check the
// pointer.
const MoveRecord& record(const char* name)
{
    const MoveRecord* found = MoveCatalogue::find(QString::fromLatin1(name));
    if (!found)
        qFatal("no move %s", name);
    return *found;
}

// Brings the catalogue's string views to QString, so that both sides of a QCOMPARE have the same
// type and a mismatch prints both texts.
QString text(std::string_view data) { return MoveCatalogue::text(data); }

// The catalogue written out a second time, record by record, so a slip in any entry of the
// program's table does not repeat itself here. An empty type or category means the move has
// none.
constexpr int noPower = -1;

// One expected move in plain values. A record holds its power as an optional, and everyRecord
// flattens that to the same coding before it compares, so absence has to be written here exactly
// as noPower or an empty string.
struct CatalogueRow {
    // Position in the list counted from 1 with the late additions left out. Flamethrower is 45
    // here, although Fissure pushes it to the 46th place of the full list.
    int number;
    const char* name;
    // noPower and 0 are different answers: Agility has no power at all, while Poison Gas,
    // Poisonpowder and Toxic have a power of 0. Writing one for the other makes everyRecord fail.
    int power;
    const char* type;
    // Independent of the type field: Blizzard has a type and no category, and Horn Drill has a
    // category and no type.
    const char* category;
};

// Rows stand in list order and their numbers run without gaps. Inserting a move in the middle
// means renumbering the rows after it, and also adjusting the totals in counts() and the 163 in
// namesAreUniqueAndInOrder(). A move with a note needs a row in one of the note tables as well, or
// movesOutsideTheNoteTablesHaveNoNote() will demand that it has none.
const CatalogueRow catalogueRows[] = {
    { 1, "Absorb", 20, "Grass", "Special" },
    { 2, "Acid", 40, "Poison", "Physical" },
    { 3, "Acid Armor", noPower, "", "" },
    { 4, "Agility", noPower, "", "" },
    { 5, "Amnesia", noPower, "", "" },
    { 6, "Aurora Beam", 65, "Ice", "Special" },
    { 7, "Barrage", 15, "Normal", "Physical" },
    { 8, "Barrier", noPower, "", "" },
    { 9, "Bide", noPower, "Normal", "Physical" },
    { 10, "Bind", 15, "Normal", "Physical" },
    { 11, "Bite", 60, "Normal", "Physical" },
    { 12, "Blizzard", 120, "Ice", "" },
    { 13, "Body Slam", 85, "Normal", "" },
    { 14, "Bone Club", 65, "Ground", "Physical" },
    { 15, "Bonemerang", 50, "Ground", "Physical" },
    { 16, "Bubble", 20, "Water", "Special" },
    { 17, "Bubblebeam", 65, "Water", "Special" },
    { 18, "Clamp", 35, "Water", "Special" },
    { 19, "Comet Punch", 18, "Normal", "Physical" },
    { 20, "Confuse Ray", noPower, "", "" },
    { 21, "Confusion", 50, "Psychic", "Special" },
    { 22, "Constrict", 10, "Normal", "Physical" },
    { 23, "Conversion", noPower, "", "" },
    { 24, "Counter", noPower, "Fighting", "Physical" },
    { 25, "Crabhammer", 90, "Water", "Special" },
    { 26, "Cut", 50, "Normal", "Physical" },
    { 27, "Defense Curl", noPower, "", "" },
    { 28, "Dig", 60, "Ground", "Physical" },
    { 29, "Disable", noPower, "", "" },
    { 30, "Dizzy Punch", 70, "Normal", "Physical" },
    { 31, "Double Edge", 100, "Normal", "Physical" },
    { 32, "Double Kick", 30, "Fighting", "Physical" },
    { 33, "Doubleslap", 15, "Normal", "Physical" },
    { 34, "Double Team", noPower, "", "" },
    { 35, "Dragon Rage", noPower, "", "" },
    { 36, "Dream Eater", 100, "Psychic", "Special" },
    { 37, "Drill Peck", 80, "Flying", "Physical" },
    { 38, "Earthquake", 100, "Ground", "Physical" },
    { 39, "Egg Bomb", 100, "Normal", "Physical" },
    { 40, "Ember", 40, "Fire", "Special" },
    { 41, "Explosion", 170, "Normal", "Physical" },
    { 42, "Fire Blast", 120, "Fire", "Special" },
    { 43, "Fire Punch", 75, "Fire", "Special" },
    { 44, "Fire Spin", 15, "Fire", "Special" },
    { 45, "Flamethrower", 95, "Fire", "Special" },
    { 46, "Flash", noPower, "", "" },
    { 47, "Fly", 70, "Flying", "Physical" },
    { 48, "Focus Energy", noPower, "", "" },
    { 49, "Fury Attack", 15, "Normal", "Physical" },
    { 50, "Fury Swipes", 18, "Normal", "Physical" },
    { 51, "Glare", noPower, "", "" },
    { 52, "Growl", noPower, "", "" },
    { 53, "Growth", noPower, "", "" },
    { 54, "Guillotine", noPower, "", "" },
    { 55, "Gust", 40, "Normal", "Physical" },
    { 56, "Harden", noPower, "", "" },
    { 57, "Haze", noPower, "", "" },
    { 58, "Headbutt", 70, "Normal", "Physical" },
    { 59, "Hi Jump Kick", 85, "Fighting", "Physical" },
    { 60, "Horn Attack", 65, "Normal", "" },
    { 61, "Horn Drill", noPower, "", "Physical" },
    { 62, "Hydro Pump", 120, "Water", "Special" },
    { 63, "Hyper Beam", 150, "Normal", "Physical" },
    { 64, "Hyper Fang", 80, "Normal", "Physical" },
    { 65, "Hypnosis", noPower, "", "" },
    { 66, "Ice Beam", 95, "Ice", "Special" },
    { 67, "Ice Punch", 75, "Ice", "Special" },
    { 68, "Jump Kick", 70, "Fighting", "Physical" },
    { 69, "Karate Chop", 50, "Normal", "Physical" },
    { 70, "Kinesis", noPower, "", "" },
    { 71, "Leech Life", 20, "Bug", "Physical" },
    { 72, "Leech Seed", noPower, "", "" },
    { 73, "Lick", 20, "Ghost", "Physical" },
    { 74, "Light Screen", noPower, "", "" },
    { 75, "Lovely Kiss", noPower, "", "" },
    { 76, "Low Kick", 50, "Fighting", "Physical" },
    { 77, "Mega Drain", 40, "Grass", "Special" },
    { 78, "Mega Kick", 120, "Normal", "Physical" },
    { 79, "Mega Punch", 80, "Normal", "Physical" },
    { 80, "Mimic", noPower, "", "" },
    { 81, "Minimize", noPower, "", "" },
    { 82, "Mirror Move", noPower, "", "" },
    { 83, "Mist", noPower, "", "" },
    { 84, "Night Shade", noPower, "", "" },
    { 85, "Payday", 40, "Normal", "Physical" },
    { 86, "Peck", 35, "Flying", "Physical" },
    { 87, "Petal Dance", 70, "Grass", "Special" },
    { 88, "Pin Missile", 14, "Bug", "Physical" },
    { 89, "Poison Gas", 0, "Poison", "Physical" },
    { 90, "Poison Sting", 15, "Poison", "Physical" },
    { 91, "Poisonpowder", 0, "Poison", "Physical" },
    { 92, "Pound", 40, "Normal", "Physical" },
    { 93, "Psybeam", 65, "Psychic", "Special" },
    { 94, "Psychic", 90, "Psychic", "Special" },
    { 95, "Quick Attack", 40, "Normal", "Physical" },
    { 96, "Rage", 20, "Normal", "Physical" },
    { 97, "Razor Leaf", 55, "Grass", "Special" },
    { 98, "Razor Wind", 80, "Normal", "Physical" },
    { 99, "Recover", noPower, "", "" },
    { 100, "Reflect", noPower, "", "" },
    { 101, "Rest", noPower, "", "" },
    { 102, "Roar", noPower, "", "" },
    { 103, "Rock Slide", 75, "Rock", "Physical" },
    { 104, "Rock Throw", 50, "Rock", "Physical" },
    { 105, "Rolling Kick", 60, "Fighting", "Physical" },
    { 106, "Sand Attack", noPower, "", "" },
    { 107, "Scratch", 40, "Normal", "Physical" },
    { 108, "Screech", noPower, "", "" },
    { 109, "Seismic Toss", noPower, "", "" },
    { 110, "Selfdestruct", 130, "Normal", "Physical" },
    { 111, "Sharpen", noPower, "", "" },
    { 112, "Sing", noPower, "", "" },
    { 113, "Skull Bash", 100, "Normal", "Physical" },
    { 114, "Sky Attack", 140, "Flying", "Physical" },
    { 115, "Slam", 80, "Normal", "Physical" },
    { 116, "Slash", 70, "Normal", "Physical" },
    { 117, "Sleep Powder", noPower, "", "" },
    { 118, "Sludge", 65, "Poison", "Physical" },
    { 119, "Smog", 20, "Poison", "Physical" },
    { 120, "Smokescreen", noPower, "", "" },
    { 121, "Softboiled", noPower, "", "" },
    { 122, "Solar Beam", 120, "Grass", "Special" },
    { 123, "Sonicboom", noPower, "", "" },
    { 124, "Spike Cannon", 20, "Normal", "Physical" },
    { 125, "Splash", noPower, "", "" },
    { 126, "Spore", noPower, "", "" },
    { 127, "Stomp", 65, "Normal", "Physical" },
    { 128, "Strength", 80, "Normal", "Physical" },
    { 129, "String Shot", noPower, "", "" },
    { 130, "Struggle", 50, "Normal", "Physical" },
    { 131, "Stun Spore", noPower, "", "" },
    { 132, "Submission", 80, "Fighting", "Physical" },
    { 133, "Substitute", noPower, "", "" },
    { 134, "Super Fang", noPower, "", "" },
    { 135, "Supersonic", noPower, "", "" },
    { 136, "Surf", 95, "Water", "Special" },
    { 137, "Swift", 60, "Normal", "Physical" },
    { 138, "Swords Dance", noPower, "", "" },
    { 139, "Tackle", 35, "Normal", "Physical" },
    { 140, "Tail Whip", noPower, "", "" },
    { 141, "Take Down", 90, "Normal", "Physical" },
    { 142, "Teleport", noPower, "", "" },
    { 143, "Thrash", 90, "Normal", "Physical" },
    { 144, "Thunder", 120, "Electric", "Special" },
    { 145, "Thunderbolt", 95, "Electric", "Special" },
    { 146, "Thunder Punch", 75, "Electric", "Special" },
    { 147, "Thundershock", 40, "Electric", "Special" },
    { 148, "Thunder Wave", noPower, "", "" },
    { 149, "Toxic", 0, "Poison", "Physical" },
    { 150, "Transform", noPower, "", "" },
    { 151, "Tri Attack", 80, "Normal", "Physical" },
    { 152, "Twineedle", 20, "Bug", "Physical" },
    { 153, "Vicegrip", 55, "Normal", "Physical" },
    { 154, "Vine Whip", 35, "Grass", "Special" },
    { 155, "Water Gun", 40, "Water", "Special" },
    { 156, "Waterfall", 80, "Water", "Special" },
    { 157, "Whirlwind", noPower, "", "" },
    { 158, "Wing Attack", 60, "Flying", "Physical" },
    { 159, "Withdraw", noPower, "", "" },
    { 160, "Wrap", 15, "Normal", "Physical" },
};

// Three moves that carry a fixed note and nothing else; the list shows each of them right after
// the named move, outside the numbering above.
struct LateAddition {
    // The move directly in front of this one in the list, so this name follows it.
    const char* after;
    const char* name;
    // Compared letter by letter like the other notes. Fissure's text has a capital F in Faints,
    // unlike the otherwise equal note of Guillotine.
    const char* note;
};

// These names must not appear in catalogueRows as well: numberedNames() takes them out of the
// list, so such a row would find no position, and the length check adds the sizes of both tables.
const LateAddition lateAdditions[] = {
    { "Fire Spin", "Fissure", "Other Pokemon Faints" },
    { "Leech Seed", "Leer",
        "Lowers the other pokemon's defense.  This can be used on it a total of 6 times. (MAX)" },
    { "Low Kick", "Meditate",
        "Raises this pokemon's attack.  This can be used on it for a total of 6 times. (MAX)" },
};

// A move and the whole text expected for it, with nothing left to be filled in.
struct FixedNoteRow {
    const char* name;
    const char* note;
};

// The texts are compared exactly, so spelling, capitals, doubled blanks and a closing full stop
// all count. Long notes are split into adjacent literals that the compiler joins without adding
// anything, so the blank between two words has to stand inside one of the pieces, as in "for this
// " followed by "Pokemon.". A move listed here must not be in builtNoteRows, since
// everyFixedNote() insists that it has no built note.
const FixedNoteRow fixedNoteRows[] = {
    { "Acid", "10% chance of lowering Defense of enemy" },
    { "Acid Armor",
        "Greatly Increases This Pokemon's Defense.  It can be used for a total of 3 times for this "
        "Pokemon." },
    { "Agility",
        "Greatly Increases This Pokemon's Speed.  It can be used for a total of 3 times for this "
        "Pokemon." },
    { "Amnesia",
        "Greatly Increases This Pokemon's Special.  It can be used for a total of 3 times for this "
        "Pokemon." },
    { "Aurora Beam", "10% chance of lowering Attack of enemy" },
    { "Barrier",
        "Greatly Increases This Pokemon's Defense.  It can be used for a total of 3 times for this "
        "Pokemon." },
    { "Bite", "10% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Bone Club", "10% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Bonemerang", "Damages twice in one turn" },
    { "Bubble", "10% Chance of lowering speed of enemy" },
    { "Bubblebeam", "10% Chance of lowering speed of enemy" },
    { "Confuse Ray", "Confuses enemy" },
    { "Confusion", "10% Chance of Confusing Enemy" },
    { "Constrict", "10% Chance of lowering enemy's speed" },
    { "Conversion", "Porygon's Type becomes the enemy's" },
    { "Counter",
        "The active pokemon loses one turn then pays back damage recieved double.  Only physical "
        "attacks can be countered." },
    { "Defense Curl",
        "Increases this pokemon's Defense.  This attack can be used 6 times (MAX) for this "
        "pokemon." },
    { "Dig",
        "Current Pokemon Digs.  Takes no damage until it attacks next turn (Unless attacked by "
        "Swift)." },
    { "Double Edge", "This pokemon recieves 25% of the damage dealt to the other." },
    { "Double Team", "This Pokemon's Evade rises." },
    { "Dragon Rage", "This attack deals exactly 40 damage." },
    { "Dream Eater",
        "Damage dealt to other Pokemon is restored to this one.  This only works against sleeping "
        "Pokes." },
    { "Ember", "10% Chance of burning Enemy" },
    { "Explosion", "This Pokemon faints upon using this" },
    { "Fire Blast", "20% Chance of burning other pokemon." },
    { "Fire Punch", "10% Chance of burning other pokemon." },
    { "Flamethrower", "10% Chance of burning other pokemon." },
    { "Flash",
        "Other pokemon's Accuracy fell.  This attack can work on that pokemon a total of 6 times "
        "(MAX)." },
    { "Fly",
        "Pokemon Flys up into air this turn and attacks next turn.  It cannot be attacked by "
        "anything except Swift while flying." },
    { "Focus Energy",
        "This pokemon loses all chances of Critical hits unless is is considerably faster than the "
        "other." },
    { "Glare", "Other Pokemon is Paralyzed" },
    { "Growl", "Lowers Other Pokemon's Attack.  This works 6 times on this pokemon, (MAX)" },
    { "Growth", "Raises this pokemon's Attack.  This works 6 times on this pokemon, (MAX)" },
    { "Guillotine", "Other Pokemon faints" },
    { "Harden",
        "Raises this pokemon's Defense.  This can be used on this pokemon for 6 times (MAX)." },
    { "Haze",
        "Removes all stat changes.  Removes status changes (Burnt, Poison, etc.) from enemy." },
    { "Headbutt", "30% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Hi Jump Kick",
        "If this pokemon misses, it recieves 1/8 the amount of damage that would have been dealt "
        "to the other pokemon." },
    { "Horn Drill", "Other Pokemon faints." },
    { "Hyper Beam", "This pokemon must lose the next turn recharging." },
    { "Hyper Fang", "10% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Hypnosis", "Other pokemon falls asleep." },
    { "Ice Beam", "10% chance of freezing other pokemon." },
    { "Ice Punch", "10% chance of freezing other pokemon." },
    { "Jump Kick",
        "If it misses, this pokemon recieves 1/8 the damage that would have been dealt to the "
        "other pokemon." },
    { "Kinesis",
        "Lowers the other pokemon's accuracy.  This can be used on it a total of 6 times. (MAX)" },
    { "Leech Life", "50% of the damage dealt is healed on this pokemon." },
    { "Leech Seed",
        "Each subsequent round, the enemy loses 6.3% of its HP, restoring that much to this "
        "pokemon.  This can be removed with Haze.  Grass pokemon are not affected." },
    { "Lick", "30% chance of paralyzing pokemon." },
    { "Light Screen", "Reduces damage from special attacks by 50%" },
    { "Lovely Kiss", "Other Pokemon put to sleep" },
    { "Low Kick", "10% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Mega Drain", "50% of the damage done to the other pokemon is healed on this one." },
    { "Minimize",
        "This pokemon's evade has increased.  This can be used a total of 6 times.  (MAX)" },
    { "Mirror Move",
        "This pokemon attacks using the last attack used by the other pokemon as if it was used "
        "normally (With regards to Attack type/Pokemon Type benefits, etc.)" },
    { "Mist",
        "This pokemon cannot be affected by stat changing attacks (Such as Leer, etc.).  It can "
        "still be affected by status changes (Sleep, etc.)." },
    { "Night Shade", "Damages one HP for each level of the attacker. (e.g. L15, 15 HP, etc.)" },
    { "Poison Gas", "Poisons other pokemon" },
    { "Poison Sting", "20% chance of poisoning enemy" },
    { "Poisonpowder", "Poisons other Pokemon" },
    { "Psybeam", "10% chance of confusing other pokemon" },
    { "Psychic", "10% chance of lowering other pokemon's special" },
    { "Quick Attack",
        "Pokemon that Quick Attacks goes first, unless both do.  If both pokemon Quick Attack, "
        "order is determined normally." },
    { "Rage",
        "This attack continues for the rest of the battle for this pokemon, unless it does no "
        "damage on the first turn.  The trainer cannot do anything else.  Each time this pokemon "
        "is damaged, it raises its attack.  This can happen a total of 6 times. (MAX)" },
    { "Razor Wind", "This pokemon creates a whirlwind this round and attacks with it next round." },
    { "Recover", "Recovers up to 50% of its max HP" },
    { "Reflect", "Reduces damage from physical attacks by 50%" },
    { "Rest",
        "This pokemon automatically falls asleep for 3 turns. (One for falling asleep, one for "
        "staying asleep, the last for waking up)  This recovers all HP and can only be used when "
        "HP is less than max." },
    { "Roar", "Scares wild pokes away, does nothing in trainer battles." },
    { "Rolling Kick", "30% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "Sand Attack",
        "Decreases other pokemon's accuracy.  This can only be used a total of 6 times on this "
        "poke. (MAX)" },
    { "Screech",
        "Greatly decreases other pokemon's defense.  This can be used a total of 3 times on that "
        "pokemon. (MAX)" },
    { "Seismic Toss", "Damages one HP for each level of the attacker. (e.g. L15, 15 HP, etc.)" },
    { "Selfdestruct", "This pokemon faints." },
    { "Sharpen",
        "Increases this pokemon's attack.  This can only be used a total of 6 times on this poke. "
        "(MAX)" },
    { "Sing", "Other pokemon falls asleep." },
    { "Skull Bash", "This pokemon lowers it's head the first round, and attacks the next" },
    { "Sky Attack", "This pokemon glows the first round, and attacks the next round." },
    { "Sleep Powder", "Other pokemon falls asleep" },
    { "Sludge", "40% Chance of poisoning other pokemon" },
    { "Smokescreen",
        "Decreases other pokemon's accuracy.  This can only be used a total of 6 times on this "
        "poke. (MAX)" },
    { "Softboiled", "Increases HP by 50% of the Max." },
    { "Solar Beam", "This pokemon takes in sunlight the first turn and attacks on the next." },
    { "Sonicboom", "Deals exactly 20 Damage" },
    { "Splash", "This does absolutely nothing." },
    { "Spore", "Other pokemon falls asleep" },
    { "Stomp", "30% chance of other Pokemon flinching if this pokemon wins initiative." },
    { "String Shot",
        "Decreases other pokemon's speed.  This can only be used a total of 6 times on this poke. "
        "(MAX)" },
    { "Struggle", "This pokemon recieves 25% of the damage done to the other." },
    { "Stun Spore", "Other pokemon is paralyzed." },
    { "Submission", "This pokemon recieves 25% of the damage done to the other." },
    { "Substitute",
        "This pokemon creates a substitute and loses 25% of its HP.  The sub has a max HP of that "
        "25%.  This pokemon may still attack.  Once the Sub's HP has run out, it breaks." },
    { "Super Fang", "Damages for half of the other pokemon's remaining HP." },
    { "Supersonic", "Other pokemon becomes confused" },
    { "Swift", "The accuracy is ALWAYS 99.6%, even against flyers and diggers." },
    { "Swords Dance",
        "Greatly increases this pokemon's attack.  This can be used a total of 3 times on that "
        "pokemon. (MAX)" },
    { "Tail Whip",
        "Decreases other pokemon's defense.  This can only be used a total of 6 times on this "
        "poke. (MAX)" },
    { "Take Down", "This pokemon recieves 25% of the damage done to the other." },
    { "Teleport", "Runs away from wild pokes.  Does nothing in trainer battles." },
    { "Thunder", "10% chance of paralyzing other pokemon" },
    { "Thunder Punch", "10% chance of paralyzing other pokemon" },
    { "Thundershock", "10% chance of paralyzing other pokemon" },
    { "Thunder Wave", "Other pokemon is paralyzed." },
    { "Toxic",
        "Other pokemon is badly poisoned.  It loses the HP in the poison box the next round, twice "
        "that in the following round, and thrice in the following round, etc." },
    { "Transform",
        "This pokemon transforms into the other.  It gains all the same stats as the other except "
        "for HP, and all of the transformed moves have 5 PP left.  The accuracy is ALWAYS 99.6%, "
        "even against flyers and diggers." },
    { "Twineedle", "This pokemon attacks twice this round." },
    { "Whirlwind", "Scares wild pokes away, does nothing in trainer battles." },
    { "Withdraw",
        "Increases this pokemon's attack.  This can only be used a total of 6 times on this poke. "
        "(MAX)" },
};

// A built note is the prefix, the drawn count as one digit and the suffix.
struct BuiltNoteRow {
    const char* name;
    // Serves two purposes: ruleNamed() turns it into the enumerator, and everyBuiltNote() reads
    // its first and last characters as the smallest and largest count. Its wording must therefore
    // begin and end with those digits, as "2 to 5" does.
    const char* rule;
    // Ends with the blank that separates it from the digit, because nothing is inserted between
    // the parts.
    const char* prefix;
    // Starts with its own blank where the note has one after the digit. The suffix for Disable has
    // none, so a count of 3 gives "Attack number 3of the enemy is disabled".
    const char* suffix;
};

// Similar moves differ in small ways that the test sees: Comet Punch begins with "Attacks " where
// Double Kick begins with "Pokemon attacks ", and Fire Spin with "Pokemon attacks for ".
const BuiltNoteRow builtNoteRows[] = {
    { "Barrage", "2 to 5", "Lasts for ", " rounds" },
    { "Bide", "2 or 3", "Lasts for ", " rounds.  Damage paid back is double recieved." },
    { "Bind", "2 to 5", "Lasts for ", " rounds.  Other Pokemon cannot attack." },
    { "Clamp", "2 to 5", "Lasts for ",
        " rounds.  Other Pokemon cannot attack.  Clamp uses 1 PP per round.  Other trainer can "
        "switch pokemon but Clamp continues." },
    { "Comet Punch", "2 to 5", "Attacks ", " times this round" },
    { "Disable", "1 to 4", "Attack number ", "of the enemy is disabled" },
    { "Double Kick", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Doubleslap", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Fire Spin", "2 to 5", "Pokemon attacks for ",
        " rounds.  The enemy cannot attack until Fire Spin is over." },
    { "Fury Attack", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Fury Swipes", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Mimic", "1 to 4", "Replace this attack with the enemy's attack number ",
        ".  That attack should have the number of Mimics left as its remaining HP." },
    { "Petal Dance", "3 or 4", "This attack lasts for ",
        " rounds, unless it hurts itself in confusion.  This trainer cannot do anything until the "
        "attack is over.  After it is, this pokemon becomes confused." },
    { "Pin Missile", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Spike Cannon", "2 to 5", "Pokemon attacks ", " times this round" },
    { "Thrash", "3 or 4", "This attack lasts for ",
        " rounds, unless it hurts itself in confusion.  This trainer cannot do anything until the "
        "attack is over.  After it is, this pokemon becomes confused." },
    { "Wrap", "2 to 5", "Pokemon attacks for ",
        " rounds.  The other pokemon cannot move while this attack is still attacking.  Ghosts "
        "will be rendered immovable with this attack, but they will not be damaged." },
};

// Translates the table's wording into the enumerator. The comparison is exact, so a new rule needs
// both its spelling and a branch here.
CountRule ruleNamed(const QString& rule)
{
    if (rule == QLatin1String("2 to 5"))
        return CountRule::TwoToFive;
    if (rule == QLatin1String("1 to 4"))
        return CountRule::OneToFour;
    if (rule == QLatin1String("2 or 3"))
        return CountRule::TwoOrThree;
    if (rule == QLatin1String("3 or 4"))
        return CountRule::ThreeOrFour;
    // Reached through a misspelt rule in the table, which is a mistake in the test data and not a
    // result to report, so the run ends here. qFatal does not return, which is why no value
    // follows.
    qFatal("no count rule %s", qPrintable(rule));
}

// The catalogue's names in list order without the late additions, numbered from 1 like the
// transcription.
QStringList numberedNames()
{
    QStringList names = MoveCatalogue::names();
    // removeOne takes out the first match and stops, which is enough because
    // namesAreUniqueAndInOrder() checks that no name occurs twice. A name that is not in the list
    // changes nothing here; catalogueIsAsLongAsItsTranscription() reports that case.
    for (const LateAddition& late : lateAdditions)
        names.removeOne(QString::fromLatin1(late.name));
    return names;
}

} // namespace

// Counts how many records have each property, over the whole catalogue and without using the
// tables. A field filled in or lost by accident moves a total even if the tables were changed
// along with it.
void TestMoveCatalogue::counts()
{
    int power = 0, type = 0, category = 0, fixedNote = 0, builtNote = 0, noNote = 0;
    for (const MoveRecord& move : MoveCatalogue::records()) {
        // has_value() and the negated empty() are bools, so each record adds 0 or 1. A power of 0
        // still counts as a power here.
        power += move.power.has_value();
        type += !move.type.empty();
        category += !move.category.empty();
        // A record may have a fixed note or a built one, not both. This is what lets the three
        // note totals add up to the number of records. The name is passed on as a C string for the
        // failure message, so it has to be followed by a terminating zero.
        QVERIFY2(move.fixedNote.empty() || !move.builtNote, move.name.data());
        fixedNote += !move.fixedNote.empty();
        builtNote += move.builtNote.has_value();
        noNote += move.fixedNote.empty() && !move.builtNote;
    }
    // 160 moves plus Fissure, Leer and Meditate, which add a fixed note each and nothing else.
    QCOMPARE(MoveCatalogue::records().size(), 163u);
    // The totals fit together: each record with a power also has a type, and Bide and Counter add
    // a type without a power, which makes 102 + 2 = 104. Blizzard, Body Slam and Horn Attack lack
    // a category while Horn Drill has one without a type, so the categories come to 104 - 3 + 1 =
    // 102.
    QCOMPARE(power, 102);
    QCOMPARE(type, 104);
    QCOMPARE(category, 102);
    // With the built notes and the moves without a note this covers the catalogue: 111 + 17 + 35 =
    // 163. Giving a note to a move that had none has to raise one of the first two and lower the
    // last.
    QCOMPARE(fixedNote, 108 + 3);
    QCOMPARE(builtNote, 17);
    QCOMPARE(noNote, 35);
}

// Hands catalogueRows over row by row. The move's name is also the row's tag, so a failure names
// the move, and the other rows still run.
void TestMoveCatalogue::everyRecord_data()
{
    // The values below are streamed in the order in which the columns are added, and QFETCH has to
    // ask for the same names and types.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");

    for (const CatalogueRow& row : catalogueRows) {
        QTest::newRow(row.name) << row.number << QString::fromLatin1(row.name) << row.power
                                << QString::fromLatin1(row.type)
                                << QString::fromLatin1(row.category);
    }
}

// Looks the move up by name and checks its position and its three plain fields. Notes are left to
// the tests further down.
void TestMoveCatalogue::everyRecord()
{
    QFETCH(int, number);
    QFETCH(QString, move);
    QFETCH(int, power);
    QFETCH(QString, type);
    QFETCH(QString, category);

    const MoveRecord* found = MoveCatalogue::find(move);
    // Has to come before the fields are read: a failed QVERIFY leaves the function, so the null
    // pointer is not followed.
    QVERIFY(found);
    // indexOf counts from 0 and the table from 1. A name missing from the list gives -1 + 1 = 0,
    // which matches no row.
    QCOMPARE(numberedNames().indexOf(move) + 1, number);
    // Turns a missing power into -1. A record that really stored -1 would look the same here, but
    // typesAreTypeListNames() rejects powers below 0.
    QCOMPARE(found->power.value_or(noPower), power);
    QCOMPARE(text(found->type), type);
    QCOMPARE(text(found->category), category);
}

// Covers what everyRecord() cannot see, since that test asks just for moves it already knows: a
// surplus record behind Wrap would leave the numbered positions as they are. Here 160 + 3 rows
// have to match the number of records.
void TestMoveCatalogue::catalogueIsAsLongAsItsTranscription()
{
    QCOMPARE(MoveCatalogue::records().size(), std::size(catalogueRows) + std::size(lateAdditions));
    for (const LateAddition& late : lateAdditions) {
        const QStringList names = MoveCatalogue::names();
        const qsizetype at = names.indexOf(QString::fromLatin1(late.name));
        // Rules out -1 for a missing name and also 0, so that the index at - 1 in the next
        // comparison is valid.
        QVERIFY2(at > 0, late.name);
        QCOMPARE(names[at - 1], QString::fromLatin1(late.after));
        const MoveRecord& added = record(late.name);
        // Together with the note checks elsewhere this pins down that these moves have a note and
        // no power, type or category.
        QVERIFY2(!added.power && added.type.empty() && added.category.empty(), late.name);
    }
}

// The late additions are appended to the ordinary rows because their notes have to behave in the
// same way. They stay out of everyRecord_data(), which expects a number that they do not have.
void TestMoveCatalogue::everyFixedNote_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("note");

    for (const FixedNoteRow& row : fixedNoteRows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.note);
    for (const LateAddition& late : lateAdditions)
        QTest::newRow(late.name) << QString::fromLatin1(late.name)
                                 << QString::fromLatin1(late.note);
}

// Checks the stored text and then the composed one, so a failure shows whether the catalogue or
// MoveNote::compose is at fault.
void TestMoveCatalogue::everyFixedNote()
{
    QFETCH(QString, move);
    QFETCH(QString, note);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    QCOMPARE(text(found->fixedNote), note);
    QVERIFY(!found->builtNote);
    // No draws are scripted because a fixed note needs none. The count of 0 afterwards shows that
    // composing it leaves the random sequence untouched for whatever draws next.
    ScriptedRandomSource random;
    // compose returns an optional, so the expected text is wrapped as well. An empty optional
    // would mean no note, which is not the same as an empty text.
    QCOMPARE(MoveNote::compose(*found, random), std::optional<QString>(note));
    QCOMPARE(random.drawCount(), 0);
}

// Rule, prefix and suffix are separate columns so that the stored parts can be checked as well as
// the text put together from them.
void TestMoveCatalogue::everyBuiltNote_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");

    for (const BuiltNoteRow& row : builtNoteRows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.rule)
                                << QString::fromLatin1(row.prefix)
                                << QString::fromLatin1(row.suffix);
    }
}

// First compares the three stored parts, then composes the note at both ends of the rule's range.
// Counts in between are left to drawCount() and builtNotes().
void TestMoveCatalogue::everyBuiltNote()
{
    QFETCH(QString, move);
    QFETCH(QString, rule);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    QVERIFY(found->fixedNote.empty());
    // Guards the uses of builtNote below, which would otherwise read an empty optional.
    QVERIFY(found->builtNote);
    QCOMPARE(found->builtNote->rule, ruleNamed(rule));
    QCOMPARE(text(found->builtNote->prefix), prefix);
    QCOMPARE(text(found->builtNote->suffix), suffix);

    // Low draws give the rule's smallest count and high draws its largest, the first and the
    // last digit of the rule's name.
    ScriptedRandomSource low({ 0.0f, 0.0f, 0.0f });
    QCOMPARE(MoveNote::compose(*found, low), std::optional(prefix + rule.front() + suffix));
    // 0.99 lies above the cut-offs 0.24, 0.49 and 0.74, so the rules with several draws go through
    // all three and end on their last count, 5 for "2 to 5" and 4 for "1 to 4".
    ScriptedRandomSource high({ 0.99f, 0.99f, 0.99f });
    QCOMPARE(MoveNote::compose(*found, high), std::optional(prefix + rule.back() + suffix));
}

// The counterpart of the two note tests: it takes the names of the three tables with notes away
// from the catalogue rows and requires that the rest have no note. With 108 fixed and 17 built
// notes among 160 rows, 35 moves remain.
void TestMoveCatalogue::movesOutsideTheNoteTablesHaveNoNote()
{
    QSet<QString> withNote;
    for (const FixedNoteRow& row : fixedNoteRows)
        withNote.insert(QString::fromLatin1(row.name));
    for (const LateAddition& late : lateAdditions)
        withNote.insert(QString::fromLatin1(late.name));
    for (const BuiltNoteRow& row : builtNoteRows)
        withNote.insert(QString::fromLatin1(row.name));

    for (const CatalogueRow& row : catalogueRows) {
        // Late additions are in the set too, though none of them is a catalogue row, so they make
        // no difference to the moves skipped here.
        if (withNote.contains(QString::fromLatin1(row.name)))
            continue;
        const MoveRecord& move = record(row.name);
        QVERIFY2(move.fixedNote.empty() && !move.builtNote, row.name);
        ScriptedRandomSource random;
        // No note is reported as an empty optional and not as an empty string, and finding that
        // out costs no draw.
        QCOMPARE(MoveNote::compose(move, random), std::nullopt);
        QCOMPARE(random.drawCount(), 0);
    }
}

// Checks the list as a whole: its length, no repeats, its two ends, two stretches where sorting
// would give another order, and agreement with records().
void TestMoveCatalogue::namesAreUniqueAndInOrder()
{
    const QStringList names = MoveCatalogue::names();
    QCOMPARE(names.size(), 163);
    // A set drops repeats, so the sizes are equal just when the names are all different. Lookup by
    // name needs this, since of two equal names one could not be reached.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(names.first(), QStringLiteral("Absorb"));
    QCOMPARE(names.last(), QStringLiteral("Wrap"));
    // The list is the catalogue's own order, not a sorted one.
    const QStringList doubles { "Double Edge", "Double Kick", "Doubleslap", "Double Team",
        "Dragon Rage" };
    // A plain sort would put Double Team before Doubleslap, because a blank sorts before a letter.
    // Dragon Rage is included so that the place after the last of the group is checked too.
    QCOMPARE(names.mid(names.indexOf("Double Edge"), doubles.size()), doubles);
    const QStringList thunders { "Thunder", "Thunderbolt", "Thunder Punch", "Thundershock",
        "Thunder Wave", "Toxic" };
    // Same point here: a sort would move Thunder Punch and Thunder Wave in front of Thunderbolt.
    QCOMPARE(names.mid(names.indexOf("Thunder"), thunders.size()), thunders);
    // An index into names() must mean the same record in records(), so a caller may go from one to
    // the other by position.
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(text(MoveCatalogue::records()[i].name), names[i]);
}

// Gives both neighbours of each late addition, whereas the lateAdditions table knows just the one
// in front. The texts are written out again and not taken from that table.
void TestMoveCatalogue::placesOfTheLateAdditions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("move");
    // In this test "after" is the move that follows. In LateAddition the field of that name holds
    // the one that comes before.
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

// Checks the place in the list first and the record's contents second.
void TestMoveCatalogue::placesOfTheLateAdditions()
{
    QFETCH(QString, before);
    QFETCH(QString, move);
    QFETCH(QString, after);
    QFETCH(QString, note);

    const QStringList names = MoveCatalogue::names();
    const qsizetype at = names.indexOf(move);
    // Keeps at - 1 within the list. For at + 1 the move must not be the last one, which holds
    // because Wrap closes the list.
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

// Checks that filled fields hold permitted values, and passes over empty ones, since a move may
// lack any of the three. A misspelt type would otherwise be a valid string that matches nothing in
// TypeList.
void TestMoveCatalogue::typesAreTypeListNames()
{
    for (const MoveRecord& move : MoveCatalogue::records()) {
        if (!move.type.empty())
            QVERIFY2(TypeList::names().contains(text(move.type)), move.name.data());
        if (!move.category.empty())
            QVERIFY2(move.category == "Physical" || move.category == "Special", move.name.data());
        // Both ends of the range occur: Toxic has 0 and Explosion 170. A stronger move would need
        // the upper limit raised.
        if (move.power)
            QVERIFY2(*move.power >= 0 && *move.power <= 170, move.name.data());
    }
}

// Derives the category from the type and compares it with the stored one. Ember is Fire and so
// must be Special; Lick is Ghost, which is not in the list, and so must be Physical.
void TestMoveCatalogue::categoryFollowsType()
{
    const QStringList special { "Fire", "Water", "Grass", "Electric", "Ice", "Psychic" };
    for (const MoveRecord& move : MoveCatalogue::records()) {
        // Leaves out the records where one half is missing, such as Blizzard without a category or
        // Horn Drill without a type. Those are checked by name in recordsOffTheRule().
        if (move.type.empty() || move.category.empty())
            continue;
        const bool isSpecial = special.contains(text(move.type));
        QCOMPARE(text(move.category),
            isSpecial ? QStringLiteral("Special") : QStringLiteral("Physical"));
    }
}

// Names single records whose fields do not follow from one another, or that sit at the edge of a
// range. The values are written out here and not read from catalogueRows, so an edit to that table
// that follows a slip in the catalogue still fails.
void TestMoveCatalogue::recordsOffTheRule_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("power"); // -1: none
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category");

    // This row and the next two have power and type but no category, so categoryFollowsType()
    // skips them.
    QTest::newRow("Blizzard") << "Blizzard" << 120 << "Ice"
                              << "";
    QTest::newRow("Body Slam") << "Body Slam" << 85 << "Normal"
                               << "";
    QTest::newRow("Horn Attack") << "Horn Attack" << 65 << "Normal"
                                 << "";
    // The reverse case: a category although there is neither a type nor a power.
    QTest::newRow("Horn Drill") << "Horn Drill" << -1 << ""
                                << "Physical";
    // Bide and Counter have a type and a category but no power, which is why the catalogue has two
    // more types than powers.
    QTest::newRow("Bide") << "Bide" << -1 << "Normal"
                          << "Physical";
    QTest::newRow("Counter") << "Counter" << -1 << "Fighting"
                             << "Physical";
    QTest::newRow("Gust") << "Gust" << 40 << "Normal"
                          << "Physical";
    QTest::newRow("Karate Chop") << "Karate Chop" << 50 << "Normal"
                                 << "Physical";
    // A stored power of 0 has to come back as 0. Code that treated 0 as missing would give -1
    // here.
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

// One move in the catalogue has fixed damages, and its two values are checked afterwards.
void TestMoveCatalogue::onlyDragonRageHasFixedDamages()
{
    // Compares two bools for each record, so it fails both when another move has fixed damages and
    // when Dragon Rage lacks them.
    for (const MoveRecord& move : MoveCatalogue::records())
        QCOMPARE(move.fixedDamages.has_value(), move.name == "Dragon Rage");
    // Relies on the loop above: had Dragon Rage no fixed damages, the test would have ended there
    // and the empty optional would not be read. A record missing altogether stops in record().
    const FixedDamages damages = *record("Dragon Rage").fixedDamages;
    QCOMPARE(damages.normal, 40);
    QCOMPARE(damages.critical, 80);
}

// Most rows are near misses of Tackle. They fix the lookup as an exact comparison, with no folding
// of case, no trimming and no match on a part of the name.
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
    // No record has an empty name, so empty input gives no record and not the first one.
    QTest::newRow("empty") << "" << false;
    // A prompt shown in place of a choice may reach the lookup as text, and it has to count as no
    // move.
    QTest::newRow("list prompt") << "Select Attack (optional)" << false;
    // Differs from Tackle in its last letter alone, which must not be reduced to a plain e.
    QTest::newRow("accented") << QString::fromUtf8("Tacklé") << false;
}

// A null pointer is the expected answer for an unknown name. When a record is returned, its name
// must equal the text asked for, so finding some other move does not pass.
void TestMoveCatalogue::find()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    const MoveRecord* move = MoveCatalogue::find(name);
    QCOMPARE(move != nullptr, found);
    if (move)
        QCOMPARE(text(move->name), name);
}

// Each row gives the draws, the count they lead to and how many of them are used. The rules with
// four outcomes ask up to three times, against 0.24, 0.49 and 0.74 in turn, and stop at the first
// draw that is not above its cut-off. The rules with two outcomes ask once, against 0.49.
void TestMoveCatalogue::drawCount_data()
{
    QTest::addColumn<CountRule>("rule");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("used");

    // The next float above each cut-off. Paired with the cut-off itself it shows that equality
    // belongs to the lower count: 0.24 gives 2, and the very next value goes on to a second draw.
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
    // Earlier outcomes are not tried again: a third draw of 0.0 gives 4, although the same value
    // as a first draw would give 2.
    QTest::newRow("2-5 third low after high ones")
        << CountRule::TwoToFive << QList<float> { 0.99f, justAbove49, 0.0f } << 4 << 3;
    // A failed third comparison already means 5, so no fourth draw is taken. The first two draws
    // pass narrowly, 0.25 over 0.24 and 0.5 over 0.49.
    QTest::newRow("2-5 third just above 0.74")
        << CountRule::TwoToFive << QList<float> { 0.25f, 0.5f, justAbove74 } << 5 << 3;
    // The largest sort of draw below 1 must still end on 5 and not run past the range.
    QTest::newRow("2-5 all near one")
        << CountRule::TwoToFive << QList<float> { 0.9999999f, 0.9999999f, 0.9999999f } << 5 << 3;
    // Same cut-offs as before with each count one lower, so 0.24 on the first draw gives 1.
    QTest::newRow("1-4 first equal to 0.24")
        << CountRule::OneToFour << QList<float> { 0.24f } << 1 << 1;
    QTest::newRow("1-4 second low")
        << CountRule::OneToFour << QList<float> { 0.6f, 0.1f } << 2 << 2;
    QTest::newRow("1-4 third equal to 0.74")
        << CountRule::OneToFour << QList<float> { 0.6f, 0.6f, 0.74f } << 3 << 3;
    QTest::newRow("1-4 all high") << CountRule::OneToFour << QList<float> { 0.8f, 0.8f, 0.8f } << 4
                                  << 3;
    // One draw decides, whatever its value, so the used column is 1 in this row and those after
    // it.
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

// Checks the count together with the number of draws. A rule that came to the right count but drew
// once too often would shift the draws of everything that follows it.
void TestMoveCatalogue::drawCount()
{
    QFETCH(CountRule, rule);
    QFETCH(QList<float>, draws);
    QFETCH(int, count);
    QFETCH(int, used);

    // draws is the local copy made by QFETCH, so appending does not alter the row. Thanks to the
    // spares an extra draw still finds a value and shows up as a wrong number of draws in the
    // check below.
    ScriptedRandomSource random(draws << 0.5f << 0.5f); // more than any rule may take
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::drawCount(rule, random), count);
    QCOMPARE(random.drawCount(), used);
    QCOMPARE(random.overdrawn(), 0);
}

// Over an even spread of first, second and third draws the counts come out in the shares the
// cut-offs give: 24, 37.24, 28.69 and 10.08 in a hundred.
void TestMoveCatalogue::twoToFiveShares()
{
    // A hundred steps match cut-offs given in hundredths, so the expected shares are whole numbers
    // of steps.
    constexpr int steps = 100;
    // Indexed by the count itself, hence six places for 0 to 5. Places 0 and 1 stay unused.
    QList<int> counts(6, 0);
    for (int a = 0; a < steps; ++a) {
        for (int b = 0; b < steps; ++b) {
            for (int c = 0; c < steps; ++c) {
                // Draws sit in the middle of their step, which keeps them clear of the cut-offs
                // and of rounding: step 23 gives 0.235, below 0.24, and step 24 gives 0.245, above
                // it. So exactly 24 of 100 first draws stop.
                ScriptedRandomSource random(
                    { (a + 0.5f) / steps, (b + 0.5f) / steps, (c + 0.5f) / steps });
                ++counts[::drawCount(CountRule::TwoToFive, random)];
            }
        }
    }
    // A million combinations. Multiplying and dividing in turn keeps the products below within an
    // int, and none of the divisions leaves a remainder.
    constexpr int total = steps * steps * steps;
    // In figures the four counts are 240000, 372400, 286824 and 100776, which together make the
    // full million. Each line takes the share that passed the earlier draws and then the part that
    // stops at its own, as in 76 of 100 and then 49 of 100 for a count of 3.
    QCOMPARE(counts[2], total * 24 / 100);
    QCOMPARE(counts[3], total * 76 / 100 * 49 / 100);
    QCOMPARE(counts[4], total * 76 / 100 * 51 / 100 * 74 / 100);
    QCOMPARE(counts[5], total * 76 / 100 * 51 / 100 * 26 / 100);
}

// Complete sentences with chosen draws. The list in each row must be exactly as long as the rule
// needs for that count, because builtNotes() accepts neither a leftover draw nor a missing one.
void TestMoveCatalogue::builtNotes_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("note");

    // Traced through "1 to 4": 0.5 is above 0.24, 0.6 is above 0.49, and 0.1 is not above 0.74, so
    // the count is 3. The digit and "of" touch because neither part of the note has a blank there.
    QTest::newRow("Disable 3 runs into of") << "Disable" << QList<float> { 0.5f, 0.6f, 0.1f }
                                            << "Attack number 3of the enemy is disabled";
    QTest::newRow("Disable 1") << "Disable" << QList<float> { 0.1f }
                               << "Attack number 1of the enemy is disabled";
    QTest::newRow("Mimic 4")
        << "Mimic" << QList<float> { 0.9f, 0.9f, 0.9f }
        << "Replace this attack with the enemy's attack number 4.  That attack "
           "should have the number of Mimics left as its remaining HP.";
    // 0.5 is just over the single cut-off of 0.49, so one draw gives the larger count.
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
    // The same value three times leads to 4: 0.5 passes 0.24 and 0.49 but not 0.74.
    QTest::newRow("Wrap 4") << "Wrap" << QList<float> { 0.5f, 0.5f, 0.5f }
                            << "Pokemon attacks for 4 rounds.  The other pokemon cannot move while "
                               "this attack is still attacking.  Ghosts will be rendered immovable "
                               "with this attack, but they will not be damaged.";
}

// Composes through the public call alone and compares the whole sentence, so an error in joining
// the parts shows even if the parts are stored correctly.
void TestMoveCatalogue::builtNotes()
{
    QFETCH(QString, move);
    QFETCH(QList<float>, draws);
    QFETCH(QString, note);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    ScriptedRandomSource random(draws);
    QCOMPARE(MoveNote::compose(*found, random), std::optional<QString>(note));
    // Nothing left over and nothing drawn beyond the script together mean that exactly the listed
    // draws were used.
    QCOMPARE(random.remaining(), 0);
    QCOMPARE(random.overdrawn(), 0);
}

// A few notes written out again, independent of fixedNoteRows, chosen where a small change of
// wording would be easy to miss.
void TestMoveCatalogue::fixedNotes_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("note");

    // The text has two blanks between its sentences, and collapsing them to one would fail here.
    QTest::newRow("Acid Armor, two blanks")
        << "Acid Armor"
        << "Greatly Increases This Pokemon's Defense.  It can be used for a total of 3 times for "
           "this Pokemon.";
    QTest::newRow("Focus Energy, is is") << "Focus Energy"
                                         << "This pokemon loses all chances of Critical hits "
                                            "unless is is considerably faster than the other.";
    QTest::newRow("Dragon Rage") << "Dragon Rage"
                                 << "This attack deals exactly 40 damage.";
    // This row and the next differ in the full stop alone, so the two notes cannot be merged into
    // one shared text.
    QTest::newRow("Horn Drill, full stop") << "Horn Drill"
                                           << "Other Pokemon faints.";
    QTest::newRow("Guillotine, none") << "Guillotine"
                                      << "Other Pokemon faints";
}

// Like everyFixedNote(), but it goes straight to the composed text and leaves the stored field
// aside.
void TestMoveCatalogue::fixedNotes()
{
    QFETCH(QString, move);
    QFETCH(QString, note);

    const MoveRecord* found = MoveCatalogue::find(move);
    QVERIFY(found);
    ScriptedRandomSource random;
    QCOMPARE(MoveNote::compose(*found, random), std::optional<QString>(note));
    QCOMPARE(random.drawCount(), 0);
}

// The plain case in one named test: Cut has power, type and category but no note, so composing
// gives an empty optional and takes nothing from the random source.
void TestMoveCatalogue::moveWithoutNoteDrawsNothing()
{
    ScriptedRandomSource random;
    QCOMPARE(MoveNote::compose(record("Cut"), random), std::nullopt);
    QCOMPARE(random.drawCount(), 0);
}

// Supplies main() with a core application and no GUI, since nothing here opens a window. The moc
// output is included after it because a class with Q_OBJECT defined in a source file needs its
// generated code in the same translation unit.
QTEST_GUILESS_MAIN(TestMoveCatalogue)
#include "tst_movecatalogue.moc"
