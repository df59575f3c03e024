/*
 * Runs the battle window's menus from end to end on real windows. Each test builds its own
 * Program, fills both trainers' sheets and the two sides, triggers menu actions by object name and
 * compares BattleRecord snapshots taken from the document before and after. Questions and file
 * dialogs are answered from queues, so a test must put its answers in before it triggers the
 * action that asks. Turns are drawn from a seeded source whose state is part of the record, which
 * is why saved, undone and repeated battles can be compared exactly.
 */
#include "app/battlestart.h"
#include "calc/fixedseedrandomsource.h"
#include "io/battledice.h"
#include "io/battlefile.h"
#include "tests/support/randomtexts.h"
#include "tests/support/recordingmessageservice.h"
#include "tests/support/scriptedfiledialogs.h"
#include "ui/look/programfont.h"
#include "ui/widgets/accessibility.h"
#include "ui/windows/battledocument.h"
#include "ui/windows/battlemenubar.h"
#include "ui/windows/battlewindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/rosterrecords.h"
#include "ui/windows/rosterwindow.h"
#include "ui/windows/shortcutlist.h"
#include "ui/windows/windowdirectory.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <random>

// The Battle Round's menus on the real windows, with recorded message boxes and scripted file
// dialogs: a battle saved and opened again, files refused with nothing changed, the question
// before unsaved changes are lost, teams in and out, undo and redo of turns, the dice.
namespace {

using Answer = MessageService::SaveAnswer;
using Trainer = RosterWindow::Trainer;

// The program's windows on its own random source, whose state a battle file carries.
struct Program {
    // The body runs after the members declared below are built, so directory is ready for use
    // here. Font and accessibility are set up before the battle window is created, so the window
    // starts out with both.
    Program()
    {
        applyProgramFont();
        Accessibility::install();
        battle = directory.showBattle();
        document = BattleMenuBar::documentOf(battle);
    }

    // Gives null while that trainer's sheet is not open, which tests use to check for it;
    // openSheet() is the one that opens it.
    RosterWindow* sheet(Trainer trainer) const
    {
        return qobject_cast<RosterWindow*>(directory.find(
            trainer == Trainer::One ? QStringLiteral("Tab1") : QStringLiteral("Tab2")));
    }
    RosterWindow* openSheet(Trainer trainer) { return directory.openRoster(trainer); }
    // Looks up by object name, not by caption, and gives null for an unknown name. menuEntries()
    // checks that the names used here exist.
    QAction* action(const char* name) const
    {
        return battle->findChild<QAction*>(QLatin1String(name));
    }
    QString path(const QString& name) const { return folder.filePath(name); }
    QString log() const { return battle->snapshot().log; }

    // random, messages, files and exitCount are declared ahead of directory, which is handed
    // access to them. Members are built in this order and destroyed in reverse, so they outlast
    // the windows that use them.
    FixedSeedRandomSource random;
    RecordingMessageService messages;
    ScriptedFileDialogs files;
    // Counts the calls of the exit callback given to directory, which takes the place of really
    // ending the program.
    int exitCount = 0;
    WindowDirectory directory { UiContext { random, messages, &files }, [this] { ++exitCount; } };
    // Removed together with the Program, so a file that has to outlive it belongs in a folder of
    // the test's own.
    QTemporaryDir folder;
    // A plain pointer that does not notice when the window is deleted. Tests that close the window
    // therefore watch it through a QPointer.
    BattleWindow* battle = nullptr;
    BattleDocument* document = nullptr;
};

// A battle as a fresh program has it, to write files from.
BattleRecord emptyBattle()
{
    BattleRecord battle;
    // A source made without arguments starts from the default seed, so its state is that of a
    // program in which nothing has been drawn yet.
    battle.random = *FixedSeedRandomSource().state();
    return battle;
}

// A window that deletes itself on closing does so through a posted event. The tests do not return
// to the event loop in between, so those events are delivered by hand; after that a QPointer to
// the window is null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The two sides use the same object names for their fields, so the search has to start inside one
// group box. Any side other than 1 means the second.
template <class T> T* sideControl(QWidget* battle, int side, const char* name)
{
    auto* box = battle->findChild<QGroupBox*>(
        side == 1 ? QStringLiteral("side1") : QStringLiteral("side2"));
    return box->findChild<T*>(QLatin1String(name));
}

// One Pokémon as the texts a user would type. special is a single value because fill() writes it
// into both special fields of the sheet.
struct Mon {
    QString species, nickname, level, hpNow, hpMax, attack, defense, special, speed, type1, type2;
    QStringList moves, pp;
};

Mon pikachu()
{
    return { "Pikachu", "Sparky", "50", "120", "120", "100", "80", "100", "130", "Electric", "",
        { "Thundershock", "Tackle", "Growl", "Quick Attack" }, { "30", "35", "40", "30" } };
}

Mon bulbasaur()
{
    return { "Bulbasaur", "Bulby", "40", "200", "200", "90", "100", "95", "60", "Grass", "Poison",
        { "Tackle", "Growl", "Vine Whip", "Leech Seed" }, { "35", "40", "10", "10" } };
}

// Writes one Mon into a tab of a sheet through the sheet's own setters, including empty texts, so
// whatever the tab held in these fields is replaced.
void fill(RosterWindow* sheet, int tab, const Mon& mon)
{
    const std::pair<RosterField, QString> texts[] = { { RosterField::Species, mon.species },
        { RosterField::Nickname, mon.nickname }, { RosterField::HpNow, mon.hpNow },
        { RosterField::HpMax, mon.hpMax }, { RosterField::Attack, mon.attack },
        { RosterField::Defense, mon.defense }, { RosterField::SpecialAttack, mon.special },
        { RosterField::SpecialDefense, mon.special }, { RosterField::Speed, mon.speed },
        { RosterField::Type1, mon.type1 }, { RosterField::Type2, mon.type2 } };
    for (const auto& [field, text] : texts)
        sheet->setText(tab, field, text);
    // Only the first tab is given a level; the level of a Mon filled into another tab is not used.
    if (tab == 0)
        sheet->setText(0, RosterField::Level, mon.level);
    // value() gives an empty text beyond the end of a list, so a Mon with fewer than four moves
    // clears the remaining rows. The PP text is passed twice, so both of a move's PP arguments
    // start out equal.
    for (int move = 0; move < 4; ++move)
        sheet->setMove(tab, move, mon.moves.value(move), mon.pp.value(move), mon.pp.value(move));
}

void makeActive(RosterWindow* sheet, int tab)
{
    // The first two tabs swap the index of the control arrays.
    const int index = tab == 0 ? 1 : tab == 1 ? 0 : tab;
    // Tab 0 clicks Option1_1, tab 1 clicks Option1_0 and tab 2 clicks Option1_2. A click is used
    // instead of setting the state so that the button's click handling runs too.
    sheet->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(index))->click();
}

