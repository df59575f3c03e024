/*
 * Feeds BattleInput two sheets of texts, as the two sides of a battle would show them, and checks
 * the TurnInput that comes back: a battle state in numbers and an action for a side, or else a
 * refusal with its message. vaporeon() and sparky() build sheets that read without a refusal,
 * side() adds the action, and a test then changes just the texts it is about. What a sheet has no
 * text for, such as a running sleep count, is put into the BattleState handed in as the state
 * before the turn. The last tests turn to the lists and labels behind the sheet: action choices,
 * field labels, statuses and types. The class holds no fields, so no test depends on another
 * having run.
 */
#include "calc/battleinput.h"
#include "calc/turnlog.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/battlefixture.h"

#include <QSet>
#include <QTest>

#include <functional>

using namespace BattleFixture;

// The edge of the turn: the texts of both sides read once into numbers, with one refusal
// naming the side and the field for anything that cannot be used.
class TestBattleInput : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot named after a test with _data before it, then the test once for each
    // row added there. The two names have to stay paired: a test whose table is not found has
    // nothing for QFETCH to fetch.
    void refusals_data();
    void refusals();
    void listsTakeAnyLetterCase_data();
    void listsTakeAnyLetterCase();
    void readsEveryField();
    void keepsTheConditionsTheSheetCannotHold();
    void conversionStandsOverTheSheetsTypes();
    void checkBoxesStartAndEndConditions();
    void typedSleepHasItsCountDrawnLater();
    void forcedSideNeedsNoAction();
    void aloneReadsOneAction();
    void switchReadsTheIncomingTab();
    void levelIsNeededOnlyToMove_data();
    void levelIsNeededOnlyToMove();
    void ppSlotIsTheFirstBoxNamingTheMove();
    void actionChoices();
    void faintedIsOfferedOnlySwitches();
    void everyFieldOnce();
    void statusList();
};

namespace {

// A sheet that can act as it stands: stats within their ranges, HP full and a single type. The
// nickname stays empty, so messages and switches call it by its species. The last two boxes hold
// texts that name no move, with empty PP, and readsEveryField() relies on that.
PokemonTexts vaporeon()
{
    PokemonTexts texts;
    texts.species = QStringLiteral("Vaporeon");
    texts.level = QStringLiteral("50");
    texts.attack = QStringLiteral("65");
    texts.defense = QStringLiteral("60");
    texts.specialAttack = QStringLiteral("110");
    texts.specialDefense = QStringLiteral("95");
    texts.speed = QStringLiteral("65");
    texts.hpNow = QStringLiteral("130");
    texts.hpMax = QStringLiteral("130");
    texts.type1 = QStringLiteral("Water");
    texts.moves[0] = { QStringLiteral("Surf"), QStringLiteral("15"), QStringLiteral("15") };
    texts.moves[1] = { QStringLiteral("Metronome"), QStringLiteral("10"), QStringLiteral("10") };
    texts.moves[2] = { QStringLiteral("Attack3"), QString(), QString() };
    texts.moves[3] = { QStringLiteral("Attack4"), QString(), QString() };
    return texts;
}

// Keeps the level, the stats and the Metronome in box 1 from vaporeon(), so a change there reaches
// both sheets. The nickname makes messages say Sparky rather than Pikachu, and the HP max of 35 is
// quoted in the refusals about HP.
PokemonTexts sparky()
{
    PokemonTexts texts = vaporeon();
    texts.species = QStringLiteral("Pikachu");
    texts.nickname = QStringLiteral("Sparky");
    texts.type1 = QStringLiteral("Electric");
    texts.hpNow = QStringLiteral("35");
    texts.hpMax = QStringLiteral("35");
    texts.moves[0] = { QStringLiteral("Thundershock"), QStringLiteral("30"), QStringLiteral("30") };
    return texts;
}

// The stages and the switches keep their defaults; a test that needs them fills them in
// afterwards. An empty action here means that nothing was picked.
SideTexts side(PokemonTexts pokemon, const char* action)
{
    SideTexts texts;
    texts.pokemon = std::move(pokemon);
    texts.action = QString::fromUtf8(action);
    return texts;
}

using Edit = std::function<void(std::array<SideTexts, 2>&)>;

} // namespace

