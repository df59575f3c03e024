/*
 * Checks that LongRunWrap switches a text box to breaking lines anywhere while its text holds an
 * unbroken run longer than LongRunWrap::longRun, and back to its ordinary mode once the last such
 * run is gone. The tests change the text and then read the wrap mode from the document at once,
 * without running the event loop, so the switch has to happen during the change itself. The last
 * test looks for the same behaviour in the program's own notes boxes.
 */
#include "tests/support/uifixture.h"
#include "ui/widgets/longrunwrap.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

class TestLongRunWrap : public QObject {
    Q_OBJECT
private slots:
    void breaksAnywhereOnlyWithALongRun_data();
    void breaksAnywhereOnlyWithALongRun();
    void removingTheLastLongRunRestoresWordBreaks_data();
    void removingTheLastLongRunRestoresWordBreaks();
    void joiningTwoRunsMakesALongOne();
    void programBoxesFollowLongRuns_data();
    void programBoxesFollowLongRuns();
};

namespace {

// Digits without a blank offer no place for a break between words.
QString run(int length) { return QString(length, QLatin1Char('7')); }

// What the box's lines are laid out with; QTextEdit::wordWrapMode() answers what was last set
// on the widget, not what its document lays out with.
QTextOption::WrapMode layoutMode(const QTextEdit& box)
{
    return box.document()->defaultTextOption().wrapMode();
}

// QPlainTextEdit does not derive from QTextEdit, so each needs its own overload.
QTextOption::WrapMode layoutMode(const QPlainTextEdit& box)
{
    return box.document()->defaultTextOption().wrapMode();
}

// Both kinds of multi-line box the windows use, by the name of the row.
struct Box {
    QTextEdit rich;
    QPlainTextEdit plain;

    // Attached while both boxes are empty, so that all later text arrives as a change.
    Box()
    {
        LongRunWrap::attach(&rich);
        LongRunWrap::attach(&plain);
    }
};

} // namespace

void TestLongRunWrap::breaksAnywhereOnlyWithALongRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");

    const QString words = QStringLiteral("Sleep powder then a quick attack, ").repeated(200);
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ordinary words, long text") << words << false;
    QTest::newRow("run of exactly the limit") << run(LongRunWrap::longRun) << false;
    QTest::newRow("run one over the limit") << run(LongRunWrap::longRun + 1) << true;
    QTest::newRow("long run amid words") << words + run(1000) + words << true;
    // A break ends a run, so twenty lines at the limit do not add up to a long one.
    QTest::newRow("lines of the limit each")
        << (run(LongRunWrap::longRun) + QLatin1Char('\n')).repeated(20) << false;
    // A no-break space does not end a run: a hundred times four characters make a single run of
    // 400.
    QTest::newRow("words joined by no-break spaces")
        << QStringLiteral("abc\u00a0").repeated(100) << true;
    QTest::newRow("a megabyte of digits") << run(1 << 20) << true;
}

void TestLongRunWrap::breaksAnywhereOnlyWithALongRun()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);
    Box box;
    // Read before any text is set. Both boxes are compared with this one value, so they must share
    // the same ordinary mode.
    const auto ordinary = layoutMode(box.rich);

    box.rich.setPlainText(text);
    box.plain.setPlainText(text);

    const auto expected = anywhere ? QTextOption::WrapAnywhere : ordinary;
    QCOMPARE(layoutMode(box.rich), expected);
    QCOMPARE(layoutMode(box.plain), expected);
    // A document counts its closing paragraph end as a character, hence one more than the text.
    // The equality shows that attaching adds and drops nothing.
    QCOMPARE(box.plain.document()->characterCount(), text.size() + 1);
}

void TestLongRunWrap::removingTheLastLongRunRestoresWordBreaks_data()
{
    QTest::addColumn<int>("runs");

    QTest::newRow("one long run") << 1;
    QTest::newRow("two long runs") << 2;
}

void TestLongRunWrap::removingTheLastLongRunRestoresWordBreaks()
{
    QFETCH(int, runs);
    QPlainTextEdit box;
    const auto ordinary = layoutMode(box);
    LongRunWrap::attach(&box);
    // Each run is 400 digits and a blank, 401 characters in all.
    box.setPlainText(QStringLiteral("words ") + (run(400) + QLatin1Char(' ')).repeated(runs));
    QCOMPARE(layoutMode(box), QTextOption::WrapAnywhere);

    // Typed away one character at a time from the end, as Backspace does.
    QTextCursor cursor(box.document());
    for (int left = runs; left > 0; --left) {
        cursor.movePosition(QTextCursor::End);
        // Selects the last run with its blank, and the next line removes both in one change.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 401);
        cursor.removeSelectedText();
        // left still counts the run just removed. With two runs, the first pass leaves one and the
        // mode stays; the second leaves none and the ordinary mode returns.
        QCOMPARE(layoutMode(box), left > 1 ? QTextOption::WrapAnywhere : ordinary);
    }
    QCOMPARE(box.toPlainText(), QStringLiteral("words "));
}

void TestLongRunWrap::joiningTwoRunsMakesALongOne()
{
    QPlainTextEdit box;
    const auto ordinary = layoutMode(box);
    LongRunWrap::attach(&box);
    // Two runs of 200 are each within the limit, and the blank at position 200 keeps them apart.
    // Deleting it makes one run of 400.
    box.setPlainText(run(200) + QLatin1Char(' ') + run(200));
    QCOMPARE(layoutMode(box), ordinary);

    QTextCursor cursor(box.document());
    cursor.setPosition(200);
    cursor.deleteChar();

    QCOMPARE(layoutMode(box), QTextOption::WrapAnywhere);
}

void TestLongRunWrap::programBoxesFollowLongRuns_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");

    QTest::newRow("main window notes") << "FrmDamage"
                                       << "Text1";
    QTest::newRow("trainer 1 notes, first tab") << "Tab1"
                                                << "Text27_1";
    QTest::newRow("trainer 2 notes, last tab") << "Tab2"
                                               << "Text27_5";
}

void TestLongRunWrap::programBoxesFollowLongRuns()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    UiFixture fixture;
    fixture.directory.showMain();
    // The roster windows are opened as well, because two of the rows look for a box in them.
    fixture.directory.showRosters();
    QWidget* shown = fixture.directory.find(window);
    QVERIFY(shown);
    auto* notes = shown->findChild<QWidget*>(box);
    QVERIFY(notes);
    auto* rich = qobject_cast<QTextEdit*>(notes);
    auto* plain = qobject_cast<QPlainTextEdit*>(notes);
    QVERIFY(rich || plain);
    // The notes may be either kind of box, but both lay out a QTextDocument, and the rest of the
    // test works on that.
    QTextDocument* document = rich ? rich->document() : plain->document();

    QTextCursor(document).insertText(run(100000));
    QCOMPARE(document->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere);
    // 100000 digits and the closing paragraph end: the box was empty before and took the whole
    // run.
    QCOMPARE(document->characterCount(), 100001);
}

QTEST_MAIN(TestLongRunWrap)
#include "tst_longrunwrap.moc"
