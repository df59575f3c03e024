/*
 * Checks the reader that turns a pasted team text into roster entries: which lines it takes, which
 * it refuses and with what message, and what numbers it works out. Most tests come as a pair, a
 * table of rows and a body that runs once for each row. The bodies read a text through the reader,
 * often by way of a helper for a single Pokémon, and compare the entries as plain strings. The
 * last test makes up random texts and sends each one that is read through the writer and back
 * through the reader. Nothing is shared between the tests but constants and helpers.
 */
#include "data/speciestable.h"
#include "io/teamtextreader.h"
#include "io/teamtextsyntax.h"
#include "io/teamtextwriter.h"
#include "tests/support/randomtexts.h"

#include <QTest>

namespace {

// The name has to be in the move list's own spelling, which is what the reader puts into an entry:
// "Double Edge", not the simulators' "Double-Edge".
RosterEntry::Move move(const char* name, const char* ppNow, const char* ppMax)
{
    return RosterEntry::Move { QString::fromUtf8(name), QString::fromUtf8(ppNow),
        QString::fromUtf8(ppMax) };
}

// Slots count from 0: noMove(1) stands for moves[1], which the reader names Attack2 when the text
// has no second move. The PP are null strings, which fields() joins just like empty ones.
RosterEntry::Move noMove(int slot)
{
    return RosterEntry::Move { RosterEntry::placeholderMoveName(slot), QString(), QString() };
}

// A tab as the reader fills it: HP now and HP max both the HP stat, both Specials the Special.
RosterEntry tab(const char* species, const char* nickname, const char* level,
    std::array<int, 5> hpAttackDefenseSpecialSpeed, std::array<RosterEntry::Move, 4> moves,
    const char* type1, const char* type2)
{
    // The status is left as a new entry has it, so a comparison with a tab also checks that the
    // reader set no status.
    RosterEntry entry;
    entry.species = QString::fromUtf8(species);
    entry.nickname = QString::fromUtf8(nickname);
    entry.hpNow = QString::number(hpAttackDefenseSpecialSpeed[0]);
    entry.hpMax = entry.hpNow;
    entry.attack = QString::number(hpAttackDefenseSpecialSpeed[1]);
    entry.defense = QString::number(hpAttackDefenseSpecialSpeed[2]);
    entry.specialAttack = QString::number(hpAttackDefenseSpecialSpeed[3]);
    entry.specialDefense = entry.specialAttack;
    entry.speed = QString::number(hpAttackDefenseSpecialSpeed[4]);
    entry.moves = moves;
    entry.type1 = QString::fromUtf8(type1);
    entry.type2 = QString::fromUtf8(type2);
    entry.level = QString::fromUtf8(level);
    return entry;
}

// For texts of exactly one Pokémon. On a refusal, or any other count, it logs the reader's
// messages and returns a blank entry, so the caller's own comparison fails. QCOMPARE cannot be
// used for this here, because it leaves with a bare return and this function has a result.
RosterEntry readOne(const QString& text)
{
    const TeamTextReadResult result = TeamTextReader::read(text);
    // The size has to be known before front() below, which is undefined on an empty list.
    if (result.error != TeamTextReadError::None || result.team.size() != 1) {
        // The messages go in as an argument to "%s" and not as the format, since they quote the
        // text and may hold percent signs, as in '5%0 Atk'.
        qWarning("%s", qPrintable(result.messages.join(u'\n')));
        return RosterEntry();
    }
    return result.team.front();
}

// Joins an entry into one string, so that a failed QCOMPARE prints both entries in full. A field
// added to RosterEntry has to be added here as well, or neither the fixed teams nor the round trip
// will notice a difference in it.
QString fields(const RosterEntry& entry)
{
    QStringList all { entry.species, entry.nickname, entry.status, entry.hpNow, entry.hpMax,
        entry.attack, entry.defense, entry.specialAttack, entry.specialDefense, entry.speed };
    for (const RosterEntry::Move& move : entry.moves)
        all << move.name << move.ppNow << move.ppMax;
    all << entry.type1 << entry.type2 << entry.level;
    return all.join(QStringLiteral(" | "));
}

// A team as a web simulator's teambuilder exports it, with every line the first generation
// has no use for, a header above it and Windows line ends.
const char* const simulatorTeam = "=== [gen1ou] Forum battle ===\r\n"
                                  "\r\n"
                                  "Sparky (Pikachu) (M) @ Light Ball\r\n"
                                  "Ability: Static\r\n"
                                  "Level: 50\r\n"
                                  "Shiny: Yes\r\n"
                                  "Happiness: 0\r\n"
                                  "Tera Type: Electric\r\n"
                                  "EVs: 252 HP / 252 Atk / 252 Def / 252 SpA / 252 Spe\r\n"
                                  "Timid Nature\r\n"
                                  "- Thunderbolt\r\n"
                                  "- Thunder Wave\r\n"
                                  "- Double-Edge\r\n"
                                  "- Pay Day\r\n"
                                  "\r\n"
                                  "Tauros\r\n"
                                  "- Body Slam\r\n"
                                  "- Hyper Beam\r\n"
                                  "- Blizzard\r\n"
                                  "- Earthquake\r\n"
                                  "\r\n"
                                  "Nidoran-F (F)\r\n"
                                  "Level: 5\r\n"
                                  "IVs: 0 Atk / 0 Def / 0 SpA / 0 SpD / 0 Spe\r\n"
                                  "EVs: 0 HP / 0 Atk / 0 Def / 0 SpA / 0 Spe\r\n"
                                  "- Growl\r\n";

// A team text as people paste them: lines the reader takes and, in a text that is not clean,
// lines it refuses and fragments of anything; blank lines and headers between the Pokémon.
QString randomTeamText(RandomTexts::Engine& engine)
{
    // Each line is meant to be readable by itself, but number and order are left to chance. Five
    // move lines under one Pokémon, say, still get the text refused.
    static const QStringList goodLines { "Level: 50", "Level: 5", "level: 100",
        "IVs: 0 Atk / 28 Def", "EVs: 0 Spe / 252 HP", "DVs: 3 Spc", "- Surf", "- Thunder Shock",
        "-Double-Edge", "~ Pay Day", "Ability: Static", "Adamant Nature", "Shiny", "HP: 12/34",
        "HP: 7", "Status: Burned", "PP: 1/2, 3", "Stats: 5 Atk / x SpD", "Types: Fire / ",
        "Sheet Nickname: %20a", "Sheet Level:", "Sheet Moves: a / b", "Nickname: Zed",
        "Species: Mew", "Status: 100%", "", "=== [gen1ou] h ===" };
    // Near relatives of rows in refuses_data. "Sheet Species: pikachu" depends on where it lands:
    // under a Pikachu it is just another spelling, under another species it is a fault.
    static const QStringList badLines { "Levl: 5", "- Tackel", "IVs: 40 Atk", "hello", "Level: 0",
        "PP: 1, 2, 3, 4, 5", "Sheet Species: pikachu" };
    // Parentheses and an @ inside the nickname, so that a name line can only be split rightly from
    // its end.
    static const QStringList nicknames { "Zap", "Bob (the builder)", "Mr. X", "x @ y" };
    // Mostly the marks the syntax splits on, so that random fragments hit the places where a line
    // is taken apart.
    static const QStringList words { "Pikachu", "Mew", "Nidoran-F", "@", "(M)", "(", ")", ":",
        "Level", "HP", "/", "," };
    const auto species = SpeciesTable::entries();
    // Drawn once for the whole text, because one refused Pokémon refuses all of them. In a text
    // that is not clean, a line comes from goodLines with a chance of only 0.8 * 0.7 = 56%. Ten
    // such lines would all do so about 3 times in 1000, which would leave few longer texts for the
    // round trip.
    const bool clean = RandomTexts::chance(engine, 0.5);
    QString text;
    // The range takes in both ends the reader refuses: no Pokémon at all, and seven, one more than
    // a team holds.
    const int pokemon = RandomTexts::below(engine, 8);
    for (int i = 0; i < pokemon; ++i) {
        // The number drawn indexes the table directly, so the bound must not exceed the count of
        // its entries.
        const SpeciesTable::Entry& kind
            = species[static_cast<std::size_t>(RandomTexts::below(engine, 151))];
        // Either spelling has to lead to the same species, so both are tried.
        QString name = RandomTexts::chance(engine, 0.5) ? SpeciesTable::text(kind.name)
                                                        : SpeciesTable::text(kind.simulatorName);
        if (!clean && RandomTexts::chance(engine, 0.2))
            name = RandomTexts::randomText(engine, words);
        if (RandomTexts::chance(engine, 0.3)) {
            const QString nickname = clean ? RandomTexts::pickOf(engine, nicknames)
                                           : RandomTexts::randomText(engine, words);
            // The species goes into the last pair of parentheses: "Bob (the builder)" and Mew give
            // "Bob (the builder) (Mew)".
            name = nickname + QStringLiteral(" (") + name + u')';
        }
        // The item comes last, behind the parentheses, so "x @ y" as a nickname gives a line with
        // two @ marks, of which only the second starts an item.
        if (RandomTexts::chance(engine, 0.2))
            name += QStringLiteral(" @ Leftovers");
        text += name + u'\n';
        const int count = RandomTexts::below(engine, 8);
        for (int line = 0; line < count; ++line) {
            if (clean)
                text += RandomTexts::pickOf(engine, goodLines);
            else if (RandomTexts::chance(engine, 0.2))
                text += RandomTexts::randomText(engine, words);
            else
                text += RandomTexts::pickOf(
                    engine, RandomTexts::chance(engine, 0.3) ? badLines : goodLines);
            // Both line ends may occur within one text, as in a paste put together from several
            // sources.
            text
                += RandomTexts::chance(engine, 0.2) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        }
        // The blank line ends this Pokémon; without it the next name would be read as one more of
        // its lines.
        text += u'\n';
    }
    return text;
}

} // namespace