// Both sheets with Sparky and Bulby active, facing each other, both using Tackle.
void setUpBattle(Program& program)
{
    RosterWindow* one = program.openSheet(Trainer::One);
    RosterWindow* two = program.openSheet(Trainer::Two);
    // Each sheet is filled before its tab is made active, so the choice falls on a tab that
    // already has its Pokémon.
    fill(one, 0, pikachu());
    fill(two, 0, bulbasaur());
    makeActive(one, 0);
    makeActive(two, 0);
    sideControl<QComboBox>(program.battle, 1, "action")->setEditText(QStringLiteral("Tackle"));
    sideControl<QComboBox>(program.battle, 2, "action")->setEditText(QStringLiteral("Tackle"));
}

// Goes through the button as a user would. The click is handled before this returns, so the caller
// can read the new state at once.
void resolve(Program& program)
{
    program.battle->findChild<QPushButton*>(QStringLiteral("resolveTurn"))->click();
}

// A text of one to a dozen characters of every kind: JSON's own signs, controls, NUL, line and
// paragraph separators, letters of other scripts, pairs beyond the first plane, lone surrogates.
QString anyText(std::mt19937& engine)
{
    // A lone surrogate has no valid UTF-8 form, so it tests whether the file format keeps texts
    // that plain encoding would replace. QChar is used for the characters that are awkward to
    // write in a literal.
    static const QList<QString> kinds { QStringLiteral("\""), QStringLiteral("\\"),
        QStringLiteral("{}[]:,"), QString(QChar(0)), QStringLiteral("\t"), QStringLiteral("\x1b"),
        QString(QChar(0x2028)), QString(QChar(0x2029)), QStringLiteral("Pokémon"),
        QStringLiteral("ポケモン"), QStringLiteral("😀"), QString(QChar(0xD800)),
        QString(QChar(0xDFFF)), QString(QChar(0xFFFF)), QStringLiteral("&[*]"),
        QStringLiteral("<b>x</b>"), QStringLiteral(" "), QStringLiteral("12") };
    QString text;
    // Gives 1 to 12 pieces, so the text is never empty. A piece may be several characters long,
    // which makes the text longer than the count.
    const int count = 1 + static_cast<int>(engine() % 12);
    for (int i = 0; i < count; ++i)
        text += kinds[static_cast<qsizetype>(engine() % kinds.size())];
    return text;
}

// Puts random content into both sheets and both sides, so that a field forgotten when saving or
// opening shows up as a difference. All of it comes from the engine passed in, so a seed repeats
// the run.
void fillEverything(Program& program, std::mt19937& engine)
{
    for (const Trainer trainer : { Trainer::One, Trainer::Two }) {
        RosterWindow* sheet = program.openSheet(trainer);
        for (int tab = 0; tab < RosterWindow::tabCount; ++tab) {
            for (const RosterField field :
                { RosterField::Species, RosterField::Nickname, RosterField::Status,
                    RosterField::HpNow, RosterField::HpMax, RosterField::Attack,
                    RosterField::Defense, RosterField::SpecialAttack, RosterField::SpecialDefense,
                    RosterField::Speed, RosterField::Type1, RosterField::Type2 })
                sheet->setText(tab, field, anyText(engine));
            // The order in which the three texts are drawn is left open by the language, so
            // nothing may depend on which of them comes first.
            for (int move = 0; move < 4; ++move)
                sheet->setMove(tab, move, anyText(engine), anyText(engine), anyText(engine));
            sheet->setNotes(tab, anyText(engine));
            sheet->setTabCaption(tab, anyText(engine));
            // The remainder is 0, 1 or 2, which are Qt's unchecked, partially checked and checked
            // states.
            sheet->setCheckState(
                tab, RosterField::LeechSeed, static_cast<Qt::CheckState>(engine() % 3));
            sheet->setCheckState(
                tab, RosterField::Confused, static_cast<Qt::CheckState>(engine() % 3));
        }
        sheet->setText(0, RosterField::Level, anyText(engine));
        sheet->setTrainerName(anyText(engine));
        // The tab in front is varied as well, from 0 to 5, so that it does not always stay the
        // first one.
        sheet->setCurrentTab(static_cast<int>(engine() % 6));
    }
    for (int side = 1; side <= 2; ++side) {
        for (const char* name : { "level", "attack", "defense", "specialAttack", "specialDefense",
                 "speed", "hpNow", "hpMax" })
            sideControl<QLineEdit>(program.battle, side, name)->setText(anyText(engine));
        for (const char* name : { "species", "type1", "type2", "status", "action" })
            sideControl<QComboBox>(program.battle, side, name)->setEditText(anyText(engine));
        // The remainder runs from 0 to 12, so subtracting 6 gives stages from -6 to 6, both ends
        // included.
        for (const char* name : { "attackStage", "defenseStage", "specialStage", "speedStage" })
            sideControl<QSpinBox>(program.battle, side, name)
                ->setValue(static_cast<int>(engine() % 13) - 6);
    }
}

} // namespace

