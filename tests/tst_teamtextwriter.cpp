#include "data/movepp.h"
#include "data/speciestable.h"
#include "io/teamtextreader.h"
#include "io/teamtextsyntax.h"
#include "io/teamtextwriter.h"
#include "tests/support/randomtexts.h"

#include <QTest>

namespace {

QString fields(const RosterEntry& entry)
{
    QStringList all { entry.species, entry.nickname, entry.status, entry.hpNow, entry.hpMax,
        entry.attack, entry.defense, entry.specialAttack, entry.specialDefense, entry.speed };
    for (const RosterEntry::Move& move : entry.moves)
        all << move.name << move.ppNow << move.ppMax;
    all << entry.type1 << entry.type2 << entry.level;
    return all.join(QStringLiteral(" | "));
}

// A tab as a team text fills it.
RosterEntry imported(const QString& text)
{
    const TeamTextReadResult result = TeamTextReader::read(text);
    return result.team.value(0);
}

// The sheet exported and imported again: what comes back, or a note of what failed.
std::optional<QList<RosterEntry>> roundTrip(const QList<RosterEntry>& sheet, QString& text)
{
    const TeamTextWriteResult written = TeamTextWriter::write(sheet);
    text = written.text;
    if (written.error != TeamTextWriteError::None) {
        qWarning("export refused: %s", qPrintable(written.messages.join(u'\n')));
        return std::nullopt;
    }
    const TeamTextReadResult read = TeamTextReader::read(written.text);
    if (read.error != TeamTextReadError::None) {
        qWarning("import refused: %s\n%s", qPrintable(read.messages.join(u'\n')),
            qPrintable(written.text));
        return std::nullopt;
    }
    return read.team;
}

QList<RosterEntry> withoutBlanks(const QList<RosterEntry>& sheet)
{
    QList<RosterEntry> kept;
    for (const RosterEntry& entry : sheet) {
        if (!entry.isBlank())
            kept.append(entry);
    }
    return kept;
}

void compareTeams(const QList<RosterEntry>& got, const QList<RosterEntry>& expected)
{
    QCOMPARE(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QCOMPARE(fields(got[i]), fields(expected[i]));
}

RosterEntry pikachu()
{
    return imported(QStringLiteral("Sparky (Pikachu)\nLevel: 50\n- Thunderbolt\n- Thunder Wave"
                                   "\n- Double-Edge\n- Pay Day"));
}

using Sheet = QList<RosterEntry>;

} // namespace

Q_DECLARE_METATYPE(Sheet)
Q_DECLARE_METATYPE(TeamTextWriteError)

class TestTeamTextWriter : public QObject {
    Q_OBJECT
private slots:
    void writesWhatTheSimulatorsRead_data();
    void writesWhatTheSimulatorsRead();
    void keepsEveryFieldOfTheSheet_data();
    void keepsEveryFieldOfTheSheet();
    void keepsRandomSheets();
    void ownLinesAreNoneTheSimulatorsRead();
    void leavesOutBlankTabs();
    void refuses_data();
    void refuses();
    void escapedTextsComeBack_data();
    void escapedTextsComeBack();
};

void TestTeamTextWriter::writesWhatTheSimulatorsRead_data()
{
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("written");

    const auto row = [](const char* name, const char* imported, const char* written) {
        QTest::newRow(name) << QString::fromUtf8(imported) << QString::fromUtf8(written);
    };
    row("a species alone", "Tauros", "Tauros\n");
    row("the simulators' spellings",
        "NidoranF (M) @ Leftovers\nAbility: Poison Point\n- Double Edge\n- Payday\n"
        "- Thundershock\n- Vicegrip",
        "Nidoran-F\n- Double-Edge\n- Pay Day\n- Thunder Shock\n- Vise Grip\n");
    row("nickname and level", "Sparky (Pikachu)\nLevel: 50\n- Thunderbolt",
        "Sparky (Pikachu)\nLevel: 50\n- Thunderbolt\n");
    row("curly apostrophe", "Duck (Farfetch'd)", "Duck (Farfetch’d)\n");
    row("Ninetales", "Ninetails", "Ninetales\n");
    // DVs below 15 show in the stats, and come out as the IVs that give them; the HP IV is the
    // one the other DVs make (Attack 14 and Special 12 are even: HP DV 0110 = 6).
    row("DVs from the stats", "Starmie\nLevel: 50\nDVs: 14 Atk / 13 Def / 11 Spe / 12 Spc",
        "Starmie\nLevel: 50\nIVs: 13 HP / 29 Atk / 27 Def / 25 SpA / 25 SpD / 23 Spe\n");
}

void TestTeamTextWriter::writesWhatTheSimulatorsRead()
{
    QFETCH(QString, imported);
    QFETCH(QString, written);
    const TeamTextWriteResult result = TeamTextWriter::write({ ::imported(imported) });
    QCOMPARE(result.error, TeamTextWriteError::None);
    QCOMPARE(result.text, written);
}

// Sheets as a referee leaves them after some turns, and with the texts a free field can hold.
void TestTeamTextWriter::keepsEveryFieldOfTheSheet_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QStringList>("ownLines");

