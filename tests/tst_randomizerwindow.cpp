/*
 * Drives the randomizer window with simulated clicks and key presses, then checks its boxes, the
 * recorded messages and the number of random draws taken. QtTest runs init() before a test
 * function, and again before each data row, so tests share no window state. Draws are scripted in
 * advance, which makes the outcome of a press exact and lets the tests pin down when the window
 * asks for one. The helpers look controls up in m_window by object name, so a test that closes the
 * window has to set m_window to the new one before it uses them again.
 */
#include "tests/support/uifixture.h"
#include "ui/look/twips.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/randomizerwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Typed into the result box before a press. If it is still there afterwards the press wrote no
// result, which an empty box could not show.
const QString earlier = QStringLiteral("earlier");
// The three messages are compared in full with what the window reports, so a change of wording in
// the window has to be repeated here.
const QString numbersOnly = QStringLiteral("Enter numbers only.");
const QString rangeMessage
    = QStringLiteral("Make sure the number in the second box is larger than the one in the first.");
const QString noModeMessage = QStringLiteral("Select a form of randomization.");

// Object names in the order of the captions list in opensEmpty(), which pairs the two by position.
const QStringList optionNames { QStringLiteral("Option1"), QStringLiteral("Option2"),
    QStringLiteral("Option3"), QStringLiteral("Option4") };

} // namespace

// One test object serves the whole run. QtTest calls the private slots in order of declaration,
// and a slot ending in _data supplies the rows for the slot of the same name.
class TestRandomizerWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensEmpty();
    void layout_data();
    void layout();
    void optionsFormOneGroup();
    void wrappedCaptionTakesClicks();
    void generate_data();
    void generate();
    void boxIsResetBeforeTheMessage();
    void pressesTakeSuccessiveDraws();
    void longTextsAreKept();
    void endClosesAndReopeningIsEmpty();
    void showingOpenWindowKeepsContents();
    void openedFromMainWindowMenu();

private:
    // Reads m_window at the time of the call, so it follows a reopened window.
    QLineEdit* box(const char* name) const { return m_fixture->child<QLineEdit>(m_window, name); }
    QRadioButton* option(const QString& name) const
    {
        return m_fixture->child<QRadioButton>(m_window, name);
    }
    // One left click in the middle of the Generate button. It goes through real mouse events, so
    // the button has to be visible and enabled for the press to count.
    void press() const
    {
        QTest::mouseClick(
            m_fixture->child<QPushButton>(m_window, QStringLiteral("Command1")), Qt::LeftButton);
    }

    // Owns the directory, the random source and the message recorder. m_window is a plain pointer
    // to a window opened through that directory and is not deleted here.
    std::unique_ptr<UiFixture> m_fixture;
    QWidget* m_window = nullptr;
};

// Every test starts on a freshly opened window.
void TestRandomizerWindow::init()
{
    // The fixture has to exist first, since the window is opened through its directory.
    m_fixture = std::make_unique<UiFixture>();
    m_window = m_fixture->directory.showRandomizer();
}

void TestRandomizerWindow::cleanup()
{
    // Dropped before the fixture goes, so that the pointer does not outlast what it was opened
    // from.
    m_window = nullptr;
    m_fixture.reset();
}

void TestRandomizerWindow::opensEmpty()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Randomizer"));
    QVERIFY(m_window->isWindow());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->size(), QSize(twips(2535), twips(1935)));
    // The mask strips the hint bits from the flags and leaves the window type, which can then be
    // compared as a whole. The hints are tested separately on the next line.
    QCOMPARE(m_window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMinMaxButtonsHint));

    for (const char* name : { "Text1", "Text2", "Text3" }) {
        QVERIFY2(box(name)->text().isEmpty(), name);
        // The result box Text3 is editable too. generate() depends on this, because it types the
        // earlier text there with key presses.
        QVERIFY2(!box(name)->isReadOnly(), name);
    }
    const QStringList captions { QStringLiteral("Numbers"), QStringLiteral("Y/N"),
        QStringLiteral("T/F"), QStringLiteral("Random Decimal") };
    for (qsizetype i = 0; i < optionNames.size(); ++i) {
        QCOMPARE(option(optionNames[i])->text(), captions[i]);
        // No option is preselected, so a press on a fresh window ends in the message about the
        // missing mode.
        QVERIFY(!option(optionNames[i])->isChecked());
    }
    QCOMPARE(m_fixture->child<QLabel>(m_window, "Label1")->text(), QStringLiteral("to"));
    QCOMPARE(m_fixture->child<QLabel>(m_window, "Label2")->text(), QStringLiteral("Result:"));
    QCOMPARE(
        m_fixture->child<QPushButton>(m_window, "Command1")->text(), QStringLiteral("Generate"));
    QCOMPARE(m_fixture->child<QPushButton>(m_window, "Command2")->text(), QStringLiteral("End"));
    // Opening the window takes no draw. A script set after opening therefore starts with the first
    // press.
    QCOMPARE(m_fixture->random.drawCount(), 0);
}

