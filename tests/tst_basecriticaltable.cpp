/*
 * Checks the program's table of species values from several sides: against a complete second list,
 * against hand-picked positions, and through lookups by name. entries(), names() and find() are
 * three views of the same data, and the tests hold them to the same order, spelling and values.
 * The constant list below is the one thing the tests share, and none of them changes it.
 */
#include "data/basecriticaltable.h"

#include <QSet>
#include <QTest>

#include <iterator>

namespace {

// The species list written out a second time, each name with its value in list order, so a slip
// in any entry of the program's table does not repeat itself here.
struct Species {
    // Must match the table character for character, as it is compared with the entry, passed to
    // find() and used as the name of the test row.
    const char* name;
    int value;
};

// Position matters as much as content: everySpecies_data() numbers the rows by counting through
// this list, so one entry left out or inserted shifts the rest and makes their rows fail too.
const Species speciesInListOrder[] = {
    { "Bulbasaur", 18 },
    { "Ivysaur", 21 },
    { "Venusaur", 25 },
    { "Charmander", 22 },
    { "Charmeleon", 25 },
    { "Charizard", 29 },
    { "Squirtle", 18 },
    { "Wartortle", 21 },
    { "Blastoise", 25 },
    { "Caterpie", 18 },
    { "Metapod", 15 },
    { "Butterfree", 23 },
    { "Weedle", 18 },
    { "Kakuna", 16 },
    { "Beedrill", 24 },
    { "Pidgey", 21 },
    { "Pidgeotto", 24 },
    { "Pidgeot", 28 },
    { "Rattata", 24 },
    { "Raticate", 29 },
    { "Spearow", 23 },
    { "Fearow", 29 },
    { "Ekans", 20 },
    { "Arbok", 25 },
    { "Pikachu", 27 },
    { "Raichu", 29 },
    { "Sandshrew", 17 },
    { "Sandslash", 22 },
    { "NidoranF", 18 },
    { "Nidorina", 21 },
    { "Nidoqueen", 25 },
    { "NidoranM", 19 },
    { "Nidorino", 22 },
    { "Nidoking", 26 },
    { "Clefairy", 16 },
    { "Clefable", 21 },
    { "Vulpix", 22 },
    { "Ninetails", 29 },
    { "Jigglypuff", 13 },
    { "Wigglytuff", 18 },
    { "Zubat", 20 },
    { "Golbat", 27 },
    { "Oddish", 15 },
    { "Gloom", 17 },
    { "Vileplume", 19 },
    { "Paras", 14 },
    { "Parasect", 15 },
    { "Venonat", 18 },
    { "Venomoth", 27 },
    { "Diglett", 28 },
    { "Dugtrio", 33 },
    { "Meowth", 27 },
    { "Persian", 32 },
    { "Psyduck", 20 },
    { "Golduck", 26 },
    { "Mankey", 23 },
    { "Primeape", 28 },
    { "Growlithe", 21 },
    { "Arcanine", 28 },
    { "Poliwag", 27 },
    { "Poliwhirl", 27 },
    { "Poliwrath", 23 },
    { "Abra", 27 },
    { "Kadabra", 30 },
    { "Alakazam", 33 },
    { "Machop", 16 },
    { "Machoke", 18 },
    { "Machamp", 20 },
    { "Bellsprout", 17 },
    { "Weepinbell", 20 },
    { "Victreebel", 23 },
    { "Tentacool", 23 },
    { "Tentacruel", 29 },
    { "Geodude", 13 },
    { "Graveler", 16 },
    { "Golem", 18 },
    { "Ponyta", 27 },
    { "Rapidash", 30 },
    { "Slowpoke", 12 },
    { "Slowbro", 15 },
    { "Magnemite", 18 },
    { "Magneton", 23 },
    { "Farfetch'd", 21 },
    { "Doduo", 24 },
    { "Dodrio", 29 },
    { "Seel", 18 },
    { "Dewgong", 23 },
    { "Grimer", 14 },
    { "Muk", 19 },
    { "Shellder", 17 },
    { "Cloyster", 23 },
    { "Gastly", 25 },
    { "Haunter", 28 },
    { "Gengar", 31 },
    { "Onix", 23 },
    { "Drowzee", 18 },
    { "Hypno", 23 },
    { "Krabby", 19 },
    { "Kingler", 24 },
    { "Voltorb", 29 },
    { "Electrode", 37 },
    { "Exeggcute", 17 },
    { "Exeggutor", 20 },
    { "Cubone", 16 },
    { "Marowak", 18 },
    { "Hitmonlee", 27 },
    { "Hitmonchan", 25 },
    { "Lickitung", 15 },
    { "Koffing", 16 },
    { "Weezing", 21 },
    { "Rhyhorn", 14 },
    { "Rhydon", 17 },
    { "Chansey", 19 },
    { "Tangela", 21 },
    { "Kangaskhan", 27 },
    { "Horsea", 21 },
    { "Seadra", 26 },
    { "Goldeen", 22 },
    { "Seaking", 23 },
    { "Staryu", 26 },
    { "Starmie", 32 },
    { "Mr. Mime", 27 },
    { "Scyther", 30 },
    { "Jynx", 28 },
    { "Electabuzz", 30 },
    { "Magmar", 28 },
    { "Pinsir", 26 },
    { "Tauros", 31 },
    { "Magikarp", 25 },
    { "Gyarados", 26 },
    { "Lapras", 21 },
    { "Ditto", 19 },
    { "Eevee", 20 },
    { "Vaporeon", 22 },
    { "Jolteon", 35 },
    { "Flareon", 22 },
    { "Porygon", 17 },
    { "Omanyte", 16 },
    { "Omastar", 20 },
    { "Kabuto", 20 },
    { "Kabutops", 25 },
    { "Aerodactyl", 35 },
    { "Snorlax", 15 },
    { "Articuno", 26 },
    { "Zapdos", 29 },
    { "Moltres", 27 },
    { "Dratini", 19 },
    { "Dragonair", 23 },
    { "Dragonite", 25 },
    { "Mewtwo", 35 },
    { "Mew", 29 },
};

} // namespace

