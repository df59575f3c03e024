#include "data/basecriticaltable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "io/battledice.h"
#include "io/battlefile.h"
#include "tests/support/battlesample.h"
#include "tests/support/randomtexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

Q_DECLARE_METATYPE(BattleFileError)

class TestBattleFile : public QObject {
    Q_OBJECT
private slots:
    void saveThenOpenGivesBackEveryField();
    void freshBattleSavesAndOpens();
    void writesTheFormatNameAndVersion();
    void randomTextsComeBackUnchanged();
    void textsOfEveryKind_data();
    void textsOfEveryKind();
    void drawsGoOnAfterOpening();
    void brokenFiles_data();
    void brokenFiles();
    void refusalsOfTheFileItself_data();
    void refusalsOfTheFileItself();
    void unreadableFileIsRefused();
    void byteOrderMarkIsAccepted();
    void missingConditionsTakeTheirDefaults();
    void unknownFieldsAreIgnored();
    void filesSavedEarlierSaveBackUnchanged_data();
    void filesSavedEarlierSaveBackUnchanged();
    void savingReplacesTheWholeFile();
    void failedSaveLeavesNoFile();
    void tooLargeABattleIsNotSaved();
    void newBattleDiceStartAfresh();
    void seedLine_data();
    void seedLine();
};

