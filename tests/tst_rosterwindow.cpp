/*
 * Exercises the two roster windows, Tab1 and Tab2, which showRosters() opens together. Each test
 * builds its own UiFixture and finds its window by object name. The helpers then reach a control
 * through the tab page that holds it, so a control that sits on the wrong page is noticed. Most
 * control arrays have the indexes of the first two tabs swapped, and the lookups and data tables
 * here repeat that mapping. The later tests also go through the window's own interface, comparing
 * text, signals and the active tab with what the boxes show.
 */
#include "tests/support/everywindow.h"
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"
#include "ui/look/twips.h"
#include "ui/widgets/showncaption.h"
#include "ui/widgets/tabcontainer.h"
#include "ui/windows/rosterwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// Has no fixture member and no init(): a test creates its UiFixture as a local, and the windows go
// with it at the end of the function.
class TestRosterWindow : public QObject {
    Q_OBJECT
private slots:
    void freshWindow_data();
    void freshWindow();
    void rostersOpenWithTrainerTwoInFront();
    void indexTable_data();
    void indexTable();
    void places_data();
    void places();
    void nicknameSetsCaptionOfShownTab_data();
    void nicknameSetsCaptionOfShownTab();
    void activeMarkerIsSnapshot_data();
    void activeMarkerIsSnapshot();
    void activeMarkerWithEmptyNickname();
    void activeMarkerShowsNicknameAsTyped();
    void activeExclusiveAcrossTabsNotWindows();
    void trainerNameSetsCaption_data();
    void trainerNameSetsCaption();
    void leechSeedAtStart_data();
    void leechSeedAtStart();
    void grayedLeechSeedLeavesGrayOnClick();
    void longTextKeptWhole_data();
    void longTextKeptWhole();
    void typedTextShownAsTyped_data();
    void typedTextShownAsTyped();
    void credits_data();
    void credits();
    void reopenWhileOpenKeepsContents();
    void reopenAfterCloseStartsAfresh_data();
    void reopenAfterCloseStartsAfresh();
    void fieldChangeNamesTabAndField_data();
    void fieldChangeNamesTabAndField();
    void writesReachTheTabsOwnBoxes_data();
    void writesReachTheTabsOwnBoxes();
    void activeChosenOnClickOnly();
};

namespace {

// Indexed by tab. The names follow no pattern, so they cannot be computed from the tab number as
// the other fields are.
const QStringList nicknameBoxes { QStringLiteral("Text1"), QStringLiteral("Text2"),
    QStringLiteral("Text4"), QStringLiteral("Text28"), QStringLiteral("Text29"),
    QStringLiteral("Text30") };

TabContainer* tabsOf(QWidget* window) { return window->findChild<TabContainer*>("SSTab1"); }

QWidget* pageOf(QWidget* window, int tab) { return tabsOf(window)->page(tab); }

// Clicks the tab's header as a user would and checks that the container followed. It returns void
// because QVERIFY and QCOMPARE leave the function with a plain return.
void showTab(QWidget* window, int tab)
{
    auto* header = window->findChild<QPushButton*>(QStringLiteral("SSTab1_%1").arg(tab));
    QVERIFY(header);
    QTest::mouseClick(header, Qt::LeftButton);
    QCOMPARE(tabsOf(window)->currentIndex(), tab);
}

// The nickname box and the "Active" button of a tab, found by where they are, not by name.
QLineEdit* nicknameOn(QWidget* window, int tab)
{
    return pageOf(window, tab)->findChild<QLineEdit*>(nicknameBoxes.at(tab));
}

// Takes the first radio button on the page without asking for a name. This works because a page
// holds exactly one, as indexTable() confirms.
QRadioButton* activeOn(QWidget* window, int tab)
{
    return pageOf(window, tab)->findChild<QRadioButton*>();
}

// Text of the line that names the active Pokémon. It belongs to the window and not to a page, so
// there is one for all six tabs.
QString marker(QWidget* window) { return window->findChild<QLabel*>("Label1")->text(); }

// Replaces the nickname by key presses, with the tab in front as it would be for a user. The old
// text is selected and deleted first, which does nothing on an empty box. The tab stays in front
// afterwards, and callers rely on that when they click its Active button.
void typeNickname(QWidget* window, int tab, const QString& text)
{
    showTab(window, tab);
    QLineEdit* box = nicknameOn(window, tab);
    QVERIFY(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Tabs count from 0 and captions from 1: tab 2 is "Pokémon 3".
QString defaultCaption(int tab) { return QStringLiteral("Pokémon %1").arg(tab + 1); }

// Every free-text field of one tab by its name, as the window's index table gives it.
QStringList fieldNames(int tab)
{
    // The first two tabs have their indexes swapped, and from the third on index and tab agree.
    // Tab 0 gives Text1, Text5_0 and Text6_1 to Text26_1. Text5 runs by the tab itself and is
    // therefore named separately.
    const int index = tab == 0 ? 1 : tab == 1 ? 0 : tab;
    QStringList names { nicknameBoxes.at(tab), QStringLiteral("Text5_%1").arg(tab) };
    // Ends at 26 because Text27 is the notes field, a QPlainTextEdit, and callers look these names
    // up as QLineEdit.
    for (int number = 6; number <= 26; ++number)
        names.append(QStringLiteral("Text%1_%2").arg(number).arg(index));
    return names;
}

} // namespace

void TestRosterWindow::freshWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("trainer 1") << "Tab1"
                               << "Trainer 1";
    QTest::newRow("trainer 2") << "Tab2"
                               << "Trainer 2";
}

void TestRosterWindow::freshWindow()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    UiFixture fixture;
    // Both windows open in one call, so each row checks its window with the other one present.
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    QVERIFY(window);

