/*
 * Drives the accuracy window through its real controls and checks what they show: its layout and
 * look, the base accuracy found for a move, the two counters with their multipliers, and the hit
 * or miss outcome. A Finder opens the window through the fixture's directory and finds controls by
 * object name, so those names are part of what is tested. Random draws are scripted before Work is
 * pressed, which makes each outcome predictable. Table-driven tests pair a _data slot with the
 * slot of the same name, and each test or row starts on a new window, so no state passes between
 * them.
 */
#include "data/accuracytable.h"
#include "tests/support/uifixture.h"
#include "ui/look/twips.h"
#include "ui/windows/accuracywindow.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A draw that PercentRoll turns into exactly this roll.
float drawFor(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

// Where the control lies, in its window's coordinates.
QRect placeInWindow(const QWidget* control)
{
    // A control's own geometry is relative to its parent frame. Mapping its corner to the window
    // gives controls in different frames one common origin, so that their rectangles can be
    // compared.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Whether a lies "above", "below" or "left of" b: its middle beyond b's edge on that side.
bool lies(const QRect& a, const QString& relation, const QRect& b)
{
    // The centre is taken in floating point because QRect's own centre is rounded to whole pixels.
    const QPointF middle = QRectF(a).center();
    if (relation == QLatin1String("above"))
        return middle.y() < b.top();
    // QRect::bottom() is top + height - 1, so 1 is added to get the true edge. A rectangle with
    // top 10 and height 20 has bottom() 29 but ends at 30, and a middle at 30 does not yet count
    // as below.
    if (relation == QLatin1String("below"))
        return middle.y() > b.bottom() + 1;
    if (relation == QLatin1String("left of"))
        return middle.x() < b.left();
    // An unknown relation is false, so a misspelt word in a data table fails its row instead of
    // passing unnoticed.
    return false;
}

} // namespace

// One freshly opened accuracy finder and its controls.
class Finder {
public:
    // Uses the fixture in the initialiser, which works because fixture is declared before window
    // and so is built first.
    Finder()
        : window(fixture.directory.showAccuracy())
    {
    }

    QLineEdit* field(const char* name) const
    {
        return fixture.child<QLineEdit>(window, QLatin1String(name));
    }
    QPushButton* button(const char* name) const
    {
        return fixture.child<QPushButton>(window, QLatin1String(name));
    }
    QLabel* label(const char* name) const
    {
        return fixture.child<QLabel>(window, QLatin1String(name));
    }
    QComboBox* moves() const { return fixture.child<QComboBox>(window, QStringLiteral("Moves")); }

    // Types as a user would, one key event per character, so the window reacts to every prefix of
    // the text and not just to the final one.
    void type(const QString& text) const
    {
        // With the old text selected, the first key replaces it. Otherwise the keys would be added
        // to what is there, such as the prompt of a new window.
        moves()->lineEdit()->selectAll();
        QTest::keyClicks(moves()->lineEdit(), text);
    }

    // Imitates a choice from the list. The exact, case-sensitive search keeps "Thunder" from
    // finding "Thunder Wave". A failed QVERIFY here records the failure but leaves only this
    // helper; the calling test carries on.
    void pick(const QString& move) const
    {
        const int index = moves()->findText(move, Qt::MatchExactly | Qt::MatchCaseSensitive);
        QVERIFY(index >= 0);
        moves()->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand. It comes after the index is set so that a slot reading the current text sees
        // the new move.
        emit moves()->activated(index);
    }

    // Zero presses are allowed and do nothing, which lets the tables give 0 for an untouched
    // counter.
    void press(const char* name, int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            button(name)->click();
    }

    // Presses Work once with a known roll. The draw sits in the middle of the roll's hundredth,
    // away from its edges: roll 67 is scripted as (67 - 0.5) / 100 = 0.665. The draw has to be
    // scripted before the press that uses it.
    void work(int roll)
    {
        fixture.random.script({ drawFor(roll) });
        press("work");
    }

    // Must stay above window: members are built in order of declaration, and window is obtained
    // from this fixture.
    UiFixture fixture;
    AccuracyWindow* window;
};

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself; it is called first to fill the table, and its partner then runs once per row,
// reading the columns with QFETCH. The column names and types must match on both sides.
class TestAccuracyWindow : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void layout_data();
    void layout();
    void arrangement_data();
    void arrangement();
    void captions_data();
    void captions();
    void looks();
    void bullseyePicture();
    void typedLookup_data();
    void typedLookup();
    void pickedLookup_data();
    void pickedLookup();
    void typingPassesThroughShorterName();
    void pickThenTypeAgain();
    void enterIsTyping();
    void arrowKeyOnClosedListPicks();
    void counters_data();
    void counters();
    void multiplierRewrittenAtEnds_data();
    void multiplierRewrittenAtEnds();
    void work_data();
    void work();
    void workHidesMarksEveryPress();
    void workAfterPickedMove();
    void badBase_data();
    void badBase();
    void reopenStartsAfresh();
    void openedFromMainMenu();
};