namespace {

std::uint32_t below(std::mt19937& engine, std::uint32_t bound) { return engine() % bound; }

// One UTF-16 code unit or pair of any kind: the JSON text's own signs, controls and NUL, the
// line and paragraph separators, noncharacters, letters beyond the first plane as pairs, and
// surrogates standing alone.
void appendCodePoint(QString& text, std::mt19937& engine)
{
    switch (below(engine, 9)) {
    case 0:
        text += QChar(static_cast<char16_t>(0x20 + below(engine, 0x5f)));
        break;
    case 1:
        text += QChar(static_cast<char16_t>(below(engine, 0x20)));
        break;
    case 2: {
        static constexpr char16_t signs[] = { u'"', u'\\', u'/', u'{', u'}', u'[', u']', u':', u',',
            0x2028, 0x2029, 0xfeff, 0xfffe, 0xffff, 0x7f, 0xa0, 0xe9 };
        text += QChar(signs[below(engine, std::size(signs))]);
        break;
    }
    case 3:
        text += QChar(static_cast<char16_t>(0xd800 + below(engine, 0x800)));
        break;
    case 4:
    case 5: {
        const char32_t point = 0x10000 + below(engine, 0x100000);
        text += QString::fromUcs4(&point, 1);
        break;
    }
    default: {
        char16_t unit = static_cast<char16_t>(below(engine, 0x10000));
        if (unit >= 0xd800 && unit < 0xe000)
            unit = 0x3042;
        text += QChar(unit);
    }
    }
}

QString randomText(std::mt19937& engine)
{
    QString text;
    const std::uint32_t shape = below(engine, 20);
    const std::uint32_t length
        = shape == 0 ? 0 : (shape == 1 ? 2000 + below(engine, 60000) : below(engine, 40));
    for (std::uint32_t i = 0; i < length; ++i)
        appendCodePoint(text, engine);
    return text;
}

// Some conditions set, each to a value it can have; the rest as a fresh side has them.
SideConditions randomConditions(std::mt19937& engine)
{
    SideConditions c;
    const auto count = [&engine] {
        return static_cast<int>(below(engine, 4) == 0 ? engine() >> 1 : below(engine, 8));
    };
    const auto maybe = [&](int none, std::uint32_t bound) {
        return below(engine, 2) == 0 ? none : static_cast<int>(below(engine, bound));
    };
    const int moves = static_cast<int>(MoveCatalogue::records().size());
    const int types = static_cast<int>(TypeList::names().size());
    c.sleepTurnsLeft = below(engine, 2) == 0 ? std::nullopt : std::optional<int>(count());
    c.confused = below(engine, 2) == 1;
    c.confusionTurnsLeft = below(engine, 2) == 0 ? std::nullopt : std::optional<int>(count());
    c.toxicCounter = count();
    c.leechSeeded = below(engine, 2) == 1;
    c.trappingMove = maybe(noIndex, static_cast<std::uint32_t>(moves));
    c.trappingTurnsLeft = count();
    c.trappingDamage = count();
    c.recharging = below(engine, 2) == 1;
    c.chargingMove = maybe(noIndex, static_cast<std::uint32_t>(moves));
    c.outOfReach = below(engine, 2) == 1;
    c.reflect = below(engine, 2) == 1;
    c.lightScreen = below(engine, 2) == 1;
    c.substituteHp = count();
    c.raging = below(engine, 2) == 1;
    c.bideTurnsLeft = count();
    c.bideDamage = count();
    c.disabledSlot = maybe(noIndex, moveSlotCount);
    c.disableTurnsLeft = count();
    c.mist = below(engine, 2) == 1;
    c.focusEnergy = below(engine, 2) == 1;
    c.lockedMove = maybe(noIndex, static_cast<std::uint32_t>(moves));
    c.lockedTurnsLeft = count();
    c.flinched = below(engine, 2) == 1;
    c.converted = below(engine, 2) == 1;
    c.convertedType1 = maybe(noIndex, static_cast<std::uint32_t>(types));
    c.convertedType2 = maybe(noIndex, static_cast<std::uint32_t>(types));
    c.lastDamageTaken = count();
    c.lastDamageType = maybe(noIndex, static_cast<std::uint32_t>(types));
    c.lastMoveUsed = maybe(noIndex, static_cast<std::uint32_t>(moves));
    return c;
}

std::optional<int> maybeNumber(std::mt19937& engine)
{
    return below(engine, 3) == 0 ? std::nullopt : std::optional<int>(below(engine, 100));
}

// The engine's state of a side, each value one it can have.
Battler randomBattler(std::mt19937& engine)
{
    Battler battler;
    PokemonFields& p = battler.pokemon;
    const auto index = [&engine](std::uint32_t size) {
        return below(engine, 4) == 0 ? noIndex : static_cast<int>(below(engine, size));
    };
    p.species = index(static_cast<std::uint32_t>(BaseCriticalTable::entries().size()));
    p.level = static_cast<int>(below(engine, 101));
    p.attack = static_cast<int>(below(engine, 1000));
    p.defense = static_cast<int>(below(engine, 1000));
    p.specialAttack = static_cast<int>(below(engine, 1000));
    p.specialDefense = static_cast<int>(below(engine, 1000));
    p.speed = static_cast<int>(below(engine, 1000));
    p.hpMax = static_cast<int>(below(engine, 1000));
    p.hpNow = static_cast<int>(below(engine, static_cast<std::uint32_t>(p.hpMax) + 1));
    p.type1 = index(static_cast<std::uint32_t>(TypeList::names().size()));
    p.type2 = index(static_cast<std::uint32_t>(TypeList::names().size()));
    if (below(engine, 2) == 1)
        p.status = static_cast<BattleStatus>(below(engine, statusCount));
    for (MoveSlot& slot : p.moves) {
        slot.move = index(static_cast<std::uint32_t>(MoveCatalogue::records().size()));
        slot.metronome = slot.move == noIndex && below(engine, 2) == 1;
        slot.ppNow = maybeNumber(engine);
        slot.ppMax = maybeNumber(engine);
    }
    battler.stages.attack = static_cast<int>(below(engine, 13)) - 6;
    battler.stages.defense = static_cast<int>(below(engine, 13)) - 6;
    battler.stages.special = static_cast<int>(below(engine, 13)) - 6;
    battler.stages.speed = static_cast<int>(below(engine, 13)) - 6;
    battler.stages.accuracyCount = static_cast<int>(below(engine, 7));
    battler.stages.evasionCount = static_cast<int>(below(engine, 7));
    battler.conditions = randomConditions(engine);
    battler.tab = index(rosterTabCount);
    return battler;
}

CheckMark randomMark(std::mt19937& engine) { return static_cast<CheckMark>(below(engine, 3)); }

BattleRecord randomBattle(std::mt19937& engine)
{
    BattleRecord battle;
    BattleSample::forEachText(
        battle, [&engine](QString& text, const QString&) { text = randomText(engine); });
    for (RosterRecord& roster : battle.trainers) {
        roster.open = below(engine, 2) == 1;
        roster.currentTab = static_cast<int>(below(engine, rosterTabCount));
        for (RosterPokemonRecord& pokemon : roster.pokemon) {
            pokemon.leechSeed = randomMark(engine);
            pokemon.confused = randomMark(engine);
            pokemon.active = below(engine, 2) == 1;
        }
    }
    for (BattleSideRecord& side : battle.sides) {
        if (below(engine, 2) == 1)
            side.link = SideLink { static_cast<int>(1 + below(engine, 2)),
                static_cast<int>(below(engine, rosterTabCount)) };
        side.battler = randomBattler(engine);
    }
    battle.turn = static_cast<int>(engine() >> 1);
    FixedSeedRandomSource random(engine());
    for (std::uint32_t i = below(engine, 2000); i > 0; --i)
        random.next();
    battle.random = *random.state();
    return battle;
}

// Names the first text that differs, by the name the file gives it.
QString firstDifference(BattleRecord got, BattleRecord expected)
{
    QStringList names;
    QStringList texts;
    BattleSample::forEachText(expected, [&](QString& text, const QString& name) {
        names << name;
        texts << text;
    });
    int i = 0;
    QString found;
    BattleSample::forEachText(got, [&](QString& text, const QString&) {
        if (found.isEmpty() && text != texts[i])
            found = names[i];
        ++i;
    });
    if (!found.isEmpty())
        return found;
    BattleSample::forEachText(got, [](QString& text, const QString&) { text.clear(); });
    BattleSample::forEachText(expected, [](QString& text, const QString&) { text.clear(); });
    return got == expected ? QString() : QStringLiteral("a field that is no text");
}

BattleOpenResult saveAndOpen(const BattleRecord& battle, const QString& path)
{
    const BattleFileResult saved = BattleFile::save(battle, path);
    if (!saved.ok())
        return { saved.error, saved.message, std::nullopt };
    return BattleFile::open(path);
}

// The line (from 1) where the text first stands in the file, after `after` when given.
int lineOf(const QByteArray& file, const QByteArray& text, const QByteArray& after = QByteArray())
{
    const qsizetype at = file.indexOf(text, after.isEmpty() ? 0 : file.indexOf(after));
    return at < 0 ? -1 : 1 + static_cast<int>(file.left(at).count('\n'));
}

} // namespace

