/*
 * Drives the Battle Round window and the two trainers' sheets with simulated clicks and keys, then
 * checks what shows on the sides, on the sheets, in the log and on the clipboard. UiFixture
 * supplies the windows, the scripted random source and the recorded messages, and Battle builds
 * the usual starting position on top of it. RosterTab reaches the controls of a sheet's tab, while
 * in, textOf and typeInto reach those of a side. Order matters: a tab is filled before it is made
 * active, and a turn's draws are scripted before its button is pressed. Refusals are proved by
 * comparing the texts and the draw count from before and after.
 */
#include "calc/turnlog.h"
#include "data/basecriticaltable.h"
#include "data/movecatalogue.h"
#include "data/typelist.h"
#include "tests/support/scriptedrandomsource.h"
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"
#include "ui/widgets/editablelist.h"
#include "ui/widgets/logview.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>

// The Battle Round on the real windows: the two sides as views of the sheets' active Pokémon,
// a turn and what it writes to both, the levels it keeps per tab, and what it leaves alone when
// it refuses.
namespace {

// Object names of a side's editable line edits. The read-only "conditions" line is left out,
// because the Enter rows are built from these lists; sideTexts adds it by hand.
const QStringList textFields { "level", "attack", "defense", "specialAttack", "specialDefense",
    "speed", "hpNow", "hpMax" };
// Object names of the side's combo boxes. Their entries are not compared by sideTexts, just the
// current text, so a new "Switch to ..." entry does not count as a change of the side.
const QStringList listFields { "species", "type1", "type2", "status", "action" };
// Object names of the side's spin boxes. The ending carries meaning in freshWindow: a name ending
// in "Count" must run from 0 to 6, the others from -6 to 6.
const QStringList spinFields { "attackStage", "defenseStage", "specialStage", "speedStage",
    "accuracyCount", "evasionCount" };

// Finds the group box of a side by object name. Any number other than 1 gives the second side, so
// callers must pass 1 or 2.
QGroupBox* sideBox(QWidget* window, int side)
{
    return window->findChild<QGroupBox*>(
        side == 1 ? QStringLiteral("side1") : QStringLiteral("side2"));
}

// Both sides have controls of the same names; each is found in its own group box.
template <class T> T* in(QWidget* window, int side, const QString& name)
{
    // findChild matches the type as well as the name, so asking for the wrong kind of control
    // gives null, just as a missing box does. textOf and typeInto rely on that to find out which
    // kind of control a name stands for.
    QGroupBox* box = sideBox(window, side);
    return box ? box->findChild<T*>(name) : nullptr;
}

// Reads a field as text whatever its kind, trying line edit, combo box and spin box in turn, so
// that callers can compare any field with one string.
QString textOf(QWidget* window, int side, const QString& name)
{
    if (auto* edit = in<QLineEdit>(window, side, name))
        return edit->text();
    if (auto* list = in<QComboBox>(window, side, name))
        return list->currentText();
    if (auto* spin = in<QSpinBox>(window, side, name))
        return QString::number(spin->value());
    // A name that matches no control gives a visible marker, such as "<no speed>", so the
    // comparison fails with the name in its message instead of crashing on a null pointer.
    return QStringLiteral("<no %1>").arg(name);
}

// Every field of a side as "name=text", to compare whole sides.
QStringList sideTexts(QWidget* window, int side)
{
    // Builds 20 strings per side: 8 line edits, 5 lists, 6 spin boxes and the conditions. The
    // order is fixed, so two results can be compared as whole lists, and the "name=" part tells
    // which field differs.
    QStringList texts;
    for (const QStringList& names : { textFields, listFields, spinFields }) {
        for (const QString& name : names)
            texts << name + QLatin1Char('=') + textOf(window, side, name);
    }
    texts << QStringLiteral("conditions=") + in<QLineEdit>(window, side, "conditions")->text();
    return texts;
}

// The pointer is used unchecked, so the window passed in must hold a LogView named "log", as the
// Battle Round does.
QString logText(QWidget* window) { return window->findChild<LogView*>("log")->toPlainText(); }

// Everything a refused turn must leave alone: 20 texts for each side, both titles and the log, 43
// strings in all. Taken before and after the button is pressed, the two lists must be equal.
QStringList windowTexts(QWidget* window)
{
    return sideTexts(window, 1) + sideTexts(window, 2)
        + QStringList { sideBox(window, 1)->title(), sideBox(window, 2)->title(), logText(window) };
}

// Types into a side's field as a user does, replacing what it held.
void typeInto(QWidget* window, int side, const QString& name, const QString& text)
{
    // The same probing by type as in textOf, but keeping the widget, since key events need a
    // target rather than a text.
    QWidget* target = in<QLineEdit>(window, side, name);
    if (!target)
        target = in<QComboBox>(window, side, name);
    if (!target)
        target = in<QSpinBox>(window, side, name);
    // QVERIFY2 returns from this helper alone. The failure is recorded, but the calling test goes
    // on with its next line.
    QVERIFY2(target, qPrintable(name));
    target->setFocus();
    // Ctrl+A and Delete empty the field first. With an empty text nothing is typed afterwards,
    // which is how the "no action" and "no speed" rows blank a field.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    typeText(target, text);
}

// Clicks a button that the window has once, found by name across the whole window. Each side has
// its own "attackAlone", so that one has to be looked up through in() instead.
void press(QWidget* window, const char* button)
{
    auto* pushButton = window->findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(pushButton, button);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// One Pokémon on a roster tab, found by the tab's page and the window's index table: the
// species and status arrays run by the tab, the others by index 1 on the first tab and 0 on
// the second.
struct RosterTab {
    // The trainer's sheet, not the Battle Round window. It is not owned here, and a RosterTab must
    // not be used once its sheet has been closed.
    QWidget* window;
    // Counted from 0, so 3 is the sheet's fourth tab. nickname() indexes a table of six with it,
    // which limits it to 0 to 5.
    int tab;

    QWidget* page() const { return window->findChild<TabContainer*>("SSTab1")->page(tab); }
    // Swaps the indices of the first two tabs and leaves the rest: tab 0 gives 1, tab 1 gives 0,
    // tab 3 gives 3. Attack on the first tab is therefore "Text6_1" and on the second "Text6_0".
    int fieldIndex() const { return tab == 0 ? 1 : tab == 1 ? 0 : tab; }
    QLineEdit* field(const char* array) const
    {
        // "Text5", the species, is the one text array that follows the tab number directly: on the
        // first tab it is "Text5_0" while the Attack box beside it is "Text6_1". Using
        // fieldIndex() for it would look for a name that belongs to the neighbouring tab.
        const int index = qstrcmp(array, "Text5") == 0 ? tab : fieldIndex();
        return page()->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(array).arg(index));
    }
    QLineEdit* nickname() const
    {
        // The nickname boxes are no control array; each tab has a box with a name of its own,
        // listed here in tab order.
        static const char* const boxes[]
            = { "Text1", "Text2", "Text4", "Text28", "Text29", "Text30" };
        return page()->findChild<QLineEdit*>(QLatin1String(boxes[tab]));
    }
    QComboBox* status() const
    {
        // Like the species, the status list is numbered by the tab itself, without the swap of the
        // first two.
        return page()->findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(tab));
    }
    QCheckBox* check(const char* array) const
    {
        // Check boxes follow the swapped numbering, so "Check1" on the first tab is "Check1_1".
        return page()->findChild<QCheckBox*>(QStringLiteral("%1_%2").arg(array).arg(fieldIndex()));
    }
    // Null on a tab without a Level box, such as the fourth. fill() checks for that; a caller that
    // reads the text directly must stay on the first tab.
    QLineEdit* level() const { return page()->findChild<QLineEdit*>("Text31"); }
    // Found by type alone: the first radio button on the page is taken as the one that makes its
    // Pokémon active.
    QRadioButton* active() const { return page()->findChild<QRadioButton*>(); }
    // Makes the tab's Pokémon the active one by the clicks a user would make. The header comes
    // first, to bring the page to the front, because the radio button sits on that page.
    void makeActive() const
    {
        auto* header = window->findChild<QPushButton*>(QStringLiteral("SSTab1_%1").arg(tab));
        QTest::mouseClick(header, Qt::LeftButton);
        QTest::mouseClick(active(), Qt::LeftButton);
    }
    // The PP left, in the same order as the move boxes in fill(), so entry 1 belongs to the second
    // move. Kept as text to compare with a list such as { "30", "34", "40", "30" }.
    QStringList pp() const
    {
        QStringList texts;
        for (const char* box : { "Text14", "Text17", "Text20", "Text23" })
            texts << field(box)->text();
        return texts;
    }
};

// A Pokémon as a sheet's tab holds it.
struct Mon {
    // The functions below initialise the members by position. As nearly all are strings, swapping
    // two of them would still compile and put values into the wrong boxes.
    QString species;
    QString nickname;
    // Empty when no level is given. On a tab without a Level box fill() leaves it unused.
    QString level;
    QString hpNow;
    QString hpMax;
    QString attack;
    QString defense;
    QString specialAttack;
    QString specialDefense;
    QString speed;
    QString type1;
    QString type2;
    // Four names in the order of the sheet's move boxes. A shorter list leaves the remaining boxes
    // empty.
    QStringList moves;
    // Parallel to moves. fill() writes it to both the current and the maximum PP, so a freshly
    // filled move has its full PP.
    QStringList pp;
};