    RosterEntry battled = pikachu();
    battled.hpNow = QStringLiteral("40");
    battled.status = QStringLiteral("Paralyzed");
    battled.moves[0].ppNow = QStringLiteral("12");
    battled.moves[3].ppNow = QStringLiteral("0");
    QTest::newRow("after some turns")
        << Sheet { battled }
        << QStringList { "HP: 40/141", "Status: Paralyzed", "PP: 12/15, 20/20, 15/15, 0/20" };

    RosterEntry stats = pikachu();
    stats.attack = QStringLiteral("?");
    stats.defense.clear();
    stats.specialAttack = QStringLiteral("about 100");
    stats.specialDefense = QStringLiteral("12/13");
    stats.speed = QStringLiteral("100%");
    QTest::newRow("stats not numbers") << Sheet { stats }
                                       << QStringList { "Stats: ? Atk /  Def / about 100 SpA / "
                                                        "12%2F13 SpD / 100%25 Spe" };

    RosterEntry boosted = pikachu();
    boosted.attack = QStringLiteral("212");
    QTest::newRow("a stat no DV gives") << Sheet { boosted }
                                        << QStringList { "Stats: 212 Atk / 81 Def / 101 SpA / "
                                                         "101 SpD / 141 Spe" };

    RosterEntry spelt = pikachu();
    spelt.species = QStringLiteral("pikachu ");
    QTest::newRow("species spelt another way")
        << Sheet { spelt } << QStringList { "Sheet Species: pikachu%20" };

    RosterEntry nidoran = imported(QStringLiteral("Nidoran-F"));
    nidoran.species = QStringLiteral("Nidoran♀");
    QTest::newRow("Nidoran♀") << Sheet { nidoran } << QStringList { "Sheet Species: Nidoran♀" };

    for (const char* nickname : { "Bob (the builder)", "Pikachu (Raichu)", "(M)", "Nick (F)",
             "=== x ===", "- dash", "Raichu", "Nidoran-F" }) {
        RosterEntry named = pikachu();
        named.nickname = QString::fromUtf8(nickname);
        QTest::addRow("nickname '%s' on the name line", nickname)
            << Sheet { named } << QStringList {};
    }
    for (const char* nickname : { "A @ B", " spaced ", "x (Pikachu) @ y", "tab\there", "" }) {
        RosterEntry named = pikachu();
        named.nickname = QString::fromUtf8(nickname);
        QTest::addRow("nickname '%s' on a line of its own", nickname)
            << Sheet { named }
            << QStringList { QLatin1String("Sheet Nickname: ")
                   + TeamTextSyntax::escaped(named.nickname) };
    }
    RosterEntry pikachuNamed = pikachu();
    pikachuNamed.nickname = QStringLiteral("Pikachu");
    QTest::newRow("nickname the species")
        << Sheet { pikachuNamed } << QStringList { "Pikachu", "Level: 50" };

    for (const char* level : { "", "050", "abc", "0", "101", " 50" }) {
        RosterEntry leveled = pikachu();
        leveled.level = QString::fromUtf8(level);
        QTest::addRow("level '%s'", level) << Sheet { leveled } << QStringList();
    }

    RosterEntry gaps = pikachu();
    gaps.moves[0] = RosterEntry::Move { QString(), QString(), QString() };
    gaps.moves[1].name = QStringLiteral("thunderbolt");
    gaps.moves[2].name = QStringLiteral("Tackel");
    gaps.moves[3] = RosterEntry::Move { QStringLiteral("Attack4"), QString(), QString() };
    QTest::newRow("moves with gaps, odd spellings and none of the list") << Sheet {
        gaps
    } << QStringList { "Sheet Moves:  / thunderbolt / Tackel / Attack4", "PP: /, 20/20, 15/15, /" };

    RosterEntry types = pikachu();
    types.type1 = QStringLiteral("Fire/Water");
    types.type2 = QStringLiteral("Flying");
    QTest::newRow("types") << Sheet { types } << QStringList { "Types: Fire%2FWater / Flying" };