// Test columns pass their values through Qt's meta type system, and this lets one hold a function.
// The macro specializes a template of Qt, so it stands outside the unnamed namespace although Edit
// is declared within it.
Q_DECLARE_METATYPE(Edit)

void TestBattleInput::refusals_data()
{
    // Rows stream their values in the order of these columns: the edit, the side, the field, the
    // message. Side and field travel as plain ints, so their enums need no meta type of their own.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");

    // Turns a change to one sheet into an Edit of the pair. The change is captured by value
    // because it runs only later, in refusals(), when this function has long returned.
    const auto one = [](std::function<void(SideTexts&)> change) -> Edit {
        return [change](std::array<SideTexts, 2>& sides) { change(sides[0]); };
    };
    const auto two = [](std::function<void(SideTexts&)> change) -> Edit {
        return [change](std::array<SideTexts, 2>& sides) { change(sides[1]); };
    };
    const int s1 = 0;
    const int s2 = 1;
    const auto f = [](SideField field) { return static_cast<int>(field); };

    // Blanks alone count as nothing entered: the message asks for a species instead of quoting the
    // blanks as an unknown one.
    QTest::newRow("no species") << one([](SideTexts& s) {
        s.pokemon.species = QStringLiteral("  ");
    }) << s1 << f(SideField::Species)
                                << "Pick the species of Trainer 1's Sparky.";
    QTest::newRow("a species in no list")
        << one([](SideTexts& s) { s.pokemon.species = QStringLiteral("Pikachuu"); }) << s1
        << f(SideField::Species)
        << "Trainer 1's Sparky: \"Pikachuu\" is no species; pick one from the list.";
    // A number can fail in three ways, each with its own wording. An empty text is asked for,
    // "12.5" is told to be a whole number, and "0" or "101" is told the range, 1 to 100.
    QTest::newRow("a level never given")
        << two([](SideTexts& s) { s.pokemon.level.clear(); }) << s2 << f(SideField::Level)
        << "Enter the level of Trainer 2's Vaporeon.";
    QTest::newRow("a level with a fraction")
        << one([](SideTexts& s) { s.pokemon.level = QStringLiteral("12.5"); }) << s1
        << f(SideField::Level) << "Trainer 1's Sparky: enter the level as a whole number.";
    QTest::newRow("level 0") << one([](SideTexts& s) { s.pokemon.level = QStringLiteral("0"); })
                             << s1 << f(SideField::Level)
                             << "Trainer 1's Sparky: the level must be from 1 to 100.";
    QTest::newRow("level 101") << one([](SideTexts& s) { s.pokemon.level = QStringLiteral("101"); })
                               << s1 << f(SideField::Level)
                               << "Trainer 1's Sparky: the level must be from 1 to 100.";
    // A floating point parser would take this text and find it far too large. The message expected
    // is the one about whole numbers, so the form of the text is judged before its size.
    QTest::newRow("an Attack in exponent form")
        << one([](SideTexts& s) { s.pokemon.attack = QStringLiteral("1e300"); }) << s1
        << f(SideField::Attack) << "Trainer 1's Sparky: enter the Attack as a whole number.";
    QTest::newRow("an Attack of 1000")
        << one([](SideTexts& s) { s.pokemon.attack = QStringLiteral("1000"); }) << s1
        << f(SideField::Attack) << "Trainer 1's Sparky: the Attack must be from 1 to 999.";
    QTest::newRow("a Defense of 0")
        << two([](SideTexts& s) { s.pokemon.defense = QStringLiteral("0"); }) << s2
        << f(SideField::Defense) << "Trainer 2's Vaporeon: the Defense must be from 1 to 999.";
    QTest::newRow("an empty Speed")
        << two([](SideTexts& s) { s.pokemon.speed.clear(); }) << s2 << f(SideField::Speed)
        << "Enter the Speed of Trainer 2's Vaporeon.";
    // These 21 digits do not fit even in 64 bits, yet they are a whole number. The refusal must
    // name the range, so a failed conversion by itself may not be reported as text that is no
    // number.
    QTest::newRow("an HP max beyond any number")
        << one([](SideTexts& s) { s.pokemon.hpMax = QStringLiteral("179769313486231570000"); })
        << s1 << f(SideField::HpMax) << "Trainer 1's Sparky: the HP max must be from 1 to 999.";
    // The upper bound is the sheet's own HP max, not a fixed one: 36 is refused against 35. The
    // lower bound is 0, since a fainted Pokémon is a valid one.
    QTest::newRow("HP now above HP max")
        << one([](SideTexts& s) { s.pokemon.hpNow = QStringLiteral("36"); }) << s1
        << f(SideField::HpNow)
        << "Trainer 1's Sparky: the HP now must be from 0 to the HP max, 35.";
    QTest::newRow("a negative HP now")
        << one([](SideTexts& s) { s.pokemon.hpNow = QStringLiteral("-1"); }) << s1
        << f(SideField::HpNow)
        << "Trainer 1's Sparky: the HP now must be from 0 to the HP max, 35.";
    QTest::newRow("a type in no list")
        << one([](SideTexts& s) { s.pokemon.type1 = QStringLiteral("Fyre"); }) << s1
        << f(SideField::Type1)
        << "Trainer 1's Sparky: \"Fyre\" is no type; pick Type 1 from the list.";
    QTest::newRow("no Type 1") << one([](SideTexts& s) { s.pokemon.type1.clear(); }) << s1
                               << f(SideField::Type1) << "Pick Type 1 of Trainer 1's Sparky.";
    // Type 2 may be empty, as it is on both sample sheets, but a text that stands there must be in
    // the list. An empty Type 1 is refused, as the row above shows.
    QTest::newRow("a second type in no list")
        << two([](SideTexts& s) { s.pokemon.type2 = QStringLiteral("Select Type"); }) << s2
        << f(SideField::Type2)
        << "Trainer 2's Vaporeon: \"Select Type\" is no type; pick Type 2 from the list.";
    QTest::newRow("a status in no list")
        << one([](SideTexts& s) { s.pokemon.status = QStringLiteral("Asleep"); }) << s1
        << f(SideField::Status)
        << "Trainer 1's Sparky: \"Asleep\" is no status; pick one from the list or leave the "
           "status empty.";
    // Stages reach the reader as numbers, not texts, so the range is all there is to refuse. This
    // row and the next lie one step past either end, 7 and -7.
    QTest::newRow("a stage beyond +6")
        << one([](SideTexts& s) { s.stages.attack = 7; }) << s1 << f(SideField::AttackStage)
        << "Trainer 1's Sparky: the Attack stage must be from -6 to +6.";
    QTest::newRow("a Speed stage below -6")
        << two([](SideTexts& s) { s.stages.speed = -7; }) << s2 << f(SideField::SpeedStage)
        << "Trainer 2's Vaporeon: the Speed stage must be from -6 to +6.";
    QTest::newRow("a count beyond 6")
        << one([](SideTexts& s) { s.stages.accuracyCount = 7; }) << s1
        << f(SideField::AccuracyCount)
        << "Trainer 1's Sparky: the accuracy decreasers must be from 0 to 6.";
    QTest::newRow("no action") << one([](SideTexts& s) { s.action.clear(); }) << s1
                               << f(SideField::Action) << "Pick an action for Trainer 1's Sparky.";
    QTest::newRow("an action in no list")
        << one([](SideTexts& s) { s.action = QStringLiteral("Surff"); }) << s1
        << f(SideField::Action)
        << "Trainer 1's Sparky: \"Surff\" is no move, Metronome or switch; pick an action from "
           "the list.";
    QTest::newRow("no PP left") << two([](SideTexts& s) {
        s.pokemon.moves[0].ppNow = QStringLiteral("0");
    }) << s2 << f(SideField::Action)
                                << "Vaporeon has no PP left for Surf.";
    // The action decides whose PP is looked at. Surf is in box 0 and Metronome in box 1, so this
    // row has to pick Metronome as well as empty its box; with the action left at Surf the 15 PP
    // there would do.
    QTest::newRow("no PP left for Metronome") << two([](SideTexts& s) {
        s.pokemon.moves[1].ppNow = QStringLiteral("0");
        s.action = QStringLiteral("Metronome");
    }) << s2 << f(SideField::Action) << "Vaporeon has no PP left for Metronome.";
    QTest::newRow("a move at 0 HP")
        << two([](SideTexts& s) { s.pokemon.hpNow = QStringLiteral("0"); }) << s2
        << f(SideField::Action) << "Vaporeon has fainted; it can only switch to another Pokémon.";
    // Two refusals could apply here, a fainted Pokémon and a missing action. The fainted one has
    // to win, as asking for any action would invite a move that is refused next.
    QTest::newRow("nothing at 0 HP")
        << two([](SideTexts& s) {
               s.pokemon.hpNow = QStringLiteral("0");
               s.action.clear();
           })
        << s2 << f(SideField::Action)
        << "Vaporeon has fainted; it can only switch to another Pokémon.";
    // side() leaves the switches empty, so no tab can match. A switch that finds no tab is worded
    // like any other unknown action.
    QTest::newRow("a switch to no tab")
        << one([](SideTexts& s) { s.action = QStringLiteral("Switch to Nobody"); }) << s1
        << f(SideField::Action)
        << "Trainer 1's Sparky: \"Switch to Nobody\" is no move, Metronome or switch; pick an "
           "action from the list.";
    // The level is cleared only to raise a refusal that contains the name. Of the 32767 letters
    // the message shows the first TurnLog::shownNameLength, then an ellipsis, so a pasted text
    // cannot swell it.
    QTest::newRow("a long nickname is named by its start")
        << one([](SideTexts& s) {
               s.pokemon.nickname = QString(32767, QLatin1Char('x'));
               s.pokemon.level.clear();
           })
        << s1 << f(SideField::Level)
        << QStringLiteral("Enter the level of Trainer 1's %1….")
               .arg(QString(TurnLog::shownNameLength, QLatin1Char('x')));
}