// The usual active Pokémon of Trainer 1. Its Speed of 130 against Bulby's 60 puts it first in the
// order, which the scripted draws and the expected log depend on.
Mon pikachu()
{
    return { "Pikachu", "Sparky", "50", "120", "120", "100", "80", "100", "90", "130", "Electric",
        "", { "Thundershock", "Tackle", "Growl", "Quick Attack" }, { "30", "35", "40", "30" } };
}

// The usual active Pokémon of Trainer 2, the slowest of the three with Speed 60. Grass and Poison
// give the type factors in the expected log, such as 0.5 for Thundershock and for Water Gun.
Mon bulbasaur()
{
    return { "Bulbasaur", "Bulby", "40", "200", "200", "90", "100", "95", "100", "60", "Grass",
        "Poison", { "Tackle", "Growl", "Vine Whip", "Leech Seed" }, { "35", "40", "10", "10" } };
}

// The Pokémon used on the other tabs. Its level is left empty on purpose, so tests can tell
// whether a level was asked for, kept for its tab or wrongly carried over. Its Speed of 70 still
// beats Bulby's 60.
Mon squirtle()
{
    return { "Squirtle", "Shelly", "", "110", "110", "80", "100", "70", "90", "70", "Water", "",
        { "Tackle", "Bubble", "Tail Whip", "Water Gun" }, { "35", "30", "30", "25" } };
}

// Writes a Pokémon into a tab's boxes with setText, which emits textChanged as typing does.
// Filling the tab a side is linked to therefore shows on that side at once; filling another leaves
// the side's fields alone.
void fill(const RosterTab& roster, const Mon& mon)
{
    roster.field("Text5")->setText(mon.species);
    roster.nickname()->setText(mon.nickname);
    // The lookup gives null on tabs that have no Level box, and the level in the Mon is then
    // dropped.
    if (roster.level())
        roster.level()->setText(mon.level);
    roster.field("Text11")->setText(mon.hpNow);
    roster.field("Text12")->setText(mon.hpMax);
    roster.field("Text6")->setText(mon.attack);
    roster.field("Text7")->setText(mon.defense);
    roster.field("Text8")->setText(mon.specialAttack);
    roster.field("Text9")->setText(mon.specialDefense);
    roster.field("Text10")->setText(mon.speed);
    roster.field("Text25")->setText(mon.type1);
    roster.field("Text26")->setText(mon.type2);
    // The three arrays run in step: index 0 is the first move with its PP and its maximum PP,
    // "Text13", "Text14" and "Text15".
    const char* const moveBoxes[] = { "Text13", "Text16", "Text19", "Text22" };
    const char* const ppBoxes[] = { "Text14", "Text17", "Text20", "Text23" };
    const char* const maxBoxes[] = { "Text15", "Text18", "Text21", "Text24" };
    for (int move = 0; move < 4; ++move) {
        // value() gives an empty string past the end of the list, where at() would assert, so a
        // Mon with fewer than four moves can be filled in too.
        roster.field(moveBoxes[move])->setText(mon.moves.value(move));
        roster.field(ppBoxes[move])->setText(mon.pp.value(move));
        roster.field(maxBoxes[move])->setText(mon.pp.value(move));
    }
}

// Both sheets and the Battle Round, Sparky active for Trainer 1 and Bulby for Trainer 2.
struct Battle {
    // Leaves both sides linked and filled, no action chosen and no turn played. The log is not
    // empty by then, because making a Pokémon active writes a line; tests that compare the whole
    // log clear it first.
    explicit Battle(UiFixture& fixture)
    {
        // The sheets must be open before they are looked up, since the pointers found here serve
        // every later access to them.
        fixture.directory.showRosters();
        trainer1 = fixture.directory.find(QStringLiteral("Tab1"));
        trainer2 = fixture.directory.find(QStringLiteral("Tab2"));
        window = fixture.directory.showBattle();
        fill({ trainer1, 0 }, pikachu());
        fill({ trainer2, 0 }, bulbasaur());
        // Making a tab active is what links it to the side. It comes after the filling here, so
        // the side takes in a complete Pokémon, with its name in the title and in the log line.
        RosterTab { trainer1, 0 }.makeActive();
        RosterTab { trainer2, 0 }.makeActive();
    }
    // The 1 in the name is the trainer and the argument is the tab, counted from 0: tab1(3) is the
    // fourth tab of Trainer 1.
    RosterTab tab1(int tab) const { return { trainer1, tab }; }
    RosterTab tab2(int tab) const { return { trainer2, tab }; }

    // The three windows are not owned here and are not deleted by this struct. They are valid as
    // long as the window concerned has not been closed.
    QWidget* trainer1 = nullptr;
    QWidget* trainer2 = nullptr;
    QWidget* window = nullptr;
};

// The entries in list order, including an empty one, so both contents and order can be compared.
QStringList entries(const QComboBox* list)
{
    QStringList texts;
    for (int index = 0; index < list->count(); ++index)
        texts << list->itemText(index);
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, with init() before it, and feeds it the rows of the
// slot of the same name ending in _data. Each test builds its own UiFixture, so windows, messages
// and random draws do not carry over, and the slots can be run singly or reordered.
class TestBattleWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void freshWindow();
    void titleNamesThePokemon_data();
    void titleNamesThePokemon();
    void sheetShowsOnSide_data();
    void sheetShowsOnSide();
    void sideWritesToSheet_data();
    void sideWritesToSheet();
    void otherTabsStayOffTheSide();
    void madeActiveComesInAfresh();
    void closedSheetLeavesTheSide();
    void anotherSpeciesEndsTheLink();
    void levelPerTab();
    void actionsOfferMovesAndSwitches();
    void actionListKeepsTheWidthOfItsFirstShowing_data();
    void actionListKeepsTheWidthOfItsFirstShowing();
    void refusalDrawsNothing_data();
    void refusalDrawsNothing();
    void enterResolvesFromAnyField_data();
    void enterResolvesFromAnyField();
    void altRResolves();
    void turnWritesBothSheets();
    void switchBringsInTheOtherTab();
    void switchNeedsNoLevel();
    void attackAloneIsATurnOfOne();
    void wholeBattleBetweenTwoSheets();
    void unchangedFieldsAreNotRepainted();
    void outcomeIsAnnounced();
    void snapshotPutsTheWindowBack();
    void copyAndClearLog();
    void ruleOnlyBetweenTurns_data();
    void ruleOnlyBetweenTurns();
    void aFullLogSaysSo();
    void menuEntryAndCtrlBOpenOneWindow();
    void fitsTheScreen();
};

// The clipboard belongs to the whole application and outlives a fixture. Without this,
// copyAndClearLog could not tell that copying an empty log puts nothing there. Qt Test calls it
// before each data row as well.
void TestBattleWindow::init() { QGuiApplication::clipboard()->clear(); }

void TestBattleWindow::freshWindow()
{
    // No sheets are opened here, so neither side has anything to link to and both must say so in
    // their titles.
    UiFixture fixture;
    QWidget* window = fixture.directory.showBattle();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Battle"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Battle Round"));
    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QCOMPARE(sideBox(window, 1)->title(), QStringLiteral("Trainer 1's Pokémon (not linked)"));
    QCOMPARE(sideBox(window, 2)->title(), QStringLiteral("Trainer 2's Pokémon (not linked)"));

    for (int side : { 1, 2 }) {
        for (const QString& name : textFields)
            QVERIFY2(in<QLineEdit>(window, side, name)->text().isEmpty(), qPrintable(name));
        // The lists are compared with the tables they come from rather than with literals, so a
        // species or type added to a table does not break this check.
        QCOMPARE(entries(in<QComboBox>(window, side, "species")), BaseCriticalTable::names());
        QCOMPARE(entries(in<QComboBox>(window, side, "type1")), TypeList::names());
        QCOMPARE(entries(in<QComboBox>(window, side, "type2")), TypeList::names());
        // The first entry is empty: a Pokémon without a status condition is a choice in the list,
        // and also the one a new window shows.
        QCOMPARE(entries(in<QComboBox>(window, side, "status")),
            (QStringList { "", "Sleeping", "Poison", "Paralyzed", "Burned", "Frozen", "Toxic" }));
        // Without a linked Pokémon the list has no moves of its own to put first and no "Switch to
        // ..." entries to put last; just the catalogue and Metronome remain.
        QCOMPARE(entries(in<QComboBox>(window, side, "action")),
            MoveCatalogue::names() + QStringList { "Metronome" });
        for (const QString& name : listFields)
            QVERIFY2(in<QComboBox>(window, side, name)->currentText().isEmpty(), qPrintable(name));
        for (const QString& name : spinFields) {
            auto* spin = in<QSpinBox>(window, side, name);
            // The name decides the lower limit: "evasionCount" must start at 0, "attackStage" at
            // -6. The upper limit is 6 for both kinds.
            const bool count = name.endsWith(QLatin1String("Count"));
            QCOMPARE(spin->minimum(), count ? 0 : -6);
            QCOMPARE(spin->maximum(), 6);
            QCOMPARE(spin->value(), 0);
        }
        auto* conditions = in<QLineEdit>(window, side, "conditions");
        QVERIFY(conditions->isReadOnly());
        QCOMPARE(conditions->text(), QString());
        QCOMPARE(in<QPushButton>(window, side, "attackAlone")->text(), QStringLiteral("Attack"));
    }
    // The ampersand marks R as the access key, which altRResolves presses as Alt+R.
    QCOMPARE(
        window->findChild<QPushButton*>("resolveTurn")->text(), QStringLiteral("&Resolve Turn"));
    QCOMPARE(window->findChild<QPushButton*>("copyLog")->text(), QStringLiteral("Copy Log"));
    QCOMPARE(window->findChild<QPushButton*>("clearLog")->text(), QStringLiteral("Clear Log"));
    QCOMPARE(logText(window), QString());
    // None of these names may belong to a widget anywhere in the window. The search is for
    // QWidget, so a control of any kind with such a name fails it.
    for (const char* gone :
        { "swap", "resolve", "move", "fromTrainer1", "fromTrainer2", "attacker", "defender" })
        QVERIFY2(!window->findChild<QWidget*>(QLatin1String(gone)), gone);
}

