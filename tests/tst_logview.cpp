/*
 * Drives LogView through its own calls, through key and mouse events and through the accessibility
 * interface, and checks that the three agree on text, selection and caret. Tests that depend on
 * focus, layout or scrolling mostly go through ShownLog, which waits until the window is exposed;
 * the others use a bare LogView. Offsets and lengths count UTF-16 units, while byteCount() and the
 * capacity limit count UTF-8 bytes, so the rows mix in characters for which the two differ.
 */
#include "tests/support/uifixture.h"
#include "ui/widgets/logview.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// A log of a few lines in a window of its own, shown and with the focus.
struct ShownLog {
    // Returns once the window is exposed, so that the keys, clicks and character positions the
    // tests use meet a log that is laid out.
    explicit ShownLog(const QString& text)
    {
        // A fixed size keeps the scrolling tests independent of the size hint: forty short lines
        // must pass the height, and the long line the width.
        log->resize(300, 200);
        log->append(text);
        log->show();
        log->activateWindow();
        log->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(log.get()));
    }
    // The member initializer runs before the constructor body, which already uses the log. The log
    // has no parent, so it dies with the ShownLog at the end of the test.
    std::unique_ptr<LogView> log = std::make_unique<LogView>();
};

// The lines start at offsets 0, 7 and 33, and the whole is 48 units long. The offsets in the rows
// below are counted on this text, so a change here moves them.
const QString sample = QStringLiteral("Turn 1\nSparky uses Thundershock.\nEnd: 120/120 HP");

} // namespace

class TestLogView : public QObject {
    Q_OBJECT
private slots:
    // Runs once ahead of the tests, so the accessibility support is in place before the first log
    // is queried.
    void initTestCase() { Accessibility::install(); }

    void keepsWhatWasAppended_data();
    void keepsWhatWasAppended();
    void offsetsCountUtf16Units_data();
    void offsetsCountUtf16Units();
    void keyboardSelects_data();
    void keyboardSelects();
    void mouseSelects_data();
    void mouseSelects();
    void copiesTheSelection();
    void readsAsAReadOnlyTextBox();
    void refusesWhatPassesItsLimit();
    void longLinesScrollSideways();
    void followsTheEndUnlessScrolledUp();
    void tabMovesOn();
};

void TestLogView::keepsWhatWasAppended_data()
{
    QTest::addColumn<QStringList>("appended");
    // Minus one means that the row does not truncate, because 0 is a real case that empties the
    // log.
    QTest::addColumn<int>("truncatedTo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("nothing") << QStringList {} << -1 << QString() << 1;
    QTest::newRow("one line") << QStringList { "Turn 1" } << -1 << "Turn 1" << 1;
    // append() adds no break of its own: the three pieces give "Turn 1", an empty line and "End".
    QTest::newRow("pieces joined")
        << QStringList { "Tu", "rn 1\n", "\nEnd" } << -1 << "Turn 1\n\nEnd" << 3;
    // A break at the end opens one more, empty line, so two lines of text count as three, just as
    // split() counts them.
    QTest::newRow("ends in a break") << QStringList { "a\nb\n" } << -1 << "a\nb\n" << 3;
    QTest::newRow("cut in a line") << QStringList { "Turn 1\nTurn 2" } << 9 << "Turn 1\nTu" << 2;
    QTest::newRow("cut at a break") << QStringList { "Turn 1\nTurn 2" } << 7 << "Turn 1\n" << 2;
    QTest::newRow("cut to nothing") << QStringList { "Turn 1\nTurn 2" } << 0 << QString() << 1;
    QTest::newRow("cut past the end") << QStringList { "ab" } << 5 << "ab" << 1;
    // The emoji takes units 1 and 2, so a cut to 2 would keep half of it. The whole pair goes and
    // one unit is left.
    QTest::newRow("cut a pair whole") << QStringList { "a\U0001F600b" } << 2 << "a" << 1;
    // Nine units reach past the arrow. Counted in bytes, "é" takes two, and a cut at 9 would end
    // at the break before the arrow.
    QTest::newRow("after é") << QStringList { "Pokémon\n→ 12" } << 9 << "Pokémon\n→" << 2;
}

void TestLogView::keepsWhatWasAppended()
{
    QFETCH(QStringList, appended);
    QFETCH(int, truncatedTo);
    QFETCH(QString, text);
    QFETCH(int, lines);
    LogView log;
    for (const QString& piece : appended)
        QVERIFY(log.append(piece));
    if (truncatedTo >= 0)
        log.truncate(truncatedTo);
    QCOMPARE(log.toPlainText(), text);
    QCOMPARE(log.length(), text.size());
    // The two sizes differ outside ASCII: "Pokémon\n→" is 9 units long but 12 bytes.
    QCOMPARE(log.byteCount(), text.toUtf8().size());
    QCOMPARE(log.lineCount(), lines);
    QCOMPARE(log.property("plainText").toString(), text);
    const QStringList split = text.split(QLatin1Char('\n'));
    // lineText() leaves out the break that ends a line, as split() does.
    for (int line = 0; line < lines; ++line)
        QCOMPARE(log.lineText(line), split.at(line));
    // What was kept takes more text as before.
    QVERIFY(log.append(QStringLiteral("\nmore")));
    QCOMPARE(log.toPlainText(), text + QStringLiteral("\nmore"));
    log.clear();
    QCOMPARE(log.toPlainText(), QString());
    // An empty log still has one line, the empty one.
    QCOMPARE(log.lineCount(), 1);
}

// Each row names an offset, the character there, and the line and word around it. A line is
// expected with its break, and a word without the blank after it.
void TestLogView::offsetsCountUtf16Units_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("word");
    // "Pokémon → 12 \U0001F600\nEnd"
    QTest::newRow("start") << 0 << "P"
                           << "Pokémon → 12 \U0001F600\n"
                           << "Pokémon";
    QTest::newRow("é") << 3 << "é"
                       << "Pokémon → 12 \U0001F600\n"
                       << "Pokémon";
    // The arrow is at unit 8. Its place in UTF-8 is 9, because the "é" before it takes two bytes,
    // so an offset in bytes would miss it.
    QTest::newRow("→") << 8 << "→"
                       << "Pokémon → 12 \U0001F600\n"
                       << "→";
    // The pair fills units 13 and 14 and the break is unit 15, which puts the next line at 16.
    QTest::newRow("a pair") << 13 << "\U0001F600"
                            << "Pokémon → 12 \U0001F600\n"
                            << "\U0001F600";
    // The last line has no break after it, so its text ends with the word.
    QTest::newRow("next line") << 16 << "E"
                               << "End"
                               << "End";
}