// Lets the error type be a column in refuses_data and be taken out again with QFETCH. It stands at
// global scope because the macro does not work inside a namespace.
Q_DECLARE_METATYPE(TeamTextReadError)

class TestTeamTextReader : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the tests through these slots. One whose name ends in _data is not a test
    // itself: it runs first and fills the table for the slot named without the ending, so the two
    // names have to change together.
    void readsASimulatorTeam();
    void computesStats_data();
    void computesStats();
    void readsTheNameLine_data();
    void readsTheNameLine();
    void readsMovesInEitherSpelling_data();
    void readsMovesInEitherSpelling();
    void leavesOutWhatTheFirstGenerationHasNot_data();
    void leavesOutWhatTheFirstGenerationHasNot();
    void takesTheSheetsLines_data();
    void takesTheSheetsLines();
    void refuses_data();
    void refuses();
    void takesNothingWhenOnePokemonIsRefused();
    void boundsTheMessages();
    void refusesATextTooLong();
    void readsEveryLineEnd_data();
    void readsEveryLineEnd();
    void randomTextsAreTakenWholeOrNotAtAll();
};

// The whole path on a realistic export: header, item, gender, nature and the other unused lines
// must leave no trace, neither as a message nor in a field.
void TestTeamTextReader::readsASimulatorTeam()
{
    const TeamTextReadResult result = TeamTextReader::read(QString::fromUtf8(simulatorTeam));
    QCOMPARE(result.error, TeamTextReadError::None);
    QVERIFY(result.messages.isEmpty());
    // A failed QCOMPARE returns from the test, so the indexes below are reached only when there
    // are three entries.
    QCOMPARE(result.team.size(), 3);
    // Pikachu at 50, DVs 15, the most stat experience: HP (35+15)*2+63 = 163 * 50/100 = 81 + 60.
    QCOMPARE(fields(result.team[0]),
        fields(tab("Pikachu", "Sparky", "50", { 141, 106, 81, 101, 141 },
            { move("Thunderbolt", "15", "15"), move("Thunder Wave", "20", "20"),
                move("Double Edge", "15", "15"), move("Payday", "20", "20") },
            "Electric", "")));
    // No level, IVs or EVs are given, so level 100, DVs of 15 and the most stat experience are
    // assumed: HP (75+15)*2+63 = 243 + 110 = 353, Special (70+15)*2+63 = 233 + 5 = 238. Without a
    // level line the level still reads "100".
    QCOMPARE(fields(result.team[1]),
        fields(tab("Tauros", "Tauros", "100", { 353, 298, 288, 238, 318 },
            { move("Body Slam", "15", "15"), move("Hyper Beam", "5", "5"),
                move("Blizzard", "5", "5"), move("Earthquake", "10", "10") },
            "Normal", "")));
    // Nidoran♀ at 5 with nothing: HP 55*2*5/100 = 5 + 15; Attack 47*2*5/100 = 4 + 5.
    QCOMPARE(fields(result.team[2]),
        fields(tab("NidoranF", "NidoranF", "5", { 20, 9, 10, 9, 9 },
            { move("Growl", "40", "40"), noMove(1), noMove(2), noMove(3) }, "Poison", "")));
}

