// The program on a real X display with a window manager (see scripts/run-on-desktop.sh): what
// the offscreen platform cannot show, such as a window coming back from minimized and the
// window manager making a window the active one.

#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/windownames.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuBringsWindowBack_data();
    void menuBringsWindowBack();
    void openWindowComesToTheFront();
};

namespace {

// Under load a window manager takes its time; a step that never comes still fails in the end.
constexpr int settleTime = 20000;

bool minimized(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->visibility() == QWindow::Minimized;
}

bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLatin1(process.readAllStandardOutput());
    return true;
}

// The window manager's stacking order, bottom first, as it tells every client.
QList<WId> stacking()
{
    QString line;
    if (!run(QStringLiteral("xprop"), { "-root", "_NET_CLIENT_LIST_STACKING" }, &line))
        return {};
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (auto match = id.globalMatch(line); match.hasNext();)
        windows.append(match.next().captured().toULongLong(nullptr, 16));
    return windows;
}

bool inFront(const QWidget* window)
{
    const QList<WId> order = stacking();
    return !order.isEmpty() && order.last() == window->window()->winId();
}

// The user clicks the window's title: the window manager makes it the active one.
bool activateOnDesktop(const QWidget* window)
{
    return run(QStringLiteral("xdotool"),
        { "windowactivate", "--sync", QString::number(window->window()->winId()) });
}

// Keys pressed on the X server itself, as a keyboard would, with the timestamps that tell the
// window manager the user asked for what follows.
bool pressOnDesktop(const QString& keys) { return run(QStringLiteral("xdotool"), { "key", keys }); }

} // namespace

void TestDesktop::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager");
    for (const char* tool : { "xdotool", "xprop" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("needs xdotool and xprop to press keys and read the window stack");
    }
}

void TestDesktop::menuBringsWindowBack_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("window");

    QTest::newRow("Trainer 1 by Pokémon Tracking") << "ctrl+t" << WindowNames::trainerOne();
    QTest::newRow("Trainer 2 by Pokémon Tracking") << "ctrl+t" << WindowNames::trainerTwo();
    QTest::newRow("accuracy finder") << "ctrl+a" << WindowNames::accuracy();
    QTest::newRow("critical hit finder") << "ctrl+h" << WindowNames::criticalHit();
    QTest::newRow("randomizer") << "ctrl+r" << WindowNames::randomizer();
}

// Opened from the menu's shortcut, a window is the one the keyboard types into next; once
// minimized, tool windows without a taskbar entry too, it comes back from the same shortcut,
// in front and active.
void TestDesktop::menuBringsWindowBack()
{
    QFETCH(QString, keys);
    QFETCH(QString, window);
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(activateOnDesktop(main));
    QTRY_VERIFY_WITH_TIMEOUT(main->isActiveWindow(), settleTime);
    QVERIFY(pressOnDesktop(keys));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.directory.find(window), settleTime);
    QWidget* shown = fixture.directory.find(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown, settleTime));
    // Pokémon Tracking brings both rosters and leaves Trainer 2 in front.
    QWidget* front = keys == QLatin1String("ctrl+t")
        ? fixture.directory.find(WindowNames::trainerTwo())
        : shown;
    QTRY_VERIFY_WITH_TIMEOUT(front->isActiveWindow(), settleTime);
    QVERIFY(!main->isActiveWindow());

    shown->showMinimized();
    QTRY_VERIFY_WITH_TIMEOUT(minimized(shown), settleTime);
    QVERIFY(activateOnDesktop(main));
    QTRY_VERIFY_WITH_TIMEOUT(main->isActiveWindow(), settleTime);

    QVERIFY(pressOnDesktop(keys));
    QTRY_VERIFY_WITH_TIMEOUT(!minimized(shown), settleTime);
    QCOMPARE(fixture.directory.find(window), shown);
    QVERIFY(shown->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(front->isActiveWindow(), settleTime);
    QTRY_VERIFY_WITH_TIMEOUT(inFront(front), settleTime);
}

// An open window behind others comes to the front when the menu's shortcut shows it.
void TestDesktop::openWindowComesToTheFront()
{
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(activateOnDesktop(main));
    QVERIFY(pressOnDesktop(QStringLiteral("ctrl+a")));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.directory.find(WindowNames::accuracy()), settleTime);
    QWidget* accuracy = fixture.directory.find(WindowNames::accuracy());
    QTRY_VERIFY_WITH_TIMEOUT(inFront(accuracy), settleTime);
    QVERIFY(activateOnDesktop(main));
    QVERIFY(pressOnDesktop(QStringLiteral("ctrl+h")));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.directory.find(WindowNames::criticalHit()), settleTime);
    QTRY_VERIFY_WITH_TIMEOUT(
        inFront(fixture.directory.find(WindowNames::criticalHit())), settleTime);
    QVERIFY(activateOnDesktop(main));
    QTRY_VERIFY_WITH_TIMEOUT(inFront(main), settleTime);

    QVERIFY(pressOnDesktop(QStringLiteral("ctrl+a")));
    QTRY_VERIFY_WITH_TIMEOUT(inFront(accuracy), settleTime);
    QTRY_VERIFY_WITH_TIMEOUT(accuracy->isActiveWindow(), settleTime);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