void TestLogView::offsetsCountUtf16Units()
{
    QFETCH(int, offset);
    QFETCH(QString, character);
    QFETCH(QString, line);
    QFETCH(QString, word);
    const QString text = QStringLiteral("Pokémon → 12 \U0001F600\nEnd");
    LogView log;
    log.setAccessibleName(QStringLiteral("Battle log"));
    log.append(text);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&log);
    QVERIFY(reader && reader->textInterface());
    QAccessibleTextInterface* read = reader->textInterface();
    QCOMPARE(read->characterCount(), text.size());
    QCOMPARE(read->text(0, read->characterCount()), text);
    QCOMPARE(read->text(offset, offset + character.size()), character);
    // textAtOffset() fills these with the range it found. Cutting the same range out of the text
    // must give the string it returned, so a right string with wrong offsets still fails.
    int start = -1;
    int end = -1;
    QCOMPARE(read->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), character);
    QCOMPARE(text.mid(start, end - start), character);
    QCOMPARE(read->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line);
    QCOMPARE(text.mid(start, end - start), line);
    QCOMPARE(read->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), word);
    QCOMPARE(text.mid(start, end - start), word);
    // A selection set by a screen reader must reach the widget itself, with the caret at its far
    // end: for the pair it runs from 13 to 15.
    read->setSelection(0, offset, offset + static_cast<int>(character.size()));
    QCOMPARE(log.selectedText(), character);
    QCOMPARE(read->selectionCount(), 1);
    read->selection(0, &start, &end);
    QCOMPARE(start, offset);
    QCOMPARE(read->cursorPosition(), offset + character.size());
}