// A stat is ((base + DV) * 2 + EV / 4) * level / 100 + 5, and HP adds level + 10 in place of the
// 5; each division drops its remainder. The HP DV is put together from the lowest bits of the
// others: 8 from Attack, 4 from Defense, 2 from Speed, 1 from Special.
void TestTeamTextReader::computesStats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stats");

    // HP, Attack, Defense, Special, Speed, worked out by hand.
    QTest::newRow("nothing but the species")
        << QStringLiteral("Tauros") << QStringList { "353", "298", "288", "238", "318" };
    // Starmie at 50, Attack DV 14 and no Attack stat experience: the HP DV loses its top bit
    // (7): ((60+7)*2+63)*50/100 = 98 + 60 = 158; Attack (75+14)*2*50/100 = 89 + 5 = 94.
    QTest::newRow("odd IV halved") << QStringLiteral("Starmie\nLevel: 50\nIVs: 29 Atk\nEVs: 0 Atk")
                                   << QStringList { "158", "94", "136", "151", "166" };
    // 29 and 28 both halve to 14, so this row and the one before it expect the same numbers.
    QTest::newRow("even IV halved") << QStringLiteral("Starmie\nLevel: 50\nIVs: 28 Atk\nEVs: 0 Atk")
                                    << QStringList { "158", "94", "136", "151", "166" };
    // A DV is taken as it stands. Halved like an IV, 14 would become 7, and the row would give HP
    // 166 and Attack 87.
    QTest::newRow("DVs line") << QStringLiteral("Starmie\nLevel: 50\nDVs: 14 Atk\nEVs: 0 Atk")
                              << QStringList { "158", "94", "136", "151", "166" };
    // The IVs line comes second here, so it is not simply the later line that counts. Taken from
    // the IV, Attack would be 178 and HP 257.
    QTest::newRow("DVs line wins over IVs") << QStringLiteral("Pikachu\nDVs: 15 Atk\nIVs: 0 Atk")
                                            << QStringList { "273", "208", "158", "198", "278" };
    // Mewtwo with nothing at 100: HP 106*2+110 = 322; Special 154*2+5 = 313.
    QTest::newRow("all zero") << QStringLiteral("Mewtwo\nIVs: 0 Atk / 0 Def / 0 SpA / 0 Spe\n"
                                                "EVs: 0 HP / 0 Atk / 0 Def / 0 SpA / 0 Spe")
                              << QStringList { "322", "225", "185", "313", "265" };
    // The simulators' 252 EVs give what the most stat experience gives.
    QTest::newRow("EVs 252") << QStringLiteral(
        "Chansey\nEVs: 252 HP / 252 Atk / 252 Def / 252 SpA / 252 Spe")
                             << QStringList { "703", "108", "108", "308", "198" };
    // An EV gives a quarter of itself: 100 EVs add 25.
    QTest::newRow("EVs 100") << QStringLiteral("Alakazam\nEVs: 100 HP / 100 Atk / 100 Def / "
                                               "100 SpA / 100 Spe")
                             << QStringList { "275", "160", "150", "330", "300" };
    // The plus sign is dropped and raises nothing: (55+15)*2 + 0 + 5 = 145.
    QTest::newRow("EV with a nature mark") << QStringLiteral("Pikachu\nEVs: 0+ Atk")
                                           << QStringList { "273", "145", "158", "198", "278" };
    // The Special DV comes from SpA or Spc, from SpD when neither is given.
    QTest::newRow("Special from SpD") << QStringLiteral("Pikachu\nIVs: 0 SpD")
                                      << QStringList { "271", "208", "158", "168", "278" };
    // SpD stands first in the line and still loses. Had it been used, Special would be 168 and HP
    // 271.
    QTest::newRow("SpA wins over SpD") << QStringLiteral("Pikachu\nIVs: 0 SpD / 31 SpA")
                                       << QStringList { "273", "208", "158", "198", "278" };
    // A Special DV of 0 also costs HP its lowest DV bit, 15 to 14: (35+14)*2+63+110 = 271. Special
    // itself is 50*2+63+5 = 168.
    QTest::newRow("Spc") << QStringLiteral("Pikachu\nDVs: 0 Spc")
                         << QStringList { "271", "208", "158", "168", "278" };
    // The HP DV follows from the others whatever an IV line says of it.
    QTest::newRow("HP IV left to the others") << QStringLiteral("Pikachu\nIVs: 0 HP")
                                              << QStringList { "273", "208", "158", "198", "278" };
    // Numbers from a Stats line replace the computed ones; HP is not named in it and stays at the
    // computed 273.
    QTest::newRow("stats as the sheet had them")
        << QStringLiteral("Pikachu\nStats: 1 Atk / 2 Def / 3 SpA / 3 SpD / 5 Spe")
        << QStringList { "273", "1", "2", "3", "5" };
    // HP from a Stats line sets the current HP too, and Spc sets both Specials; computesStats
    // checks both pairs.
    QTest::newRow("stats in part") << QStringLiteral("Pikachu\nStats: 100 HP / 99 Spc")
                                   << QStringList { "100", "208", "158", "99", "278" };
}