    QVERIFY(window->isWindow());
    QVERIFY(!window->parentWidget());
    QCOMPARE(EveryWindow::shownTitle(window), caption);
    QCOMPARE(window->size(), QSize(twips(4605), twips(6240)));
    QCOMPARE(marker(window), QStringLiteral("Active: None"));
    QCOMPARE(window->findChild<QLabel*>("Label3")->text(), QStringLiteral("Trainer Name"));
    QCOMPARE(window->findChild<QLineEdit*>("Text3_1")->text(), QString());
    QCOMPARE(window->findChild<QPushButton*>("Command1")->text(), QStringLiteral("Credits"));

    TabContainer* tabs = tabsOf(window);
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->currentIndex(), 0);
    // Only a page of a shown window can be visible, so this covers the container being laid out as
    // well as the first page being in front.
    QVERIFY(tabs->page(0)->isVisible());

    const QStringList statuses { "Sleeping", "Poison", "Paralyzed", "Burned", "Frozen", "Toxic" };
    for (int tab = 0; tab < 6; ++tab) {
        const QString where = QStringLiteral("tab %1").arg(tab);
        QCOMPARE(EveryWindow::tabCaption(tabs, tab), defaultCaption(tab));
        QWidget* page = tabs->page(tab);
        // The same swap as in fieldNames(), needed again for the move names and the check boxes
        // below.
        const int index = tab == 0 ? 1 : tab == 1 ? 0 : tab;

        for (const QString& field : fieldNames(tab)) {
            auto* box = page->findChild<QLineEdit*>(field);
            QVERIFY2(box, qPrintable(where + QLatin1Char(' ') + field));
            QString expected;
            for (int move = 0; move < 4; ++move) {
                // The move names are three numbers apart: Text13, Text16, Text19 and Text22 start
                // as Attack1 to Attack4. On the first tab Text16_1 must read "Attack2". Fields
                // that match none of these keep an empty expected text.
                if (field == QStringLiteral("Text%1_%2").arg(13 + 3 * move).arg(index))
                    expected = QStringLiteral("Attack%1").arg(move + 1);
            }
            QCOMPARE(box->text(), expected);
            // The boxes take free text, so even the number fields must not filter what is typed.
            QVERIFY(!box->validator());
        }
        QCOMPARE(page->findChild<QPlainTextEdit*>()->toPlainText(), QString());

        auto* status = page->findChild<QComboBox*>();
        QVERIFY2(status, qPrintable(where));
        QVERIFY(status->isEditable());
        QStringList entries;
        for (int entry = 0; entry < status->count(); ++entry)
            entries.append(status->itemText(entry));
        QCOMPARE(entries, statuses);
        QCOMPARE(status->currentText(), QString());
        // An editable list filled with entries would normally start on the first one. Index -1
        // with empty text means that no status is chosen.
        QCOMPARE(status->currentIndex(), -1);

        QVERIFY(!activeOn(window, tab)->isChecked());
        QCOMPARE(activeOn(window, tab)->text(), QStringLiteral("Active"));
        auto* confused = page->findChild<QCheckBox*>(QStringLiteral("Check2_%1").arg(index));
        QCOMPARE(confused->text(), QStringLiteral("Confused"));
        QCOMPARE(confused->checkState(), Qt::Unchecked);
    }
}

void TestRosterWindow::rostersOpenWithTrainerTwoInFront()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    // Activation arrives as an event, so the queue has to run before the active window can be
    // asked for.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), fixture.directory.find("Tab2"));
}

// Writes the index mapping out tab by tab instead of computing it, so the rule used by the other
// helpers is checked against plain values. The swap shows in the first two rows: species index 0
// goes with field index 1, and 1 with 0.
void TestRosterWindow::indexTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<int>("speciesIndex");
    QTest::addColumn<int>("fieldIndex");

    for (const QString name : { "Tab1", "Tab2" }) {
        const auto row = [&](int tab, const char* nickname, int species, int field) {
            QTest::addRow("%s, Pokémon %d", qPrintable(name), tab + 1)
                << name << tab << QString(nickname) << species << field;
        };
        row(0, "Text1", 0, 1);
        row(1, "Text2", 1, 0);
        row(2, "Text4", 2, 2);
        row(3, "Text28", 3, 3);
        row(4, "Text29", 4, 4);
        row(5, "Text30", 5, 5);
    }
}