void TestBattleInput::refusals()
{
    QFETCH(Edit, edit);
    QFETCH(int, side);
    QFETCH(int, field);
    QFETCH(QString, message);
    // The int fetched as `side` hides the helper of that name, hence the leading colons.
    std::array<SideTexts, 2> sides { ::side(sparky(), "Thundershock"), ::side(vaporeon(), "Surf") };
    edit(sides);
    // The state before differs from a fresh one in its turn and in a condition. With a default
    // state, the comparison below could not tell a state handed back untouched from one that was
    // reset.
    BattleState before;
    before.turn = 3;
    before.sides[0].conditions.reflect = true;
    const TurnInput input = BattleInput::read(before, sides);
    QVERIFY(input.refusal.refused());
    QCOMPARE(sideIndex(input.refusal.side), side);
    QCOMPARE(static_cast<int>(input.refusal.field), field);
    QCOMPARE(BattleInput::refusalMessage(input.refusal), message);
    // Nothing changes: the state is the one given, and no action stands.
    QCOMPARE(input.state, before);
    QVERIFY(!input.actions[0] && !input.actions[1]);
}

// Three spellings of the same four choices, in the wrong case or with blanks around them. The test
// expects one and the same result from each row.
void TestBattleInput::listsTakeAnyLetterCase_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("action");
    QTest::newRow("lower case") << "pikachu"
                                << "electric"
                                << "paralyzed"
                                << "thundershock";
    QTest::newRow("upper case") << "PIKACHU"
                                << "ELECTRIC"
                                << "PARALYZED"
                                << "THUNDERSHOCK";
    QTest::newRow("blanks around") << " Pikachu "
                                   << " Electric "
                                   << " Paralyzed "
                                   << " Thundershock ";
}

