#include "tests/support/pendingclicks.h"
#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The main window's keys work from wherever the focus is in it, including a text field, which
// has shortcuts of its own for Ctrl+A and the like.
class TestAccessKeys : public QObject {
    Q_OBJECT
private slots:
    void menuShortcutOpensWindows_data();
    void menuShortcutOpensWindows();
    void altWPressesWork();
    void altWDoesNothingWhileWorkIsDisabled();
};

void TestAccessKeys::menuShortcutOpensWindows_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("windows");

    QTest::newRow("Ctrl+T, both rosters")
        << QKeySequence(QStringLiteral("Ctrl+T")) << QStringList { "Tab1", "Tab2" };
    QTest::newRow("Ctrl+A, accuracy finder")
        << QKeySequence(QStringLiteral("Ctrl+A")) << QStringList { "Acc" };
    QTest::newRow("Ctrl+H, critical hit finder")
        << QKeySequence(QStringLiteral("Ctrl+H")) << QStringList { "CH" };
    QTest::newRow("Ctrl+R, randomizer")
        << QKeySequence(QStringLiteral("Ctrl+R")) << QStringList { "Form1" };
    QTest::newRow("Ctrl+B, battle round")
        << QKeySequence(QStringLiteral("Ctrl+B")) << QStringList { "Battle" };
}

void TestAccessKeys::menuShortcutOpensWindows()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, windows);
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* attack = fixture.child<QLineEdit>(main, QStringLiteral("attack"));
    QTest::keyClicks(attack, QStringLiteral("12"));

    QTest::keySequence(attack, keys);

    for (const QString& name : windows) {
        QWidget* window = fixture.directory.find(name);
        QVERIFY2(window && window->isVisible(), qPrintable(name));
    }
    QCOMPARE(attack->text(), QStringLiteral("12"));
}

void TestAccessKeys::altWPressesWork()
{
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(
        fixture.child<QLineEdit>(main, QStringLiteral("defense")), QStringLiteral("5"));
    auto* attack = fixture.child<QLineEdit>(main, QStringLiteral("attack"));
    attack->setFocus();

    // With no level, Work answers with its first message. An access key presses its button
    // the way a click does, a moment later.
    QTest::keyClick(attack, Qt::Key_W, Qt::AltModifier);

    QTRY_COMPARE(
        fixture.messages.texts(), QStringList { QStringLiteral("Level of Pokémon required!") });
    QCOMPARE(attack->text(), QString());
}

void TestAccessKeys::altWDoesNothingWhileWorkIsDisabled()
{
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QVERIFY(!fixture.child<QPushButton>(main, QStringLiteral("Work"))->isEnabled());

    QTest::keyClick(
        fixture.child<QLineEdit>(main, QStringLiteral("attack")), Qt::Key_W, Qt::AltModifier);
    // Had the key pressed Work, its press would land a moment later.
    waitForPendingClicks(main);

    QCOMPARE(fixture.messages.texts(), QStringList());
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