// Compares the complete list of named controls on a page with the expected one, so that a control
// which is missing, misplaced or extra fails alike. A page has 28 of them, the first one 30.
void TestRosterWindow::indexTable()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    QFETCH(QString, nickname);
    QFETCH(int, speciesIndex);
    QFETCH(int, fieldIndex);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    QWidget* page = pageOf(window, tab);

    QStringList expected { nickname, QStringLiteral("Text5_%1").arg(speciesIndex),
        QStringLiteral("Combo1_%1").arg(speciesIndex) };
    // Runs to 27 here and so includes the notes, unlike fieldNames().
    for (int number = 6; number <= 27; ++number)
        expected.append(QStringLiteral("Text%1_%2").arg(number).arg(fieldIndex));
    for (const char* array : { "Check1", "Check2", "Option1" })
        expected.append(QStringLiteral("%1_%2").arg(array).arg(fieldIndex));
    // The level box and its label exist on the first tab only, and their names carry no index.
    if (tab == 0)
        expected << QStringLiteral("Text31") << QStringLiteral("Label2");

    QStringList onPage;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        // Qt's composite widgets contain helper children, unnamed or with names starting with
        // "qt_", such as the viewport of a scroll area. They are not controls of the window.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            onPage.append(child->objectName());
    }
    // findChildren() returns them in tree order, so both lists are sorted before they are
    // compared.
    onPage.sort();
    expected.sort();
    QCOMPARE(onPage, expected);
    // Names must be unique within the window, because the tests use findChild() on the window and
    // would otherwise get whichever match comes first.
    for (const QString& control : std::as_const(expected))
        QCOMPARE(window->findChildren<QWidget*>(control).size(), 1);
}

// Places are in twips, relative to the window even for controls on a page.
void TestRosterWindow::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");

    QTest::newRow("species, Pokémon 1") << "Tab1"
                                        << "Text5_0" << twipsRect(1800, 720, 1215, 285);
    QTest::newRow("status, Pokémon 3") << "Tab2"
                                       << "Combo1_2" << twipsRect(1800, 1440, 1215, 315);
    QTest::newRow("level, Pokémon 1") << "Tab1"
                                      << "Text31" << twipsRect(3840, 1800, 495, 285);
    // The notes on the first tab sit at different heights in the two windows, 2520 and 2400, and
    // at 2160 on the second tab. The credits button shifts with them: 3840 and 3720, which leaves
    // 105 twips below the notes in both.
    QTest::newRow("notes, Tab1 Pokémon 1") << "Tab1"
                                           << "Text27_1" << twipsRect(3120, 2520, 1215, 1215);
    QTest::newRow("notes, Tab2 Pokémon 1") << "Tab2"
                                           << "Text27_1" << twipsRect(3120, 2400, 1215, 1215);
    QTest::newRow("notes, Pokémon 2") << "Tab1"
                                      << "Text27_0" << twipsRect(3120, 2160, 1215, 1215);
    QTest::newRow("fourth move, Pokémon 5") << "Tab2"
                                            << "Text22_4" << twipsRect(240, 5040, 1095, 285);
    QTest::newRow("type 2, Pokémon 6") << "Tab1"
                                       << "Text26_5" << twipsRect(2520, 5400, 975, 285);
    // The button lies within the container's area but belongs to no page, so places() finds no tab
    // to show for it.
    QTest::newRow("credits, Tab1") << "Tab1"
                                   << "Command1" << twipsRect(3120, 3840, 1215, 375);
    QTest::newRow("credits, Tab2") << "Tab2"
                                   << "Command1" << twipsRect(3120, 3720, 1215, 375);
    QTest::newRow("trainer name") << "Tab2"
                                  << "Text3_1" << twipsRect(1320, 5880, 1455, 285);
    QTest::newRow("active marker") << "Tab1"
                                   << "Label1" << twipsRect(2880, 5880, 1695, 255);
    QTest::newRow("tab container") << "Tab1"
                                   << "SSTab1" << twipsRect(0, 0, 4605, 5775);
}

void TestRosterWindow::places()
{
    QFETCH(QString, name);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    // Where the user sees it: a page is laid out once it is shown.
    for (int tab = 0; tab < 6; ++tab) {
        // Controls outside the pages match no tab, and the window stays as it was opened.
        if (pageOf(window, tab)->isAncestorOf(widget))
            showTab(window, tab);
    }
    // geometry() would give the place within the parent, so the corner is mapped up to the window
    // to match the table.
    QCOMPARE(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()), place);
}