// Has no init() or cleanup(): each test or row makes its own Program and drops it at the end. The
// clipboard is the exception, since it belongs to the whole application, so a test that reads it
// must first cause something to be put there.
class TestBattleDocument : public QObject {
    Q_OBJECT
private slots:
    void menuEntries_data();
    void menuEntries();
    void menusAreReadOut();
    void f10OpensTheBattleMenu();
    void saveThenOpenGivesBackEveryField();
    void drawsGoOnAfterOpening();
    void titleShowsFileAndUnsavedMark();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void unsavedChangesAsk_data();
    void unsavedChangesAsk();
    void savedBattleClosesWithoutAsking();
    void saveFailureKeepsTheBattle();
    void exportThenImportGivesTheSameSheet();
    void copyThenPasteGivesTheSameSheet();
    void badTeamTextsChangeNothing_data();
    void badTeamTextsChangeNothing();
    void undoAndRedoOverABattle();
    void undoKeepsTypingElsewhere();
    void attackAloneIsAStep();
    void newBattleStartsFreshDice();
    void commandLineOpensAFile();
    void logCopies_data();
    void logCopies();
    void shortcutsListEveryMenuKey();
    void aboutNamesVersionLicenceSource();

private:
    void fillAndSave(Program& program, const QString& path);
};

// Ties the object names used by the other tests to the menu, caption and keys a user sees. An
// empty last column means that the entry must have no shortcut.
void TestBattleDocument::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys");
    const struct {
        const char* menu;
        const char* name;
        const char* caption;
        const char* keys;
    } entries[] = {
        { "Battle", "actionNewBattle", "New Battle", "Ctrl+N" },
        { "Battle", "actionOpenBattle", "Open Battle...", "Ctrl+O" },
        { "Battle", "actionSaveBattle", "Save Battle", "Ctrl+S" },
        { "Battle", "actionSaveBattleAs", "Save Battle As...", "Ctrl+Shift+S" },
        { "Battle", "actionCloseBattle", "Close", "Ctrl+W" },
        { "Teams", "actionPasteTeam1", "Paste Team into Trainer 1", "" },
        { "Teams", "actionPasteTeam2", "Paste Team into Trainer 2", "" },
        { "Teams", "actionImportTeam1", "Import Team into Trainer 1...", "" },
        { "Teams", "actionImportTeam2", "Import Team into Trainer 2...", "" },
        { "Teams", "actionCopyTeam1", "Copy Team of Trainer 1", "" },
        { "Teams", "actionCopyTeam2", "Copy Team of Trainer 2", "" },
        { "Teams", "actionExportTeam1", "Export Team of Trainer 1...", "" },
        { "Teams", "actionExportTeam2", "Export Team of Trainer 2...", "" },
        { "Edit", "actionUndoTurn", "Undo Turn", "Ctrl+Alt+Z" },
        { "Edit", "actionRedoTurn", "Redo Turn", "Ctrl+Alt+Shift+Z" },
        { "Edit", "actionCopyLog", "Copy Log", "" },
        { "Edit", "actionCopyLogBBCode", "Copy Log for a Forum Post", "" },
        { "Edit", "actionCopyLogMarkdown", "Copy Log as Markdown", "" },
        { "Help", "actionShortcuts", "Keyboard Shortcuts", "F1" },
        { "Help", "actionAbout", "About Dovuzi Kestrin", "" },
    };
    // The object name also serves as the row's name, so it has to be unique across the menus.
    for (const auto& entry : entries)
        QTest::newRow(entry.name) << entry.menu << entry.name << entry.caption << entry.keys;
}

void TestBattleDocument::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    Program program;
    auto* bar = program.battle->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    QVERIFY(bar);
    QMenu* found = nullptr;
    // Searches the top level by caption and then only that menu's own entries, so an action that
    // was moved to another menu fails its row.
    for (QAction* top : bar->actions()) {
        if (top->menu() && top->text() == menu)
            found = top->menu();
    }
    QVERIFY2(found, qPrintable(menu));
    QAction* action = nullptr;
    for (QAction* entry : found->actions()) {
        if (entry->objectName() == name)
            action = entry;
    }
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // Both sides are key sequences, so the comparison does not hang on how the keys are written,
    // and an empty text equals an action without a shortcut.
    QCOMPARE(action->shortcut(), QKeySequence(keys));
}

// Reads the menu bar through its accessibility interface, the way a screen reader does, and
// expects the four captions in the order shown.
void TestBattleDocument::menusAreReadOut()
{
    Program program;
    auto* bar = program.battle->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(shown);
    QStringList names;
    for (int i = 0; i < shown->childCount(); ++i)
        names << shown->child(i)->text(QAccessible::Name);
    QCOMPARE(names, (QStringList { "Battle", "Teams", "Edit", "Help" }));
}