// The texts are compared with neither case nor outer blanks, and what is kept is the entry found,
// not the spelling. That is why the action still finds box 0, whose own text is spelled
// differently.
void TestBattleInput::listsTakeAnyLetterCase()
{
    QFETCH(QString, species);
    QFETCH(QString, type);
    QFETCH(QString, status);
    QFETCH(QString, action);
    PokemonTexts texts = sparky();
    texts.species = species;
    texts.type1 = type;
    texts.status = status;
    SideTexts one = side(texts, "");
    one.action = action;
    const TurnInput input = BattleInput::read({}, { one, side(vaporeon(), "Surf") });
    QVERIFY2(!input.refusal.refused(), qPrintable(BattleInput::refusalMessage(input.refusal)));
    const PokemonFields& read = input.state.sides[0].pokemon;
    QCOMPARE(read.species, BattleFixture::species("Pikachu"));
    QCOMPARE(read.type1, BattleFixture::type("Electric"));
    QCOMPARE(read.status, BattleStatus::Paralyzed);
    QCOMPARE(input.actions[0]->move, move("Thundershock"));
    QCOMPARE(input.actions[0]->ppSlot, 0);
}

void TestBattleInput::readsEveryField()
{
    SideTexts one = side(sparky(), "Metronome");
    // Six different values, so that two stages read into each other's place would show. The
    // comparison below lists them by position and thus depends on the order of the fields in
    // StatStages.
    one.stages.attack = 1;
    one.stages.defense = -1;
    one.stages.special = 2;
    one.stages.speed = -2;
    one.stages.accuracyCount = 3;
    one.stages.evasionCount = 4;
    one.pokemon.type2 = QStringLiteral("Flying");
    const TurnInput input = BattleInput::read({}, { one, side(vaporeon(), "Surf") });
    QVERIFY(!input.refusal.refused());
    const Battler& b = input.state.sides[0];
    QCOMPARE(b.pokemon.nickname, QStringLiteral("Sparky"));
    QCOMPARE(b.pokemon.level, 50);
    QCOMPARE(b.pokemon.attack, 65);
    QCOMPARE(b.pokemon.defense, 60);
    QCOMPARE(b.pokemon.specialAttack, 110);
    QCOMPARE(b.pokemon.specialDefense, 95);
    QCOMPARE(b.pokemon.speed, 65);
    QCOMPARE(b.pokemon.hpNow, 35);
    QCOMPARE(b.pokemon.hpMax, 35);
    QCOMPARE(b.pokemon.type2, BattleFixture::type("Flying"));
    QCOMPARE(b.pokemon.status, std::nullopt);
    QCOMPARE(b.pokemon.moves[0].move, move("Thundershock"));
    QCOMPARE(b.pokemon.moves[0].ppNow, 30);
    // Metronome is marked by a flag on its box, not by a move index; ppSlotFor() looks for the
    // same flag.
    QVERIFY(b.pokemon.moves[1].metronome);
    QCOMPARE(b.pokemon.moves[2].move, noIndex); // "Attack3" names no move
    // Empty PP reads as no value, which is not the same as 0: a typed 0 makes the move refused.
    QCOMPARE(b.pokemon.moves[2].ppNow, std::nullopt);
    QCOMPARE(b.stages, (StatStages { 1, -1, 2, -2, 3, 4 }));
    QCOMPARE(input.actions[0]->kind, BattleAction::Kind::Metronome);
    QCOMPARE(input.actions[0]->ppSlot, 1);
    QCOMPARE(input.state.sides[1].pokemon.type2, noIndex);
}