// Needs no init() or cleanup(), since the tests only read. Slots ending in _data feed the slot of
// the same name, which then runs once for each row.
class TestBaseCriticalTable : public QObject {
    Q_OBJECT
private slots:
    void holdsEverySpeciesOnce();
    void keepsListOrder_data();
    void keepsListOrder();
    void namesFollowTable();
    void everySpecies_data();
    void everySpecies();
    void tableIsAsLongAsItsTranscription();
    void valuesStayInRollRange();
    void findsExactName_data();
    void findsExactName();
    void refusesNearName_data();
    void refusesNearName();
};

void TestBaseCriticalTable::holdsEverySpeciesOnce()
{
    const QStringList names = BaseCriticalTable::names();
    QCOMPARE(names.size(), 151);
    // A set drops duplicates, so one name entered twice would leave 151 names in the list but only
    // 150 here.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 151);
}

// Hand-picked positions, counted from 0, so the last of 151 species is 150. They stand apart from
// the full list below, so a shift made in both the table and that list would still show here.
void TestBaseCriticalTable::keepsListOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("first") << 0 << "Bulbasaur" << 18;
    // Pidgeotto stands at 16, ahead of Pidgeot at 17, in contrast to Pidgey's line being read by
    // length of name. The two rows pin this order so that a tidy-up does not swap them.
    QTest::newRow("Pidgeotto before Pidgeot") << 16 << "Pidgeotto" << 24;
    QTest::newRow("Pidgeot after Pidgeotto") << 17 << "Pidgeot" << 28;
    QTest::newRow("Pikachu") << 24 << "Pikachu" << 27;
    QTest::newRow("female Nidoran") << 28 << "NidoranF" << 18;
    QTest::newRow("male Nidoran") << 31 << "NidoranM" << 19;
    QTest::newRow("Ninetails as spelled") << 37 << "Ninetails" << 29;
    QTest::newRow("lowest value") << 78 << "Slowpoke" << 12;
    QTest::newRow("apostrophe") << 82 << "Farfetch'd" << 21;
    QTest::newRow("highest value") << 100 << "Electrode" << 37;
    QTest::newRow("point and blank") << 121 << "Mr. Mime" << 27;
    QTest::newRow("Zapdos") << 144 << "Zapdos" << 29;
    // Another place where the longer name comes first: Mewtwo at 149, then Mew at 150.
    QTest::newRow("Mewtwo before Mew") << 149 << "Mewtwo" << 35;
    QTest::newRow("last") << 150 << "Mew" << 29;
}

void TestBaseCriticalTable::keepsListOrder()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, value);
    const auto entries = BaseCriticalTable::entries();
    QCOMPARE(QString::fromLatin1(entries[static_cast<std::size_t>(index)].name), name);
    // The value is checked at the same index as the name, so a value that slipped to a
    // neighbouring species is found even if the order of names is right.
    QCOMPARE(entries[static_cast<std::size_t>(index)].value, value);
}

void TestBaseCriticalTable::namesFollowTable()
{
    const QStringList names = BaseCriticalTable::names();
    const auto entries = BaseCriticalTable::entries();
    // Comes before the loop because names is indexed by positions taken from entries; a shorter
    // list of names would be read past its end.
    QCOMPARE(static_cast<std::size_t>(names.size()), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(names[static_cast<qsizetype>(i)], QString::fromLatin1(entries[i].name));
}

// Makes one row for each species of the second list and names it after the species, so a failure
// says at once which entry is wrong.
void TestBaseCriticalTable::everySpecies_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    int index = 0;
    for (const Species& species : speciesInListOrder) {
        QTest::newRow(species.name) << index << QString::fromLatin1(species.name) << species.value;
        // Advanced by hand, because a range-based loop gives the element but not its position.
        ++index;
    }
}