void TestBattleDocument::f10OpensTheBattleMenu()
{
    Program program;
    setUpBattle(program);
    program.battle->show();
    program.battle->activateWindow();
    // Activation is up to the window system and may come later. Without an active window there is
    // no focus widget for the key presses below.
    QVERIFY(QTest::qWaitForWindowActive(program.battle));
    auto* level = sideControl<QLineEdit>(program.battle, 1, "level");
    level->setFocus();
    // Sends the key where a real one would go: to the open popup if there is one, otherwise to the
    // field with the focus.
    const auto press = [](const QKeySequence& key) {
        QWidget* target = QApplication::activePopupWidget();
        QTest::keySequence(target ? target : QApplication::focusWidget(), key);
    };
    // Names the menu that is open at the moment, or gives an empty text when none is, so one
    // comparison serves for both cases.
    const auto openMenu = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->objectName() : QString();
    };
    press(Qt::Key_F10);
    // Retried for a while instead of checked once, since the menu may appear only after further
    // events have been handled.
    QTRY_COMPARE(openMenu(), QStringLiteral("mnuBattleFile"));
    press(Qt::Key_Right);
    QTRY_COMPARE(openMenu(), QStringLiteral("mnuTeams"));
    QApplication::activePopupWidget()->close();
    QTRY_COMPARE(openMenu(), QString());

    // Alt with a menu's first letter stays the fields' access key.
    level->setFocus();
    press(QKeySequence(QStringLiteral("Alt+H")));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("hpNow"));
    QCOMPARE(openMenu(), QString());

    // The menu's keys work from a field and type nothing into it.
    level->setFocus();
    resolve(program);
    // Read after the turn has been resolved, so that a difference later on can only come from the
    // key press.
    const QString typed = level->text();
    const int turns = program.document->record().turn;
    press(QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
    // The shortcut has taken back exactly one turn, although the focus was in a text field and not
    // in a menu.
    QCOMPARE(program.document->record().turn, turns - 1);
    QCOMPARE(level->text(), typed);
}

// Saves the battle as it stands under the given path; the filling is left to the caller. The path
// is queued first because Save As asks for it at once. A failed check here ends the helper but not
// the calling test.
void TestBattleDocument::fillAndSave(Program& program, const QString& path)
{
    program.files.answers << path;
    program.action("actionSaveBattleAs")->trigger();
    QVERIFY(QFile::exists(path));
}

// Round trip with random content: fill, save, start another battle, open the file, compare. Each
// round has its own Program, while the engine runs on, so the four rounds get different texts.
void TestBattleDocument::saveThenOpenGivesBackEveryField()
{
    const std::uint32_t seed = RandomTexts::propertySeed();
    std::mt19937 engine(seed);
    for (int round = 0; round < 4; ++round) {
        Program program;
        fillEverything(program, engine);
        const BattleRecord typed = program.document->record();
        const QString path = program.path(QStringLiteral("every.dkbattle"));
        fillAndSave(program, path);
        QCOMPARE(program.messages.texts(), QStringList());

        // Another battle in between, then the file again.
        program.action("actionNewBattle")->trigger();
        // Makes sure that New Battle really changed the state. Otherwise the comparisons below
        // would also hold if opening did nothing.
        QVERIFY(program.document->record() != typed);
        program.files.answers << path;
        program.action("actionOpenBattle")->trigger();
        QCOMPARE(program.messages.texts(), QStringList());
        const BattleRecord opened = program.document->record();
        // Compared part by part, so a failure tells whether the sheets, the sides, the log or the
        // dice were lost.
        QCOMPARE(opened.trainers, typed.trainers);
        QCOMPARE(opened.sides, typed.sides);
        QCOMPARE(opened.log, typed.log);
        QCOMPARE(opened.random, typed.random);
        QVERIFY(!program.document->isModified());
    }
}

// The file is written after turn 1. The first program then plays two more turns, and a second one
// opens the file and plays the same two. Equal logs mean that opening restored the place in the
// random sequence, not just the visible fields.
void TestBattleDocument::drawsGoOnAfterOpening()
{
    Program program;
    setUpBattle(program);
    resolve(program);
    const QString path = program.path(QStringLiteral("turns.dkbattle"));
    fillAndSave(program, path);
    resolve(program);
    resolve(program);
    const QString goneOn = program.log();

    Program later;
    later.files.answers << path;
    later.action("actionOpenBattle")->trigger();
    QCOMPARE(later.messages.texts(), QStringList());
    resolve(later);
    resolve(later);
    QCOMPARE(later.log(), goneOn);
    // Also catches a draw that left no trace in the log but moved one of the two sources on.
    QCOMPARE(*later.random.state(), *program.random.state());
}

void TestBattleDocument::titleShowsFileAndUnsavedMark()
{
    Program program;
    QCOMPARE(program.battle->windowTitle(), QStringLiteral("Battle Round"));
    QVERIFY(!program.battle->isWindowModified());
    sideControl<QLineEdit>(program.battle, 1, "level")->setText(QStringLiteral("5"));
    QVERIFY(program.battle->isWindowModified());
    // A name with what a title would read as markup shows as it is.
    fillAndSave(program, program.path(QStringLiteral("a[*]b.dkbattle")));
    // In a window title Qt reads "[*]" as the place of the unsaved mark and shows a doubled one as
    // plain text. The one in the file name is therefore doubled, and the single one after the name
    // is the real mark.
    QCOMPARE(program.battle->windowTitle(), QStringLiteral("a[*][*]b.dkbattle[*] - Battle Round"));
    QVERIFY(!program.battle->isWindowModified());
    sideControl<QLineEdit>(program.battle, 1, "level")->setText(QStringLiteral("6"));
    QVERIFY(program.battle->isWindowModified());
}