// Pins the state of a window nobody has touched. Other tests lean on these starting values, above
// all the base of 99.6 and the multipliers of 1.
void TestAccuracyWindow::newWindow()
{
    Finder finder;
    QWidget* window = finder.window;
    QCOMPARE(window->objectName(), QStringLiteral("Acc"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Accuracy Kestrin"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->size(), QSize(twips(5190), twips(4230)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());

    QComboBox* moves = finder.moves();
    QCOMPARE(moves->currentText(), QStringLiteral("Please select a move"));
    // The prompt is only text in the edit field, not an entry of the list, hence no current index.
    QCOMPARE(moves->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < moves->count(); ++i)
        entries.append(moves->itemText(i));
    // Compares the whole list, so order and duplicates count as well as names.
    QCOMPARE(entries, AccuracyTable::listedMoves());

    QCOMPARE(finder.field("basement")->text(), QStringLiteral("99.6"));
    QCOMPARE(finder.field("accuracy")->text(), QStringLiteral("1"));
    QCOMPARE(finder.field("evade")->text(), QStringLiteral("1"));
    QCOMPARE(finder.field("accurcount")->text(), QStringLiteral("0"));
    QCOMPARE(finder.field("evadecount")->text(), QStringLiteral("0"));
    QCOMPARE(finder.field("Chance")->text(), QString());
    QCOMPARE(finder.label("HM")->text(), QString());
    // isHidden() is true only for a widget that is itself hidden, whereas !isVisible() would also
    // hold if merely its window were not shown.
    QVERIFY(finder.label("b")->isHidden());
    QVERIFY(finder.label("e")->isHidden());

    QVERIFY(!finder.field("basement")->isReadOnly());
    // The base is the one text field open to editing; the rest show results. The name is passed to
    // QVERIFY2 so that a failure tells which field it was.
    for (const char* name : { "accuracy", "evade", "accurcount", "evadecount", "Chance" })
        QVERIFY2(finder.field(name)->isReadOnly(), name);
    // Opening the window must neither use up a random draw nor raise a message.
    QCOMPARE(finder.fixture.random.drawCount(), 0);
    QVERIFY(finder.fixture.messages.messages.isEmpty());
}

void TestAccuracyWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");

    // The control's name serves both as the row's tag and as its first column, so a failing row
    // names the control.
    const auto row = [](const char* name, const char* frame) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(frame);
    };
    row("outputFrame", "Acc");
    row("Chance", "outputFrame");
    row("HM", "outputFrame");
    row("work", "Acc");
    row("moveFrame", "Acc");
    row("Moves", "moveFrame");
    row("basement", "moveFrame");
    row("outerFrame", "Acc");
    row("accuracyFrame", "outerFrame");
    row("accuracy", "accuracyFrame");
    row("plusaccur", "accuracyFrame");
    row("minusaccur", "accuracyFrame");
    row("accurcount", "accuracyFrame");
    row("evadeFrame", "outerFrame");
    row("evade", "evadeFrame");
    row("plusevade", "evadeFrame");
    row("minusevade", "evadeFrame");
    row("evadecount", "evadeFrame");
    row("b", "Acc");
    row("e", "Acc");
    row("thanksLabel", "Acc");
}

// Each control sits in its frame, wholly: a part outside would be cut off at the frame's edge
// or the window's.
void TestAccuracyWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, frame);
    Finder finder;
    // The search goes through all levels, so a size of 1 also proves that no other widget shares
    // the name. The lookups by name elsewhere depend on that.
    const QList<QWidget*> found = finder.window->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    const QWidget* control = found.first();
    const QWidget* parent = control->parentWidget();
    QCOMPARE(parent->objectName(), frame);
    // Geometry is relative to the parent, so it is held against the parent's rect(), which starts
    // at 0,0. The window check that follows is needed as well, since a frame could itself reach
    // past the window's edge.
    QVERIFY2(parent->rect().contains(control->geometry()), qPrintable(name));
    QVERIFY2(finder.window->rect().contains(placeInWindow(control)), qPrintable(name));
}

void TestAccuracyWindow::arrangement_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("second");

    // addRow formats the tag from the three words, for example "moveFrame left of outputFrame", so
    // each tag reads as the rule being tested.
    const auto row = [](const char* first, const char* relation, const char* second) {
        QTest::addRow("%s %s %s", first, relation, second) << QString::fromLatin1(
            first) << QString::fromLatin1(relation) << QString::fromLatin1(second);
    };
    // The move and its base accuracy on the left, the outcome on the right, Work under it.
    row("moveFrame", "left of", "outputFrame");
    row("outerFrame", "left of", "work");
    row("outputFrame", "above", "work");
    row("Moves", "above", "basement");
    row("Chance", "above", "HM");
    // Below the move, the accuracy counter, then the evade counter: each its multiplier, the
    // plus and minus buttons side by side, then the count.
    row("moveFrame", "above", "accuracyFrame");
    row("accuracyFrame", "above", "evadeFrame");
    row("accuracy", "above", "plusaccur");
    row("plusaccur", "left of", "minusaccur");
    row("plusaccur", "above", "accurcount");
    row("evade", "above", "plusevade");
    row("plusevade", "left of", "minusevade");
    row("plusevade", "above", "evadecount");
    // Under Work the bullseye, its word under it, and the thanks at the foot.
    row("work", "above", "b");
    row("b", "above", "e");
    row("e", "above", "thanksLabel");
}