void TestBattleFile::saveThenOpenGivesBackEveryField()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const BattleRecord battle = BattleSample::named();
    const BattleOpenResult opened = saveAndOpen(battle, folder.filePath("battle.dkbattle"));
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QVERIFY(opened.message.isEmpty());
    QVERIFY(opened.battle.has_value());
    QCOMPARE(firstDifference(*opened.battle, battle), QString());
}

// A battle as nothing has touched it: empty texts and the dice of an ordinary start.
void TestBattleFile::freshBattleSavesAndOpens()
{
    const BattleOpenResult opened
        = BattleFile::fromJson(BattleFile::toJson(BattleRecord()), "fresh.dkbattle");
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QVERIFY(*opened.battle == BattleRecord());
    FixedSeedRandomSource restored(1u);
    QVERIFY(restored.restore(opened.battle->random));
    FixedSeedRandomSource ordinary;
    for (int i = 0; i < 1000; ++i)
        QVERIFY2(restored.next() == ordinary.next(), qPrintable(QString::number(i)));
}

void TestBattleFile::writesTheFormatNameAndVersion()
{
    const QByteArray json = BattleFile::toJson(BattleSample::named());
    QVERIFY(json.contains("\"format\": \"dovuzi-kestrin-battle\""));
    QVERIFY(json.contains("\"version\": 1"));
    // Texts are written as UTF-8, not escaped into ASCII.
    BattleRecord battle;
    battle.log = QStringLiteral("Pok\u00e9mon");
    QVERIFY(BattleFile::toJson(battle).contains("\"log\": \"Pok\xc3\xa9mon\""));
}

void TestBattleFile::randomTextsComeBackUnchanged()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::uint32_t seed = RandomTexts::propertySeed();
    std::mt19937 engine(seed);
    for (int round = 0; round < 25; ++round) {
        const BattleRecord battle = randomBattle(engine);
        const BattleOpenResult opened = saveAndOpen(battle, folder.filePath("random.dkbattle"));
        QVERIFY2(opened.ok(),
            qPrintable(
                QStringLiteral("seed %1, round %2: %3").arg(seed).arg(round).arg(opened.message)));
        const QString difference = firstDifference(*opened.battle, battle);
        QVERIFY2(difference.isEmpty(),
            qPrintable(QStringLiteral("seed %1, round %2: %3 differs")
                           .arg(seed)
                           .arg(round)
                           .arg(difference)));
    }
}