// Beyond the five listed stats, each row must leave HP now equal to HP max and the two Specials
// equal. A row with different SpA and SpD in a Stats line, or with an HP line that sets them
// apart, does not belong in this table.
void TestTeamTextReader::computesStats()
{
    QFETCH(QString, text);
    QFETCH(QStringList, stats);
    const RosterEntry entry = readOne(text);
    // The extra parentheses keep the macro from taking the commas within the braces as separators
    // of its own arguments.
    QCOMPARE((QStringList {
                 entry.hpMax, entry.attack, entry.defense, entry.specialAttack, entry.speed }),
        stats);
    QCOMPARE(entry.hpNow, entry.hpMax);
    QCOMPARE(entry.specialDefense, entry.specialAttack);
}

// A Pokémon without a nickname goes by its species.
void TestTeamTextReader::readsTheNameLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("nickname");

    // The line doubles as the row's name, so a failure shows at once which name line it was.
    const auto row = [](const char* line, const char* species, const char* nickname) {
        QTest::newRow(line) << QString::fromUtf8(line) << QString::fromUtf8(species)
                            << QString::fromUtf8(nickname);
    };
    row("Pikachu", "Pikachu", "Pikachu");
    row("Pikachu @ Light Ball", "Pikachu", "Pikachu");
    // A lone (F) or (M) is the gender; read as a species in parentheses, it would make Pikachu the
    // nickname.
    row("Pikachu (F)", "Pikachu", "Pikachu");
    row("Sparky (Pikachu)", "Pikachu", "Sparky");
    row("Sparky (Pikachu) (M) @ Light Ball", "Pikachu", "Sparky");
    // The parentheses decide, even where the nickname is itself a species.
    row("Raichu (Pikachu)", "Pikachu", "Raichu");
    row("Pikachu (Pikachu)", "Pikachu", "Pikachu");
    // Only the last pair of parentheses holds the species; earlier ones belong to the nickname.
    row("Mr. Bob (Jr.) (Mr. Mime)", "Mr. Mime", "Mr. Bob (Jr.)");
    // Only what follows the closing parenthesis is an item; the first @ stays in the nickname.
    row("Zap @ Home (Pikachu) @ Leftovers", "Pikachu", "Zap @ Home");
    row("Nidoran-F", "NidoranF", "NidoranF");
    // In this row and the next two, another spelling of the species leads to the table's own, and
    // the nickname taken from the species uses that spelling too.
    row("Nidoran♂ (M)", "NidoranM", "NidoranM");
    row("Farfetch’d @ Stick", "Farfetch'd", "Farfetch'd");
    row("Ninetales", "Ninetails", "Ninetails");
    // Blanks around the line go, and the species is found whatever its case.
    row("  Sparky (pikachu)  ", "Pikachu", "Sparky");
}