    RosterEntry strange = pikachu();
    strange.status = QStringLiteral("new\nline, tab\there ") + QChar(0xD800) + QChar(0)
        + QChar(0x2028) + QChar(0xFEFF) + QStringLiteral("⚡🐭");
    QTest::newRow("characters lines cannot hold")
        << Sheet { strange }
        << QStringList { "Status: new%0Aline%2C tab%09here %uD800%00%u2028%uFEFF⚡🐭" };

    QTest::newRow("a whole team") << Sheet { imported(QStringLiteral("Tauros\n- Body Slam")),
        battled, stats, gaps, imported(QStringLiteral("Chansey\nLevel: 20")), strange }
                                  << QStringList {};
}

void TestTeamTextWriter::keepsEveryFieldOfTheSheet()
{
    QFETCH(Sheet, sheet);
    QFETCH(QStringList, ownLines);
    QString text;
    const auto back = roundTrip(sheet, text);
    QVERIFY(back);
    compareTeams(*back, sheet);
    const QStringList lines = text.split(u'\n');
    for (const QString& line : ownLines)
        QVERIFY2(lines.contains(line), qPrintable(text));
}

// Any sheet a user may type comes back field for field.
void TestTeamTextWriter::keepsRandomSheets()
{
    RandomTexts::Engine engine(RandomTexts::propertySeed());
    const auto species = SpeciesTable::entries();
    const auto moves = MovePp::entries();
    QStringList words { "Paralyzed", "Burned", "Sleeping", "Attack1", "Attack3", "Fire",
        "HP:", "- Surf", "Sheet Moves:", "=== a ===", " @ ", " (M)", " (", ")", "Level: 5" };
    for (int round = 0; round < 300; ++round) {
        Sheet sheet;
        const int tabs = 1 + RandomTexts::below(engine, 6);
        for (int tab = 0; tab < tabs; ++tab) {
            const SpeciesTable::Entry& kind
                = species[static_cast<std::size_t>(RandomTexts::below(engine, 151))];
            RosterEntry entry = imported(SpeciesTable::text(kind.name));
            const auto text = [&] { return RandomTexts::randomText(engine, words); };
            if (RandomTexts::chance(engine, 0.3))
                entry.species = SpeciesTable::text(kind.simulatorName).toUpper();
            entry.nickname = RandomTexts::chance(engine, 0.5) ? text() : QString();
            entry.status = RandomTexts::chance(engine, 0.5) ? text() : QString();
            for (QString* field : { &entry.hpNow, &entry.hpMax, &entry.attack, &entry.defense,
                     &entry.specialAttack, &entry.specialDefense, &entry.speed, &entry.type1,
                     &entry.type2, &entry.level }) {
                if (RandomTexts::chance(engine, 0.3))
                    *field = text();
            }
            for (RosterEntry::Move& move : entry.moves) {
                if (RandomTexts::chance(engine, 0.5))
                    move.name = MovePp::text(
                        moves[static_cast<std::size_t>(RandomTexts::below(engine, 163))].name);
                else if (RandomTexts::chance(engine, 0.5))
                    move.name = text();
                if (RandomTexts::chance(engine, 0.5))
                    move.ppNow = text();
                if (RandomTexts::chance(engine, 0.3))
                    move.ppMax = text();
            }
            sheet.append(entry);
        }
        QString written;
        const auto back = roundTrip(sheet, written);
        QVERIFY2(back, qPrintable(QStringLiteral("round %1").arg(round)));
        compareTeams(*back, withoutBlanks(sheet));
        if (QTest::currentTestFailed())
            return;
    }
}

// The simulators read the name line, "Level:", "IVs:", "EVs:", moves and the keys below; any
// other line they skip. This program's own lines must never start like one of theirs.
void TestTeamTextWriter::ownLinesAreNoneTheSimulatorsRead()
{
    RosterEntry entry = pikachu();
    entry.species = QStringLiteral("pikachu");
    entry.nickname = QStringLiteral("A @ B");
    entry.level = QStringLiteral("Adamant Nature");
    entry.status = QStringLiteral("Jolly Nature");
    entry.moves[1].name = QStringLiteral("Attack2");
    entry.attack = QStringLiteral("?");
    entry.type1 = QStringLiteral("- Surf");
    const TeamTextWriteResult result = TeamTextWriter::write({ entry });
    QCOMPARE(result.error, TeamTextWriteError::None);
    const QStringList simulatorKeys { "Ability: ", "Item: ", "Trait: ", "Nickname: ", "Species: ",
        "Shiny",
        "Level: ", "Happiness: ", "Pokeball: ", "Hidden Power: ", "Dynamax Level: ", "Gigantamax",
        "Tera Type: ", "Size: ", "EVs: ", "IVs: ", "JVs: ", "Gender: ", "-", "~", "[" };
    const QStringList lines = result.text.trimmed().split(u'\n');
    QCOMPARE(lines.front(), QStringLiteral("Pikachu"));
    for (const QString& line : lines.mid(1)) {
        if (line.startsWith(QLatin1String("- "))) {
            QVERIFY2(MovePp::find(line.mid(2)), qPrintable(line));
            QCOMPARE(MovePp::text(MovePp::find(line.mid(2))->simulatorName), line.mid(2));
            continue;
        }
        if (line.startsWith(QLatin1String("Level: ")) || line.startsWith(QLatin1String("IVs: ")))
            continue;
        for (const QString& key : simulatorKeys)
            QVERIFY2(!line.startsWith(key), qPrintable(line));
        // "Jolly Nature" alone on a line is a nature to them.
        QVERIFY2(line.contains(QLatin1String(": ")), qPrintable(line));
    }
}