// Places are in twips, 1440 to the inch, relative to the window's client area. The numbers fit
// together: the buttons end at 1560 + 375 = 1935, the window height, and the right column ends at
// 1440 + 975 = 2415, which leaves 120 of the width of 2535, the same as the left margin.
void TestRandomizerWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    QTest::newRow("Text1") << "Text1" << twipsRect(120, 240, 375, 285);
    QTest::newRow("Label1") << "Label1" << twipsRect(600, 240, 255, 255);
    QTest::newRow("Text2") << "Text2" << twipsRect(960, 240, 375, 285);
    QTest::newRow("Option1") << "Option1" << twipsRect(1440, 0, 975, 255);
    QTest::newRow("Option2") << "Option2" << twipsRect(1440, 360, 975, 255);
    QTest::newRow("Option3") << "Option3" << twipsRect(1440, 720, 975, 255);
    // Taller than the other options, 375 against 255, to make room for a caption on two lines.
    QTest::newRow("Option4") << "Option4" << twipsRect(1440, 1080, 975, 375);
    QTest::newRow("Label2") << "Label2" << twipsRect(120, 720, 1215, 255);
    QTest::newRow("Text3") << "Text3" << twipsRect(120, 1200, 1215, 285);
    QTest::newRow("Command1") << "Command1" << twipsRect(120, 1560, 1095, 375);
    QTest::newRow("Command2") << "Command2" << twipsRect(1320, 1560, 1095, 375);
}

void TestRandomizerWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QWidget* control = m_fixture->child<QWidget>(m_window, name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the places in the table hold as window coordinates
    // only if the control is a direct child of the window.
    QCOMPARE(control->parentWidget(), m_window);
    QCOMPARE(control->geometry(), place);
}

// Clicks go from Option1 to Option3 to Option4, and after each change the option chosen before
// must be off again. Option3 is tested in both roles, as the one that clears and as the one that
// is cleared.
void TestRandomizerWindow::optionsFormOneGroup()
{
    QTest::mouseClick(option(QStringLiteral("Option1")), Qt::LeftButton);
    QTest::mouseClick(option(QStringLiteral("Option3")), Qt::LeftButton);
    QVERIFY(!option(QStringLiteral("Option1"))->isChecked());
    QVERIFY(option(QStringLiteral("Option3"))->isChecked());
    QTest::mouseClick(option(QStringLiteral("Option4")), Qt::LeftButton);
    QVERIFY(!option(QStringLiteral("Option3"))->isChecked());
    QVERIFY(option(QStringLiteral("Option4"))->isChecked());
}

// "Random Decimal" takes two lines; a click on the second one selects it too.
void TestRandomizerWindow::wrappedCaptionTakesClicks()
{
    QRadioButton* decimal = option(QStringLiteral("Option4"));
    // Aims at the middle of the width, three pixels above the bottom edge. mouseClick() without a
    // position would hit the centre and say nothing about the lower line.
    QTest::mouseClick(
        decimal, Qt::LeftButton, {}, QPoint(decimal->width() / 2, decimal->height() - 3));
    QVERIFY(decimal->isChecked());
}