// Each row gives a sheet's species and nickname and the title they must produce. The species goes
// in brackets after the nickname; when one of them is empty or both are the same, a single name is
// left without brackets, and with neither there is no colon.
void TestBattleWindow::titleNamesThePokemon_data()
{
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("title");
    QTest::newRow("nickname and species") << "Pikachu"
                                          << "Sparky"
                                          << "Trainer 1's Pokémon: Sparky (Pikachu)";
    QTest::newRow("a nickname that is the species is named once") << "Pikachu"
                                                                  << "Pikachu"
                                                                  << "Trainer 1's Pokémon: Pikachu";
    QTest::newRow("no nickname") << "Pikachu"
                                 << ""
                                 << "Trainer 1's Pokémon: Pikachu";
    QTest::newRow("no species") << ""
                                << "Sparky"
                                << "Trainer 1's Pokémon: Sparky";
    QTest::newRow("nothing") << ""
                             << ""
                             << "Trainer 1's Pokémon";
    // The cut nickname takes 40 characters in all: 39 of its own and the ellipsis U+2026. Just the
    // nickname is shortened, and the species still follows in full.
    QTest::newRow("a long nickname shows its start") << "Pikachu" << QString(5000, QLatin1Char('x'))
                                                     << QStringLiteral("Trainer 1's Pokémon: ")
            + QString(39, QLatin1Char('x')) + QChar(0x2026) + QStringLiteral(" (Pikachu)");
}

void TestBattleWindow::titleNamesThePokemon()
{
    QFETCH(QString, species);
    QFETCH(QString, nickname);
    QFETCH(QString, title);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.showBattle();
    // The third tab is used, where the swapped and the plain numbering agree. The sheets are
    // opened by hand rather than through Battle, so Trainer 2 stays without an active Pokémon.
    const RosterTab tab { fixture.directory.find("Tab1"), 2 };
    tab.field("Text5")->setText(species);
    tab.nickname()->setText(nickname);
    tab.makeActive();
    QCOMPARE(sideBox(window, 1)->title(), title);
    // Qt falls back on a group box's title when no accessible name is set. The comparison
    // therefore accepts an empty accessible name, but a name that is set must say the same as the
    // title.
    QCOMPARE(sideBox(window, 1)->accessibleName().isEmpty() ? sideBox(window, 1)->title()
                                                            : sideBox(window, 1)->accessibleName(),
        title);
    // Making a Pokémon active on one sheet must not link the other trainer's side.
    QCOMPARE(sideBox(window, 2)->title(), QStringLiteral("Trainer 2's Pokémon (not linked)"));
}

// Rows of sheet control, side field and text. Each text differs from what Battle puts on either
// side for that field; the check that Trainer 2's side did not take it over needs this.
void TestBattleWindow::sheetShowsOnSide_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("species") << "Text5"
                             << "species"
                             << "Raichu";
    QTest::newRow("HP now") << "Text11"
                            << "hpNow"
                            << "77";
    QTest::newRow("HP max") << "Text12"
                            << "hpMax"
                            << "130";
    QTest::newRow("Attack") << "Text6"
                            << "attack"
                            << "111";
    QTest::newRow("Defense") << "Text7"
                             << "defense"
                             << "81";
    QTest::newRow("Special (Attack)") << "Text8"
                                      << "specialAttack"
                                      << "101";
    QTest::newRow("Special (Defense)") << "Text9"
                                       << "specialDefense"
                                       << "91";
    QTest::newRow("Speed") << "Text10"
                           << "speed"
                           << "140";
    QTest::newRow("Type 1") << "Text25"
                            << "type1"
                            << "Water";
    QTest::newRow("Type 2") << "Text26"
                            << "type2"
                            << "Flying";
    QTest::newRow("the level box") << "Text31"
                                   << "level"
                                   << "51";
    QTest::newRow("status") << "Combo1"
                            << "status"
                            << "Paralyzed";
}

void TestBattleWindow::sheetShowsOnSide()
{
    QFETCH(QString, array);
    QFETCH(QString, field);
    QFETCH(QString, text);
    UiFixture fixture;
    Battle battle(fixture);
    const RosterTab tab = battle.tab1(0);
    // Three kinds of lookup: the Level box has no index, the status is a combo box, and the rest
    // are indexed line edits. The cast gives the branches of the conditional a common type.
    QWidget* box = array == QLatin1String("Text31") ? tab.level()
        : array == QLatin1String("Combo1")          ? static_cast<QWidget*>(tab.status())
                                                    : tab.field(qPrintable(array));
    QVERIFY(box);
    // Typed key by key: the side follows every key.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    // Clearing is checked by itself, because an empty box has to reach the side as well and must
    // not leave the old value standing.
    QCOMPARE(textOf(battle.window, 1, field), QString());
    typeText(box, text);
    QCOMPARE(textOf(battle.window, 1, field), text);
    // Trainer 2's side must not pick up the text. It has a different value in each row, for
    // example HP 200 against the typed 77.
    QCOMPARE(textOf(battle.window, 2, field) == text, false);
}

// The way back, from side to sheet. There is no species row, because typing another species in a
// side ends the link instead of writing to the sheet; anotherSpeciesEndsTheLink covers that.
void TestBattleWindow::sideWritesToSheet_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("array");
    QTest::addColumn<QString>("text");
    QTest::newRow("HP now") << "hpNow"
                            << "Text11"
                            << "77";
    QTest::newRow("HP max") << "hpMax"
                            << "Text12"
                            << "130";
    QTest::newRow("Attack") << "attack"
                            << "Text6"
                            << "111";
    QTest::newRow("Defense") << "defense"
                             << "Text7"
                             << "81";
    QTest::newRow("Special (Attack)") << "specialAttack"
                                      << "Text8"
                                      << "101";
    QTest::newRow("Special (Defense)") << "specialDefense"
                                       << "Text9"
                                       << "91";
    QTest::newRow("Speed") << "speed"
                           << "Text10"
                           << "140";
    QTest::newRow("Type 1") << "type1"
                            << "Text25"
                            << "Water";
    QTest::newRow("Type 2") << "type2"
                            << "Text26"
                            << "Flying";
    QTest::newRow("level") << "level"
                           << "Text31"
                           << "51";
    QTest::newRow("status") << "status"
                            << "Combo1"
                            << "Burned";
}

void TestBattleWindow::sideWritesToSheet()
{
    QFETCH(QString, field);
    QFETCH(QString, array);
    QFETCH(QString, text);
    UiFixture fixture;
    Battle battle(fixture);
    // Side 2 is used here, so between this test and sheetShowsOnSide both trainers' links are
    // exercised.
    typeInto(battle.window, 2, field, text);
    const RosterTab tab = battle.tab2(0);
    const QString sheet = array == QLatin1String("Text31") ? tab.level()->text()
        : array == QLatin1String("Combo1")                 ? tab.status()->currentText()
                                                           : tab.field(qPrintable(array))->text();
    QCOMPARE(sheet, text);
    // Trainer 1's sheet is another Pokémon's.
    const RosterTab other = battle.tab1(0);
    // Looked up with the same three cases as above. The texts in the rows are chosen to differ
    // from Sparky's own values, such as Attack 111 against 100, so equality would mean the text
    // went to the wrong sheet.
    const QString untouched = array == QLatin1String("Text31") ? other.level()->text()
        : array == QLatin1String("Combo1")                     ? other.status()->currentText()
                                           : other.field(qPrintable(array))->text();
    QVERIFY(untouched != text);
}

void TestBattleWindow::otherTabsStayOffTheSide()
{
    UiFixture fixture;
    Battle battle(fixture);
    const QStringList before = sideTexts(battle.window, 1);
    // The fourth tab is filled but not made active. It may add an entry to the action list, but no
    // current text of the side may change.
    fill(battle.tab1(3), squirtle());
    QCOMPARE(sideTexts(battle.window, 1), before);
    QCOMPARE(sideBox(battle.window, 1)->title(),
        QStringLiteral("Trainer 1's Pokémon: Sparky (Pikachu)"));
}