// Each row gives the keys in order, then the selected text and the caret offset they must leave.
void TestLogView::keyboardSelects_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("caret");
    using K = QKeyCombination;
    const auto shift = Qt::ShiftModifier;
    const auto control = Qt::ControlModifier;
    // The caret starts at the start of the log.
    QTest::newRow("shift+right twice")
        << QList<K> { K(shift, Qt::Key_Right), K(shift, Qt::Key_Right) } << "Tu" << 2;
    QTest::newRow("shift+end") << QList<K> { K(shift, Qt::Key_End) } << "Turn 1" << 6;
    // From the start of the first line to the start of the second, so the break is selected as
    // well.
    QTest::newRow("shift+down") << QList<K> { K(shift, Qt::Key_Down) } << "Turn 1\n" << 7;
    // Down without Shift moves the caret to 7 and selects nothing; Shift+End then stops at 32, in
    // front of the break.
    QTest::newRow("down, shift+end")
        << QList<K> { K(Qt::NoModifier, Qt::Key_Down), K(shift, Qt::Key_End) }
        << "Sparky uses Thundershock." << 32;
    QTest::newRow("ctrl+shift+end")
        << QList<K> { K(control | shift, Qt::Key_End) } << sample << sample.size();
    // The selection is made backwards from 48, so the caret is at its start, 33, and not at its
    // end.
    QTest::newRow("ctrl+end, shift+home")
        << QList<K> { K(control, Qt::Key_End), K(shift, Qt::Key_Home) } << "End: 120/120 HP" << 33;
    QTest::newRow("ctrl+a") << QList<K> { K(control, Qt::Key_A) } << sample << sample.size();
    // Left goes to the start of the selection, 0, and not one place back from the caret, which
    // would be 47.
    QTest::newRow("selection collapses")
        << QList<K> { K(control, Qt::Key_A), K(Qt::NoModifier, Qt::Key_Left) } << QString() << 0;
    // The caret must reach the very end, 48, not just the start of the last line at 33.
    QTest::newRow("shift+page down")
        << QList<K> { K(shift, Qt::Key_PageDown) } << sample << sample.size();
    // The step by word goes to the start of the next word, so the blank is selected too.
    QTest::newRow("ctrl+shift+right")
        << QList<K> { K(control | shift, Qt::Key_Right) } << "Turn " << 5;
}

void TestLogView::keyboardSelects()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    ShownLog shown(sample);
    LogView& log = *shown.log;
    // Puts caret and anchor at 0 with nothing selected, the place the rows count from, wherever
    // append() left them.
    log.setSelection(0, 0);
    for (const QKeyCombination key : keys)
        QTest::keyClick(&log, key.key(), key.keyboardModifiers());
    QCOMPARE(log.selectedText(), selected);
    QCOMPARE(log.cursorPosition(), caret);
}

void TestLogView::mouseSelects_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("shiftClick");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a click selects nothing") << 1 << false << QString();
    QTest::newRow("a double click a word") << 2 << false << "Thundershock";
    QTest::newRow("a triple click the line") << 3 << false << "Sparky uses Thundershock.\n";
    // The selection runs from 0 to offset 26, where "shock" begins.
    QTest::newRow("a shift-click up to it") << 1 << true << "Turn 1\nSparky uses Thunder";
}

void TestLogView::mouseSelects()
{
    QFETCH(int, clicks);
    QFETCH(bool, shiftClick);
    QFETCH(QString, selected);
    ShownLog shown(sample);
    LogView& log = *shown.log;
    // The middle of "Thundershock" on the second line.
    const QRect at = log.characterRect(sample.indexOf(QLatin1String("shock")));
    // One pixel inside the left edge of the "s", so that the nearest place between characters
    // should be the one before it.
    const QPoint point(at.left() + 1, at.center().y());
    // A scroll area gets its mouse events through its viewport, so the clicks are sent there and
    // not to the log.
    QWidget* area = log.viewport();
    if (shiftClick) {
        // A shift-click selects from the anchor, which therefore has to be at a known place first.
        log.setSelection(0, 0);
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, point);
    } else {
        QTest::mouseClick(area, Qt::LeftButton, {}, point);
        if (clicks >= 2)
            QTest::mouseDClick(area, Qt::LeftButton, {}, point);
        // A single click right after the double click is what makes it a triple one.
        if (clicks >= 3)
            QTest::mouseClick(area, Qt::LeftButton, {}, point);
    }
    // A click goes to the nearest place between two characters.
    if (shiftClick)
        QVERIFY(log.selectedText() == selected || log.selectedText() == selected + "s");
    else
        QCOMPARE(log.selectedText(), selected);
}

void TestLogView::copiesTheSelection()
{
    ShownLog shown(sample);
    LogView& log = *shown.log;
    // A known text on the clipboard shows whether the copy with nothing selected has touched it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    std::unique_ptr<QMenu> menu(log.createStandardContextMenu());
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    QAction* all = menu->findChild<QAction*>(QStringLiteral("select-all"));
    QVERIFY(copy && all);
    QVERIFY(!copy->isEnabled());
    QVERIFY(all->isEnabled());
    // Ctrl+C with nothing selected leaves the clipboard as it was.
    QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    all->trigger();
    QCOMPARE(log.selectedText(), sample);
    // The end offset is exclusive: units 7 to 12 are "Sparky".
    log.setSelection(7, 13);
    QTest::keyClick(&log, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Sparky"));
    // The old menu is deleted here, and its actions with it, so copy and all must not be used
    // below this line.
    menu.reset(log.createStandardContextMenu());
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("edit-copy"))->isEnabled());
}