void TestTeamTextWriter::leavesOutBlankTabs()
{
    RosterEntry blankWithLevel = RosterEntry::fresh();
    blankWithLevel.level = QStringLiteral("50");
    RosterEntry blankWithoutMoves = RosterEntry::fresh();
    blankWithoutMoves.moves[2].name.clear();
    const Sheet sheet { RosterEntry::fresh(), pikachu(), blankWithLevel, blankWithoutMoves,
        imported(QStringLiteral("Mew")), RosterEntry::fresh() };
    QString text;
    const auto back = roundTrip(sheet, text);
    QVERIFY(back);
    compareTeams(*back, { pikachu(), imported(QStringLiteral("Mew")) });
}

void TestTeamTextWriter::refuses_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<TeamTextWriteError>("error");
    QTest::addColumn<QStringList>("messages");

    RosterEntry typo = pikachu();
    typo.species = QStringLiteral("Pikachoo");
    RosterEntry nameless = pikachu();
    nameless.species = QStringLiteral("  ");
    RosterEntry later = pikachu();
    later.species = QStringLiteral("Pichu");

    QTest::newRow("no tabs") << Sheet {} << TeamTextWriteError::NoPokemon
                             << QStringList { "the sheet holds no Pokémon" };
    QTest::newRow("blank tabs") << Sheet { RosterEntry::fresh(), RosterEntry::fresh() }
                                << TeamTextWriteError::NoPokemon
                                << QStringList { "the sheet holds no Pokémon" };
    QTest::newRow("not a species")
        << Sheet { pikachu(), typo, nameless, RosterEntry::fresh(), later }
        << TeamTextWriteError::Refused
        << QStringList { "Pokémon 2: 'Pikachoo' is not a first-generation species",
               "Pokémon 3 has no species", "Pokémon 5: 'Pichu' is not a first-generation species" };
}

void TestTeamTextWriter::refuses()
{
    QFETCH(Sheet, sheet);
    QFETCH(TeamTextWriteError, error);
    QFETCH(QStringList, messages);
    const TeamTextWriteResult result = TeamTextWriter::write(sheet);
    QCOMPARE(result.error, error);
    QCOMPARE(result.messages, messages);
    QVERIFY(result.text.isEmpty());
}

void TestTeamTextWriter::escapedTextsComeBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << QStringLiteral("Paralyzed") << QStringLiteral("Paralyzed");
    QTest::newRow("inner blanks stay") << QStringLiteral("a b  c") << QStringLiteral("a b  c");
    QTest::newRow("edge blanks") << QStringLiteral(" a ") << QStringLiteral("%20a%20");
    QTest::newRow("one blank") << QStringLiteral(" ") << QStringLiteral("%20");
    QTest::newRow("separators") << QStringLiteral("1/2, 3%") << QStringLiteral("1%2F2%2C 3%25");
    QTest::newRow("control") << QStringLiteral("a\tb\rc\nd") << QStringLiteral("a%09b%0Dc%0Ad");
    QTest::newRow("no-break space") << QString(QChar(0xA0)) << QStringLiteral("%A0");
    QTest::newRow("line separator") << QString(QChar(0x2028)) << QStringLiteral("%u2028");
    QTest::newRow("lone surrogates")
        << QString(QChar(0xDC00)) + QChar(0xD800) << QStringLiteral("%uDC00%uD800");
    QTest::newRow("a pair stays") << QStringLiteral("🐭") << QStringLiteral("🐭");
    QTest::newRow("escape-like text")
        << QStringLiteral("%41%u0041") << QStringLiteral("%2541%25u0041");
}

void TestTeamTextWriter::escapedTextsComeBack()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(TeamTextSyntax::escaped(text), escaped);
    QCOMPARE(TeamTextSyntax::unescaped(escaped), text);
}

QTEST_GUILESS_MAIN(TestTeamTextWriter)
#include "tst_teamtextwriter.moc"