void TestBattleWindow::madeActiveComesInAfresh()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab1(3), squirtle());
    // The tab gets a status and a ticked box before it is made active, to see what the side takes
    // over from the sheet: the ticked box must not turn up under the conditions.
    battle.tab1(3).status()->setEditText(QStringLiteral("Toxic"));
    battle.tab1(3).check("Check2")->setChecked(true);
    // These belong to Sparky. Values other than 0 are needed so that the zeros checked after the
    // change can come from nothing but a reset.
    in<QSpinBox>(battle.window, 1, "attackStage")->setValue(2);
    in<QSpinBox>(battle.window, 1, "evasionCount")->setValue(3);
    in<QSpinBox>(battle.window, 1, "speedStage")->setValue(-1);
    battle.tab1(3).makeActive();

    QCOMPARE(sideBox(battle.window, 1)->title(),
        QStringLiteral("Trainer 1's Pokémon: Shelly (Squirtle)"));
    QCOMPARE(textOf(battle.window, 1, "species"), QStringLiteral("Squirtle"));
    QCOMPARE(textOf(battle.window, 1, "hpNow"), QStringLiteral("110"));
    QCOMPARE(textOf(battle.window, 1, "speed"), QStringLiteral("70"));
    // The fourth tab has no Level box, and no level was given for it: nothing is carried over.
    QCOMPARE(textOf(battle.window, 1, "level"), QString());
    for (const QString& name : spinFields)
        QCOMPARE(textOf(battle.window, 1, name), QStringLiteral("0"));
    QCOMPARE(in<QLineEdit>(battle.window, 1, "conditions")->text(), QString());
    QVERIFY2(logText(battle.window).contains(QLatin1String("Shelly")),
        qPrintable(logText(battle.window)));
    // Making a Pokémon active by hand is not a turn, so it must not use up random numbers.
    // Otherwise the draws scripted for the next turn would be shifted.
    QCOMPARE(fixture.random.drawCount(), 0);
}

void TestBattleWindow::closedSheetLeavesTheSide()
{
    UiFixture fixture;
    Battle battle(fixture);
    const QStringList shown = sideTexts(battle.window, 1);
    battle.trainer1->close();
    // The directory drops a closed window through the event loop rather than inside close(), so
    // the check is repeated until it holds.
    QTRY_VERIFY(!fixture.directory.find("Tab1"));
    // Closing the sheet ends the link but not the side: its texts must stay, so the battle can go
    // on from them.
    QCOMPARE(sideTexts(battle.window, 1), shown);
    QCOMPARE(sideBox(battle.window, 1)->title(),
        QStringLiteral("Trainer 1's Pokémon: Sparky (Pikachu) (not linked)"));
    // Typing in the side now reaches no sheet, and nothing fails.
    typeInto(battle.window, 1, "hpNow", "60");
    QCOMPARE(textOf(battle.window, 1, "hpNow"), QStringLiteral("60"));

    // The sheet opened again is empty; it does not overwrite the side.
    fixture.directory.showRosters();
    QWidget* reopened = fixture.directory.find("Tab1");
    QVERIFY(reopened && reopened != battle.trainer1);
    QCOMPARE(textOf(battle.window, 1, "species"), QStringLiteral("Pikachu"));
    // The second tab this time, whose boxes other than the species have index 0.
    const RosterTab tab { reopened, 1 };
    // The reopened sheet has no active Pokémon yet, so what is written on it must not reach the
    // side.
    tab.field("Text5")->setText(QStringLiteral("Onix"));
    QCOMPARE(textOf(battle.window, 1, "species"), QStringLiteral("Pikachu"));
    QVERIFY(sideBox(battle.window, 1)->title().endsWith(QLatin1String("(not linked)")));

    // Made Active, its Pokémon comes in and the side follows it again.
    tab.makeActive();
    QCOMPARE(textOf(battle.window, 1, "species"), QStringLiteral("Onix"));
    QCOMPARE(sideBox(battle.window, 1)->title(), QStringLiteral("Trainer 1's Pokémon: Onix"));
    // HP now typed in the side arriving on the reopened sheet shows that the link works in this
    // direction again, after it was cut by the closing.
    typeInto(battle.window, 1, "hpNow", "35");
    QCOMPARE(tab.field("Text11")->text(), QStringLiteral("35"));
}

void TestBattleWindow::anotherSpeciesEndsTheLink()
{
    UiFixture fixture;
    Battle battle(fixture);
    // Another species in the side means another Pokémon than the sheet's. The side must let go of
    // the sheet, or the newcomer's damage and PP would be charged to Pikachu.
    typeInto(battle.window, 1, "species", "Mew");
    QCOMPARE(battle.tab1(0).field("Text5")->text(), QStringLiteral("Pikachu"));
    QVERIFY(sideBox(battle.window, 1)->title().endsWith(QLatin1String("(not linked)")));
    QVERIFY2(logText(battle.window).contains(QLatin1String("no longer follows")),
        qPrintable(logText(battle.window)));
    // Nothing typed afterwards charges the sheet's Pokémon, nor the other way round.
    typeInto(battle.window, 1, "hpNow", "5");
    QCOMPARE(battle.tab1(0).field("Text11")->text(), QStringLiteral("120"));
    // The sheet-to-side direction: the side keeps its 100 although the sheet now says 999.
    battle.tab1(0).field("Text6")->setText(QStringLiteral("999"));
    QCOMPARE(textOf(battle.window, 1, "attack"), QStringLiteral("100"));
    // Trainer 2's side still follows its sheet.
    battle.tab2(0).field("Text6")->setText(QStringLiteral("55"));
    QCOMPARE(textOf(battle.window, 2, "attack"), QStringLiteral("55"));
}

void TestBattleWindow::levelPerTab()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab1(3), squirtle());
    battle.tab1(3).makeActive();
    QCOMPARE(textOf(battle.window, 1, "level"), QString());

    // Asked for by name when it is missing, with the focus on it and nothing drawn.
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Tackle"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Tackle"));
    const QStringList before = windowTexts(battle.window);
    press(battle.window, "resolveTurn");
    QCOMPARE(fixture.messages.texts().size(), 1);
    QVERIFY2(fixture.messages.texts().constFirst().contains(QLatin1String("Shelly")),
        qPrintable(fixture.messages.texts().constFirst()));
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(windowTexts(battle.window), before);
    // focusWidget() is the widget that has or would get the focus within this window, so the check
    // does not depend on the window being active on the desktop.
    QCOMPARE(battle.window->focusWidget(), in<QLineEdit>(battle.window, 1, "level"));

    // Given in the side, it stays with the fourth tab and no other.
    typeInto(battle.window, 1, "level", "31");
    // Leaving the fourth tab and coming back shows that its 31 is stored by tab: the first tab
    // brings its own 50, the fifth nothing, and the fourth its 31 again.
    battle.tab1(0).makeActive();
    QCOMPARE(textOf(battle.window, 1, "level"), QStringLiteral("50"));
    fill(battle.tab1(4), squirtle());
    battle.tab1(4).makeActive();
    QCOMPARE(textOf(battle.window, 1, "level"), QString());
    battle.tab1(3).makeActive();
    QCOMPARE(textOf(battle.window, 1, "level"), QStringLiteral("31"));
    // The first tab's is the sheet's box, both ways.
    battle.tab1(0).makeActive();
    // The first tab has a Level box on the sheet, so a level typed in the side must be written
    // there too.
    typeInto(battle.window, 1, "level", "52");
    QCOMPARE(battle.tab1(0).level()->text(), QStringLiteral("52"));
    // Trainer 2's tabs keep levels of their own.
    fill(battle.tab2(3), squirtle());
    battle.tab2(3).makeActive();
    QCOMPARE(textOf(battle.window, 2, "level"), QString());
}

void TestBattleWindow::actionsOfferMovesAndSwitches()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab1(2), squirtle());
    // Has HP left of 0 with a maximum of 110: a fainted Pokémon must not be offered for a switch.
    Mon fainted = squirtle();
    fainted.nickname = QStringLiteral("Gone");
    fainted.hpNow = QStringLiteral("0");
    fill(battle.tab1(4), fainted);
    // Has no nickname, so its entry must use the species: "Switch to Squirtle".
    Mon plain = squirtle();
    plain.nickname.clear();
    fill(battle.tab1(5), plain);

    const QStringList actions = entries(in<QComboBox>(battle.window, 1, "action"));
    // The active Pokémon's own moves head the list, in the order of its move boxes.
    QCOMPARE(actions.mid(0, 4), pikachu().moves);
    // The tail of the list: Metronome, then the switches in tab order. Shelly is on the third tab
    // and the nameless Squirtle on the sixth; Gone on the fifth is skipped, and so is the active
    // Pokémon itself.
    QCOMPARE(actions.mid(actions.size() - 3),
        (QStringList { "Metronome", "Switch to Shelly", "Switch to Squirtle" }));
    // Trainer 2 has no other Pokémon.
    QCOMPARE(entries(in<QComboBox>(battle.window, 2, "action")).constLast(),
        QStringLiteral("Metronome"));
}

// The window can be a spare built ahead of time or one built when asked for. Both must end up with
// the same width, although the spare exists before it is shown.
void TestBattleWindow::actionListKeepsTheWidthOfItsFirstShowing_data()
{
    QTest::addColumn<bool>("keptReady");
    QTest::addRow("kept ready") << true;
    QTest::addRow("built on the spot") << false;
}