void TestTeamTextReader::readsTheNameLine()
{
    QFETCH(QString, line);
    QFETCH(QString, species);
    QFETCH(QString, nickname);
    const RosterEntry entry = readOne(line);
    QCOMPARE(entry.species, species);
    QCOMPARE(entry.nickname, nickname);
}

// Without a PP line a move gets its full PP from the move list, both now and max, so one column
// serves for both.
void TestTeamTextReader::readsMovesInEitherSpelling_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pp");
    QTest::newRow("simulators' name")
        << QStringLiteral("- Double-Edge") << QStringLiteral("Double Edge") << QStringLiteral("15");
    QTest::newRow("no blank after the dash")
        << QStringLiteral("-Thunder Shock") << QStringLiteral("Thundershock")
        << QStringLiteral("30");
    QTest::newRow("tilde") << QStringLiteral("~ Pay Day") << QStringLiteral("Payday")
                           << QStringLiteral("20");
    QTest::newRow("another case") << QStringLiteral("- vise grip") << QStringLiteral("Vicegrip")
                                  << QStringLiteral("30");
    QTest::newRow("older name") << QStringLiteral("- Hi Jump Kick")
                                << QStringLiteral("Hi Jump Kick") << QStringLiteral("20");
}

void TestTeamTextReader::readsMovesInEitherSpelling()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(QString, pp);
    // The line needs a Pokémon before it, since the first line of a block is read as its name.
    const RosterEntry entry = readOne(QStringLiteral("Mew\n") + line);
    QCOMPARE(entry.moves[0].name, name);
    QCOMPARE(entry.moves[0].ppNow, pp);
    QCOMPARE(entry.moves[0].ppMax, pp);
    // One move line fills one slot; the next keeps its placeholder.
    QCOMPARE(entry.moves[1].name, QStringLiteral("Attack2"));
}

// Such lines are passed over without a message, where an unknown key like 'Levl' is refused.
void TestTeamTextReader::leavesOutWhatTheFirstGenerationHasNot_data()
{
    QTest::addColumn<QString>("line");
    for (const char* line : { "Ability: Static", "Item: Leftovers", "Trait: Static",
             "Tera Type: Electric", "Shiny: Yes", "Shiny", "Happiness: 0", "Gender: F",
             "Adamant Nature", "jolly nature", "Pokeball: Great Ball", "Hidden Power: Ice",
             "Dynamax Level: 5", "Gigantamax: Yes", "Gigantamax", "Size: XL" })
        QTest::newRow(line) << QString::fromUtf8(line);
}

// Compares with the same Pokémon without the line. This also shows that the line was not refused,
// since readOne would then return a blank entry.
void TestTeamTextReader::leavesOutWhatTheFirstGenerationHasNot()
{
    QFETCH(QString, line);
    QCOMPARE(fields(readOne(QStringLiteral("Pikachu\n") + line)),
        fields(readOne(QStringLiteral("Pikachu"))));
}