// The sheet has no text for these four, so they must come through from the state before. The
// conditions are compared whole, which also shows that reading adds none. The disabled box 0 holds
// Surf, the very move picked, and the input still stands: reading does not refuse a disabled move.
void TestBattleInput::keepsTheConditionsTheSheetCannotHold()
{
    BattleState before;
    before.turn = 4;
    SideConditions& c = before.sides[1].conditions;
    c.reflect = true;
    c.substituteHp = 20;
    c.disabledSlot = 0;
    c.disableTurnsLeft = 2;
    const TurnInput input
        = BattleInput::read(before, { side(sparky(), "Thundershock"), side(vaporeon(), "Surf") });
    QVERIFY(!input.refusal.refused());
    QCOMPARE(input.state.turn, 4);
    QCOMPARE(input.state.sides[1].conditions, c);
}

// The sheet goes on saying Electric while the battle has the Pokémon as Water. As long as
// `converted` is set, the types kept in the conditions replace those read from the texts, the
// empty second type included.
void TestBattleInput::conversionStandsOverTheSheetsTypes()
{
    BattleState before;
    before.sides[0].conditions.converted = true;
    before.sides[0].conditions.convertedType1 = BattleFixture::type("Water");
    before.sides[0].conditions.convertedType2 = noIndex;
    const TurnInput input
        = BattleInput::read(before, { side(sparky(), "Thundershock"), side(vaporeon(), "Surf") });
    QCOMPARE(input.state.sides[0].pokemon.type1, BattleFixture::type("Water"));
    QCOMPARE(input.state.sides[0].pokemon.type2, noIndex);
}