// A row gives what is typed, the option to click (empty for none), the scripted draws, and then
// what is expected: the second box after the press, the result box, the message (empty for none)
// and the number of draws taken. Refused rows expect the earlier text in the result box and a draw
// count of 1, so one draw is used up even when no result appears.
void TestRandomizerWindow::generate_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<QString>("secondShown");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("drawCount");

    // The Numbers rows fit the whole part of draw * (second - first + 1), plus first. Here 0.5 * 6
    // = 3, plus 1 gives 4.
    QTest::newRow("1 to 6, u 0.5 shows 4") << "1"
                                           << "6"
                                           << "Option1" << QList<float> { 0.5f } << "6"
                                           << "4"
                                           << "" << 1;
    // Equal bounds are accepted: the span is 1, and 0.99 * 1 has the whole part 0, so the result
    // is 5.
    QTest::newRow("5 to 5 shows 5") << "5"
                                    << "5"
                                    << "Option1" << QList<float> { 0.99f } << "5"
                                    << "5"
                                    << "" << 1;
    QTest::newRow("6 to 5 is refused")
        << "6"
        << "5"
        << "Option1" << QList<float> { 0.5f } << "5" << earlier << rangeMessage << 1;
    // An empty second box counts as 0 and is filled in with "0". The range 0 to 0 is allowed,
    // while the next row, 5 to 0, is refused for its order.
    QTest::newRow("0 to empty shows 0") << "0"
                                        << ""
                                        << "Option1" << QList<float> { 0.7f } << "0"
                                        << "0"
                                        << "" << 1;
    QTest::newRow("5 to empty is refused")
        << "5"
        << ""
        << "Option1" << QList<float> { 0.7f } << "0" << earlier << rangeMessage << 1;
    QTest::newRow("12 to 345, u 0.5 shows 179") << "12"
                                                << "345"
                                                << "Option1" << QList<float> { 0.5f } << "345"
                                                << "179"
                                                << "" << 1;
    // Only the scaled draw loses its fraction, not the first number: 0.9 * (3 - 1.5 + 1) = 2.25,
    // cut to 2, plus 1.5 gives 3.5. The result can thus lie above the second number.
    QTest::newRow("1.5 to 3, u 0.9 shows 3.5") << "1.5"
                                               << "3"
                                               << "Option1" << QList<float> { 0.9f } << "3"
                                               << "3.5"
                                               << "" << 1;
    QTest::newRow("9 to 9 shows 9") << "9"
                                    << "9"
                                    << "Option1" << QList<float> { 0.5f } << "9"
                                    << "9"
                                    << "" << 1;
    // The upper end of the range: 0.9999999 * 10 stays just below 10, so the whole part is 9 and
    // the result 99. Rounding to the nearest number would give 100.
    QTest::newRow("90 to 99, last draw shows 99")
        << "90"
        << "99"
        << "Option1" << QList<float> { 0.9999999f } << "99"
        << "99"
        << "" << 1;
    QTest::newRow("0 to 9, u 0 shows 0") << "0"
                                         << "9"
                                         << "Option1" << QList<float> { 0.0f } << "9"
                                         << "0"
                                         << "" << 1;
    // Y/N and T/F take two draws and the second one decides. With 0.1 first and 0.9 second the
    // answer is Yes; judged by the first draw it would be No. An empty first box is no obstacle in
    // this mode.
    QTest::newRow("second box 9, Y/N") << ""
                                       << "9"
                                       << "Option2" << QList<float> { 0.1f, 0.9f } << "9"
                                       << "Yes"
                                       << "" << 2;
    // Beyond the range of 32-bit integers: 0.25 * 10^12 + 1 = 250000000001, to be shown in full
    // digits without an exponent.
    QTest::newRow("1 to 10^12, u 0.25") << "1"
                                        << "1000000000000"
                                        << "Option1" << QList<float> { 0.25f } << "1000000000000"
                                        << "250000000001"
                                        << "" << 1;
    QTest::newRow("minus sign in the first box")
        << "-1"
        << "6"
        << "Option1" << QList<float> { 0.5f } << "6" << earlier << numbersOnly << 1;
    QTest::newRow("empty first box")
        << ""
        << "6"
        << "Option1" << QList<float> { 0.5f } << "6" << earlier << numbersOnly << 1;
    QTest::newRow("first box 5x") << "5x"
                                  << "6"
                                  << "Option1" << QList<float> { 0.5f } << "6" << earlier
                                  << numbersOnly << 1;
    // A second box that starts with a minus sign or a letter is replaced by "0" and the press ends
    // there: no message, no result, and no second draw in the Y/N and T/F rows. The range 1 to 0
    // is not reported either.
    QTest::newRow("minus sign in the second box, Numbers")
        << "1"
        << "-6"
        << "Option1" << QList<float> { 0.5f } << "0" << earlier << "" << 1;
    QTest::newRow("minus sign in the second box, T/F")
        << "1"
        << "-6"
        << "Option3" << QList<float> { 0.5f, 0.9f } << "0" << earlier << "" << 1;
    QTest::newRow("letters in the second box, Y/N")
        << ""
        << "abc"
        << "Option2" << QList<float> { 0.5f, 0.9f } << "0" << earlier << "" << 1;
    // Text that begins with a digit is treated differently from "abc" above: it stays in the box
    // and the message about numbers appears, even in a mode that does not use the range.
    QTest::newRow("second box 5x, Y/N")
        << ""
        << "5x"
        << "Option2" << QList<float> { 0.5f, 0.9f } << "5x" << earlier << numbersOnly << 1;
    QTest::newRow("no mode, both boxes empty")
        << ""
        << ""
        << "" << QList<float> { 0.5f } << "0" << earlier << noModeMessage << 1;
    QTest::newRow("Y/N below one half is No") << ""
                                              << ""
                                              << "Option2" << QList<float> { 0.9f, 0.2f } << "0"
                                              << "No"
                                              << "" << 2;
    QTest::newRow("Y/N at one half is Yes") << "3"
                                            << "4"
                                            << "Option2" << QList<float> { 0.1f, 0.5f } << "4"
                                            << "Yes"
                                            << "" << 2;
    QTest::newRow("T/F below one half is False") << ""
                                                 << "1"
                                                 << "Option3" << QList<float> { 0.9f, 0.4f } << "1"
                                                 << "False"
                                                 << "" << 2;
    QTest::newRow("T/F at one half is True") << ""
                                             << "1"
                                             << "Option3" << QList<float> { 0.1f, 0.75f } << "1"
                                             << "True"
                                             << "" << 2;
    // The draw itself is the result. The first number, 9, is larger than the second, 2, and this
    // mode does not object.
    QTest::newRow("random decimal") << "9"
                                    << "2"
                                    << "Option4" << QList<float> { 0.8765432f } << "2"
                                    << "0.8765432"
                                    << "" << 1;
}