void TestBattleFile::textsOfEveryKind_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\u0000b", 3);
    QTest::newRow("NUL alone") << QString(QChar(u'\0'));
    QTest::newRow("line breaks of every kind") << QStringLiteral("a\nb\r\nc\rd\u2028e\u2029f");
    QTest::newRow("JSON's own signs") << QStringLiteral("\"{\\\"x\\\": [1]}\"\\");
    QTest::newRow("letters beyond the first plane") << QStringLiteral("\U0001F525 \U00010348");
    QTest::newRow("a high surrogate alone") << QString(QChar(0xd83d));
    QTest::newRow("a low surrogate alone") << QString(QChar(0xdc25)) + QStringLiteral("x");
    QTest::newRow("surrogates the wrong way round")
        << QString(QChar(0xdc25)) + QString(QChar(0xd83d));
    QTest::newRow("a byte order mark first") << QStringLiteral("\ufeffPika\ufeff");
    QTest::newRow("noncharacters and a byte order mark")
        << QStringLiteral("\ufffe\uffff\ufeff\U0010FFFF");
    QTest::newRow("combining marks kept apart") << QStringLiteral("e\u0301 \u00e9");
    QTest::newRow("a million characters") << QString(1000000, QChar(u'\u00e9'));
}

// Texts come back code unit for code unit whatever they hold; nothing is normalized.
void TestBattleFile::textsOfEveryKind()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BattleRecord battle = BattleSample::named();
    battle.trainers[1].pokemon[4].notes = text;
    battle.sides[0].fields[SideField::Species] = text;
    battle.log = text;
    const BattleOpenResult opened = saveAndOpen(battle, folder.filePath("texts.dkbattle"));
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QCOMPARE(opened.battle->trainers[1].pokemon[4].notes.size(), text.size());
    QVERIFY(opened.battle->trainers[1].pokemon[4].notes == text);
    QVERIFY(opened.battle->sides[0].fields[SideField::Species] == text);
    QVERIFY(opened.battle->log == text);
}

void TestBattleFile::drawsGoOnAfterOpening()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FixedSeedRandomSource random(2718281828u);
    for (int i = 0; i < 1000; ++i)
        random.next();
    BattleRecord battle;
    battle.random = *random.state();
    QList<float> expected;
    for (int i = 0; i < 700; ++i)
        expected << random.next();

    const BattleOpenResult opened = saveAndOpen(battle, folder.filePath("dice.dkbattle"));
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    FixedSeedRandomSource reopened;
    QVERIFY(reopened.restore(opened.battle->random));
    QCOMPARE(reopened.seed(), 2718281828u);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(reopened.next() == expected[i], qPrintable(QString::number(i)));
}