void TestRosterWindow::nicknameSetsCaptionOfShownTab_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");

    QTest::newRow("Tab1, Pokémon 3") << "Tab1" << 2;
    QTest::newRow("Tab1, Pokémon 2") << "Tab1" << 1;
    QTest::newRow("Tab2, Pokémon 1") << "Tab2" << 0;
    QTest::newRow("Tab2, Pokémon 6") << "Tab2" << 5;
}

void TestRosterWindow::nicknameSetsCaptionOfShownTab()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    TabContainer* tabs = tabsOf(window);
    showTab(window, tab);
    QLineEdit* box = nicknameOn(window, tab);

    // The last character of each expected caption is the key to press, so the caption is checked
    // after every single key: P, Pi, Pik, Pika.
    for (const QString expected : { "P", "Pi", "Pik", "Pika" }) {
        QTest::keyClick(box, expected.back().toLatin1());
        QCOMPARE(EveryWindow::tabCaption(tabs, tab), expected);
    }
    // Deleting the last character leaves an empty caption. The default "Pokémon n" does not come
    // back.
    for (const QString expected : { "Pik", "Pi", "P", "" }) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(EveryWindow::tabCaption(tabs, tab), expected);
    }
    for (int other = 0; other < 6; ++other) {
        if (other != tab)
            QCOMPARE(EveryWindow::tabCaption(tabs, other), defaultCaption(other));
    }

    // The other trainer's tabs keep their captions.
    QWidget* otherWindow = fixture.directory.find(name == "Tab1" ? "Tab2" : "Tab1");
    QCOMPARE(EveryWindow::tabCaption(tabsOf(otherWindow), tab), defaultCaption(tab));
}

// All six tabs are tried in one window. For the other, the two tabs with swapped indexes are
// enough to show that it uses the same mapping.
void TestRosterWindow::activeMarkerIsSnapshot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");

    for (int tab = 0; tab < 6; ++tab)
        QTest::addRow("Tab1, Pokémon %d", tab + 1) << "Tab1" << tab;
    QTest::newRow("Tab2, Pokémon 1") << "Tab2" << 0;
    QTest::newRow("Tab2, Pokémon 2") << "Tab2" << 1;
}

void TestRosterWindow::activeMarkerIsSnapshot()
{
    QFETCH(QString, name);
    QFETCH(int, tab);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    // Nicknames on every tab, so a marker reading the wrong tab shows.
    for (int other = 0; other < 6; ++other)
        typeNickname(window, other, QStringLiteral("Mon%1").arg(other + 1));

    // Zap is chosen, then the nickname becomes Zip, and the marker must still say Zap. It copies
    // the nickname at the moment of the click and does not follow later edits.
    typeNickname(window, tab, QStringLiteral("Zap"));
    QTest::mouseClick(activeOn(window, tab), Qt::LeftButton);
    QVERIFY(activeOn(window, tab)->isChecked());
    QCOMPARE(marker(window), QStringLiteral("Active: Zap"));

    typeNickname(window, tab, QStringLiteral("Zip"));
    QCOMPARE(marker(window), QStringLiteral("Active: Zap"));

    // The button is already checked, so this click does not toggle it. The marker still has to
    // update, which means the window must react to the click and not to a change of the checked
    // state.
    QTest::mouseClick(activeOn(window, tab), Qt::LeftButton);
    QVERIFY(activeOn(window, tab)->isChecked());
    QCOMPARE(marker(window), QStringLiteral("Active: Zip"));
}

void TestRosterWindow::activeMarkerWithEmptyNickname()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab2");
    // A nickname on another tab that is never made active. If the marker took its text from the
    // wrong tab, Zap would appear.
    typeNickname(window, 1, QStringLiteral("Zap"));
    showTab(window, 3);
    QTest::mouseClick(activeOn(window, 3), Qt::LeftButton);
    // The empty nickname is shown as it is, with the space after the colon. "None" is kept for a
    // window where no tab was chosen.
    QCOMPARE(marker(window), QStringLiteral("Active: "));
}

void TestRosterWindow::activeMarkerShowsNicknameAsTyped()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab1");
    typeNickname(window, 5, QStringLiteral("<b>Zap</b> & Co"));
    QTest::mouseClick(activeOn(window, 5), Qt::LeftButton);
    auto* label = window->findChild<QLabel*>("Label1");
    QCOMPARE(label->text(), QStringLiteral("Active: <b>Zap</b> & Co"));
    // text() returns the source string whichever way the label draws it, so the format is tested
    // too. With QLabel's default setting this nickname could be taken for rich text and drawn in
    // bold.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