void TestRandomizerWindow::generate()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, mode);
    QFETCH(QList<float>, draws);
    QFETCH(QString, secondShown);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, drawCount);

    QTest::keyClicks(box("Text1"), first);
    QTest::keyClicks(box("Text2"), second);
    QTest::keyClicks(box("Text3"), earlier);
    if (!mode.isEmpty())
        QTest::mouseClick(option(mode), Qt::LeftButton);
    // The draws must be in place before the press, which is the step that consumes them.
    m_fixture->random.script(draws);

    press();

    QCOMPARE(box("Text1")->text(), first);
    QCOMPARE(box("Text2")->text(), secondShown);
    QCOMPARE(box("Text3")->text(), result);
    // Compares the whole list, so a second message or an unexpected one fails the row as well.
    QCOMPARE(
        m_fixture->messages.texts(), message.isEmpty() ? QStringList() : QStringList { message });
    // first() needs a list that is not empty. The comparison above has returned from the test by
    // now if the expected message did not arrive.
    if (!message.isEmpty())
        QCOMPARE(m_fixture->messages.messages.first().icon, MessageService::Icon::None);
    QCOMPARE(m_fixture->random.drawCount(), drawCount);
}

// The final state cannot tell whether the second box was set before or after the message, so the
// boxes are read from inside the recorder's callback. The second box already shows "0" there, and
// the result box still holds its old text.
void TestRandomizerWindow::boxIsResetBeforeTheMessage()
{
    QTest::keyClicks(box("Text3"), earlier);
    QStringList shownWhileOpen;
    // The callback writes to a local list by reference, so it is meant for the press in this test
    // only.
    m_fixture->messages.whileShown = [&](const RecordingMessageService::Message&) {
        shownWhileOpen << box("Text2")->text() << box("Text3")->text();
    };
    press();
    QCOMPARE(m_fixture->messages.texts(), QStringList { noModeMessage });
    QCOMPARE(shownWhileOpen, (QStringList { QStringLiteral("0"), earlier }));
}

void TestRandomizerWindow::pressesTakeSuccessiveDraws()
{
    // Consumed in order: 0.125 and 0.25 by two decimal presses, 0.1 and 0.7 by one Y/N press,
    // 0.375 by the next decimal press, and 0.5 by the Numbers press, where 1 to 6 gives 4. An
    // extra or missing draw anywhere would shift the results after it.
    m_fixture->random.script({ 0.125f, 0.25f, 0.1f, 0.7f, 0.375f, 0.5f });
    QTest::mouseClick(option(QStringLiteral("Option4")), Qt::LeftButton);
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.125"));
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.25"));
    QTest::mouseClick(option(QStringLiteral("Option2")), Qt::LeftButton);
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("Yes"));
    QTest::mouseClick(option(QStringLiteral("Option4")), Qt::LeftButton);
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("0.375"));
    QTest::mouseClick(option(QStringLiteral("Option1")), Qt::LeftButton);
    QTest::keyClicks(box("Text1"), QStringLiteral("1"));
    // Set rather than typed, because the earlier presses have already put "0" into this box and
    // typed keys would be added to that text.
    box("Text2")->setText(QStringLiteral("6"));
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("4"));
    QCOMPARE(m_fixture->random.remaining(), 0);
    QVERIFY(m_fixture->messages.messages.isEmpty());
}