// The action list is as wide as its entries make it when the window is first shown, as Qt's
// own lists are, and keeps that width when the sheets later bring in an entry wider than all.
void TestBattleWindow::actionListKeepsTheWidthOfItsFirstShowing()
{
    QFETCH(bool, keptReady);
    UiFixture fixture;
    if (keptReady) {
        fixture.directory.keepSparesReady();
        // The spare is not there as soon as keepSparesReady() returns, so the test waits for it.
        // Otherwise this row could show a window built on the spot, like the other row.
        QTRY_VERIFY(fixture.directory.hasSpare(QStringLiteral("Battle")));
    }
    fixture.directory.showRosters();
    QWidget* trainer1 = fixture.directory.find(QStringLiteral("Tab1"));
    QWidget* window = fixture.directory.showBattle();
    // The measurements have to come after the first showing and the pending layout, since that is
    // when the width is settled.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    auto* list = in<QComboBox>(window, 1, "action");
    const QStringList shownEntries = entries(list);
    const QSize shown = list->sizeHint();
    const int shownWidth = list->width();

    // A separate list with the same font, preparation and entries serves as the yardstick. It is
    // shown as well, because a QComboBox by default sizes itself to its contents on its first
    // showing.
    QComboBox alike;
    alike.setFont(list->font());
    EditableList::prepare(&alike);
    alike.addItems(shownEntries);
    alike.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alike));
    QCOMPARE(shown, alike.sizeHint());

    fill({ trainer1, 0 }, pikachu());
    RosterTab { trainer1, 0 }.makeActive();
    // On the second tab and not active, so it reaches the list as a switch entry wider than the
    // rest. It is added after the first showing, when the width must no longer change.
    Mon wide = squirtle();
    wide.nickname = QStringLiteral("Shelly the Magnificent of the Cascade Badge");
    fill({ trainer1, 1 }, wide);
    // Waits for the new entry before measuring again; without it the unchanged width would prove
    // nothing. Just the start is compared, so the way a long nickname is shortened does not matter
    // here.
    QTRY_VERIFY(entries(list).constLast().startsWith(QStringLiteral("Switch to Shelly the")));
    QCoreApplication::processEvents();
    QCOMPARE(list->sizeHint(), shown);
    QCOMPARE(list->width(), shownWidth);
}

// Each row spoils one field of a turn that could otherwise be played, and names the control that
// must get the focus. Several values sit just past a limit: level 0 and 101 around 1 to 100, and
// HP 121 over a maximum of 120.
void TestBattleWindow::refusalDrawsNothing_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no action") << 1 << "action"
                               << ""
                               << "action";
    QTest::newRow("an action in no list") << 2 << "action"
                                          << "Hyper Tackle"
                                          << "action";
    QTest::newRow("a level of 0") << 1 << "level"
                                  << "0"
                                  << "level";
    QTest::newRow("a level above 100") << 2 << "level"
                                       << "101"
                                       << "level";
    QTest::newRow("a fraction") << 1 << "attack"
                                << "99.5"
                                << "attack";
    QTest::newRow("a stat above 999") << 2 << "defense"
                                      << "1e300"
                                      << "defense";
    QTest::newRow("HP now above HP max") << 1 << "hpNow"
                                         << "121"
                                         << "hpNow";
    QTest::newRow("a type in no list") << 2 << "type1"
                                       << "Fairy"
                                       << "type1";
    QTest::newRow("a status in no list") << 1 << "status"
                                         << "Dizzy"
                                         << "status";
    QTest::newRow("no speed") << 2 << "speed"
                              << ""
                              << "speed";
}

void TestBattleWindow::refusalDrawsNothing()
{
    QFETCH(int, side);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, focus);
    UiFixture fixture;
    Battle battle(fixture);
    // Sparky's Quick Attack box has no PP left.
    battle.tab1(0).field("Text23")->setText(QStringLiteral("0"));
    // Both sides get a valid action first, so the field spoiled below is the one reason for the
    // refusal. In the action rows that text then replaces Tackle.
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Tackle"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Tackle"));
    typeInto(battle.window, side, field, text);
    // Taken after the typing, so the bad text belongs to the state that must survive: a refusal
    // may not correct or clear it.
    const QStringList before = windowTexts(battle.window);
    // HP and PP on both sheets, read from the sheets themselves. The sides alone would not show a
    // PP paid too early.
    const QStringList sheets { battle.tab1(0).field("Text11")->text(),
        battle.tab2(0).field("Text11")->text(), battle.tab1(0).pp().join(','),
        battle.tab2(0).pp().join(',') };
    press(battle.window, "resolveTurn");
    QCOMPARE(fixture.messages.texts().size(), 1);
    // The message has to name the Pokémon of the side with the fault, so the user knows which of
    // two equally named fields is meant.
    QVERIFY2(fixture.messages.texts().constFirst().contains(
                 side == 1 ? QLatin1String("Sparky") : QLatin1String("Bulby")),
        qPrintable(fixture.messages.texts().constFirst()));
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(windowTexts(battle.window), before);
    QCOMPARE((QStringList { battle.tab1(0).field("Text11")->text(),
                 battle.tab2(0).field("Text11")->text(), battle.tab1(0).pp().join(','),
                 battle.tab2(0).pp().join(',') }),
        sheets);
    QWidget* focused = battle.window->focusWidget();
    QVERIFY(focused);
    QWidget* expected = in<QWidget>(battle.window, side, focus);
    // An editable list may hold the focus in a widget inside it, so a descendant of the expected
    // control is accepted too.
    QVERIFY2(
        focused == expected || expected->isAncestorOf(focused), qPrintable(focused->objectName()));
}

// One row for each of the 19 editable fields, made from the same name lists as sideTexts, so a
// field added to a list is tested here without further work.
void TestBattleWindow::enterResolvesFromAnyField_data()
{
    QTest::addColumn<QString>("field");
    for (const QStringList& names : { textFields, listFields, spinFields }) {
        for (const QString& name : names)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
}

void TestBattleWindow::enterResolvesFromAnyField()
{
    QFETCH(QString, field);
    UiFixture fixture;
    Battle battle(fixture);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    auto* target = in<QWidget>(battle.window, 2, field);
    target->setFocus();
    // The key goes to the widget that really holds the focus, which may be one inside the target,
    // as a key from the keyboard would.
    QTest::keyClick(battle.window->focusWidget(), Qt::Key_Return);
    QVERIFY2(logText(battle.window).contains(QLatin1String("Turn 1")),
        qPrintable(logText(battle.window)));
    QVERIFY(fixture.messages.texts().isEmpty());
}

void TestBattleWindow::altRResolves()
{
    UiFixture fixture;
    Battle battle(fixture);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    // Qt delivers shortcuts to the active window, so the test has to wait for the activation
    // before pressing Alt+R.
    battle.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(battle.window));
    auto* attack = in<QLineEdit>(battle.window, 1, "attack");
    attack->setFocus();
    // An access key presses its button the way a click does, a moment later.
    QTest::keyClick(attack, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(logText(battle.window).contains(QLatin1String("Turn 1")));
    // The key press must act as the access key alone: had the field taken it as input, it would no
    // longer read 100.
    QCOMPARE(textOf(battle.window, 1, "attack"), QStringLiteral("100"));
}

void TestBattleWindow::turnWritesBothSheets()
{
    UiFixture fixture;
    Battle battle(fixture);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Tackle"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Tackle"));
    // Both hit and neither is critical: accuracy and critical rolls of 1 and 100.
    fixture.random.script({ 0.0f, 0.995f, 0.0f, 0.995f });
    press(battle.window, "resolveTurn");
    QVERIFY(fixture.messages.texts().isEmpty());

    // Each sheet shows what its Pokémon has left, and so does its side.
    const QString hp1 = battle.tab1(0).field("Text11")->text();
    const QString hp2 = battle.tab2(0).field("Text11")->text();
    // The exact damage is left to wholeBattleBetweenTwoSheets. Here each must have lost something,
    // so that the comparison of side and sheet below is not between unchanged values.
    QVERIFY2(hp1.toInt() < 120 && hp2.toInt() < 200, qPrintable(hp1 + ' ' + hp2));
    QCOMPARE(textOf(battle.window, 1, "hpNow"), hp1);
    QCOMPARE(textOf(battle.window, 2, "hpNow"), hp2);
    // Each paid a PP beside its Tackle.
    QCOMPARE(battle.tab1(0).pp(), (QStringList { "30", "34", "40", "30" }));
    // Tackle is Bulby's first move but Sparky's second, so the paid PP shows at different places:
    // 35 to 34 at index 0 here, at index 1 for Sparky.
    QCOMPARE(battle.tab2(0).pp(), (QStringList { "34", "40", "10", "10" }));
}