// Each row is the content of a file that must be refused, with a text the message has to contain.
// Rows with no such text leave the wording open, since any message contains the empty text.
void TestBattleDocument::brokenFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    const QByteArray good = BattleFile::toJson(emptyBattle());
    QByteArray wrongKind = good;
    // These replacements depend on the exact spacing that toJson() writes. If that changed,
    // nothing would be replaced, the file would stay valid and the row would fail for want of a
    // message.
    wrongKind.replace("\"turn\": 0", "\"turn\": \"zero\"");
    QByteArray newer = good;
    newer.replace("\"version\": 1", "\"version\": 99");
    QByteArray otherFormat = good;
    otherFormat.replace("dovuzi-kestrin-battle", "some-other-format");
    QTest::newRow("not JSON") << QByteArray("{ not json") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("a list") << QByteArray("[1, 2]") << QString();
    QTest::newRow("another format") << otherFormat << QString();
    QTest::newRow("a newer version") << newer << QString();
    QTest::newRow("a field of the wrong kind") << wrongKind << QStringLiteral("turn");
    // One byte above the limit, the smallest size that has to be refused.
    QTest::newRow("too large") << QByteArray(BattleFile::sizeLimit + 1, ' ') << QString();
}

void TestBattleDocument::brokenFilesChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    Program program;
    setUpBattle(program);
    resolve(program);
    // Taken after a turn, so there are a log, sheet changes and used-up dice that a half-finished
    // opening could damage.
    const BattleRecord before = program.document->record();
    const QString title = program.battle->windowTitle();
    const QString path = program.path(QStringLiteral("broken.dkbattle"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The battle has unsaved changes, so Open Battle asks about them first; the queued answer lets
    // it go on to the broken file.
    program.messages.answers << Answer::Discard;
    program.files.answers << path;
    program.action("actionOpenBattle")->trigger();
    QCOMPARE(program.messages.texts().size(), 1);
    // The message starts with the bare file name, not the whole path.
    QVERIFY2(program.messages.texts().constFirst().startsWith(QStringLiteral("broken.dkbattle")),
        qPrintable(program.messages.texts().constFirst()));
    QVERIFY(program.messages.texts().constFirst().contains(says));
    // Compares the whole record, dice included. Even after the answer to discard, the old battle
    // stays when the new one cannot be opened.
    QCOMPARE(program.document->record(), before);
    QCOMPARE(program.battle->windowTitle(), title);
}

// Five ways to lose a battle times three answers make 15 rows. The answer travels as an int and is
// cast back in the test, so the enum need not be known to Qt's type system.
void TestBattleDocument::unsavedChangesAsk_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("answer");
    for (const char* path : { "close", "close box", "new", "open", "exit" }) {
        QTest::addRow("%s, save", path) << path << static_cast<int>(Answer::Save);
        QTest::addRow("%s, discard", path) << path << static_cast<int>(Answer::Discard);
        QTest::addRow("%s, cancel", path) << path << static_cast<int>(Answer::Cancel);
    }
}

// Whichever way is taken, the question comes exactly once. Save writes the battle and goes on,
// Discard goes on without writing, and Cancel leaves window, battle and program as they were.
void TestBattleDocument::unsavedChangesAsk()
{
    QFETCH(QString, path);
    QFETCH(int, answer);
    const auto given = static_cast<Answer>(answer);
    Program program;
    const QString other = program.path(QStringLiteral("other.dkbattle"));
    QVERIFY(BattleFile::save(emptyBattle(), other).ok());
    setUpBattle(program);
    resolve(program);
    const BattleRecord progress = program.document->record();
    const QString saved = program.path(QStringLiteral("saved.dkbattle"));
    program.messages.answers << given;
    // Both dialogs take their paths from one queue. Saving comes before opening, so its path has
    // to be queued first.
    if (given == Answer::Save)
        program.files.answers << saved;
    if (path == QLatin1String("open"))
        program.files.answers << other;

    // Becomes null once the window is deleted, which the plain pointer in program cannot show.
    QPointer<BattleWindow> battle = program.battle;
    if (path == QLatin1String("close"))
        program.action("actionCloseBattle")->trigger();
    else if (path == QLatin1String("close box"))
        program.battle->close();
    else if (path == QLatin1String("new"))
        program.action("actionNewBattle")->trigger();
    else if (path == QLatin1String("open"))
        program.action("actionOpenBattle")->trigger();
    else
        program.directory.requestExit();
    // Carries out a pending deletion now, so the checks below see whether the window has really
    // gone.
    flushDeletes();

    QCOMPARE(program.messages.questions,
        QStringList { QStringLiteral("Save the changes to this battle?") });
    QCOMPARE(program.messages.texts(), QStringList());
    if (given == Answer::Save) {
        const BattleOpenResult written = BattleFile::open(saved);
        QVERIFY(written.ok());
        QCOMPARE(written.battle->log, progress.log);
        QCOMPARE(written.battle->trainers, progress.trainers);
    } else {
        // Discard and Cancel must not leave a file behind; in these rows no path was queued for
        // one either.
        QVERIFY(!QFile::exists(saved));
    }
    if (given == Answer::Cancel) {
        // Nothing went: the window, its battle, the program.
        QVERIFY(battle);
        QCOMPARE(program.document->record(), progress);
        QCOMPARE(program.exitCount, 0);
        return;
    }
    // Covers both "close" and "close box". The window is deleted in these rows, so only the
    // QPointer is looked at; the document is read again just for "new" and "open", where the
    // window stays.
    if (path.startsWith(QLatin1String("close")))
        QVERIFY(!battle);
    else if (path == QLatin1String("exit"))
        QCOMPARE(program.exitCount, 1);
    else
        QVERIFY(program.document->record().log != progress.log);
}