// Radio buttons exclude each other by themselves only among siblings, and these sit on six
// separate pages. The window has to group them across its tabs, and that group must not reach into
// the other window.
void TestRosterWindow::activeExclusiveAcrossTabsNotWindows()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* first = fixture.directory.find("Tab1");
    QWidget* second = fixture.directory.find("Tab2");
    // The second window is set first, so that the two choices made later in the first window have
    // a chance to disturb it.
    typeNickname(second, 0, QStringLiteral("Onyx"));
    QTest::mouseClick(activeOn(second, 0), Qt::LeftButton);

    typeNickname(first, 1, QStringLiteral("Zap"));
    QTest::mouseClick(activeOn(first, 1), Qt::LeftButton);
    typeNickname(first, 4, QStringLiteral("Moss"));
    QTest::mouseClick(activeOn(first, 4), Qt::LeftButton);

    for (int tab = 0; tab < 6; ++tab) {
        QCOMPARE(activeOn(first, tab)->isChecked(), tab == 4);
        QCOMPARE(activeOn(second, tab)->isChecked(), tab == 0);
    }
    QCOMPARE(marker(first), QStringLiteral("Active: Moss"));
    QCOMPARE(marker(second), QStringLiteral("Active: Onyx"));
}

void TestRosterWindow::trainerNameSetsCaption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");

    QTest::newRow("trainer 1") << "Tab1"
                               << "Tab2";
    QTest::newRow("trainer 2") << "Tab2"
                               << "Tab1";
}

void TestRosterWindow::trainerNameSetsCaption()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    auto* trainer = window->findChild<QLineEdit*>("Text3_1");

    QTest::keyClick(trainer, 'R');
    QCOMPARE(EveryWindow::shownTitle(window), QStringLiteral("R"));
    // The double space and the trailing one must survive, so the title is the text of the box
    // without trimming.
    QTest::keyClicks(trainer, QStringLiteral("owan  Vale "));
    QCOMPARE(EveryWindow::shownTitle(window), QStringLiteral("Rowan  Vale "));
    QCOMPARE(EveryWindow::shownTitle(fixture.directory.find(other)),
        other == "Tab1" ? QStringLiteral("Trainer 1") : QStringLiteral("Trainer 2"));

    trainer->selectAll();
    QTest::keyClick(trainer, Qt::Key_Delete);
    // An emptied name gives an empty title, not the default "Trainer 1" or "Trainer 2".
    QCOMPARE(EveryWindow::shownTitle(window), QString());
}

// The fourth tab is the exception: its box starts grayed in the window Tab1 and clear in Tab2. The
// states travel through the table as plain int.
void TestRosterWindow::leechSeedAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fourthTab");

    QTest::newRow("trainer 1, grayed") << "Tab1" << int(Qt::PartiallyChecked);
    QTest::newRow("trainer 2, clear") << "Tab2" << int(Qt::Unchecked);
}

void TestRosterWindow::leechSeedAtStart()
{
    QFETCH(QString, name);
    QFETCH(int, fourthTab);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    for (int tab = 0; tab < 6; ++tab) {
        const int index = tab == 0 ? 1 : tab == 1 ? 0 : tab;
        auto* box
            = pageOf(window, tab)->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(index));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Leech Seed"));
        // Tab 3 is the fourth tab, where index and tab agree. The other five start clear in both
        // windows.
        QCOMPARE(int(box->checkState()), tab == 3 ? fourthTab : int(Qt::Unchecked));
    }
}

void TestRosterWindow::grayedLeechSeedLeavesGrayOnClick()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab1");
    showTab(window, 3);
    auto* box = window->findChild<QCheckBox*>("Check1_3");

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Checked);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    // The deciding click. A box with three states would pass the first two steps, from gray to
    // checked to clear, but would then turn gray again. Checked here means that gray was a
    // starting state that clicks cannot bring back.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Checked);
}

// One row for each kind of box: by tab index, by name alone, from the swapped arrays, outside the
// pages, and inside the editable status list.
void TestRosterWindow::longTextKeptWhole_data()
{
    QTest::addColumn<QString>("control");

    QTest::newRow("species") << "Text5_0";
    QTest::newRow("nickname") << "Text1";
    QTest::newRow("level") << "Text31";
    QTest::newRow("move name") << "Text13_1";
    QTest::newRow("trainer name") << "Text3_1";
    QTest::newRow("status list") << "Combo1_0";
}

void TestRosterWindow::longTextKeptWhole()
{
    QFETCH(QString, control);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab1");
    auto* widget = window->findChild<QWidget*>(control);
    auto* list = qobject_cast<QComboBox*>(widget);
    // A combo box keeps its text in an inner line edit, and the length limit is a property of that
    // one.
    QLineEdit* box = list ? list->lineEdit() : qobject_cast<QLineEdit*>(widget);
    QVERIFY(box);
    // Longer than the 32767 characters a QLineEdit accepts by default, so the text would come back
    // cut if the limit had not been raised.
    const QString text(40000, QLatin1Char('x'));

    box->setText(text);
    QCOMPARE(box->text().size(), text.size());
    if (control == "Text1")
        QCOMPARE(EveryWindow::tabCaption(tabsOf(window), 0), text);
    if (control == "Text3_1") {
        // The window keeps the whole name; the title bar shows what a caption shows of it.
        QCOMPARE(window->windowTitle(), text);
        QCOMPARE(EveryWindow::shownTitle(window), shownCaption(text));
    }
}