void TestBattleWindow::switchBringsInTheOtherTab()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab2(2), squirtle());
    // Its level is given while it is the active one, and kept for its tab.
    battle.tab2(2).makeActive();
    typeInto(battle.window, 2, "level", "38");
    battle.tab2(0).makeActive();
    // Set on Bulby, to show that the stage goes when it is switched out: the side must read 0 for
    // the Pokémon that comes in.
    in<QSpinBox>(battle.window, 2, "defenseStage")->setValue(-2);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Switch to Shelly"));
    // One draw is enough: it is Growl's accuracy roll, and the switch itself rolls nothing.
    fixture.random.script({ 0.0f });
    press(battle.window, "resolveTurn");
    QVERIFY2(fixture.messages.texts().isEmpty(), qPrintable(fixture.messages.texts().join('\n')));

    // The switch was chosen in the Battle Round, but it must be carried out on the sheet too, with
    // the radio button and the "Active:" label following.
    QVERIFY(battle.tab2(2).active()->isChecked());
    QCOMPARE(
        battle.trainer2->findChild<QLabel*>("Label1")->text(), QStringLiteral("Active: Shelly"));
    QCOMPARE(sideBox(battle.window, 2)->title(),
        QStringLiteral("Trainer 2's Pokémon: Shelly (Squirtle)"));
    QCOMPARE(textOf(battle.window, 2, "species"), QStringLiteral("Squirtle"));
    QCOMPARE(textOf(battle.window, 2, "level"), QStringLiteral("38"));
    QCOMPARE(textOf(battle.window, 2, "defenseStage"), QStringLiteral("0"));
    // Growl went at the Pokémon that came in.
    QCOMPARE(textOf(battle.window, 2, "attackStage"), QStringLiteral("-1"));
    QVERIFY(logText(battle.window).contains(QLatin1String("Shelly")));
}

// A tab whose level was never given comes in without one; the next turn asks for it by name,
// with the focus on the Level box, which by then shows the Pokémon that came in.
void TestBattleWindow::switchNeedsNoLevel()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab2(2), squirtle());
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Switch to Shelly"));
    fixture.random.script({ 0.0f });
    press(battle.window, "resolveTurn");
    QVERIFY2(fixture.messages.texts().isEmpty(), qPrintable(fixture.messages.texts().join('\n')));
    QVERIFY(battle.tab2(2).active()->isChecked());
    QCOMPARE(textOf(battle.window, 2, "species"), QStringLiteral("Squirtle"));
    QCOMPARE(textOf(battle.window, 2, "level"), QString());
    QCOMPARE(textOf(battle.window, 2, "attackStage"), QStringLiteral("-1"));

    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Tackle"));
    // Recorded after the first turn, which drew and logged. The refused second turn must add
    // nothing to either.
    const QString log = logText(battle.window);
    const int draws = fixture.random.drawCount();
    press(battle.window, "resolveTurn");
    // The complete list is compared, so this also shows that the first turn gave no message.
    QCOMPARE(fixture.messages.texts(),
        QStringList { QStringLiteral("Enter the level of Trainer 2's Shelly.") });
    QCOMPARE(fixture.random.drawCount(), draws);
    QCOMPARE(logText(battle.window), log);
    QLineEdit* level = in<QLineEdit>(battle.window, 2, "level");
    QCOMPARE(battle.window->focusWidget(), level);
    QCOMPARE(textOf(battle.window, 2, "species"), QStringLiteral("Squirtle"));

    // Given there, it is Shelly's: the Pokémon that went out keeps its own.
    typeInto(battle.window, 2, "level", "38");
    // Bulby's level on its sheet is 40. Had the 38 been stored for the side instead of the tab, it
    // would show here.
    battle.tab2(0).makeActive();
    QCOMPARE(textOf(battle.window, 2, "level"), battle.tab2(0).level()->text());
    QVERIFY(textOf(battle.window, 2, "level") != QLatin1String("38"));
    battle.tab2(2).makeActive();
    QCOMPARE(textOf(battle.window, 2, "level"), QStringLiteral("38"));
}

void TestBattleWindow::attackAloneIsATurnOfOne()
{
    UiFixture fixture;
    Battle battle(fixture);
    // Trainer 2's action stays empty. Resolve Turn would refuse that, but a lone attack asks just
    // for the attacker's action.
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    fixture.random.script({ 0.0f });
    QTest::mouseClick(in<QPushButton>(battle.window, 1, "attackAlone"), Qt::LeftButton);
    QVERIFY2(fixture.messages.texts().isEmpty(), qPrintable(fixture.messages.texts().join('\n')));
    QVERIFY(logText(battle.window).contains(QLatin1String("Turn 1")));
    QCOMPARE(textOf(battle.window, 2, "attackStage"), QStringLiteral("-1"));
    // Growl is the third move, so 40 becomes 39 at index 2. Bulby did not act, and its PP below
    // are still the ones it was filled with.
    QCOMPARE(battle.tab1(0).pp(), (QStringList { "30", "35", "39", "30" }));
    QCOMPARE(battle.tab2(0).pp(), (QStringList { "35", "40", "10", "10" }));
}

void TestBattleWindow::wholeBattleBetweenTwoSheets()
{
    UiFixture fixture;
    Battle battle(fixture);
    fill(battle.tab1(2), squirtle());
    // Shelly's level is given while she is out, and kept for her tab.
    battle.tab1(2).makeActive();
    typeInto(battle.window, 1, "level", "45");
    battle.tab1(0).makeActive();
    auto* log = battle.window->findChild<LogView*>("log");
    // Making Pokémon active has written lines already. They go, so that the log begins with "Turn
    // 1" and can be compared from its first line.
    press(battle.window, "clearLog");

    // Plays one turn with chosen actions and draws. The QVERIFY2 and QCOMPARE lines return from
    // the lambda alone; a failure is recorded, and the test goes on to the next turn.
    const auto turn = [&](const char* first, const char* second, const QList<float>& draws) {
        in<QComboBox>(battle.window, 1, "action")->setEditText(QLatin1String(first));
        in<QComboBox>(battle.window, 2, "action")->setEditText(QLatin1String(second));
        fixture.random.script(draws);
        press(battle.window, "resolveTurn");
        QVERIFY2(
            fixture.messages.texts().isEmpty(), qPrintable(fixture.messages.texts().join('\n')));
        // All scripted draws must be used, and no more asked for than were given. A roll added,
        // dropped or skipped by the rules fails here, before it shifts the results of later turns.
        QCOMPARE(fixture.random.remaining(), 0);
        QCOMPARE(fixture.random.overdrawn(), 0);
    };
    // Sparky is faster: Thundershock hits (roll 1), no critical hit (roll 100), no paralysis
    // (roll 100); Leech Seed hits (roll 1).
    turn("Thundershock", "Leech Seed", { 0.0f, 0.995f, 0.995f, 0.0f });
    // Sparky goes back for Shelly, who takes Vine Whip: hit, no critical hit.
    turn("Switch to Shelly", "Vine Whip", { 0.0f, 0.995f });
    // Shelly is faster than Bulby: Water Gun hits, critical hit (roll 1); Tackle hits, no
    // critical hit.
    turn("Water Gun", "Tackle", { 0.0f, 0.0f, 0.0f, 0.995f });

    // The damage keeps its fraction in the text, but whole HP are taken: 12.46875 costs 12 (200 to
    // 188), 37.635 costs 37 (110 to 73), 15.87 costs 15 (188 to 173) and 10.84375 costs 10 (73 to
    // 63). Rolls run from 1 to 100, so "not below 11" fits a 10% chance: ten rolls, 1 to 10, would
    // succeed. A rule stands between turns but not after the last one.
    const QStringList expected {
        "Turn 1",
        "Order: Sparky (Pikachu) goes first, Speed 130 against 60.",
        "Sparky (Pikachu) uses Thundershock.",
        "  Accuracy: 1 × 99.6 × 1 = 99.6; roll 1 (draw 0): hit, at most 99.6.",
        "  Critical hit: roll 100 (draw 0.995) against 27: normal damage.",
        "  Damage (Special): Special (Attack) 100 against Special (Defense) 100, level 50, power "
        "40, type factor 0.5, same-type bonus 1.5: 12.46875 per strike.",
        "  Bulby (Bulbasaur) takes 12 HP: 200 → 188.",
        "  Side effect: 10% chance of Paralyzed; roll 100 (draw 0.995) is not below 11: no effect.",
        "Bulby (Bulbasaur) uses Leech Seed.",
        "  Accuracy: 1 × 89.5 × 1 = 89.5; roll 1 (draw 0): hit, at most 89.5.",
        "  Sparky (Pikachu) is seeded.",
        "End: Sparky (Pikachu) 120/120 HP; Leech Seed.",
        "End: Bulby (Bulbasaur) 188/200 HP.",
        "────────────────────────",
        "Turn 2",
        "Order: a switch goes first.",
        "Trainer 1 switches to Shelly (Squirtle) (Pokémon 3).",
        "Bulby (Bulbasaur) uses Vine Whip.",
        "  Accuracy: 1 × 99.6 × 1 = 99.6; roll 1 (draw 0): hit, at most 99.6.",
        "  Critical hit: roll 100 (draw 0.995) against 18: normal damage.",
        "  Damage (Special): Special (Attack) 95 against Special (Defense) 90, level 40, power 35, "
        "type factor 2, same-type bonus 1.5: 37.6354166666667 per strike.",
        "  Shelly (Squirtle) takes 37 HP: 110 → 73.",
        "End: Shelly (Squirtle) 73/110 HP.",
        "End: Bulby (Bulbasaur) 188/200 HP.",
        "────────────────────────",
        "Turn 3",
        "Order: Shelly (Squirtle) goes first, Speed 70 against 60.",
        "Shelly (Squirtle) uses Water Gun.",
        "  Accuracy: 1 × 99.6 × 1 = 99.6; roll 1 (draw 0): hit, at most 99.6.",
        "  Critical hit: roll 1 (draw 0) against 18: critical hit, stages ignored.",
        "  Damage (Special): Special (Attack) 70 against Special (Defense) 100, level 45, power "
        "40, "
        "type factor 0.5, same-type bonus 1.5: 15.87 per strike.",
        "  Bulby (Bulbasaur) takes 15 HP: 188 → 173.",
        "Bulby (Bulbasaur) uses Tackle.",
        "  Accuracy: 1 × 94.5 × 1 = 94.5; roll 1 (draw 0): hit, at most 94.5.",
        "  Critical hit: roll 100 (draw 0.995) against 18: normal damage.",
        "  Damage (Physical): Attack 90 against Defense 100, level 40, power 35, type factor 1, "
        "same-type bonus 1: 10.84375 per strike.",
        "  Shelly (Squirtle) takes 10 HP: 73 → 63.",
        "End: Shelly (Squirtle) 63/110 HP.",
        "End: Bulby (Bulbasaur) 173/200 HP.",
    };
    // The lines are compared one at a time, up to the end of the shorter list, so a failure shows
    // the first line that differs. The sizes come last; checked first, they would merely report
    // two numbers.
    const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < std::min(lines.size(), expected.size()); ++line)
        QCOMPARE(lines.at(line), expected.at(line));
    QCOMPARE(lines.size(), expected.size());

    // The sheets: Sparky paid a Thundershock and left the seed behind as it went out; Shelly
    // took both hits and paid a Water Gun; Bulby paid Leech Seed, Vine Whip and Tackle.
    QCOMPARE(battle.tab1(0).field("Text11")->text(), QStringLiteral("120"));
    QCOMPARE(battle.tab1(0).pp(), (QStringList { "29", "35", "40", "30" }));
    // Sparky was seeded in turn 1 and switched out in turn 2. The seed must not stay ticked on its
    // sheet.
    QCOMPARE(battle.tab1(0).check("Check1")->checkState(), Qt::Unchecked);
    QCOMPARE(battle.tab1(2).field("Text11")->text(), QStringLiteral("63"));
    // Water Gun is Shelly's fourth move, 25 to 24. Being hit and switched in costs her no PP.
    QCOMPARE(battle.tab1(2).pp(), (QStringList { "35", "30", "30", "24" }));
    QVERIFY(battle.tab1(2).active()->isChecked());
    QCOMPARE(
        battle.trainer1->findChild<QLabel*>("Label1")->text(), QStringLiteral("Active: Shelly"));
    QCOMPARE(battle.tab2(0).field("Text11")->text(), QStringLiteral("173"));
    QCOMPARE(battle.tab2(0).pp(), (QStringList { "34", "40", "9", "9" }));
    // The sides show the same Pokémon.
    QCOMPARE(textOf(battle.window, 1, "species"), QStringLiteral("Squirtle"));
    QCOMPARE(textOf(battle.window, 1, "hpNow"), QStringLiteral("63"));
    // The 45 typed before the battle, while her tab was active, has come back with the switch.
    QCOMPARE(textOf(battle.window, 1, "level"), QStringLiteral("45"));
    QCOMPARE(textOf(battle.window, 2, "hpNow"), QStringLiteral("173"));
    QCOMPARE(in<QLineEdit>(battle.window, 1, "conditions")->text(), QString());
}