void TestTeamTextReader::takesTheSheetsLines_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // The third value names the part of the entry to look at, and has to be one that
    // takesTheSheetsLines knows.
    const auto row = [](const char* name, const char* lines, const char* field, const char* value) {
        QTest::newRow(name) << QString::fromUtf8(lines) << QString::fromUtf8(field)
                            << QString::fromUtf8(value);
    };
    row("HP now and max", "HP: 153/353", "hp", "153/353");
    // HP max is not given and stays as computed, 273 for a Pikachu at 100.
    row("HP now alone", "HP: 50", "hp", "50/273");
    // Empty is a value of its own: the slash alone clears both numbers and does not fall back to
    // the computed ones.
    row("HP empty", "HP: /", "hp", "/");
    row("status", "Status: Paralyzed", "status", "Paralyzed");
    // %25, %2F and %2C stand for the percent sign, the slash and the comma.
    row("status escaped", "Status: 50%25 %2F burned%2C badly", "status", "50% / burned, badly");
    // A percent sign that starts no escape is kept, so a status typed by hand need not be escaped.
    row("a lone percent sign", "Status: 100%", "status", "100%");
    row("an escape beyond Latin-1", "Status: %u26A1", "status", "⚡");
    // The second slot takes PP although it has no move; the third and fourth show as bare slashes,
    // both numbers empty.
    row("PP", "PP: 10/15, 5/8", "pp", "10/15 5/8 / /");
    row("PP now alone keeps the move's", "PP: 3", "pp", "3/15 / / /");
    row("types", "Types: Water / Ice", "types", "Water/Ice");
    // The line replaces both types, so leaving out the second one clears it.
    row("one type", "Types: Water", "types", "Water/");
    row("no types", "Types: /", "types", "/");
    // Keeps the sheet's own spelling of the same species. A different species on this line is
    // refused, as refuses_data has it.
    row("sheet species", "Sheet Species: pika chu", "species", "pika chu");
    // The blanks at the ends are escaped because plain ones would be trimmed.
    row("sheet nickname", "Sheet Nickname: %20Zap%20", "nickname", " Zap ");
    row("simulators' nickname", "Nickname: Zap", "nickname", "Zap");
    // An empty level is allowed on this line, while an empty "Level:" is refused.
    row("sheet level", "Sheet Level:", "level", "");
    // The line is split at its slashes before the escapes are undone, so %2F can be a move's name.
    // Names are kept as written, here in lower case, and slots not given have their placeholders.
    row("sheet moves", "Sheet Moves: %2F / thunderbolt", "moves", "/ thunderbolt Attack3 Attack4");
}

void TestTeamTextReader::takesTheSheetsLines()
{
    QFETCH(QString, lines);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // The Thunderbolt gives the PP and move rows something to act on: a full PP of 15 and a name
    // to replace.
    const RosterEntry entry = readOne(QStringLiteral("Pikachu\n- Thunderbolt\n") + lines);
    // Stays empty when no branch knows the field, so a new field name in the table needs a branch
    // here.
    QString got;
    if (field == QLatin1String("hp"))
        got = entry.hpNow + u'/' + entry.hpMax;
    else if (field == QLatin1String("status"))
        got = entry.status;
    else if (field == QLatin1String("pp"))
        got = QStringList { entry.moves[0].ppNow + u'/' + entry.moves[0].ppMax,
            entry.moves[1].ppNow + u'/' + entry.moves[1].ppMax,
            entry.moves[2].ppNow + u'/' + entry.moves[2].ppMax,
            entry.moves[3].ppNow + u'/' + entry.moves[3].ppMax }
                  .join(u' ');
    else if (field == QLatin1String("types"))
        got = entry.type1 + u'/' + entry.type2;
    else if (field == QLatin1String("species"))
        got = entry.species;
    else if (field == QLatin1String("nickname"))
        got = entry.nickname;
    else if (field == QLatin1String("level"))
        got = entry.level;
    else if (field == QLatin1String("moves"))
        got = QStringList { entry.moves[0].name, entry.moves[1].name, entry.moves[2].name,
            entry.moves[3].name }
                  .join(u' ');
    QCOMPARE(got, value);
}