// Qt treats "[*]" in a window title as the place of the modified mark and "&" in a button text as
// the start of an access key. The doubled forms are included because Qt reads them as escapes for
// a single one: without care "R&&D" would appear as "R&D".
void TestRosterWindow::typedTextShownAsTyped_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");

    QTest::newRow("title, a placeholder") << "Text3_1"
                                          << "Ash [*] Ketchum";
    QTest::newRow("title, two placeholders in a row") << "Text3_1"
                                                      << "[*][*]";
    QTest::newRow("title, a placeholder alone") << "Text3_1"
                                                << "[*]";
    QTest::newRow("tab, an access key") << "Text1"
                                        << "Pika&chu";
    QTest::newRow("tab, a doubled ampersand") << "Text1"
                                              << "R&&D";
    QTest::newRow("tab, a trailing ampersand") << "Text1"
                                               << "Zap&";
}

// The title bar and the tab header show what the user typed, characters Qt would read as
// markup included; the tab header gets no access key from a nickname.
void TestRosterWindow::typedTextShownAsTyped()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab1");
    auto* box = window->findChild<QLineEdit*>(control);
    QVERIFY(box);
    typeText(box, typed);

    if (control == QLatin1String("Text3_1")) {
        QCOMPARE(EveryWindow::shownTitle(window), typed);
    } else {
        QCOMPARE(EveryWindow::tabCaption(tabsOf(window), 0), typed);
        // A button derives its shortcut from an ampersand in its text. The caption could look
        // right and still leave Alt+C active for "Pika&chu".
        QVERIFY(window->findChild<QAbstractButton*>("SSTab1_0")->shortcut().isEmpty());
    }
}

// The two windows differ in the first message only. The second is the same for both and is written
// out in the test.
void TestRosterWindow::credits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("programmer");

    QTest::newRow("trainer 1") << "Tab1"
                               << "This version of the roster was programmed by Corvin Ashgrove.";
    QTest::newRow("trainer 2") << "Tab2"
                               << "The roster was programmed by Corvin Ashgrove.";
}

void TestRosterWindow::credits()
{
    QFETCH(QString, name);
    QFETCH(QString, programmer);
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find(name);
    QList<int> shownBefore;
    // Notes the index of the message on show. The expected 0 and 1 mean that the second message
    // was not raised until the first had been shown; had both been queued at once, the first entry
    // would already be 1.
    fixture.messages.whileShown = [&](const RecordingMessageService::Message&) {
        shownBefore.append(fixture.messages.messages.size() - 1);
    };

    QTest::mouseClick(window->findChild<QPushButton*>("Command1"), Qt::LeftButton);

    QCOMPARE(fixture.messages.texts(),
        QStringList({ programmer, "The idea for the roster came from Mirela Thornquist." }));
    QCOMPARE(shownBefore, QList<int>({ 0, 1 }));
    for (const auto& message : std::as_const(fixture.messages.messages))
        QCOMPARE(message.icon, MessageService::Icon::None);
}

void TestRosterWindow::reopenWhileOpenKeepsContents()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    QWidget* window = fixture.directory.find("Tab1");
    typeNickname(window, 2, QStringLiteral("Pika"));
    QTest::mouseClick(activeOn(window, 2), Qt::LeftButton);
    QTest::keyClicks(window->findChild<QLineEdit*>("Text3_1"), QStringLiteral("Rowan"));

    // Asks for the rosters again with both still open. The window must be the same object with
    // everything in place, down to the tab that was in front.
    fixture.directory.showRosters();

    QCOMPARE(fixture.directory.find("Tab1"), window);
    QCOMPARE(EveryWindow::shownTitle(window), QStringLiteral("Rowan"));
    QCOMPARE(EveryWindow::tabCaption(tabsOf(window), 2), QStringLiteral("Pika"));
    QCOMPARE(tabsOf(window)->currentIndex(), 2);
    QCOMPARE(nicknameOn(window, 2)->text(), QStringLiteral("Pika"));
    QCOMPARE(marker(window), QStringLiteral("Active: Pika"));
    QVERIFY(activeOn(window, 2)->isChecked());
}

void TestRosterWindow::reopenAfterCloseStartsAfresh_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("caption");

    QTest::newRow("trainer 1") << "Tab1"
                               << "Tab2"
                               << "Trainer 1";
    QTest::newRow("trainer 2") << "Tab2"
                               << "Tab1"
                               << "Trainer 2";
}