void TestBattleWindow::unchangedFieldsAreNotRepainted()
{
    // A turn repaints what it changed and nothing else.
    class PaintCounter final : public QObject {
    public:
        // An entry appears for a widget when its first paint event arrives, so after a run without
        // repaints the hash is empty.
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints[watched];
            // False passes the event on, so the widgets are painted as usual and are merely
            // watched.
            return false;
        }
    };
    UiFixture fixture;
    Battle battle(fixture);
    battle.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(battle.window));
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    // Showing the window and setting the actions leave paint events waiting. They are dealt with
    // before the counter is installed, or they would be blamed on the turn.
    QCoreApplication::processEvents();
    PaintCounter counter;
    // Fields that a turn of two Growls does not change. The attack stage is left out, because
    // Growl lowers it and it has to be repainted.
    const QStringList unchanged { "defenseStage", "specialStage", "speedStage", "accuracyCount",
        "evasionCount", "speed", "attack" };
    for (int side : { 1, 2 }) {
        for (const QString& name : unchanged)
            in<QWidget>(battle.window, side, name)->installEventFilter(&counter);
    }
    fixture.random.script({ 0.0f, 0.0f });
    press(battle.window, "resolveTurn");
    // Widgets are repainted through the event loop, so any paint the turn asked for has to be let
    // through before counting.
    QCoreApplication::processEvents();
    // Shows that the turn was really played; a refused one would cause no repaints either and the
    // loop below would pass for nothing.
    QCOMPARE(textOf(battle.window, 1, "attackStage"), QStringLiteral("-1"));
    for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
        QVERIFY2(it.value() == 0, qPrintable(it.key()->objectName()));
}

void TestBattleWindow::outcomeIsAnnounced()
{
    UiFixture fixture;
    Battle battle(fixture);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    fixture.random.script({ 0.0f, 0.0f });
    press(battle.window, "resolveTurn");
    auto* outcome = battle.window->findChild<QLabel*>("outcome");
    QVERIFY(outcome);
    QVERIFY2(outcome->text().startsWith(QLatin1String("Turn 1")), qPrintable(outcome->text()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(outcome);
    QVERIFY(reader);
    // A screen reader gets the label's accessible name, which must be the text on show, not a
    // fixed caption.
    QCOMPARE(reader->text(QAccessible::Name), outcome->text());
    QAccessibleInterface* log
        = QAccessible::queryAccessibleInterface(battle.window->findChild<LogView*>("log"));
    QVERIFY(log && log->textInterface());
    // The log must offer its contents through the accessible text interface as well, from the
    // first character to the last.
    QVERIFY(log->textInterface()
                ->text(0, log->textInterface()->characterCount())
                .contains(QLatin1String("Turn 1")));
}

void TestBattleWindow::snapshotPutsTheWindowBack()
{
    UiFixture fixture;
    Battle battle(fixture);
    auto* window = static_cast<BattleWindow*>(battle.window);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    // Two turns of two Growls, one accuracy roll each: four draws.
    fixture.random.script({ 0.0f, 0.0f, 0.0f, 0.0f });
    press(battle.window, "resolveTurn");
    // Taken between the two turns. It has to be an independent copy, since the second turn changes
    // the window it was taken from.
    const BattleWindow::Snapshot after1 = window->snapshot();
    const QStringList shown1 = windowTexts(battle.window);
    press(battle.window, "resolveTurn");
    // The second turn must have changed something on show, or restoring the snapshot would prove
    // nothing.
    QVERIFY(windowTexts(battle.window) != shown1);
    window->restore(after1);
    // A new snapshot is compared part by part with the restored one, so a failure tells whether
    // the sides, the state or the log did not come back.
    QCOMPARE(window->snapshot().sides, after1.sides);
    QCOMPARE(window->snapshot().state, after1.state);
    QCOMPARE(window->snapshot().log, after1.log);
    QCOMPARE(logText(battle.window), after1.log);
}

void TestBattleWindow::copyAndClearLog()
{
    UiFixture fixture;
    Battle battle(fixture);
    QVERIFY(logText(battle.window).contains(QLatin1String("Sparky")));
    press(battle.window, "clearLog");
    // With nothing in the log, copying must leave the clipboard empty, not holding a lone line
    // break.
    press(battle.window, "copyLog");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    // Four turns are played below with two draws each, so 8 of the 16 are needed. The exact number
    // does not matter to this test.
    fixture.random.script(QList<float>(16, 0.0f));
    press(battle.window, "resolveTurn");
    press(battle.window, "resolveTurn");
    const QString log = logText(battle.window);
    QVERIFY(log.contains(QLatin1String("Turn 2")));
    press(battle.window, "copyLog");
    // What the clipboard holds is the log at the copy: later turns, Clear Log and closing the
    // window leave it as it is.
    press(battle.window, "resolveTurn");
    QVERIFY(logText(battle.window).contains(QLatin1String("Turn 3")));
    // The copy ends in a line break that the log's own text does not have.
    QCOMPARE(QGuiApplication::clipboard()->text(), log + QLatin1Char('\n'));
    auto* box = battle.window->findChild<LogView*>("log");
    press(battle.window, "clearLog");
    QCOMPARE(logText(battle.window), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), log + QLatin1Char('\n'));
    // The emptied log keeps nothing of the turns.
    QCOMPARE(box->byteCount(), 0);
    // An empty log still counts as one line, so 1 is the lowest value here, while the byte count
    // goes down to 0.
    QCOMPARE(box->lineCount(), 1);
    press(battle.window, "resolveTurn");
    press(battle.window, "copyLog");
    const QString lastTurn = logText(battle.window);
    battle.window->close();
    // Waits until the window is really gone, so that the clipboard text below cannot be coming
    // from the log.
    QTRY_VERIFY(!fixture.directory.find(QStringLiteral("Battle")));
    QCOMPARE(QGuiApplication::clipboard()->text(), lastTurn + QLatin1Char('\n'));
}

// Pairs of a saved log and the text it must show. A rule is dropped when it is the very first
// line; after other lines, such as the seed line, or at the end of the log it stays.
void TestBattleWindow::ruleOnlyBetweenTurns_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const QString rule = TurnLog::rule();
    QTest::newRow("a seed line, then a turn") << "Dice: seed 1\n" + rule + "\nTurn 1\nx"
                                              << "Dice: seed 1\n" + rule + "\nTurn 1\nx";
    QTest::newRow("a rule first") << rule + "\nTurn 1\nx"
                                  << "Turn 1\nx";
    QTest::newRow("between turns it stays") << "Turn 1\nx\n" + rule + "\nTurn 2\ny"
                                            << "Turn 1\nx\n" + rule + "\nTurn 2\ny";
    QTest::newRow("no turn") << "Dice: seed 1\n" + rule << "Dice: seed 1\n" + rule;
}