void TestBattleFile::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("find");
    QTest::addColumn<QByteArray>("replace");
    QTest::addColumn<BattleFileError>("error");
    // %1 stands for the line of `lineAt` in the file as written: `find`, or for a field that is
    // missing, what holds it.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("lineAt");
    // For a value inside a list: the line is that of the list's field, searched after this.
    QTest::addColumn<QByteArray>("lineAfter");
    const auto row
        = [](const char* name, const QByteArray& find, const QByteArray& replace,
              BattleFileError error, const QString& message,
              const QByteArray& lineAt = QByteArray(), const QByteArray& lineAfter = QByteArray()) {
              QTest::newRow(name) << find << replace << error << message
                                  << (lineAt.isEmpty() ? find : lineAt) << lineAfter;
          };

    using E = BattleFileError;
    const QString words = QStringLiteral("line %1: expected 624 whole numbers from 0 to 4294967295 "
                                         "separated by single spaces for dice.words");
    row("a number for a text", "\"trainer1.pokemon[2].hpNow\"", "153", E::WrongKind,
        "line %1: expected a text for trainer1.pokemon[2].hpNow");
    row("null for a text", "\"side2.hpMax\"", "null", E::WrongKind,
        "line %1: expected a text for side2.hpMax");
    row("a list for the log", "\"log\": \"log\"", "\"log\": [\"log\"]", E::WrongKind,
        "line %1: expected a text for log");
    row("an object for a move's PP", "\"trainer2.pokemon[5].moves[3].ppMax\"", "{}", E::WrongKind,
        "line %1: expected a text for trainer2.pokemon[5].moves[3].ppMax");
    row("a check box grayed by another name", "\"leechSeed\": \"partial\"",
        "\"leechSeed\": \"grayed\"", E::BadValue,
        "line %1: expected \"unchecked\", \"partial\" or \"checked\" for "
        "trainer1.pokemon[3].leechSeed");
    row("a number for a flag", "\"open\": true", "\"open\": 1", E::WrongKind,
        "line %1: expected true or false for trainer1.open");
    row("a tab past the sixth", "\"currentTab\": 3", "\"currentTab\": 6", E::BadValue,
        "line %1: expected a whole number from 0 to 5 for trainer1.currentTab");
    row("a tab with a fraction", "\"currentTab\": 3", "\"currentTab\": 2.5", E::WrongKind,
        "line %1: expected a whole number from 0 to 5 for trainer1.currentTab");
    row("a negative turn", "\"turn\": 17", "\"turn\": -1", E::BadValue,
        "line %1: expected a whole number from 0 to 2147483647 for turn");
    row("a link to a third trainer", "\"trainer\": 2", "\"trainer\": 3", E::BadValue,
        "line %1: expected a whole number from 1 to 2 for side1.link.trainer");
    row("a text for a link", "\"link\": null", "\"link\": \"none\"", E::WrongKind,
        "line %1: expected null or an object for side2.link");
    row("a list for a count", "\"toxicCounter\": 3", "\"toxicCounter\": [3]", E::WrongKind,
        "line %1: expected a whole number from 0 to 2147483647 for "
        "side2.state.conditions.toxicCounter");
    row("a text for a flag of the engine", "\"reflect\": true", "\"reflect\": \"yes\"",
        E::WrongKind, "line %1: expected true or false for side2.state.conditions.reflect");
    row("a move not in the catalogue", "\"trappingMove\": \"", "\"trappingMove\": \"Z", E::BadValue,
        "line %1: expected null or a move's name for side2.state.conditions.trappingMove");
    row("a number for a move", "\"lastMoveUsed\": null", "\"lastMoveUsed\": 4", E::WrongKind,
        "line %1: expected null or a move's name for side1.state.conditions.lastMoveUsed");
    row("a type not in the list", "\"lastDamageType\": \"", "\"lastDamageType\": \"x", E::BadValue,
        "line %1: expected null or a type's name for side2.state.conditions.lastDamageType");
    row("a species not in the list", "\"species\": \"Pikachu\"", "\"species\": \"Pikachoo\"",
        E::BadValue, "line %1: expected null or a species' name for side2.state.pokemon.species");
    row("a status not in the list", "\"status\": \"Paralyzed\"", "\"status\": \"Asleep\"",
        E::BadValue,
        "line %1: expected null or a status of the list for side2.state.pokemon.status");
    row("a stage past +6", "\"attack\": -2", "\"attack\": 7", E::BadValue,
        "line %1: expected a whole number from -6 to 6 for side2.state.stages.attack");
    row("a count below 0, which a stage may be", "\"accuracyCount\": 1", "\"accuracyCount\": -1",
        E::BadValue,
        "line %1: expected a whole number from 0 to 6 for side2.state.stages.accuracyCount");
    row("PP as a text", "\"ppNow\": 29", "\"ppNow\": \"29\"", E::WrongKind,
        "line %1: expected null or a whole number from 0 to 2147483647 for "
        "side2.state.pokemon.moves[0].ppNow");
    row("a tab past the sixth for the engine", "\"tab\": 3", "\"tab\": 6", E::BadValue,
        "line %1: expected a whole number from 0 to 5 for side2.state.tab");
    row("a fifth move box", "\"disabledSlot\": 1", "\"disabledSlot\": 4", E::BadValue,
        "line %1: expected a whole number from 0 to 3 for side2.state.conditions.disabledSlot");
    row("a fraction of sleep", "\"sleepTurnsLeft\": 2", "\"sleepTurnsLeft\": 1.5", E::WrongKind,
        "line %1: expected null or a whole number from 0 to 2147483647 for "
        "side2.state.conditions.sleepTurnsLeft");
    row("seven Pokémon", "\"pokemon\": [", "\"pokemon\": [1,", E::BadValue,
        "line %1: expected a list of 6 for trainer1.pokemon");
    row("a number among the levels", "\"trainer2.tabLevels[1]\"", "50", E::WrongKind,
        "line %1: expected a text for trainer2.tabLevels[1]", "\"tabLevels\"", "\"trainer2\"");
    // A name written with an escape is not found in the text: the line is that of what holds it.
    row("a number for a text under an escaped name", "\"hpNow\": \"side1.hpNow\"",
        "\"hp\\u004eow\": 5", E::WrongKind, "line %1: expected a text for side1.hpNow",
        "\"side1\": {");
    row("a missing text", "\"hpNow\": \"side1.hpNow\",", "", E::Missing,
        "line %1: missing side1.hpNow (a text)", "\"side1\": {");
    row("a missing seed", "\"seed\": 3141592653,", "", E::Missing,
        "line %1: missing dice.seed (a whole number from 0 to 4294967295)", "\"dice\": {");
    row("a seed past 32 bits", "\"seed\": 3141592653", "\"seed\": 4294967296", E::BadValue,
        "line %1: expected a whole number from 0 to 4294967295 for dice.seed");
    row("a dice index past the words", "\"index\": ", "\"index\": 9", E::BadValue,
        "line %1: expected a whole number from 0 to 624 for dice.index");
    row("a dice word too many", "\"words\": \"", "\"words\": \"1 ", E::BadValue, words);
    row("a dice word with a sign", "\"words\": \"", "\"words\": \"+", E::BadValue, words);
    row("another format", "\"dovuzi-kestrin-battle\"", "\"dovuzi-kestrin-team\"", E::NotBattleFile,
        "not a Dovuzi Kestrin battle file (its format is \"dovuzi-kestrin-team\")");
    row("no format name", "\"format\"", "\"formats\"", E::NotBattleFile,
        "not a Dovuzi Kestrin battle file");
    row("a newer version", "\"version\": 1", "\"version\": 2", E::NewerVersion,
        "written by a newer Dovuzi Kestrin (battle file version 2; this one reads version 1)");
    row("version zero", "\"version\": 1", "\"version\": 0", E::BadValue,
        "line %1: expected a whole number from 1 to 1 for version");
    row("the version as a text", "\"version\": 1", "\"version\": \"1\"", E::WrongKind,
        "line %1: expected a whole number from 1 to 1 for version");
    row("a comma too many", "\"turn\": 17", "\"turn\": 17,", E::NotJson,
        "line %1: not a JSON text (unterminated object)");
    row("a broken UTF-8 text", "\"side1.nickname\"", "\"\xff\xfe\"", E::NotJson,
        "line %1: not a JSON text (invalid UTF8 string)");
}