// Messages are compared word for word and in order, so a changed wording in the reader has to be
// changed here too. Line numbers start at 1 and count blank lines.
void TestTeamTextReader::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TeamTextReadError>("error");
    QTest::addColumn<QStringList>("messages");

    const auto row
        = [](const char* name, const char* text, TeamTextReadError error, QStringList messages) {
              QTest::newRow(name) << QString::fromUtf8(text) << error << messages;
          };
    const auto unreadable = TeamTextReadError::Unreadable;
    row("empty", "", TeamTextReadError::NoPokemon, { "the text holds no Pokémon" });
    row("blank lines", "\n  \n\t\n", TeamTextReadError::NoPokemon, { "the text holds no Pokémon" });
    row("a header alone", "=== [gen1ou] Empty ===\n", TeamTextReadError::NoPokemon,
        { "the text holds no Pokémon" });
    row("seven", "Mew\n\nMew\n\nMew\n\nMew\n\nMew\n\nMew\n\nMew\n",
        TeamTextReadError::TooManyPokemon,
        { "line 13: a team has at most six Pokémon, and this is a seventh" });
    row("not a species", "Pikachoo", unreadable,
        { "line 1: 'Pikachoo' is not a first-generation species" });
    row("a later species", "Sparky (Pichu)", unreadable,
        { "line 1: 'Pichu' is not a first-generation species" });
    // The quoted name is cut after 40 characters, and an ellipsis stands for the rest.
    row("a long name cut short", "Pikachupikachupikachupikachupikachupikachupikachu", unreadable,
        { "line 1: 'Pikachupikachupikachupikachupikachupikac…' is not a first-generation "
          "species" });
    row("not in the move list", "Pikachu\n- Tackel", unreadable,
        { "line 2: 'Tackel' is not in the move list" });
    row("a first-generation move the list has not", "Pikachu\n- Psywave", unreadable,
        { "line 2: 'Psywave' is not in the move list" });
    row("no move", "Pikachu\n- ", unreadable, { "line 2: a move line names no move" });
    // The same move four times is no fault; only the fifth line is refused.
    row("five moves", "Pikachu\n- Surf\n- Surf\n- Surf\n- Surf\n- Tackle", unreadable,
        { "line 6: 'Tackle' is a fifth move; a Pokémon has at most four" });
    // The eleven-digit level is too big for a 32-bit int and must be refused, not wrapped round
    // into the range.
    for (const char* level : { "0", "101", "fifty", "50.5", "-5", "99999999999", "" })
        QTest::addRow("level '%s'", level)
            << QStringLiteral("Pikachu\nLevel: %1").arg(QLatin1String(level)) << unreadable
            << QStringList { QStringLiteral(
                   "line 2: level '%1' must be a whole number from 1 to 100")
                                 .arg(QLatin1String(level)) };
    row("IV over 31", "Pikachu\nIVs: 32 Atk", unreadable,
        { "line 2: IV '32 Atk' must be a whole number from 0 to 31" });
    row("EV over 255", "Pikachu\nEVs: 256 HP", unreadable,
        { "line 2: EV '256 HP' must be a whole number from 0 to 255" });
    row("stat experience as an EV", "Pikachu\nEVs: 65535 Atk", unreadable,
        { "line 2: EV '65535 Atk' must be a whole number from 0 to 255" });
    row("DV over 15", "Pikachu\nDVs: 16 Spe", unreadable,
        { "line 2: DV '16 Spe' must be a whole number from 0 to 15" });
    row("negative DV", "Pikachu\nDVs: -1 Spe", unreadable,
        { "line 2: DV '-1 Spe' must be a whole number from 0 to 15" });
    // The quoted text resembles a place marker of QString::arg and has to come out in the message
    // unchanged.
    row("a text like a placeholder", "Pikachu\nIVs: 5%0 Atk", unreadable,
        { "line 2: IV '5%0 Atk' must be a whole number from 0 to 31" });
    row("not a stat", "Pikachu\nIVs: 31 Foo", unreadable,
        { "line 2: '31 Foo' does not name a stat" });
    row("no stat", "Pikachu\nEVs: 252", unreadable, { "line 2: '252' does not name a stat" });
    row("a stat line's unknown stat", "Pikachu\nStats: 5 Acc", unreadable,
        { "line 2: '5 Acc' does not name a stat" });
    row("misspelt key", "Pikachu\nLevl: 50", unreadable, { "line 2: cannot read 'Levl: 50'" });
    row("a line of words", "Pikachu\nhello there", unreadable,
        { "line 2: cannot read 'hello there'" });
    row("three HP values", "Pikachu\nHP: 1/2/3", unreadable, { "line 2: cannot read 'HP: 1/2/3'" });
    row("PP of five moves", "Pikachu\nPP: 1, 2, 3, 4, 5", unreadable,
        { "line 2: 'PP: 1, 2, 3, 4, 5' gives PP for more than four moves" });
    row("another species for the sheet", "Pikachu\nSheet Species: Raichu", unreadable,
        { "line 2: 'Raichu' is not the species Pikachu" });
    row("a simulators' species line", "Pikachu\nSpecies: Pikachoo", unreadable,
        { "line 2: 'Pikachoo' is not a first-generation species" });
    // Reading goes on after a fault: the lines under an unknown species are still checked, so all
    // three faults are told at once.
    row("every fault of every Pokémon", "Pikachu\n- Tackel\n\nPikachoo\nLevel: 500\n\nMew",
        unreadable,
        { "line 2: 'Tackel' is not in the move list",
            "line 4: 'Pikachoo' is not a first-generation species",
            "line 5: level '500' must be a whole number from 1 to 100" });
}

void TestTeamTextReader::refuses()
{
    QFETCH(QString, text);
    QFETCH(TeamTextReadError, error);
    QFETCH(QStringList, messages);
    const TeamTextReadResult result = TeamTextReader::read(text);
    QCOMPARE(result.error, error);
    QCOMPARE(result.messages, messages);
    QVERIFY(result.team.isEmpty());
}

// The good Pokémon stand before and after the bad one, so neither those already read nor those
// still to come may be handed out.
void TestTeamTextReader::takesNothingWhenOnePokemonIsRefused()
{
    const TeamTextReadResult result
        = TeamTextReader::read(QStringLiteral("Mew\n\nTauros\n\nMew\n- Tackel\n\nPikachu"));
    QCOMPARE(result.error, TeamTextReadError::Unreadable);
    QVERIFY(result.team.isEmpty());
}