void TestBaseCriticalTable::everySpecies()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, value);
    const auto entries = BaseCriticalTable::entries();
    // Stops the row when the table is shorter than the second list, before the index is used to
    // read an entry that does not exist.
    QVERIFY(static_cast<std::size_t>(index) < entries.size());
    const BaseCriticalTable::Entry& entry = entries[static_cast<std::size_t>(index)];
    QCOMPARE(QString::fromLatin1(entry.name), name);
    QCOMPARE(entry.value, value);
    // Asks by name as well as by position. Comparing with an optional makes a name that is not
    // found a plain failure, with no value read from an empty result.
    QCOMPARE(BaseCriticalTable::find(name), std::optional(value));
}

// Closes a gap in everySpecies(), which has rows only for the second list: an additional entry at
// the end of the table would get no row there and go unnoticed.
void TestBaseCriticalTable::tableIsAsLongAsItsTranscription()
{
    QCOMPARE(BaseCriticalTable::entries().size(), std::size(speciesInListOrder));
}

void TestBaseCriticalTable::valuesStayInRollRange()
{
    // Slowpoke's 12 and Electrode's 37 bound the table, each held by one species alone.
    int lowest = 0;
    int highest = 0;
    for (const BaseCriticalTable::Entry& entry : BaseCriticalTable::entries()) {
        // A value of 11 or 38 already fails. The species name is passed along as the message,
        // since the loop would not otherwise show which entry broke the range.
        QVERIFY2(entry.value >= 12 && entry.value <= 37, entry.name.data());
        // The comparison counts as 1 or 0, so each sum ends as the number of species that hold the
        // bound exactly.
        lowest += entry.value == 12;
        highest += entry.value == 37;
    }
    QCOMPARE(lowest, 1);
    QCOMPARE(highest, 1);
}

// Mostly pairs in which one name begins another. A lookup by prefix could return Mew's 29 for
// Mewtwo, or 15 for Paras instead of 14, so both kinds of name are asked for.
void TestBaseCriticalTable::findsExactName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");

    QTest::newRow("first") << "Bulbasaur" << 18;
    QTest::newRow("last") << "Mew" << 29;
    QTest::newRow("longer name of a prefix") << "Mewtwo" << 35;
    QTest::newRow("prefix of a longer name") << "Paras" << 14;
    QTest::newRow("Parasect") << "Parasect" << 15;
    QTest::newRow("Kabuto") << "Kabuto" << 20;
    QTest::newRow("Kabutops") << "Kabutops" << 25;
    QTest::newRow("apostrophe") << "Farfetch'd" << 21;
    QTest::newRow("point and blank") << "Mr. Mime" << 27;
    QTest::newRow("lowest") << "Slowpoke" << 12;
    QTest::newRow("highest") << "Electrode" << 37;
}

void TestBaseCriticalTable::findsExactName()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    // Compares with a filled optional, so both a missing name and a wrong value fail.
    QCOMPARE(BaseCriticalTable::find(name), std::optional(value));
}

// Texts close to a name that must still find nothing: find() compares whole names, with regard to
// case and without trimming or correcting.
void TestBaseCriticalTable::refusesNearName_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("list prompt") << "Select Pokémon";
    QTest::newRow("lower case") << "pikachu";
    QTest::newRow("upper case") << "PIKACHU";
    QTest::newRow("part of a name") << "Pika";
    QTest::newRow("trailing blank") << "Pikachu ";
    QTest::newRow("leading blank") << " Pikachu";
    // The table spells this species "Ninetails", so the other spelling is simply an unknown name
    // to it.
    QTest::newRow("usual spelling of Ninetails") << "Ninetales";
    QTest::newRow("Mr. Mime without blank") << "Mr.Mime";
    // This apostrophe is a different character from the plain one in the table, although the two
    // look much alike on screen.
    QTest::newRow("Farfetch'd with typographic apostrophe") << "Farfetch’d";
    QTest::newRow("Nidoran with symbol") << "Nidoran♀";
}

void TestBaseCriticalTable::refusesNearName()
{
    QFETCH(QString, text);
    // The answer is an empty optional, which a caller can tell apart from a real value, unlike a 0
    // standing for "not found".
    QCOMPARE(BaseCriticalTable::find(text), std::nullopt);
}

// A QCoreApplication is enough, as no widget is created, and the test can run without a display.
QTEST_GUILESS_MAIN(TestBaseCriticalTable)
#include "tst_basecriticaltable.moc"