// Each file differs from a good one in one place; it is refused with the file's name, the line
// and what is wrong, and gives no battle at all.
void TestBattleFile::brokenFiles()
{
    QFETCH(QByteArray, find);
    QFETCH(QByteArray, replace);
    QFETCH(BattleFileError, error);
    QFETCH(QString, message);
    QFETCH(QByteArray, lineAt);
    QFETCH(QByteArray, lineAfter);

    const QByteArray good = BattleFile::toJson(BattleSample::named());
    QVERIFY2(good.contains(find), find.constData());
    QByteArray broken = good;
    const qsizetype at = broken.indexOf(find);
    broken.replace(at, find.size(), replace);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("battle.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();

    const BattleOpenResult opened = BattleFile::open(path);
    QCOMPARE(opened.error, error);
    QVERIFY(!opened.battle.has_value());
    QVERIFY2(opened.message.startsWith(QLatin1String("battle.json: ")), qPrintable(opened.message));
    const QString expected = message.contains(QLatin1String("%1"))
        ? message.arg(lineOf(good, lineAt, lineAfter))
        : message;
    QCOMPARE(opened.message, QStringLiteral("battle.json: ") + expected);
}

void TestBattleFile::refusalsOfTheFileItself_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BattleFileError>("error");
    QTest::addColumn<QString>("message");

    using E = BattleFileError;
    QTest::newRow("empty") << QByteArray() << E::NotJson
                           << "line 1: not a JSON text (illegal value)";
    QTest::newRow("plain text") << QByteArray("Pikachu\nThundershock\n") << E::NotJson
                                << "line 1: not a JSON text (illegal value)";
    QTest::newRow("cut short on line 3")
        << QByteArray("{\n  \"format\": \"dovuzi-kestrin-battle\",\n  \"version\": ") << E::NotJson
        << "line 3: not a JSON text (unterminated object)";
    QTest::newRow("a list at the top") << QByteArray("[1, 2]") << E::NotBattleFile
                                       << "not a Dovuzi Kestrin battle file (no JSON object)";
    QTest::newRow("an empty object")
        << QByteArray("{}") << E::NotBattleFile << "not a Dovuzi Kestrin battle file";
    QTest::newRow("only the header")
        << QByteArray("{\"format\": \"dovuzi-kestrin-battle\",\n \"version\": 1}") << E::Missing
        << "line 1: missing trainer1 (an object)";
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe{\0}\0", 6) << E::NotJson
                            << "line 1: not a JSON text (illegal value)";
    QTest::newRow("one byte past 16 MiB") << QByteArray(BattleFile::sizeLimit + 1,
        ' ') << E::TooLarge << "larger than 16 MiB, which no battle file is";
}