// The boxes on the sheet overrule the state before in both directions. Side one had neither
// condition and gets both; side two had both and loses them because its boxes are clear. A
// confusion begun this way has no number of turns yet.
void TestBattleInput::checkBoxesStartAndEndConditions()
{
    BattleState before;
    before.sides[1].conditions.leechSeeded = true;
    before.sides[1].conditions.confused = true;
    before.sides[1].conditions.confusionTurnsLeft = 3;
    SideTexts one = side(sparky(), "Thundershock");
    one.pokemon.confused = true;
    one.pokemon.leechSeeded = true;
    SideTexts two = side(vaporeon(), "Surf"); // both boxes cleared on its sheet
    const TurnInput input = BattleInput::read(before, { one, two });
    QVERIFY(input.state.sides[0].conditions.confused);
    QCOMPARE(
        input.state.sides[0].conditions.confusionTurnsLeft, std::nullopt); // drawn at its check
    QVERIFY(input.state.sides[0].conditions.leechSeeded);
    QVERIFY(!input.state.sides[1].conditions.confused);
    QVERIFY(!input.state.sides[1].conditions.leechSeeded);
}

// Side one was asleep before the turn and keeps its 2 turns. Side two has only the text, with no
// count in the state before, and reading leaves the count empty instead of making one up.
void TestBattleInput::typedSleepHasItsCountDrawnLater()
{
    BattleState before;
    before.sides[0].pokemon.status = BattleStatus::Sleeping;
    before.sides[0].conditions.sleepTurnsLeft = 2;
    SideTexts one = side(sparky(), "Thundershock");
    one.pokemon.status = QStringLiteral("Sleeping");
    SideTexts two = side(vaporeon(), "Surf");
    two.pokemon.status = QStringLiteral("Sleeping"); // typed: the battle did not see it start
    const TurnInput input = BattleInput::read(before, { one, two });
    QCOMPARE(input.state.sides[0].conditions.sleepTurnsLeft, 2);
    QCOMPARE(input.state.sides[1].conditions.sleepTurnsLeft, std::nullopt);
}

// An empty action is normally refused. A side that is charging a move or recharging has no choice
// to make, so nothing is asked of it and its action stays empty. An empty action therefore does
// not tell a refusal; only `refusal` does.
void TestBattleInput::forcedSideNeedsNoAction()
{
    BattleState before;
    before.sides[0].conditions.chargingMove = move("Solar Beam");
    before.sides[1].conditions.recharging = true;
    const TurnInput input = BattleInput::read(before, { side(sparky(), ""), side(vaporeon(), "") });
    QVERIFY(!input.refusal.refused());
    QVERIFY(!input.actions[0]);
    QVERIFY(!input.actions[1]);
}

// The other side's text would be refused by read(), as "Surff" is in refusals_data(). That it
// passes here shows that only the attacker's action is looked at.
void TestBattleInput::aloneReadsOneAction()
{
    const TurnInput input = BattleInput::readAlone(
        {}, { side(sparky(), "Thundershock"), side(vaporeon(), "no such action") }, SideId::One);
    QVERIFY(!input.refusal.refused());
    QVERIFY(input.actions[0]);
    QVERIFY(!input.actions[1]);
}

void TestBattleInput::switchReadsTheIncomingTab()
{
    SideTexts one = side(sparky(), "switch to bubbles");
    // The 4 is the number of the tab, and it must come back as `switchTab` even though this choice
    // is first in the list. The tab is found by its nickname in any letter case, and its texts are
    // read into numbers along with the action.
    SwitchChoice choice { 4, vaporeon() };
    choice.pokemon.nickname = QStringLiteral("Bubbles");
    one.switches.push_back(choice);
    one.pokemon.hpNow = QStringLiteral("0"); // a fainted Pokémon may switch
    const TurnInput input = BattleInput::read({}, { one, side(vaporeon(), "Surf") });
    QVERIFY2(!input.refusal.refused(), qPrintable(BattleInput::refusalMessage(input.refusal)));
    QCOMPARE(input.actions[0]->kind, BattleAction::Kind::Switch);
    QCOMPARE(input.actions[0]->switchTab, 4);
    QCOMPARE(input.actions[0]->incoming.nickname, QStringLiteral("Bubbles"));
    QCOMPARE(input.actions[0]->incoming.hpNow, 130);
}