// The counterpart of unsavedChangesAsk(): right after saving there is nothing to lose, so the
// window closes and no question is recorded.
void TestBattleDocument::savedBattleClosesWithoutAsking()
{
    Program program;
    setUpBattle(program);
    resolve(program);
    fillAndSave(program, program.path(QStringLiteral("kept.dkbattle")));
    QPointer<BattleWindow> battle = program.battle;
    program.action("actionCloseBattle")->trigger();
    flushDeletes();
    QVERIFY(!battle);
    QCOMPARE(program.messages.questions, QStringList());
}

// Choosing Save in the question is not enough to close the window; the save must also succeed.
// Here it cannot, so there is one message, the window stays and the battle still counts as
// unsaved.
void TestBattleDocument::saveFailureKeepsTheBattle()
{
    Program program;
    setUpBattle(program);
    resolve(program);
    // A folder that is not there: the save fails, the question's Save keeps the window.
    program.messages.answers << Answer::Save;
    program.files.answers << program.path(QStringLiteral("no/such/folder/b.dkbattle"));
    QPointer<BattleWindow> battle = program.battle;
    program.action("actionCloseBattle")->trigger();
    flushDeletes();
    QVERIFY(battle);
    QCOMPARE(program.messages.texts().size(), 1);
    QVERIFY(program.document->isModified());
}

// Exports Trainer 1's team and imports the file for Trainer 2. Tabs 0 and 2 are filled and tab 1
// is blank, so the test also shows how gaps are treated.
void TestBattleDocument::exportThenImportGivesTheSameSheet()
{
    Program program;
    RosterWindow* one = program.openSheet(Trainer::One);
    fill(one, 0, pikachu());
    fill(one, 2, bulbasaur());
    // A status, lowered HP (57 of 200) and used PP (7 of 30) differ from a fresh Pokémon, so the
    // text has to carry them for the entries to compare equal.
    one->setText(2, RosterField::Status, QStringLiteral("Paralyzed"));
    one->setText(2, RosterField::HpNow, QStringLiteral("57"));
    one->setPp(0, 3, QStringLiteral("7"));
    sideControl<QLineEdit>(program.battle, 1, "level"); // the window keeps tab 3's level
    const QString path = program.path(QStringLiteral("team.txt"));
    program.files.answers << path;
    program.action("actionExportTeam1")->trigger();
    QCOMPARE(program.messages.texts(), QStringList());
    QVERIFY(QFile::exists(path));

    // Trainer 2's sheet is closed: it opens first.
    QVERIFY(!program.sheet(Trainer::Two));
    program.files.answers << path;
    program.action("actionImportTeam2")->trigger();
    QCOMPARE(program.messages.texts(), QStringList());
    QVERIFY(program.sheet(Trainer::Two));
    const BattleRecord battle = program.document->record();
    const QList<RosterEntry> exported = RosterRecords::team(battle.trainers[0]);
    const QList<RosterEntry> imported = RosterRecords::team(battle.trainers[1]);
    // Tab 2 was blank and stays out of the text: the team closes up, as in the web tools.
    QCOMPARE(imported.at(0), exported.at(0));
    // What was in tab 2 arrives in tab 1, because the blank tab between the two was not written.
    QCOMPARE(imported.at(1), exported.at(2));
    for (int tab = 2; tab < 6; ++tab)
        QVERIFY(imported.at(tab).isBlank());
    QCOMPARE(
        program.sheet(Trainer::Two)->text(1, RosterField::Status), QStringLiteral("Paralyzed"));
}

// The same round trip by way of the clipboard. Tabs 0 and 1 are filled without a gap, so the two
// teams can be compared as a whole.
void TestBattleDocument::copyThenPasteGivesTheSameSheet()
{
    Program program;
    RosterWindow* two = program.openSheet(Trainer::Two);
    fill(two, 0, bulbasaur());
    fill(two, 1, pikachu());
    program.action("actionCopyTeam2")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Bulby (Bulbasaur)")));
    program.action("actionPasteTeam1")->trigger();
    QCOMPARE(program.messages.texts(), QStringList());
    const BattleRecord battle = program.document->record();
    QCOMPARE(RosterRecords::team(battle.trainers[0]), RosterRecords::team(battle.trainers[1]));
    // An import is a step: undo takes it back.
    program.action("actionUndoTurn")->trigger();
    QVERIFY(RosterRecords::team(program.document->record().trainers[0]).at(0).isBlank());
}