void TestBattleFile::refusalsOfTheFileItself()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BattleFileError, error);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("battle.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const BattleOpenResult opened = BattleFile::open(path);
    QCOMPARE(opened.error, error);
    QCOMPARE(opened.message, QStringLiteral("battle.json: ") + message);
    QVERIFY(!opened.battle.has_value());
}

void TestBattleFile::unreadableFileIsRefused()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const BattleOpenResult missing = BattleFile::open(folder.filePath("gone.dkbattle"));
    QCOMPARE(missing.error, BattleFileError::NotFound);
    QCOMPARE(missing.message, QStringLiteral("gone.dkbattle: no such file"));

    const BattleOpenResult folderItself = BattleFile::open(folder.path());
    QCOMPARE(folderItself.error, BattleFileError::NotReadable);
    QVERIFY(folderItself.message.endsWith(QLatin1String(": a folder, not a file")));

    const QString path = folder.filePath("locked.dkbattle");
    QVERIFY(BattleFile::save(BattleSample::named(), path).ok());
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    const BattleOpenResult locked = BattleFile::open(path);
    QCOMPARE(locked.error, BattleFileError::NotReadable);
    QCOMPARE(locked.message, QStringLiteral("locked.dkbattle: no permission to read it"));
    QVERIFY(!locked.battle.has_value());
}

void TestBattleFile::byteOrderMarkIsAccepted()
{
    const BattleRecord battle = BattleSample::named();
    const BattleOpenResult opened
        = BattleFile::fromJson("\xEF\xBB\xBF" + BattleFile::toJson(battle), "bom.dkbattle");
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QCOMPARE(firstDifference(*opened.battle, battle), QString());
}

// A file from before the engine had a condition gives that condition its default.
void TestBattleFile::missingConditionsTakeTheirDefaults()
{
    QByteArray json = BattleFile::toJson(BattleSample::named());
    QVERIFY(json.contains("\"toxicCounter\": 3,"));
    json.replace("\"toxicCounter\": 3,", "");
    const BattleOpenResult opened = BattleFile::fromJson(json, "older.dkbattle");
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QCOMPARE(opened.battle->sides[1].battler.conditions.toxicCounter, 0);
    QCOMPARE(opened.battle->sides[1].battler.conditions.sleepTurnsLeft, std::optional<int>(2));
}

void TestBattleFile::unknownFieldsAreIgnored()
{
    QByteArray json = BattleFile::toJson(BattleSample::named());
    json.replace("\"turn\": 17", "\"turn\": 17, \"weather\": {\"rain\": [1, 2]}");
    const BattleOpenResult opened = BattleFile::fromJson(json, "extra.dkbattle");
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QCOMPARE(opened.battle->turn, 17);
}