// `attacker` counts only where `alone` is true; the other rows carry 0 as a filler. In "only
// attacked" Trainer 2 acts alone, so Trainer 1's Surf is never carried out and no level is asked
// for.
void TestBattleInput::levelIsNeededOnlyToMove_data()
{
    QTest::addColumn<QString>("action"); // Trainer 1's, whose Bubbles has no level
    QTest::addColumn<bool>("alone"); // "Attack" by `attacker` only
    QTest::addColumn<int>("attacker");
    QTest::addColumn<bool>("refused");
    QTest::newRow("coming in") << "Switch to Bubbles" << false << 0 << false;
    QTest::newRow("switching out") << "Switch to Sparky" << false << 0 << false;
    QTest::newRow("only attacked") << "Surf" << true << 1 << false;
    QTest::newRow("moving") << "Surf" << false << 0 << true;
    QTest::newRow("attacking alone") << "Surf" << true << 0 << true;
}

// A Pokémon whose tab's level was never given may come in, go out and be attacked; it is asked
// for its level, by name, only when it is to move.
void TestBattleInput::levelIsNeededOnlyToMove()
{
    QFETCH(QString, action);
    QFETCH(bool, alone);
    QFETCH(int, attacker);
    QFETCH(bool, refused);
    // The action decides where Bubbles stands. To come in it must be on tab 3 with Sparky in
    // battle; in the other rows it is in battle and Sparky holds the tab, which gives "Switch to
    // Sparky" its target.
    const bool comingIn = action == QLatin1String("Switch to Bubbles");
    PokemonTexts bubbles = vaporeon();
    bubbles.nickname = QStringLiteral("Bubbles");
    bubbles.level.clear();
    SideTexts one = side(comingIn ? sparky() : bubbles, "");
    one.action = action;
    one.switches.push_back(SwitchChoice { 3, comingIn ? bubbles : sparky() });
    const std::array<SideTexts, 2> sides { one, side(vaporeon(), "Surf") };
    const TurnInput input = alone
        ? BattleInput::readAlone({}, sides, attacker == 0 ? SideId::One : SideId::Two)
        : BattleInput::read({}, sides);
    QCOMPARE(input.refusal.refused(), refused);
    if (refused) {
        QCOMPARE(input.refusal.side, SideId::One);
        QCOMPARE(input.refusal.field, SideField::Level);
        QCOMPARE(BattleInput::refusalMessage(input.refusal),
            QStringLiteral("Enter the level of Trainer 1's Bubbles."));
        return;
    }
    if (comingIn) {
        QCOMPARE(input.actions[0]->kind, BattleAction::Kind::Switch);
        QCOMPARE(input.actions[0]->incoming.nickname, QStringLiteral("Bubbles"));
        // A level never given reads as 0. The range starts at 1, so 0 cannot be mistaken for a
        // real level.
        QCOMPARE(input.actions[0]->incoming.level, 0);
    } else {
        QCOMPARE(input.state.sides[0].pokemon.level, 0);
    }
}

void TestBattleInput::ppSlotIsTheFirstBoxNamingTheMove()
{
    PokemonFields pokemon;
    pokemon.moves[1].move = move("Surf");
    pokemon.moves[3].move = move("Surf");
    pokemon.moves[2].metronome = true;
    // Surf stands in boxes 1 and 3, and the lower one pays. Metronome has no move index to search
    // for, so it is asked for with noIndex and the flag. A move in no box gives noIndex.
    QCOMPARE(BattleInput::ppSlotFor(pokemon, move("Surf"), false), 1);
    QCOMPARE(BattleInput::ppSlotFor(pokemon, noIndex, true), 2);
    QCOMPARE(BattleInput::ppSlotFor(pokemon, move("Tackle"), false), noIndex);
    // A catalogue move the sheet does not list is taken, and no box pays.
    const TurnInput input
        = BattleInput::read({}, { side(sparky(), "Tackle"), side(vaporeon(), "Surf") });
    QVERIFY(!input.refusal.refused());
    QCOMPARE(input.actions[0]->ppSlot, noIndex);
}