// Texts that must be refused, with the words the message has to mention. A sheet has six tabs, so
// seven Pokémon are one too many even though each is correct.
void TestBattleDocument::badTeamTextsChangeNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    QString seven;
    for (int i = 0; i < 7; ++i)
        seven += QStringLiteral("Pikachu\n- Tackle\n\n");
    // The first Pokémon is fine and only the second is not, so an import that applied entries as
    // it read them would be caught by the unchanged record.
    QTest::newRow("not a species") << QStringLiteral("Pikachu\n- Tackle\n\nPikachoo\n- Tackle\n")
                                   << QStringLiteral("Pikachoo");
    QTest::newRow("seven Pokémon") << seven << QString();
    QTest::newRow("a move not in the catalogue")
        << QStringLiteral("Pikachu\n- Thunderbolt Plus\n") << QStringLiteral("Thunderbolt Plus");
    QTest::newRow("nothing") << QStringLiteral("\n\n") << QString();
}

void TestBattleDocument::badTeamTextsChangeNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, says);
    Program program;
    setUpBattle(program);
    const BattleRecord before = program.document->record();
    QGuiApplication::clipboard()->setText(text);
    program.action("actionPasteTeam1")->trigger();
    QCOMPARE(program.messages.texts().size(), 1);
    QVERIFY2(program.messages.texts().constFirst().contains(says),
        qPrintable(program.messages.texts().constFirst()));
    QCOMPARE(program.document->record(), before);
    // A refused paste must not leave an undo step either, since undoing it would do nothing the
    // user could see.
    QVERIFY(!program.action("actionUndoTurn")->isEnabled());
}

void TestBattleDocument::undoAndRedoOverABattle()
{
    Program program;
    setUpBattle(program);
    QVERIFY(!program.action("actionUndoTurn")->isEnabled());
    // states[n] is the record after n turns, so three turns give indexes 0 to 3.
    std::vector<BattleRecord> states { program.document->record() };
    for (int turn = 0; turn < 3; ++turn) {
        resolve(program);
        states.push_back(program.document->record());
    }
    QCOMPARE(program.messages.texts(), QStringList());
    QVERIFY(states[3].log != states[2].log);
    // Starts at 2 because the battle stands at states[3]: the first undo must lead to the state
    // after two turns and the third to the one before any turn.
    for (int back = 2; back >= 0; --back) {
        program.action("actionUndoTurn")->trigger();
        QCOMPARE(program.document->record().trainers, states[back].trainers);
        QCOMPARE(program.document->record().sides, states[back].sides);
        QCOMPARE(program.document->record().log, states[back].log);
        // Undo also winds the dice back; without that, the repeated turn at the end would draw
        // other numbers.
        QCOMPARE(*program.random.state(), states[back].random);
    }
    QVERIFY(!program.action("actionUndoTurn")->isEnabled());
    for (int forward = 1; forward <= 3; ++forward) {
        program.action("actionRedoTurn")->trigger();
        QCOMPARE(program.document->record(), states[forward]);
    }
    // Undone and resolved again: the very same draws.
    program.action("actionUndoTurn")->trigger();
    // Resolving instead of redoing gives the same turn again, but it counts as a new step, so
    // there is nothing left to redo afterwards.
    resolve(program);
    QCOMPARE(program.document->record(), states[3]);
    QVERIFY(!program.action("actionRedoTurn")->isEnabled());
}

// An undone turn takes back its own changes and not later typing in other places: the notes in tab
// 4 stay while the HP returns.
void TestBattleDocument::undoKeepsTypingElsewhere()
{
    Program program;
    setUpBattle(program);
    resolve(program);
    RosterWindow* one = program.sheet(Trainer::One);
    one->setNotes(4, QStringLiteral("typed after the turn"));
    // This is the HP after the turn and before the undo. Comparing it with 200 below proves that
    // the turn did damage, without which the undo check would mean nothing.
    const QString hpBefore = program.sheet(Trainer::Two)->text(0, RosterField::HpNow);
    program.action("actionUndoTurn")->trigger();
    QCOMPARE(program.sheet(Trainer::Two)->text(0, RosterField::HpNow), QStringLiteral("200"));
    QVERIFY(hpBefore != QStringLiteral("200"));
    QCOMPARE(one->notes(4), QStringLiteral("typed after the turn"));
}

// A single attack outside a full turn can be undone and redone like one. Side 2 attacks, so the
// change is looked for in Trainer 1's sheet.
void TestBattleDocument::attackAloneIsAStep()
{
    Program program;
    setUpBattle(program);
    const BattleRecord before = program.document->record();
    sideControl<QPushButton>(program.battle, 2, "attackAlone")->click();
    QCOMPARE(program.messages.texts(), QStringList());
    const BattleRecord after = program.document->record();
    QVERIFY(after.trainers[0] != before.trainers[0]);
    program.action("actionUndoTurn")->trigger();
    QCOMPARE(program.document->record(), before);
    program.action("actionRedoTurn")->trigger();
    QCOMPARE(program.document->record(), after);
}

// New Battle empties sheets and sides, reseeds the dice and starts the log with the seed, so that
// the battle can be traced back to it.
void TestBattleDocument::newBattleStartsFreshDice()
{
    Program program;
    QCOMPARE(program.random.seed(), FixedSeedRandomSource::defaultSeed);
    setUpBattle(program);
    resolve(program);
    const BattleRecord played = program.document->record();
    program.messages.answers << Answer::Discard;
    program.action("actionNewBattle")->trigger();
    const std::uint32_t seed = program.random.seed();
    // The whole log is this one line, so nothing of the battle before is left in it.
    QCOMPARE(program.log(), BattleDice::seedLine(seed));
    const BattleRecord fresh = program.document->record();
    QCOMPARE(fresh.random.seed, seed);
    for (int t = 0; t < 2; ++t) {
        for (int tab = 0; tab < 6; ++tab) {
            QVERIFY(RosterRecords::team(fresh.trainers[t]).at(tab).isBlank());
            QVERIFY(fresh.trainers[t].tabLevels[tab].isEmpty());
        }
        QVERIFY(fresh.sides[t].fields[SideField::Species].isEmpty());
        QVERIFY(fresh.sides[t].fields[SideField::HpNow].isEmpty());
    }
    // The seed line alone does not count as an unsaved change, so closing right away would not
    // ask.
    QVERIFY(!program.document->isModified());
    // The battle before comes back with undo, its dice too.
    program.action("actionUndoTurn")->trigger();
    QCOMPARE(program.document->record(), played);
}