// Battles saved by an earlier build of the program (tests/data): the one of BattleSample::named(),
// and one of random texts of every kind and random conditions. Each opens and saves back to the
// very bytes it was read from, so that a change of how the program keeps a battle inside cannot
// change its files.
void TestBattleFile::filesSavedEarlierSaveBackUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("named");
    QTest::newRow("every text its own name") << QStringLiteral("named.dkbattle") << true;
    QTest::newRow("random texts and conditions") << QStringLiteral("random.dkbattle") << false;
}

void TestBattleFile::filesSavedEarlierSaveBackUnchanged()
{
    QFETCH(QString, name);
    QFETCH(bool, named);
    QFile file(QStringLiteral(DK_TEST_DATA_DIR "/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray saved = file.readAll();
    const BattleOpenResult opened = BattleFile::fromJson(saved, name);
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    if (named)
        QCOMPARE(firstDifference(*opened.battle, BattleSample::named()), QString());
    const QByteArray again = BattleFile::toJson(*opened.battle);
    QCOMPARE(again.size(), saved.size());
    QVERIFY(again == saved);
}

void TestBattleFile::savingReplacesTheWholeFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("battle.dkbattle");
    BattleRecord big = BattleSample::named();
    big.log = QString(200000, QChar(u'x'));
    QVERIFY(BattleFile::save(big, path).ok());
    BattleRecord small = BattleSample::named();
    small.log = QStringLiteral("short");
    QVERIFY(BattleFile::save(small, path).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), BattleFile::toJson(small));
    // Nothing else is left in the folder: the temporary file took the old one's place.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { "battle.dkbattle" });
}

void TestBattleFile::failedSaveLeavesNoFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("no such folder/battle.dkbattle");
    const BattleFileResult saved = BattleFile::save(BattleSample::named(), path);
    QCOMPARE(saved.error, BattleFileError::NotWritable);
    QVERIFY2(saved.message.startsWith(QLatin1String("battle.dkbattle: cannot be saved (")),
        qPrintable(saved.message));
    QVERIFY(!QFile::exists(path));
}

// A file the program would refuse to open is never written: the old file stays as it was.
void TestBattleFile::tooLargeABattleIsNotSaved()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("battle.dkbattle");
    const BattleRecord good = BattleSample::named();
    QVERIFY(BattleFile::save(good, path).ok());
    BattleRecord huge = good;
    huge.log = QString(BattleFile::sizeLimit, QChar(u'x'));
    const BattleFileResult saved = BattleFile::save(huge, path);
    QCOMPARE(saved.error, BattleFileError::TooLarge);
    QCOMPARE(saved.message,
        QStringLiteral("battle.dkbattle: not saved: the battle would take more than 16 MiB"));
    const BattleOpenResult opened = BattleFile::open(path);
    QVERIFY2(opened.ok(), qPrintable(opened.message));
    QVERIFY(*opened.battle == good);
}

namespace {

class UnseedableSource final : public RandomSource {
public:
    float next() override { return 0.25f; }
};

} // namespace

// The seed New Battle takes is the one the sequence then follows, and the one saved with it.
void TestBattleFile::newBattleDiceStartAfresh()
{
    FixedSeedRandomSource random;
    random.next();
    const std::optional<std::uint32_t> seed = BattleDice::startAfresh(random);
    QVERIFY(seed.has_value());
    QCOMPARE(random.seed(), *seed);
    FixedSeedRandomSource replay(*seed);
    for (int i = 0; i < 100; ++i)
        QVERIFY2(random.next() == replay.next(), qPrintable(QString::number(i)));

    UnseedableSource unseedable;
    QVERIFY(!BattleDice::startAfresh(unseedable).has_value());
}

void TestBattleFile::seedLine_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("line");

    QTest::newRow("zero") << 0u << "Dice: seed 0";
    QTest::newRow("pi") << 3141592653u << "Dice: seed 3141592653";
    QTest::newRow("largest") << 4294967295u << "Dice: seed 4294967295";
}

void TestBattleFile::seedLine()
{
    QFETCH(quint32, seed);
    QFETCH(QString, line);
    QCOMPARE(BattleDice::seedLine(seed), line);
}

QTEST_GUILESS_MAIN(TestBattleFile)
#include "tst_battlefile.moc"