// The order in which the window reads, left to right and top to bottom. Neighbours may share
// the line of their edges, so a control counts as above another, or left of it, when its
// middle is.
void TestAccuracyWindow::arrangement()
{
    QFETCH(QString, first);
    QFETCH(QString, relation);
    QFETCH(QString, second);
    Finder finder;
    // These are the two widgets named by the row; the local b is not tied to the label whose
    // object name is "b".
    const auto* a = finder.window->findChild<QWidget*>(first);
    const auto* b = finder.window->findChild<QWidget*>(second);
    QVERIFY(a && b);
    QVERIFY2(lies(placeInWindow(a), relation, placeInWindow(b)),
        qPrintable(first + QLatin1Char(' ') + relation + QLatin1Char(' ') + second));
}

// The captions are compared character by character, so the doubled blanks and the uneven "(Max.
// 6)" and "(Max 6)" are deliberate parts of the expected text.
void TestAccuracyWindow::captions_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("control");

    QTest::newRow("chance caption") << "outputFrame"
                                    << "Chance of move hitting..."
                                    << "above"
                                    << "Chance";
    QTest::newRow("hit caption") << "outputFrame"
                                 << "The move missed, or hit?"
                                 << "above"
                                 << "HM";
    QTest::newRow("base caption, two blanks before yourself")
        << "moveFrame"
        << "Base accuracy (it is not suggested you change this  yourself!)"
        << "below"
        << "basement";
    QTest::newRow("accuracy changer, two blanks") << "accuracyFrame"
                                                  << "Accuracy  changer"
                                                  << "left of"
                                                  << "accuracy";
    QTest::newRow("accuracy count caption") << "accuracyFrame"
                                            << "How many accuracy decreasers in play? (Max. 6)"
                                            << "left of"
                                            << "accurcount";
    QTest::newRow("evade changer") << "evadeFrame"
                                   << "Evade changer"
                                   << "left of"
                                   << "evade";
    QTest::newRow("evade count caption, no point after Max")
        << "evadeFrame"
        << "How many evade increasers in play? (Max 6)"
        << "left of"
        << "evadecount";
    // "Acc" is the object name of the window itself, for a caption that stands in no frame.
    QTest::newRow("bullseye word") << "Acc"
                                   << "BULLSEYE"
                                   << "below"
                                   << "b";
}

// Each caption stands in its frame, wholly, beside the control it names.
void TestAccuracyWindow::captions()
{
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QFETCH(QString, relation);
    QFETCH(QString, control);
    Finder finder;
    // findChild looks only at descendants and would not find the window by its own name, so a row
    // naming the window is handled separately.
    auto* container = finder.window->objectName() == frame
        ? finder.window
        : finder.window->findChild<QWidget*>(frame);
    QVERIFY(container);
    QLabel* match = nullptr;
    // Only direct children are searched, so a caption that has slipped into a nested frame is not
    // accepted.
    for (QLabel* label : container->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == caption)
            match = label;
    }
    QVERIFY(match);
    QVERIFY(container->rect().contains(match->geometry()));
    // Caption and control must share the same parent. Their geometries then use the same
    // coordinates and can be compared without mapping to the window.
    const auto* named = container->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(named);
    QVERIFY2(lies(match->geometry(), relation, named->geometry()),
        qPrintable(caption + QLatin1Char(' ') + relation + QLatin1Char(' ') + control));
}