void TestBattleDocument::commandLineOpensAFile()
{
    QString path;
    BattleRecord saved;
    // Declared outside the block because the Program's own folder is removed with it, while the
    // file is still needed afterwards.
    QTemporaryDir folder;
    {
        // The block ends the first program before the second starts, so the saved file is what
        // links the two.
        Program program;
        setUpBattle(program);
        resolve(program);
        path = folder.filePath(QStringLiteral("start.dkbattle"));
        fillAndSave(program, path);
        saved = program.document->record();
    }
    FixedSeedRandomSource random;
    RecordingMessageService messages;
    // No file dialogs are given here, as the path is already known and nobody has to be asked for
    // it.
    WindowDirectory windows(UiContext { random, messages, nullptr }, [] {});
    // The callback is handed the battle that was read and its path. It shows the battle window at
    // that point and lets the document take both, which is where the title checked below comes
    // from.
    openBattleAtStart(
        windows, messages, path, [&windows](const BattleRecord& battle, const QString& at) {
            BattleMenuBar::documentOf(windows.showBattle())->take(battle, at);
        });
    QCOMPARE(messages.texts(), QStringList());
    auto* battle = qobject_cast<BattleWindow*>(windows.find(QStringLiteral("Battle")));
    QVERIFY(battle);
    QCOMPARE(BattleMenuBar::documentOf(battle)->record(), saved);
    QCOMPARE(battle->windowTitle(), QStringLiteral("start.dkbattle[*] - Battle Round"));
}

// Gives the start of each copy: the log itself, or the opening mark of a code block on its own
// line before it.
void TestBattleDocument::logCopies_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("starts");
    QTest::newRow("plain") << "actionCopyLog"
                           << "Dice: seed";
    QTest::newRow("forum") << "actionCopyLogBBCode"
                           << "[code]\nDice: seed";
    QTest::newRow("markdown") << "actionCopyLogMarkdown"
                              << "```\nDice: seed";
}

void TestBattleDocument::logCopies()
{
    QFETCH(QString, action);
    QFETCH(QString, starts);
    Program program;
    // Writes the seed line that the rows expect at the top of the log. Nothing has been changed
    // yet, so no question comes up.
    program.action("actionNewBattle")->trigger();
    setUpBattle(program);
    resolve(program);
    program.action(qPrintable(action))->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(starts), qPrintable(copied));
    if (action == QLatin1String("actionCopyLog")) {
        // The copy ends with a line break that log() does not have. The button in the window must
        // give exactly the same text as the menu entry.
        QCOMPARE(copied, program.log() + QLatin1Char('\n'));
        program.battle->findChild<QPushButton*>(QStringLiteral("copyLog"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    } else {
        // The forum and Markdown copies also mark the turn headings in bold, each in its own
        // notation.
        QVERIFY(copied.contains(action.contains(QLatin1String("BBCode"))
                ? QStringLiteral("[b]Turn 1[/b]")
                : QStringLiteral("**Turn 1**")));
    }
}

// Goes through the actions of both windows, so a shortcut added to a menu but not to the list
// fails here. It does not work the other way round: a listed key that no action has is not
// noticed.
void TestBattleDocument::shortcutsListEveryMenuKey()
{
    Program program;
    MainWindow* main = program.directory.showMain();
    QStringList listed;
    for (const ShortcutList::Shortcut& shortcut : ShortcutList::all())
        listed << QString::fromUtf8(shortcut.keys);
    for (QWidget* window : { static_cast<QWidget*>(main), static_cast<QWidget*>(program.battle) }) {
        for (const QAction* action : window->findChildren<QAction*>()) {
            // toString() gives the portable form, such as "Ctrl+Alt+Z", so the list has to spell
            // its keys that way on each platform.
            if (!action->shortcut().isEmpty())
                QVERIFY2(listed.contains(action->shortcut().toString()),
                    qPrintable(action->objectName()));
        }
    }
    program.action("actionShortcuts")->trigger();
    QCOMPARE(program.messages.texts().size(), 1);
    QVERIFY(program.messages.texts().constFirst().contains(QStringLiteral("Undo Turn")));
}

// Checks the parts that must be present in the text and leaves its wording free. The version is
// compared only up to the first point, so a new minor version does not break the test.
void TestBattleDocument::aboutNamesVersionLicenceSource()
{
    Program program;
    program.action("actionAbout")->trigger();
    QCOMPARE(program.messages.texts().size(), 1);
    const QString about = program.messages.texts().constFirst();
    QVERIFY(about.contains(QStringLiteral("Dovuzi Kestrin 1.")));
    QVERIFY(about.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(about.contains(QStringLiteral("https://")));
}

// The windows, the clipboard and the accessibility interface need a full QApplication, which this
// main creates before it runs the tests.
QTEST_MAIN(TestBattleDocument)
#include "tst_battledocument.moc"