// The sheet's own moves come first in the order of their boxes, then the rest of the catalogue,
// then the switches. "thunder wave" is offered in the catalogue's spelling, and "Attack4" is left
// out because it names no move. The three boxes that count take places 0 to 2, so Absorb follows
// at 3.
void TestBattleInput::actionChoices()
{
    PokemonTexts texts = sparky();
    texts.moves[2].move = QStringLiteral("thunder wave");
    std::vector<SwitchChoice> switches { { 2, vaporeon() } };
    const QStringList choices = BattleInput::actionChoices(texts, switches);
    const qsizetype catalogue = MoveCatalogue::records().size();
    QCOMPARE(choices.mid(0, 3), (QStringList { "Thundershock", "Metronome", "Thunder Wave" }));
    QCOMPARE(choices.size(), catalogue + 1 + 1); // each move once, Metronome once, one switch
    QCOMPARE(choices.last(), QStringLiteral("Switch to Vaporeon"));
    QCOMPARE(choices.count(QStringLiteral("Metronome")), 1);
    QCOMPARE(choices.indexOf(QStringLiteral("Absorb")), 3);
}

// At 0 HP the moves and Metronome are gone from the list, in line with the refusal of a move by a
// fainted Pokémon. Switches keep the order they were given in, and the nickname tells the two
// Vaporeon apart.
void TestBattleInput::faintedIsOfferedOnlySwitches()
{
    PokemonTexts texts = sparky();
    texts.hpNow = QStringLiteral("0");
    PokemonTexts bubbles = vaporeon();
    bubbles.nickname = QStringLiteral("Bubbles");
    std::vector<SwitchChoice> switches { { 1, vaporeon() }, { 5, bubbles } };
    QCOMPARE(BattleInput::actionChoices(texts, switches),
        (QStringList { "Switch to Vaporeon", "Switch to Bubbles" }));
}

// The table of fields must name each field once, under a label no other field has, and
// fieldLabel() must agree with it.
void TestBattleInput::everyFieldOnce()
{
    QSet<int> seen;
    QSet<QString> labels;
    for (const BattleInput::FieldInfo& info : BattleInput::sideFields()) {
        QVERIFY(!seen.contains(static_cast<int>(info.field)));
        seen.insert(static_cast<int>(info.field));
        labels.insert(QString::fromUtf8(info.label));
        QCOMPARE(BattleInput::fieldLabel(info.field), QString::fromUtf8(info.label));
    }
    // The number of Action serves as the count of fields, which holds while None is 0 and Action
    // comes last. A field put before Action but forgotten in the table raises only the right side,
    // and the test fails.
    QCOMPARE(seen.size(), static_cast<qsizetype>(SideField::Action)); // all but None
    QCOMPARE(labels.size(), seen.size());
}

void TestBattleInput::statusList()
{
    QCOMPARE(BattleInput::statusNames(),
        (QStringList { "Sleeping", "Poison", "Paralyzed", "Burned", "Frozen", "Toxic" }));
    // Statuses too are found in any letter case. An empty text gives no value, which is how a
    // healthy Pokémon reads.
    QCOMPARE(BattleInput::findStatus(QStringLiteral("toxic")), BattleStatus::Toxic);
    QCOMPARE(BattleInput::findStatus(QString()), std::nullopt);
    // A type is its position in TypeList::names(), so the expected value is looked up there
    // instead of being written out as a number.
    QCOMPARE(BattleInput::findType(QStringLiteral("steel")), TypeList::names().indexOf("Steel"));
}

// Nothing here needs a window, so the program runs on a QCoreApplication. The include after it
// brings in the meta object code for the Q_OBJECT class, which moc generates separately because
// the class is declared in a source file.
QTEST_GUILESS_MAIN(TestBattleInput)
#include "tst_battleinput.moc"