void TestLogView::readsAsAReadOnlyTextBox()
{
    LogView log;
    log.setAccessibleName(QStringLiteral("Battle log"));
    log.append(sample);
    QCOMPARE(log.property("readOnly").toBool(), true);
    QCOMPARE(log.focusPolicy(), Qt::StrongFocus);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&log);
    QVERIFY(reader);
    // A read-only text box is told to a screen reader as editable text with the readOnly state, so
    // role and state are checked together.
    QCOMPARE(reader->role(), QAccessible::EditableText);
    QVERIFY(reader->state().readOnly);
    QVERIFY(reader->state().multiLine);
    QVERIFY(reader->state().focusable);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Battle log"));
    QCOMPARE(reader->text(QAccessible::Value), sample);
}

void TestLogView::refusesWhatPassesItsLimit()
{
    LogView log;
    log.setCapacityLimit(12);
    QCOMPARE(log.capacityLimit(), 12);
    QVERIFY(log.append(QStringLiteral("Turn 1\n")));
    // "é" takes two bytes: seven bytes and five would be twelve, six are one too many.
    QVERIFY(!log.append(QStringLiteral("Turné")));
    // A piece that does not fit is refused whole; no part of it is kept.
    QCOMPARE(log.toPlainText(), QStringLiteral("Turn 1\n"));
    // Seven bytes and five make exactly twelve: the limit itself may be reached.
    QVERIFY(log.append(QStringLiteral("Turn2")));
    QCOMPARE(log.byteCount(), 12);
    QVERIFY(!log.append(QStringLiteral("x")));
    log.clear();
    // Clearing gives the room back, and the limit of 12 stays in force.
    QVERIFY(log.append(QStringLiteral("x")));
    // No limit passes the one every log has.
    log.setCapacityLimit(LogView::hardLimit * 4);
    QCOMPARE(log.capacityLimit(), LogView::hardLimit);
    log.setCapacityLimit(-1);
    // A negative limit becomes 0.
    QCOMPARE(log.capacityLimit(), 0);
    // A limit below the present size only stops further text; the "x" already there stays.
    QVERIFY(!log.append(QStringLiteral("y")));
    QCOMPARE(log.toPlainText(), QStringLiteral("x"));
}

void TestLogView::longLinesScrollSideways()
{
    // Three times the drawn length, to show that this length bounds neither the stored line nor
    // its selection.
    const QString line(LogView::drawnLineLength * 3, QLatin1Char('x'));
    ShownLog shown(QStringLiteral("short\n") + line + QStringLiteral("\nend"));
    LogView& log = *shown.log;
    QCOMPARE(log.lineText(1), line);
    QCOMPARE(log.lineCount(), 3);
    QVERIFY(log.horizontalScrollBar()->maximum() > 0);
    // "short" and its break take six units, so the long line starts at 6.
    log.setSelection(6, 6 + line.size());
    QCOMPARE(log.selectedText(), line);
    QTest::keyClick(&log, Qt::Key_End);
    QCOMPARE(log.cursorPosition(), 6 + line.size());
    // The view has to move sideways along with the caret, or the end of the line would stay out of
    // sight.
    QVERIFY(log.horizontalScrollBar()->value() > 0);
}

void TestLogView::followsTheEndUnlessScrolledUp()
{
    // Braces are needed: with round ones this would declare a function named shown.
    ShownLog shown { QString() };
    LogView& log = *shown.log;
    for (int turn = 1; turn <= 40; ++turn)
        log.append(QStringLiteral("Turn %1\n").arg(turn));
    QScrollBar* bar = log.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // Any value below the maximum stands for a user who has scrolled up to read. The next line of
    // text must not pull the view away.
    bar->setValue(2);
    log.append(QStringLiteral("Turn 41\n"));
    QCOMPARE(bar->value(), 2);
    // Back at the bottom, the log follows its end again.
    bar->setValue(bar->maximum());
    log.append(QStringLiteral("Turn 42\n"));
    QCOMPARE(bar->value(), bar->maximum());
}

void TestLogView::tabMovesOn()
{
    QWidget window;
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    auto* log = new LogView(&window);
    auto* after = new QPushButton(QStringLiteral("After"), &window);
    log->append(sample);
    QWidget::setTabOrder(before, log);
    QWidget::setTabOrder(log, after);
    window.show();
    QApplication::setActiveWindow(&window);
    // The application has a focus widget only while one of its windows is active, so the checks
    // below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    log->setFocus();
    QTest::keyClick(log, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    log->setFocus();
    // Shift+Tab reaches a widget as the key Backtab.
    QTest::keyClick(log, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    // The text stays as it was: Tab is no key the log types.
    QCOMPARE(log->toPlainText(), sample);
}

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