void TestBattleWindow::ruleOnlyBetweenTurns()
{
    // A battle saved by an older version has a rule before its first turn; it shows without.
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    UiFixture fixture;
    Battle battle(fixture);
    auto* window = static_cast<BattleWindow*>(battle.window);
    // A genuine snapshot with just its log replaced, so the sides and the state it restores fit
    // the open sheets. It dates from before any turn, so the turns played below count from 1.
    BattleWindow::Snapshot snapshot = window->snapshot();
    snapshot.log = stored;
    window->restore(snapshot);
    QCOMPARE(logText(battle.window), shown);
    // A turn after lines that are no turn's comes after a rule, as the next one does.
    press(battle.window, "clearLog");
    snapshot.log = QStringLiteral("Dice: seed 1");
    window->restore(snapshot);
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    fixture.random.script(QList<float>(8, 0.0f));
    press(battle.window, "resolveTurn");
    press(battle.window, "resolveTurn");
    const QStringList lines = logText(battle.window).split(QLatin1Char('\n'));
    // The expected layout is the seed line, a rule, Turn 1 with its lines, a rule, then Turn 2.
    // Counting two rules shows that none is doubled and that none trails after the last turn.
    QCOMPARE(lines.at(0), QStringLiteral("Dice: seed 1"));
    QCOMPARE(lines.at(1), TurnLog::rule());
    QCOMPARE(lines.at(2), QStringLiteral("Turn 1"));
    QCOMPARE(lines.count(TurnLog::rule()), 2);
    QCOMPARE(lines.at(lines.lastIndexOf(TurnLog::rule()) + 1), QStringLiteral("Turn 2"));
}

void TestBattleWindow::aFullLogSaysSo()
{
    // A turn that does not fit the log is played, and the user is told it was not logged.
    UiFixture fixture;
    Battle battle(fixture);
    auto* log = battle.window->findChild<LogView*>("log");
    press(battle.window, "clearLog");
    in<QComboBox>(battle.window, 1, "action")->setEditText(QStringLiteral("Growl"));
    in<QComboBox>(battle.window, 2, "action")->setEditText(QStringLiteral("Growl"));
    fixture.random.script(QList<float>(12, 0.0f));
    press(battle.window, "resolveTurn");
    const QString before = log->toPlainText();
    // Room for a turn's entry, not for a rule and another one.
    log->setCapacityLimit(log->byteCount() + 10);
    press(battle.window, "resolveTurn");
    QCOMPARE(fixture.messages.texts(), QStringList { BattleWindow::logFull() });
    // The entry is left out as a whole. A log cut off in the middle of a turn would differ here.
    QCOMPARE(log->toPlainText(), before);
    // Bulby's stage has gone from -1 to -2, so the turn counted although it was not logged.
    QCOMPARE(textOf(battle.window, 2, "attackStage"), QStringLiteral("-2"));
    QCOMPARE(battle.window->findChild<QLabel*>("outcome")->text(),
        QStringLiteral("The battle log is full."));
    // Cleared, it logs again.
    press(battle.window, "clearLog");
    // The recorded messages pile up, so the one about the full log has to go before the next turn
    // can be checked for giving none.
    fixture.messages.messages.clear();
    press(battle.window, "resolveTurn");
    QCOMPARE(fixture.messages.texts(), QStringList());
    // The limit is still in force, but one turn's entry fits an empty log. It is Turn 3 because
    // the unlogged turn was counted, and no rule comes before it as it is the first entry.
    QVERIFY(log->toPlainText().startsWith(QLatin1String("Turn 3")));
}

void TestBattleWindow::menuEntryAndCtrlBOpenOneWindow()
{
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    // Ctrl+B is a shortcut and works just in an active window, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* entry = main->findChild<QAction*>(QStringLiteral("mnuBattle"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Battle Round"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    auto* submenus = main->findChild<QMenu*>(QStringLiteral("mnuWin"));
    QStringList names;
    for (const QAction* action : submenus->actions())
        names << action->objectName();
    // The order of the entries is part of the check, with Battle Round at the end of the submenu.
    QCOMPARE(names, (QStringList { "mnuPT", "mnuAcc", "mnuCH", "mnuRan", "mnuBattle" }));

    // Ctrl+B from a text field of the main window, which keeps what was typed.
    auto* attack = main->findChild<QLineEdit*>(QStringLiteral("attack"));
    QTest::keyClicks(attack, QStringLiteral("12"));
    QTest::keySequence(attack, QKeySequence(QStringLiteral("Ctrl+B")));
    QWidget* battle = fixture.directory.find(QStringLiteral("Battle"));
    QVERIFY(battle && battle->isVisible());
    QCOMPARE(attack->text(), QStringLiteral("12"));

    // Shown again, it is the same window with what it holds.
    in<QLineEdit>(battle, 1, "level")->setText(QStringLiteral("42"));
    entry->trigger();
    QCOMPARE(fixture.directory.find(QStringLiteral("Battle")), battle);
    QCOMPARE(in<QLineEdit>(battle, 1, "level")->text(), QStringLiteral("42"));
    int count = 0;
    // Looking the window up by name would find one even if a second had been opened, so the
    // top-level windows are counted. Each comparison adds 0 or 1.
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == QLatin1String("Battle");
    QCOMPARE(count, 1);

    // Closed, it comes back afresh.
    battle->close();
    QTRY_VERIFY(!fixture.directory.find(QStringLiteral("Battle")));
    // Closing the Battle Round must not end the program while the main window is open.
    QCOMPARE(fixture.exitCount, 0);
    entry->trigger();
    battle = fixture.directory.find(QStringLiteral("Battle"));
    QVERIFY(battle);
    // The 42 from before must be gone, since this is a new window and no sheet is open to fill it.
    QCOMPARE(in<QLineEdit>(battle, 1, "level")->text(), QString());
}

void TestBattleWindow::fitsTheScreen()
{
    // A 1280x800 screen at normal scaling, a 1920x1200 one at doubled scaling: the whole window
    // fits with room for a title bar, and the log shows fifteen lines at least.
    UiFixture fixture;
    Battle battle(fixture);
    const qreal ratio = battle.window->devicePixelRatioF();
    // Sizes in Qt are device-independent, so the larger screen is divided by the ratio. At a ratio
    // of 2 it offers 960x600, less than the 1280x800 of the unscaled one.
    const QSize screen = ratio > 1.5 ? QSize(1920, 1200) / ratio : QSize(1280, 800);
    // Takes off 16 for the side borders and 48 for the title bar and borders: 1264x752 remain at
    // normal scaling, 944x552 at a ratio of 2.
    const QSize room = screen - QSize(16, 48);
    const QSize smallest = battle.window->minimumSizeHint();
    QVERIFY2(smallest.width() <= room.width() && smallest.height() <= room.height(),
        qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    // The log is measured at the smallest size the window accepts, after the events have let the
    // layout take effect. If fifteen lines fit there, the stated minimum is usable.
    battle.window->resize(smallest);
    QCoreApplication::processEvents();
    auto* log = battle.window->findChild<LogView*>("log");
    QVERIFY(log->viewport()->height() >= 15 * log->fontMetrics().lineSpacing());
    // At normal scaling nothing scrolls: the sides ask for all they need.
    if (ratio < 1.5) {
        // sizeHint() is what the window would like, against the minimum tested above. It has to
        // fit just on the unscaled screen; at doubled scaling the sides may scroll.
        const QSize whole = battle.window->sizeHint();
        QVERIFY2(whole.width() <= room.width() && whole.height() <= room.height(),
            qPrintable(QStringLiteral("%1x%2").arg(whole.width()).arg(whole.height())));
    }
    // Once the sides have all they ask for, the log takes what the window grows by.
    battle.window->resize(battle.window->sizeHint());
    QCoreApplication::processEvents();
    const int logHeight = log->height();
    battle.window->resize(battle.window->width(), battle.window->height() + 200);
    QCoreApplication::processEvents();
    // Of the 200 added, the log must get 150 or more. The margin of 50 leaves room for small
    // shares going to other parts of the layout.
    QVERIFY(log->height() >= logHeight + 150);
}

// Provides main(), with the QApplication that widgets need, and runs the slots of the class. As
// the class with Q_OBJECT is declared in a .cpp file, the moc output has to be included below it,
// or its meta-object code would be missing at link time.
QTEST_MAIN(TestBattleWindow)
#include "tst_battlewindow.moc"