void TestRandomizerWindow::longTextsAreKept()
{
    // 40001 characters, more than the 32767 that a QLineEdit holds by default. The comparison
    // before the press fails if the box cuts the text.
    const QString longNumber = QStringLiteral("1") + QString(40000, QLatin1Char('0'));
    box("Text1")->setText(QStringLiteral("0"));
    box("Text2")->setText(longNumber);
    QCOMPARE(box("Text2")->text(), longNumber);
    QTest::mouseClick(option(QStringLiteral("Option1")), Qt::LeftButton);
    m_fixture->random.script({ 0.5f });
    press();
    // Far beyond what a double holds: refused, the box left as typed.
    QCOMPARE(m_fixture->messages.texts(), QStringList { numbersOnly });
    QCOMPARE(box("Text2")->text(), longNumber);
}

void TestRandomizerWindow::endClosesAndReopeningIsEmpty()
{
    QTest::keyClicks(box("Text1"), QStringLiteral("1"));
    QTest::keyClicks(box("Text2"), QStringLiteral("6"));
    QTest::mouseClick(option(QStringLiteral("Option1")), Qt::LeftButton);
    m_fixture->random.script({ 0.5f });
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("4"));

    // A QPointer turns null when the widget is destroyed, which lets the test tell a hidden window
    // from a deleted one.
    QPointer<QWidget> closed = m_window;
    QTest::mouseClick(m_fixture->child<QPushButton>(m_window, "Command2"), Qt::LeftButton);
    QVERIFY(!closed->isVisible());
    // Deletion is deferred and no event loop runs here, so the pending delete events are sent by
    // hand. Before this call the window is closed but still exists, which is why isVisible() can
    // be asked above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    QCOMPARE(m_fixture->directory.find(QStringLiteral("Form1")), nullptr);

    // The old pointer is dangling by now, and box() and option() work on m_window.
    m_window = m_fixture->directory.showRandomizer();
    for (const char* name : { "Text1", "Text2", "Text3" })
        QVERIFY2(box(name)->text().isEmpty(), name);
    for (const QString& name : optionNames)
        QVERIFY(!option(name)->isChecked());
    // The one draw belongs to the press before closing. Reopening takes none.
    QCOMPARE(m_fixture->random.drawCount(), 1);
}

void TestRandomizerWindow::showingOpenWindowKeepsContents()
{
    QTest::keyClicks(box("Text1"), QStringLiteral("3"));
    QTest::mouseClick(option(QStringLiteral("Option2")), Qt::LeftButton);
    // The same pointer comes back, so a second request does not build a new window. The typed text
    // and the chosen option show that it is not reset either.
    QCOMPARE(m_fixture->directory.showRandomizer(), m_window);
    QCOMPARE(box("Text1")->text(), QStringLiteral("3"));
    QVERIFY(option(QStringLiteral("Option2"))->isChecked());
}

void TestRandomizerWindow::openedFromMainWindowMenu()
{
    // init() has already opened the window. It is closed and destroyed first, so that finding
    // Form1 later proves that the menu entry opened it.
    QTest::mouseClick(m_fixture->child<QPushButton>(m_window, "Command2"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_fixture->directory.find(QStringLiteral("Form1")), nullptr);

    MainWindow* main = m_fixture->directory.showMain();
    QAction* entry = main->findChild<QAction*>(QStringLiteral("mnuRan"));
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    entry->trigger();
    m_window = m_fixture->directory.find(QStringLiteral("Form1"));
    // Also fails when find() returned null, since qobject_cast passes null through. The lines
    // below may then use m_window.
    QVERIFY(qobject_cast<RandomizerWindow*>(m_window));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->isWindow());
    QVERIFY(m_window->parentWidget() == nullptr);

    QTest::keyClicks(box("Text1"), QStringLiteral("1"));
    QTest::keyClicks(box("Text2"), QStringLiteral("6"));
    QTest::mouseClick(option(QStringLiteral("Option1")), Qt::LeftButton);
    // The lowest draw gives the lower bound: 0 * 6 + 1 = 1. The window opened from the menu
    // therefore uses the fixture's random source as well.
    m_fixture->random.script({ 0.0f });
    press();
    QCOMPARE(box("Text3")->text(), QStringLiteral("1"));
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestRandomizerWindow)
#include "tst_randomizerwindow.moc"