void TestRosterWindow::reopenAfterCloseStartsAfresh()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(QString, caption);
    UiFixture fixture;
    fixture.directory.showRosters();
    // Both windows are filled alike, so the test can show that the closed one starts afresh while
    // the open one keeps its contents.
    for (const QString& each : { name, other }) {
        QWidget* window = fixture.directory.find(each);
        typeNickname(window, 4, QStringLiteral("Moss"));
        QTest::mouseClick(activeOn(window, 4), Qt::LeftButton);
        QTest::keyClicks(window->findChild<QLineEdit*>("Text5_4"), QStringLiteral("Oddish"));
        QTest::keyClicks(window->findChild<QLineEdit*>("Text3_1"), QStringLiteral("Rowan"));
    }

    fixture.directory.find(name)->close();
    // Closing schedules the deletion, and without an event loop it has to be carried out here.
    // Otherwise the directory could still find the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fixture.directory.find(name));
    fixture.directory.showRosters();

    QWidget* fresh = fixture.directory.find(name);
    QVERIFY(fresh);
    QCOMPARE(EveryWindow::shownTitle(fresh), caption);
    QCOMPARE(tabsOf(fresh)->currentIndex(), 0);
    QCOMPARE(EveryWindow::tabCaption(tabsOf(fresh), 4), defaultCaption(4));
    QCOMPARE(nicknameOn(fresh, 4)->text(), QString());
    QCOMPARE(fresh->findChild<QLineEdit*>("Text5_4")->text(), QString());
    QCOMPARE(fresh->findChild<QLineEdit*>("Text3_1")->text(), QString());
    QVERIFY(!activeOn(fresh, 4)->isChecked());
    QCOMPARE(marker(fresh), QStringLiteral("Active: None"));

    // This window stayed open through the second showRosters(), which replaced only the missing
    // one.
    QWidget* kept = fixture.directory.find(other);
    QCOMPARE(EveryWindow::shownTitle(kept), QStringLiteral("Rowan"));
    QCOMPARE(EveryWindow::tabCaption(tabsOf(kept), 4), QStringLiteral("Moss"));
    QCOMPARE(kept->findChild<QLineEdit*>("Text5_4")->text(), QStringLiteral("Oddish"));
    QCOMPARE(marker(kept), QStringLiteral("Active: Moss"));
}

namespace {

// The box of a field on a tab, by the index table: the species and status arrays run by the
// tab, the others by index 1 on the first tab and 0 on the second.
QWidget* boxOf(QWidget* window, int tab, const QString& array)
{
    const int fieldIndex = tab == 0 ? 1 : tab == 1 ? 0 : tab;
    const bool byTab = array == QLatin1String("Text5") || array == QLatin1String("Combo1");
    QString name = array == QLatin1String("Text31")
        ? array
        : QStringLiteral("%1_%2").arg(array).arg(byTab ? tab : fieldIndex);
    // Overrides the name built above, since the nickname boxes have no index to add.
    if (array == QLatin1String("nickname"))
        name = nicknameBoxes.at(tab);
    return pageOf(window, tab)->findChild<QWidget*>(name);
}

// Rows for the two tests that go from box to field and from field to box, so both directions are
// held to the same table. The field is stored as an int and cast back by the tests.
void addFieldRows()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("field");
    const auto row = [](int tab, const char* array, RosterField field) {
        QTest::addRow("Pokémon %d %s", tab + 1, array)
            << tab << QString::fromLatin1(array) << int(field);
    };
    // Tabs 0 and 1 cover the swapped indexes and tab 4 stands for those where index and tab agree.
    // With twelve fields on three tabs and the level row, there are 37 rows.
    for (int tab : { 0, 1, 4 }) {
        row(tab, "Text5", RosterField::Species);
        row(tab, "nickname", RosterField::Nickname);
        row(tab, "Text11", RosterField::HpNow);
        row(tab, "Text12", RosterField::HpMax);
        row(tab, "Text6", RosterField::Attack);
        row(tab, "Text7", RosterField::Defense);
        row(tab, "Text8", RosterField::SpecialAttack);
        row(tab, "Text9", RosterField::SpecialDefense);
        row(tab, "Text10", RosterField::Speed);
        row(tab, "Text25", RosterField::Type1);
        row(tab, "Text26", RosterField::Type2);
        row(tab, "Combo1", RosterField::Status);
    }
    // Outside the loop because the level box exists on the first tab only.
    row(0, "Text31", RosterField::Level);
}

} // namespace

void TestRosterWindow::fieldChangeNamesTabAndField_data() { addFieldRows(); }