void TestAccuracyWindow::looks()
{
    Finder finder;
    const QColor grey(192, 192, 192);
    QCOMPARE(finder.window->palette().color(QPalette::Window), grey);
    QVERIFY(finder.window->autoFillBackground());
    QCOMPARE(finder.label("HMCaption")->palette().color(QPalette::Window), grey);
    QCOMPARE(finder.field("Chance")->palette().color(QPalette::Text), QColor(255, 128, 0));
    QCOMPARE(finder.field("basement")->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(finder.field("basement")->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(finder.label("HM")->font().bold());
    QCOMPARE(finder.label("HM")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(finder.label("HM")->frameShape(), QFrame::Box);
    QCOMPARE(finder.label("e")->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(finder.label("e")->frameShape(), QFrame::Box);
    // Alignment is a set of flags; masking checks the horizontal part and leaves the vertical one
    // free.
    QVERIFY(finder.label("e")->alignment() & Qt::AlignHCenter);
    QVERIFY(finder.label("e")->font().pointSizeF() > finder.window->font().pointSizeF());
    QVERIFY(!finder.label("thanksLabel")->text().isEmpty());

    // Two frames named Input; the move frame is drawn in front of the outer one.
    auto* moveFrame = finder.window->findChild<QGroupBox*>(QStringLiteral("moveFrame"));
    auto* outerFrame = finder.window->findChild<QGroupBox*>(QStringLiteral("outerFrame"));
    QCOMPARE(moveFrame->title(), QStringLiteral("Input"));
    QCOMPARE(outerFrame->title(), QStringLiteral("Input"));
    // Qt keeps sibling widgets in stacking order, later ones in front, so a lower index means
    // further back.
    const QObjectList& stack = finder.window->children();
    QVERIFY(stack.indexOf(outerFrame) < stack.indexOf(moveFrame));
    // childAt returns the frontmost widget at that point. Where the two frames overlap, it would
    // belong to outerFrame if the stacking were the other way round.
    QVERIFY(moveFrame->isAncestorOf(finder.window->childAt(moveFrame->geometry().center())));
    QCOMPARE(finder.window->findChild<QGroupBox*>(QStringLiteral("outputFrame"))->title(),
        QStringLiteral("Output"));
}

// Checks the picture by its order of colours and not pixel by pixel, so small shifts in the width
// of a ring do not matter.
void TestAccuracyWindow::bullseyePicture()
{
    Finder finder;
    const QImage picture = finder.label("b")->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // Walking out from the centre crosses red, yellow, red, yellow, red.
    QStringList bands;
    // Walks right along row 16, from the middle to the last column, 31. Pixels that fit neither
    // colour, such as blended edges or an outline, leave band empty and are passed over.
    for (int x = 16; x < 32; ++x) {
        const QColor colour = picture.pixelColor(x, 16);
        QString band;
        if (colour.red() > 180 && colour.green() < 60)
            band = QStringLiteral("red");
        else if (colour.red() > 200 && colour.green() > 180 && colour.blue() < 80)
            band = QStringLiteral("yellow");
        // A band is added only when the colour changes, so a run of red, red, blended, red, yellow
        // gives just "red", "yellow".
        if (!band.isEmpty() && (bands.isEmpty() || bands.last() != band))
            bands.append(band);
    }
    QCOMPARE(bands, QStringList({ "red", "yellow", "red", "yellow", "red" }));
}

void TestAccuracyWindow::typedLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("base");

    // Typing and picking give different bases for some moves: Smog and Thunder are 65.5 when typed
    // here but 69.5 in the table for picked moves. The two tables must not be made to agree.
    QTest::newRow("Smog typed") << "Smog"
                                << "65.5";
    QTest::newRow("Thunder typed") << "Thunder"
                                   << "65.5";
    // A typed name is looked up even when the list does not offer it, so the lookup cannot rest on
    // the list's entries alone.
    QTest::newRow("Hi Jump Kick, not in the list") << "Hi Jump Kick"
                                                   << "89.5";
    QTest::newRow("Fissure") << "Fissure"
                             << "29.7";
    QTest::newRow("Thunder Wave") << "Thunder Wave"
                                  << "99.6";
    QTest::newRow("Egg Bomb") << "Egg Bomb"
                              << "74.9";
    // 50 is the value the test puts in beforehand. A row expecting it says that the text matched
    // no move and the base was left alone; here the case differs.
    QTest::newRow("lower case thunder") << "thunder"
                                        << "50";
    QTest::newRow("part of a name") << "Guillo"
                                    << "50";
    // The base changes at "Smog" and the blank then matches nothing, so 65.5 stays. Text that
    // stops matching does not restore the earlier base.
    QTest::newRow("trailing blank passes the name") << "Smog "
                                                    << "65.5";
}

void TestAccuracyWindow::typedLookup()
{
    QFETCH(QString, typed);
    QFETCH(QString, base);
    Finder finder;
    // No typed move in the table has a base of 50, so a result other than 50 proves that the
    // lookup wrote to the field.
    finder.field("basement")->setText(QStringLiteral("50"));
    QSignalSpy picks(finder.moves(), &QComboBox::activated);
    finder.type(typed);
    // The text must be just what was typed: completing "Guillo" to a full name would fail here.
    QCOMPARE(finder.moves()->currentText(), typed);
    QCOMPARE(finder.field("basement")->text(), base);
    QCOMPARE(picks.count(), 0);
}

void TestAccuracyWindow::pickedLookup_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("base");

    QTest::newRow("Smog picked") << "Smog"
                                 << "69.5";
    QTest::newRow("Thunder picked") << "Thunder"
                                    << "69.5";
    QTest::newRow("Fire Spin") << "Fire Spin"
                               << "69.5";
    QTest::newRow("Horn Drill") << "Horn Drill"
                                << "29.7";
    // The first and last entries guard against index slips at the ends of the list; the first has
    // index 0, which must count as a valid choice.
    QTest::newRow("first entry") << "Absorb"
                                 << "99.6";
    QTest::newRow("last entry") << "Wrap"
                                << "84.4";
}

void TestAccuracyWindow::pickedLookup()
{
    QFETCH(QString, move);
    QFETCH(QString, base);
    Finder finder;
    finder.field("basement")->setText(QStringLiteral("50"));
    finder.pick(move);
    QCOMPARE(finder.moves()->currentText(), move);
    QCOMPARE(finder.field("basement")->text(), base);
}

void TestAccuracyWindow::typingPassesThroughShorterName()
{
    Finder finder;
    finder.field("basement")->setText(QStringLiteral("50"));
    // The spy is set up after the 50 is written, so that write is not among the recorded values.
    QSignalSpy shown(finder.field("basement"), &QLineEdit::textChanged);
    finder.type(QStringLiteral("Thunder"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("65.5"));
    QTest::keyClicks(finder.moves()->lineEdit(), QStringLiteral(" Wave"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("99.6"));
    QStringList values;
    for (const QList<QVariant>& change : shown)
        values.append(change.first().toString());
    // Exactly two changes: one at "Thunder" and one at "Thunder Wave". The steps between, such as
    // "Thunder W", match nothing and must not touch the base.
    QCOMPARE(values, QStringList({ "65.5", "99.6" }));
}

// Goes from typed to picked and back with the same move, so the base has to follow the latest way
// of entry and not just a change of name.
void TestAccuracyWindow::pickThenTypeAgain()
{
    Finder finder;
    finder.type(QStringLiteral("Smog"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("65.5"));
    finder.pick(QStringLiteral("Smog"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("69.5"));
    // Typing over the picked name is typing again.
    QTest::keyClick(finder.moves()->lineEdit(), Qt::Key_Backspace);
    // Without a modifier Key_G types a small g, which turns "Smo" back into "Smog" and triggers
    // the typed lookup again.
    QTest::keyClick(finder.moves()->lineEdit(), Qt::Key_G);
    QCOMPARE(finder.moves()->currentText(), QStringLiteral("Smog"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("65.5"));
}

// An editable combo box can treat Enter as choosing the matching entry. That would emit activated,
// set an index and could bring in the picked base of 69.5, so all three are checked. The key goes
// once to the edit field and once to the box itself.
void TestAccuracyWindow::enterIsTyping()
{
    Finder finder;
    QSignalSpy picks(finder.moves(), &QComboBox::activated);
    finder.type(QStringLiteral("Thunder"));
    QTest::keyClick(finder.moves()->lineEdit(), Qt::Key_Return);
    QTest::keyClick(finder.moves(), Qt::Key_Enter);
    QCOMPARE(picks.count(), 0);
    QCOMPARE(finder.moves()->currentIndex(), -1);
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("65.5"));
}

void TestAccuracyWindow::arrowKeyOnClosedListPicks()
{
    Finder finder;
    const int smog = finder.moves()->findText(QStringLiteral("Smog"));
    // Starts one entry before Smog so that a single Down lands on it. The 50 is written after this
    // step, so that whatever moving the index does to the base is overwritten.
    finder.moves()->setCurrentIndex(smog - 1);
    finder.field("basement")->setText(QStringLiteral("50"));
    QTest::keyClick(finder.moves(), Qt::Key_Down);
    QCOMPARE(finder.moves()->currentText(), QStringLiteral("Smog"));
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("69.5"));
}

// Each character of presses is one click, on plus or minus, in order. The count stays within 0 to
// 6, and each count has its own multiplier.
void TestAccuracyWindow::counters_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("multiplier");

    QTest::newRow("accuracy one up") << "accur"
                                     << "+"
                                     << "1"
                                     << "0.674";
    QTest::newRow("accuracy two up") << "accur"
                                     << "++"
                                     << "2"
                                     << "0.533";
    QTest::newRow("accuracy three up") << "accur"
                                       << "+++"
                                       << "3"
                                       << "0.427";
    QTest::newRow("accuracy six up") << "accur"
                                     << "++++++"
                                     << "6"
                                     << "0.284";
    QTest::newRow("accuracy past six") << "accur"
                                       << "++++++++"
                                       << "6"
                                       << "0.284";
    QTest::newRow("accuracy down at zero") << "accur"
                                           << "-"
                                           << "0"
                                           << "1";
    QTest::newRow("accuracy down twice at zero") << "accur"
                                                 << "--"
                                                 << "0"
                                                 << "1";
    // Presses at the floor are not remembered: two downs at 0 leave 0, and one up gives 1, not -1.
    QTest::newRow("accuracy up after floor") << "accur"
                                             << "--+"
                                             << "1"
                                             << "0.674";
    // The same holds at the ceiling: eight ups stop at 6, and one down gives 5, where an unlimited
    // count would give 7.
    QTest::newRow("accuracy down after ceiling") << "accur"
                                                 << "++++++++-"
                                                 << "5"
                                                 << "0.329";
    QTest::newRow("accuracy back to zero") << "accur"
                                           << "+++---"
                                           << "0"
                                           << "1";
    // The two counters have separate multipliers. They differ at 1, 2 and 3 (0.659, 0.5 and 0.442
    // here against 0.674, 0.533 and 0.427) but agree at 5 and 6, so only the low counts reveal a
    // mix-up.
    QTest::newRow("evade one up") << "evade"
                                  << "+"
                                  << "1"
                                  << "0.659";
    QTest::newRow("evade two up") << "evade"
                                  << "++"
                                  << "2"
                                  << "0.5";
    QTest::newRow("evade three up") << "evade"
                                    << "+++"
                                    << "3"
                                    << "0.442";
    QTest::newRow("evade four up") << "evade"
                                   << "++++"
                                   << "4"
                                   << "0.404";
    QTest::newRow("evade past six") << "evade"
                                    << "+++++++"
                                    << "6"
                                    << "0.284";
    QTest::newRow("evade down at zero") << "evade"
                                        << "-"
                                        << "0"
                                        << "1";
    QTest::newRow("evade down after ceiling") << "evade"
                                              << "+++++++-"
                                              << "5"
                                              << "0.329";
}

void TestAccuracyWindow::counters()
{
    QFETCH(QString, kind);
    QFETCH(QString, presses);
    QFETCH(QString, count);
    QFETCH(QString, multiplier);
    Finder finder;
    // Builds the button's object name, such as "plusaccur". The arrays are kept in variables
    // because the pointers from constData() are valid only while they live.
    const QByteArray plus = "plus" + kind.toLatin1();
    const QByteArray minus = "minus" + kind.toLatin1();
    for (QChar press : presses)
        finder.press(press == u'+' ? plus.constData() : minus.constData());

    // The field names follow no common pattern: the multiplier for "accur" is in "accuracy", while
    // the one for "evade" is in "evade". They are therefore chosen by case and not built from
    // kind.
    const bool accuracy = kind == QLatin1String("accur");
    QCOMPARE(finder.field(accuracy ? "accurcount" : "evadecount")->text(), count);
    QCOMPARE(finder.field(accuracy ? "accuracy" : "evade")->text(), multiplier);
    // The other counter is left alone.
    QCOMPARE(finder.field(accuracy ? "evadecount" : "accurcount")->text(), QStringLiteral("0"));
    QCOMPARE(finder.field(accuracy ? "evade" : "accuracy")->text(), QStringLiteral("1"));
}

void TestAccuracyWindow::multiplierRewrittenAtEnds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ups");
    QTest::addColumn<bool>("pressPlus");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("multiplier");

    QTest::newRow("accuracy down at zero") << "accur" << 0 << false << "0"
                                           << "1";
    QTest::newRow("accuracy up at six") << "accur" << 6 << true << "6"
                                        << "0.284";
    QTest::newRow("evade down at zero") << "evade" << 0 << false << "0"
                                        << "1";
    QTest::newRow("evade up at six") << "evade" << 6 << true << "6"
                                     << "0.284";
}

// At either end of the range a press cannot change the count, so the counters test alone would not
// show whether the multiplier is written again.
void TestAccuracyWindow::multiplierRewrittenAtEnds()
{
    QFETCH(QString, kind);
    QFETCH(int, ups);
    QFETCH(bool, pressPlus);
    QFETCH(QString, count);
    QFETCH(QString, multiplier);
    Finder finder;
    const QByteArray plus = "plus" + kind.toLatin1();
    const QByteArray minus = "minus" + kind.toLatin1();
    const bool accuracy = kind == QLatin1String("accur");
    // Brings the counter to the end under test: no presses for the floor, six for the ceiling.
    finder.press(plus.constData(), ups);
    // A stale multiplier shows that the press writes it even though the count stays.
    finder.field(accuracy ? "accuracy" : "evade")->setText(QStringLiteral("stale"));
    finder.press(pressPlus ? plus.constData() : minus.constData());
    QCOMPARE(finder.field(accuracy ? "accurcount" : "evadecount")->text(), count);
    QCOMPARE(finder.field(accuracy ? "accuracy" : "evade")->text(), multiplier);
}

// The chance is base times both multipliers, and a roll hits when it is not above the chance. The
// rows come mostly in pairs on either side of that border: at 99.6 a roll of 99 hits and 100
// misses.
void TestAccuracyWindow::work_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("decreasers");
    QTest::addColumn<int>("increasers");
    QTest::addColumn<int>("roll");
    QTest::addColumn<QString>("chance");
    QTest::addColumn<bool>("hit");

    QTest::newRow("new window, roll 1") << "99.6" << 0 << 0 << 1 << "99.6" << true;
    QTest::newRow("new window, roll 99") << "99.6" << 0 << 0 << 99 << "99.6" << true;
    QTest::newRow("new window, roll 100") << "99.6" << 0 << 0 << 100 << "99.6" << false;
    // One decreaser gives 99.6 * 0.674 = 67.1304, so 67 hits and 68 misses. The chance is not
    // rounded before the comparison.
    QTest::newRow("one decreaser, roll 67") << "99.6" << 1 << 0 << 67 << "67.1304" << true;
    QTest::newRow("one decreaser, roll 68") << "99.6" << 1 << 0 << 68 << "67.1304" << false;
    QTest::newRow("one increaser, roll 65") << "99.6" << 0 << 1 << 65 << "65.6364" << true;
    QTest::newRow("one increaser, roll 66") << "99.6" << 0 << 1 << 66 << "65.6364" << false;
    // Both multipliers apply together: 99.6 * 0.533 * 0.442 = 23.4643656, shown in full.
    QTest::newRow("two and three") << "99.6" << 2 << 3 << 23 << "23.4643656" << true;
    QTest::newRow("six of each on 29.7, roll 2") << "29.7" << 6 << 6 << 2 << "2.3954832" << true;
    QTest::newRow("six of each on 29.7, roll 3") << "29.7" << 6 << 6 << 3 << "2.3954832" << false;
    // A roll equal to the chance is a hit, which is what separates this row from a strict
    // comparison.
    QTest::newRow("base 100, roll 100") << "100" << 0 << 0 << 100 << "100" << true;
    QTest::newRow("base 0, roll 1") << "0" << 0 << 0 << 1 << "0" << false;
    // The chance is not held to the range 0 to 100: negative and huge bases are shown as
    // calculated, with an exponent where the number calls for it.
    QTest::newRow("negative base, roll 1") << "-5" << 0 << 0 << 1 << "-5" << false;
    QTest::newRow("huge base") << "1e300" << 0 << 0 << 100 << "1e+300" << true;
    QTest::newRow("huge base with six of each") << "1e20" << 6 << 6 << 100 << "8.0656e+18" << true;
    QTest::newRow("tiny base") << "0.000000001" << 0 << 0 << 1 << "1e-09" << false;
    // Blanks around the number are ignored, unlike the lone blank that badBase expects to be
    // refused.
    QTest::newRow("base with blanks") << " 50 " << 0 << 0 << 50 << "50" << true;
}

void TestAccuracyWindow::work()
{
    QFETCH(QString, base);
    QFETCH(int, decreasers);
    QFETCH(int, increasers);
    QFETCH(int, roll);
    QFETCH(QString, chance);
    QFETCH(bool, hit);
    Finder finder;
    finder.field("basement")->setText(base);
    finder.press("plusaccur", decreasers);
    finder.press("plusevade", increasers);
    finder.work(roll);

    QCOMPARE(finder.field("Chance")->text(), chance);
    QCOMPARE(finder.label("HM")->text(), hit ? QStringLiteral("HIT") : QStringLiteral("MISS"));
    // isVisible() also needs the window itself to be on screen, so a hit row proves that the mark
    // can really be seen.
    QCOMPARE(finder.label("b")->isVisible(), hit);
    QCOMPARE(finder.label("e")->isVisible(), hit);
    // One press takes exactly one draw; a second would shift every later scripted roll.
    QCOMPARE(finder.fixture.random.drawCount(), 1);
    QCOMPARE(finder.fixture.random.overdrawn(), 0);
    QVERIFY(finder.fixture.messages.messages.isEmpty());
}

// Runs hit, miss, miss, hit on one window with the starting base of 99.6. The second miss shows
// that the marks are not simply toggled, and the last hit shows that they come back.
void TestAccuracyWindow::workHidesMarksEveryPress()
{
    Finder finder;
    finder.work(1);
    QVERIFY(finder.label("b")->isVisible());
    QVERIFY(finder.label("e")->isVisible());
    finder.work(100);
    QCOMPARE(finder.label("HM")->text(), QStringLiteral("MISS"));
    QVERIFY(finder.label("b")->isHidden());
    QVERIFY(finder.label("e")->isHidden());
    finder.work(100);
    QVERIFY(finder.label("b")->isHidden());
    finder.work(50);
    QCOMPARE(finder.label("HM")->text(), QStringLiteral("HIT"));
    QVERIFY(finder.label("b")->isVisible());
    QVERIFY(finder.label("e")->isVisible());
}

void TestAccuracyWindow::workAfterPickedMove()
{
    Finder finder;
    finder.pick(QStringLiteral("Thunder"));
    // The picked base is 69.5, so 70 just misses.
    finder.work(70);
    QCOMPARE(finder.field("Chance")->text(), QStringLiteral("69.5"));
    QCOMPARE(finder.label("HM")->text(), QStringLiteral("MISS"));
    finder.type(QStringLiteral("Thunder"));
    // A roll of 65 would hit with either base, so it is the displayed chance of 65.5 that proves
    // the typed value replaced the picked one.
    finder.work(65);
    QCOMPARE(finder.field("Chance")->text(), QStringLiteral("65.5"));
    QCOMPARE(finder.label("HM")->text(), QStringLiteral("HIT"));
}

void TestAccuracyWindow::badBase_data()
{
    QTest::addColumn<QString>("base");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("number and letter") << "50x";
    // Qt's conversion from text to double takes "inf" and "nan" as numbers, so a successful
    // conversion alone is not enough to accept a base.
    QTest::newRow("inf") << "inf";
    QTest::newRow("nan") << "nan";
}

void TestAccuracyWindow::badBase()
{
    QFETCH(QString, base);
    Finder finder;
    // A good press first leaves a hit on display, so the checks below can tell that a refused base
    // keeps the old outcome and does not clear it.
    finder.work(1);
    finder.field("basement")->setText(base);
    // Roll 100 would miss at 99.6, so a press that went ahead with the old base would turn the
    // shown HIT into MISS.
    finder.fixture.random.script({ drawFor(100) });
    finder.press("work");

    QCOMPARE(finder.fixture.messages.texts(),
        QStringList { QStringLiteral("Enter the base accuracy as a number.") });
    QCOMPARE(finder.fixture.messages.messages.first().icon, MessageService::Icon::None);
    // The scripted draw is still waiting: the base is checked before any random number is taken.
    QCOMPARE(finder.fixture.random.remaining(), 1);
    QCOMPARE(finder.field("Chance")->text(), QStringLiteral("99.6"));
    QCOMPARE(finder.label("HM")->text(), QStringLiteral("HIT"));
    QVERIFY(finder.label("b")->isVisible());
    QVERIFY(finder.label("e")->isVisible());
    QCOMPARE(finder.field("basement")->text(), base);
}

void TestAccuracyWindow::reopenStartsAfresh()
{
    Finder finder;
    finder.type(QStringLiteral("Fissure"));
    finder.press("plusaccur", 2);
    finder.press("plusevade");
    finder.work(1);
    // A QPointer turns null when its object is deleted, which makes the deletion below observable.
    QPointer<AccuracyWindow> first = finder.window;
    // While the window is open, asking for it again returns the same one with its counters
    // untouched.
    QCOMPARE(finder.fixture.directory.showAccuracy(), first.data());
    QCOMPARE(finder.field("accurcount")->text(), QStringLiteral("2"));

    first->close();
    // Closing only schedules the deletion. Deferred deletes are sent by hand here because the test
    // is not running an event loop that would carry them out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // The helpers reach controls through this pointer, which still held the deleted window, so it
    // has to be replaced before they are used again.
    finder.window = finder.fixture.directory.showAccuracy();
    QVERIFY(finder.window);
    QCOMPARE(finder.moves()->currentText(), QStringLiteral("Please select a move"));
    QCOMPARE(finder.moves()->count(), 164);
    QCOMPARE(finder.field("basement")->text(), QStringLiteral("99.6"));
    QCOMPARE(finder.field("accurcount")->text(), QStringLiteral("0"));
    QCOMPARE(finder.field("accuracy")->text(), QStringLiteral("1"));
    QCOMPARE(finder.field("evadecount")->text(), QStringLiteral("0"));
    QCOMPARE(finder.field("evade")->text(), QStringLiteral("1"));
    QCOMPARE(finder.field("Chance")->text(), QString());
    QCOMPARE(finder.label("HM")->text(), QString());
    QVERIFY(finder.label("b")->isHidden());
    QVERIFY(finder.label("e")->isHidden());
}

void TestAccuracyWindow::openedFromMainMenu()
{
    // A bare fixture is used because Finder opens the accuracy window in its constructor, and here
    // the menu entry must be what opens it.
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    auto* entry = main->findChild<QAction*>(QStringLiteral("mnuAcc"));
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
    entry->trigger();
    // The cast gives null both when no window has that name and when it is of another class, so
    // the check that follows covers both.
    auto* window = qobject_cast<AccuracyWindow*>(fixture.directory.find(QStringLiteral("Acc")));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), nullptr);

    auto* basement = fixture.child<QLineEdit>(window, QStringLiteral("basement"));
    // 42 marks this particular window: if the second trigger built a new one or reset this one,
    // the text would be gone.
    basement->setText(QStringLiteral("42"));
    entry->trigger();
    QCOMPARE(fixture.directory.find(QStringLiteral("Acc")), window);
    QCOMPARE(basement->text(), QStringLiteral("42"));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc include after
// it is required because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestAccuracyWindow)
#include "tst_accuracywindow.moc"
