#include "tests/support/everywindow.h"
#include "tests/support/typing.h"
#include "tests/support/uifixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// A list showing its prompt is typed over, not typed after, however it got the focus.
class TestEditableList : public QObject {
    Q_OBJECT
private slots:
    void typingReplacesThePrompt_data();
    void typingReplacesThePrompt();
    void aTypedTextIsNotSelectedAgain();
    void leavingAListIsNoPick_data();
    void leavingAListIsNoPick();
};

namespace {

QComboBox* openList(
    UiFixture& fixture, const QString& opener, const QString& window, const QString& list)
{
    QWidget* shown = EveryWindow::open(fixture.directory, opener, window);
    return shown ? shown->findChild<QComboBox*>(list) : nullptr;
}

} // namespace

void TestEditableList::typingReplacesThePrompt_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<QString>("typed");

    const struct {
        const char* opener;
        const char* window;
        const char* list;
        const char* typed;
    } lists[] = {
        { "main", "FrmDamage", "c1", "Tackle" },
        { "main", "FrmDamage", "poke1", "Fire" },
        { "main", "FrmDamage", "attack1", "Water" },
        { "accuracy", "Acc", "Moves", "Blizzard" },
        { "critical hit", "CH", "poke", "Pikachu" },
    };
    for (const auto& each : lists) {
        for (const bool byClick : { true, false }) {
            QTest::addRow("%s.%s by %s", each.window, each.list, byClick ? "click" : "Tab")
                << each.opener << each.window << each.list << byClick << each.typed;
        }
    }
}

void TestEditableList::typingReplacesThePrompt()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(bool, byClick);
    QFETCH(QString, typed);
    UiFixture fixture;
    QComboBox* box = openList(fixture, opener, window, list);
    QVERIFY(box);
    const QString prompt = box->currentText();
    QVERIFY(!prompt.isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(box->window()));

    if (byClick) {
        // Into the middle of the prompt, where the cursor would otherwise land.
        QLineEdit* edit = box->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    } else {
        // From the control before it in the tab order.
        QWidget* before = box->previousInFocusChain();
        while (before != box
            && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible()
                || !before->isEnabled() || before->focusProxy()))
            before = before->previousInFocusChain();
        QVERIFY(before != box);
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(box->hasFocus());
    }
    // The prompt stays the list's text until something is typed.
    QCOMPARE(box->currentText(), prompt);
    typeText(box->lineEdit(), typed);
    QCOMPARE(box->currentText(), typed);
}

void TestEditableList::aTypedTextIsNotSelectedAgain()
{
    UiFixture fixture;
    QComboBox* box = openList(
        fixture, QStringLiteral("accuracy"), QStringLiteral("Acc"), QStringLiteral("Moves"));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    QLineEdit* edit = box->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    typeText(edit, QStringLiteral("Thunder"));

    // Once typed, a click places the cursor as in any text box, and typing goes on there.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 2, 4));
    typeText(edit, QStringLiteral(" Wave"));
    QCOMPARE(box->currentText(), QStringLiteral("Thunder Wave"));
}

void TestEditableList::leavingAListIsNoPick_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("fieldText");

    // Typed, Smog has the base accuracy 65.5; picked, 69.5.
    QTest::newRow("Smog typed in the accuracy finder") << "accuracy"
                                                       << "Acc"
                                                       << "Moves"
                                                       << "Smog"
                                                       << "basement"
                                                       << "65.5";
    QTest::newRow("thunder in lower case") << "accuracy"
                                           << "Acc"
                                           << "Moves"
                                           << "thunder"
                                           << "basement"
                                           << "99.6";
    // Typing into the attack list runs nothing; only a pick fills the base damage.
    QTest::newRow("Tackle typed in the attack list") << "main"
                                                     << "FrmDamage"
                                                     << "c1"
                                                     << "Tackle"
                                                     << "basepower"
                                                     << "";
    QTest::newRow("a species typed in other capitals") << "critical hit"
                                                       << "CH"
                                                       << "poke"
                                                       << "pikachu"
                                                       << "bc"
                                                       << "Base Critical";
}

// Tabbing out of a list leaves what was typed as it was typed, and picks nothing.
void TestEditableList::leavingAListIsNoPick()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, fieldText);
    UiFixture fixture;
    QComboBox* box = openList(fixture, opener, window, list);
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->selectAll();
    typeText(box->lineEdit(), typed);

    QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
    QVERIFY(!box->hasFocus());
    QCOMPARE(box->currentText(), typed);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->window()->findChild<QLineEdit*>(field)->text(), fieldText);
    // Nor does closing the window with the text in it.
    box->setFocus();
    box->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestEditableList)
#include "tst_editablelist.moc"