void TestRosterWindow::fieldChangeNamesTabAndField()
{
    QFETCH(int, tab);
    QFETCH(QString, array);
    QFETCH(int, field);
    UiFixture fixture;
    fixture.directory.showRosters();
    // find() hands back a plain QWidget, and the signal and the text functions belong to
    // RosterWindow.
    auto* window = static_cast<RosterWindow*>(fixture.directory.find(QStringLiteral("Tab2")));
    // Set up before the tab is shown, so a change reported by merely switching tabs would be
    // counted too and break the expected number.
    QSignalSpy changes(window, &RosterWindow::fieldChanged);
    showTab(window, tab);
    QWidget* box = boxOf(window, tab, array);
    QVERIFY(box);
    box->setFocus();
    typeText(box, QStringLiteral("Ab"));
    // One report for each key, so two for "Ab". Both must carry the number of the tab, not the
    // index in the control's name.
    QCOMPARE(changes.size(), 2);
    for (const QList<QVariant>& change : std::as_const(changes)) {
        QCOMPARE(change.at(0).toInt(), tab);
        QCOMPARE(int(change.at(1).value<RosterField>()), field);
    }
    QCOMPARE(window->text(tab, RosterField(field)), QStringLiteral("Ab"));
    // The move boxes and their PP report as the tab's moves.
    changes.clear();
    // Text17 comes right after Text16, the name of the second move. The report says Moves without
    // telling which box it was.
    typeText(boxOf(window, tab, QStringLiteral("Text17")), QStringLiteral("9"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(int(changes.at(0).at(1).value<RosterField>()), int(RosterField::Moves));
}

void TestRosterWindow::writesReachTheTabsOwnBoxes_data() { addFieldRows(); }

void TestRosterWindow::writesReachTheTabsOwnBoxes()
{
    QFETCH(int, tab);
    QFETCH(QString, array);
    QFETCH(int, field);
    UiFixture fixture;
    fixture.directory.showRosters();
    auto* window = static_cast<RosterWindow*>(fixture.directory.find(QStringLiteral("Tab1")));
    QSignalSpy changes(window, &RosterWindow::fieldChanged);
    // Written without bringing the tab to the front, so for tabs 1 and 4 the page is hidden at
    // this point.
    window->setText(tab, RosterField(field), QStringLiteral("Written"));
    QWidget* box = boxOf(window, tab, array);
    // The status is a combo box and the other fields are line edits, so the shown text is read in
    // two ways.
    const QString shown = qobject_cast<QComboBox*>(box)
        ? qobject_cast<QComboBox*>(box)->currentText()
        : qobject_cast<QLineEdit*>(box)->text();
    QCOMPARE(shown, QStringLiteral("Written"));
    // A write by the program is reported just like typing, once for the whole text and not once
    // per character.
    QCOMPARE(changes.size(), 1);
    // The same text again changes nothing.
    window->setText(tab, RosterField(field), QStringLiteral("Written"));
    QCOMPARE(changes.size(), 1);
    // No other tab took it.
    for (int other = 0; other < RosterWindow::tabCount; ++other) {
        // For the level row the other tabs have no box at all, and text() still has to answer with
        // something else than the written word.
        if (other != tab)
            QVERIFY(window->text(other, RosterField(field)) != QStringLiteral("Written"));
    }

    // Moves count from 0, so 2 is the third move. Its name is in Text13 + 3 * 2 = Text19 and its
    // current PP in the next box, Text20. Both that box and the pokemon() record must show the new
    // value.
    window->setPp(tab, 2, QStringLiteral("7"));
    QCOMPARE(qobject_cast<QLineEdit*>(boxOf(window, tab, QStringLiteral("Text20")))->text(),
        QStringLiteral("7"));
    QCOMPARE(window->pokemon(tab).moves.at(2).ppNow, QStringLiteral("7"));
    window->setChecked(tab, RosterField::Confused, true);
    QCOMPARE(qobject_cast<QCheckBox*>(boxOf(window, tab, QStringLiteral("Check2")))->checkState(),
        Qt::Checked);
    QVERIFY(window->pokemon(tab).confused);
}

// activeChosen reports a choice made by the user, whereas makeActive() changes the button and the
// marker silently. The count of signals therefore stays at 1 through the second half.
void TestRosterWindow::activeChosenOnClickOnly()
{
    UiFixture fixture;
    fixture.directory.showRosters();
    auto* window = static_cast<RosterWindow*>(fixture.directory.find(QStringLiteral("Tab1")));
    QSignalSpy chosen(window, &RosterWindow::activeChosen);
    // The nickname is set while its page is still hidden. Only the click further down needs the
    // tab in front.
    nicknameOn(window, 1)->setText(QStringLiteral("Zap"));
    showTab(window, 1);
    QTest::mouseClick(activeOn(window, 1), Qt::LeftButton);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    QCOMPARE(window->activeTab(), std::optional<int>(1));
    // Made active by the program, the marker follows as on a click, and no one is told.
    nicknameOn(window, 3)->setText(QStringLiteral("Zip"));
    window->makeActive(3);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(window->activeTab(), std::optional<int>(3));
    QCOMPARE(marker(window), QStringLiteral("Active: Zip"));
    // makeActive() goes through the same exclusive group as a click, so the tab chosen earlier is
    // released.
    QVERIFY(!activeOn(window, 1)->isChecked());
    // The grayed Leech Seed of the fourth tab leaves its third state for a written one.
    window->setChecked(3, RosterField::LeechSeed, false);
    QCOMPARE(qobject_cast<QCheckBox*>(boxOf(window, 3, QStringLiteral("Check1")))->checkState(),
        Qt::Unchecked);
}

QTEST_MAIN(TestRosterWindow)
#include "tst_rosterwindow.moc"
