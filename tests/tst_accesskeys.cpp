#include "tests/support/pendingclicks.h"
#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"

#include <QComboBox>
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
    void altW_data();
    void altW();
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

void TestAccessKeys::altW_data()
{
    // attack, level, base power, defense and HP as typed before the key.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("workEnabled");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("results");

    const QStringList none { "", "", "" };
    QTest::newRow("every field filled, Work computes") << QStringList { "100", "50", "80", "100",
        "100" } << true << QStringList() << QStringList { "32", "65", "6.3" };
    QTest::newRow("no level, Work asks for one")
        << QStringList { "", "", "", "5", "" } << true
        << QStringList { "Level of Pokémon required!" } << none;
    QTest::newRow("nothing typed, Work disabled")
        << QStringList { "", "", "", "", "" } << false << QStringList() << none;
    QTest::newRow("all but the defense, Work disabled")
        << QStringList { "100", "50", "80", "", "" } << false << QStringList() << none;
}

// Alt+W presses Work the way a click does, a moment later, and types no "w" into the field
// that has the focus; while Work is disabled it does nothing at all.
void TestAccessKeys::altW()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, workEnabled);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, results);

    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    const auto field = [&](const char* name) { return fixture.child<QLineEdit>(main, name); };
    const QList<const char*> inputs { "attack", "level", "basepower", "defense", "DHP" };
    for (qsizetype i = 0; i < inputs.size(); ++i)
        QTest::keyClicks(field(inputs[i]), fields[i]);
    // The type lists' prompts are equal texts and would earn the same-type bonus.
    fixture.child<QComboBox>(main, QStringLiteral("attack1"))
        ->setEditText(QStringLiteral("Normal"));
    QCOMPARE(fixture.child<QPushButton>(main, QStringLiteral("Work"))->isEnabled(), workEnabled);
    QLineEdit* attack = field("attack");
    attack->setFocus();

    QTest::keyClick(attack, Qt::Key_W, Qt::AltModifier);
    waitForPendingClicks(main);

    QCOMPARE(fixture.messages.texts(), messages);
    QCOMPARE(QStringList({ field("damagedealt")->text(), field("critical")->text(),
                 field("poison")->text() }),
        results);
    QCOMPARE(attack->text(), fields[0]);
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