void TestTeamTextReader::boundsTheMessages()
{
    QString text = QStringLiteral("Pikachu\n");
    for (int i = 0; i < 100000; ++i)
        text += QStringLiteral("nonsense\n");
    const TeamTextReadResult result = TeamTextReader::read(text);
    QCOMPARE(result.error, TeamTextReadError::Unreadable);
    QCOMPARE(result.messages.size(), TeamTextSyntax::maxMessages + 1);
    QCOMPARE(result.messages.front(), QStringLiteral("line 2: cannot read 'nonsense'"));
    QCOMPARE(result.messages.back(),
        QStringLiteral("and %1 more").arg(100000 - TeamTextSyntax::maxMessages));
}

// Tries both sides of the limit: a text of exactly maxLength characters is read, one more blank
// gets it refused. The blanks form a blank last line, so they add no fault of their own.
void TestTeamTextReader::refusesATextTooLong()
{
    QString text = QStringLiteral("Mew\n");
    text += QString(TeamTextSyntax::maxLength - text.size(), u' ');
    QCOMPARE(TeamTextReader::read(text).error, TeamTextReadError::None);
    text += u' ';
    const TeamTextReadResult result = TeamTextReader::read(text);
    QCOMPARE(result.error, TeamTextReadError::TooLong);
    // The number is written out, so changing maxLength means changing this text as well.
    QCOMPARE(result.messages,
        QStringList { QStringLiteral("the text is longer than 16777216 characters") });
}

void TestTeamTextReader::readsEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("\\n") << QStringLiteral("Mew\n- Surf\n\nTauros\n");
    // The pair must count as one line end. Counted as two, it would put a blank line between Mew
    // and its move and part them.
    QTest::newRow("\\r\\n") << QStringLiteral("Mew\r\n- Surf\r\n\r\nTauros\r\n");
    // A lone carriage return ends a line too, and two in a row make the blank line between two
    // Pokémon.
    QTest::newRow("\\r") << QStringLiteral("Mew\r- Surf\r\rTauros\r");
    // The mark has to be skipped, or it would be part of the first name and Mew would not be
    // found.
    QTest::newRow("byte-order mark")
        << QString(QChar(0xFEFF)) + QStringLiteral("Mew\n- Surf\n\nTauros");
    // A line holding nothing but blanks parts two Pokémon just as an empty one does.
    QTest::newRow("blanks around") << QStringLiteral("  \n\t Mew \n  - Surf  \n \n\n Tauros\n\n");
}

void TestTeamTextReader::readsEveryLineEnd()
{
    QFETCH(QString, text);
    const TeamTextReadResult result = TeamTextReader::read(text);
    QCOMPARE(result.error, TeamTextReadError::None);
    QCOMPARE(result.team.size(), 2);
    QCOMPARE(result.team[0].species, QStringLiteral("Mew"));
    QCOMPARE(result.team[0].moves[0].name, QStringLiteral("Surf"));
    QCOMPARE(result.team[1].species, QStringLiteral("Tauros"));
}

// Whatever is pasted, the reader either takes every Pokémon, which then write out and read
// back as they are, or takes none and says why.
void TestTeamTextReader::randomTextsAreTakenWholeOrNotAtAll()
{
    // One engine serves all rounds, so each text carries on from where the draws for the last one
    // ended.
    RandomTexts::Engine engine(RandomTexts::propertySeed());
    // Counts the texts that get as far as the round trip, since refused ones leave the loop early.
    // The least number wanted, 60 of 400, is 15%.
    int taken = 0;
    for (int round = 0; round < 400; ++round) {
        const QString text = randomTeamText(engine);
        const TeamTextReadResult result = TeamTextReader::read(text);
        if (result.error != TeamTextReadError::None) {
            // The text itself is the failure message, so a failing case can be tried again by
            // hand.
            QVERIFY2(result.team.isEmpty(), qPrintable(text));
            QVERIFY2(!result.messages.isEmpty(), qPrintable(text));
            continue;
        }
        ++taken;
        QVERIFY2(result.messages.isEmpty(), qPrintable(text));
        QVERIFY2(result.team.size() >= 1 && result.team.size() <= 6, qPrintable(text));
        // The entries are compared, not the texts: headers, items and natures are lost in reading,
        // so the written text need not be like the pasted one.
        const TeamTextWriteResult written = TeamTextWriter::write(result.team);
        QCOMPARE(written.error, TeamTextWriteError::None);
        const TeamTextReadResult again = TeamTextReader::read(written.text);
        QCOMPARE(again.error, TeamTextReadError::None);
        QCOMPARE(again.team.size(), result.team.size());
        // The sizes were found equal just above, so the index is good for both teams.
        for (qsizetype i = 0; i < again.team.size(); ++i)
            QCOMPARE(fields(again.team[i]), fields(result.team[i]));
    }
    // Enough of the texts are read whole for the round trip to mean something.
    QVERIFY2(taken >= 60, qPrintable(QString::number(taken)));
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which a Q_OBJECT class declared in a .cpp file needs in that same file.
QTEST_GUILESS_MAIN(TestTeamTextReader)
#include "tst_teamtextreader.moc"
