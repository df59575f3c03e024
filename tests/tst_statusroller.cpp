#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A draw in the middle of the band that gives this roll, clear of float rounding at its edges.
float drawFor(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

const QString refusal = QStringLiteral("Enter the chance of success as a number.");

} // namespace

class TestStatusRoller : public QObject {
    Q_OBJECT
private slots:
    void answer_data();
    void answer();
    void twoPressesDrawTwoRolls();
    void refusedChance_data();
    void refusedChance();
    void info();

private:
    struct Frame {
        MainWindow* window;
        QLineEdit* succ;
        QPushButton* work2;
        QLabel* yn;
    };
    Frame open(UiFixture& fixture) const;
    void press(const Frame& frame, const QString& chance) const;
};

TestStatusRoller::Frame TestStatusRoller::open(UiFixture& fixture) const
{
    MainWindow* window = fixture.directory.showMain();
    Frame frame { window, fixture.child<QLineEdit>(window, QStringLiteral("succ")),
        fixture.child<QPushButton>(window, QStringLiteral("Work2")),
        fixture.child<QLabel>(window, QStringLiteral("YN")) };
    Q_ASSERT(frame.succ && frame.work2 && frame.yn);
    return frame;
}

void TestStatusRoller::press(const Frame& frame, const QString& chance) const
{
    frame.succ->clear();
    QTest::keyClicks(frame.succ, chance);
    QTest::mouseClick(frame.work2, Qt::LeftButton);
}

void TestStatusRoller::answer_data()
{
    QTest::addColumn<QString>("chance");
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("answer");

    QTest::newRow("30, roll 30") << "30" << drawFor(30) << "YES";
    QTest::newRow("30, roll 31") << "30" << drawFor(31) << "NO";
    QTest::newRow("30, lowest draw") << "30" << 0.0f << "YES";
    QTest::newRow("30, highest draw") << "30" << 0.99999994f << "NO";
    QTest::newRow("30.5, roll 31") << "30.5" << drawFor(31) << "YES";
    QTest::newRow("30.5, roll 32") << "30.5" << drawFor(32) << "NO";
    QTest::newRow("0, lowest draw") << "0" << 0.0f << "NO";
    QTest::newRow("-5, lowest draw") << "-5" << 0.0f << "NO";
    QTest::newRow("99, highest draw") << "99" << 0.99999994f << "NO";
    QTest::newRow("100, highest draw") << "100" << 0.99999994f << "YES";
    QTest::newRow("150, highest draw") << "150" << 0.99999994f << "YES";
    QTest::newRow("blanks around 30, roll 30") << " 30 " << drawFor(30) << "YES";
}

void TestStatusRoller::answer()
{
    QFETCH(QString, chance);
    QFETCH(float, draw);
    QFETCH(QString, answer);

    UiFixture fixture;
    const Frame frame = open(fixture);
    fixture.random.script({ draw });
    press(frame, chance);

    QCOMPARE(frame.yn->text(), answer);
    QCOMPARE(fixture.random.drawCount(), 1);
    QCOMPARE(fixture.messages.texts(), QStringList());
}

void TestStatusRoller::twoPressesDrawTwoRolls()
{
    UiFixture fixture;
    const Frame frame = open(fixture);
    fixture.random.script({ drawFor(30), drawFor(31) });

    press(frame, QStringLiteral("30"));
    QCOMPARE(frame.yn->text(), QStringLiteral("YES"));
    // Pressed again without touching succ, as the user rolls again next turn.
    QTest::mouseClick(frame.work2, Qt::LeftButton);
    QCOMPARE(frame.yn->text(), QStringLiteral("NO"));
    QCOMPARE(fixture.random.drawCount(), 2);
    QCOMPARE(fixture.random.overdrawn(), 0);
}

void TestStatusRoller::refusedChance_data()
{
    QTest::addColumn<QString>("chance");

    QTest::newRow("empty") << "";
    QTest::newRow("one blank") << " ";
    QTest::newRow("word") << "thirty";
    QTest::newRow("trailing letter") << "30a";
    QTest::newRow("percent sign") << "30%";
    QTest::newRow("minus alone") << "-";
    QTest::newRow("inf") << "inf";
}

void TestStatusRoller::refusedChance()
{
    QFETCH(QString, chance);

    UiFixture fixture;
    const Frame frame = open(fixture);
    fixture.random.script({ drawFor(10), drawFor(90), drawFor(20) });
    press(frame, QStringLiteral("50"));
    QCOMPARE(frame.yn->text(), QStringLiteral("YES"));

    press(frame, chance);
    QCOMPARE(fixture.messages.texts(), QStringList { refusal });
    QCOMPARE(fixture.messages.messages.first().icon, MessageService::Icon::None);
    QCOMPARE(frame.yn->text(), QStringLiteral("YES"));
    // The refused press still took its roll, so the next press gets the third draw.
    QCOMPARE(fixture.random.drawCount(), 2);
    press(frame, QStringLiteral("15"));
    QCOMPARE(frame.yn->text(), QStringLiteral("NO"));
}

void TestStatusRoller::info()
{
    UiFixture fixture;
    const Frame frame = open(fixture);
    auto* command1 = fixture.child<QPushButton>(frame.window, QStringLiteral("Command1"));
    QVERIFY(command1);

    QTest::mouseClick(command1, Qt::LeftButton);

    QCOMPARE(fixture.messages.texts(),
        (QStringList {
            QStringLiteral("You enter the chance of the move doing the status change. Status "
                           "changes are changes like confusion, paralize, freezing, burn and so "
                           "on. Press WORK. If it returns YES, the status change was succesful, "
                           "and the Pokémon is now... whatever the status change was."),
            QStringLiteral("For example, Blizzard has a 30% chance of freezing. I put '30' in "
                           "the Succ change area, and press WORK. It returns NO. After my "
                           "opponent attacks, I use Blizzard again (simply by pressing WORK "
                           "again) and it returns YES! My opponent is now frozen!") }));
    for (const auto& message : fixture.messages.messages)
        QCOMPARE(message.icon, MessageService::Icon::Information);
    QCOMPARE(fixture.random.drawCount(), 0);
    QCOMPARE(frame.yn->text(), QString());
}

QTEST_MAIN(TestStatusRoller)
#include "tst_statusroller.moc"
