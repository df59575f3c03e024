// The program on a real X display with a window manager (see scripts/run-on-desktop.sh): what
// the offscreen platform cannot show, such as a window coming back from minimized and the
// window manager making a window the active one.

#include "tests/support/uifixture.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/windownames.h"

#include <QAction>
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
    void openedWindowIsActive_data();
    void openedWindowIsActive();
    void openWindowComesToTheFront();
};

namespace {

bool minimized(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->visibility() == QWindow::Minimized;
}

// The window manager's stacking order, bottom first, as it tells every client.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), { "-root", "_NET_CLIENT_LIST_STACKING" });
    if (!xprop.waitForFinished(5000))
        return {};
    const QString line = QString::fromLatin1(xprop.readAllStandardOutput());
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

void trigger(QWidget* main, const char* action)
{
    QAction* entry = main->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(entry, action);
    entry->trigger();
}

} // namespace

void TestDesktop::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager");
}

void TestDesktop::menuBringsWindowBack_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");

    QTest::newRow("Trainer 1 by Pokémon Tracking") << "mnuPT" << WindowNames::trainerOne();
    QTest::newRow("Trainer 2 by Pokémon Tracking") << "mnuPT" << WindowNames::trainerTwo();
    QTest::newRow("accuracy finder") << "mnuAcc" << WindowNames::accuracy();
    QTest::newRow("critical hit finder") << "mnuCH" << WindowNames::criticalHit();
    QTest::newRow("randomizer") << "mnuRan" << WindowNames::randomizer();
}

// A minimized window, tool windows without a taskbar entry too, comes back from the menu with
// what it holds, in front and active.
void TestDesktop::menuBringsWindowBack()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    trigger(main, qPrintable(action));
    QWidget* shown = fixture.directory.find(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    shown->showMinimized();
    QTRY_VERIFY(minimized(shown));
    main->activateWindow();
    QTRY_VERIFY(main->isActiveWindow());

    trigger(main, qPrintable(action));
    QCOMPARE(fixture.directory.find(window), shown);
    QTRY_VERIFY(!minimized(shown));
    QVERIFY(shown->isVisible());
    // Pokémon Tracking brings both rosters and leaves Trainer 2 in front.
    QWidget* front = action == QLatin1String("mnuPT")
        ? fixture.directory.find(WindowNames::trainerTwo())
        : shown;
    QTRY_VERIFY(front->isActiveWindow());
}

void TestDesktop::openedWindowIsActive_data() { menuBringsWindowBack_data(); }

// Opened from the menu, a window is the one the keyboard types into, not the main window.
void TestDesktop::openedWindowIsActive()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    trigger(main, qPrintable(action));
    const QString front = action == QLatin1String("mnuPT") ? WindowNames::trainerTwo() : window;
    QTRY_VERIFY(fixture.directory.find(front) && fixture.directory.find(front)->isActiveWindow());
    QVERIFY(!main->isActiveWindow());
}

// Keys pressed on the X server itself, as a keyboard would, with the timestamps that tell the
// window manager the user asked for what follows.
bool pressOnDesktop(const QString& keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("key"), keys });
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

// An open window behind others comes to the front when the menu's shortcut shows it.
void TestDesktop::openWindowComesToTheFront()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs xprop and xdotool to read the stacking order and press keys");
    UiFixture fixture;
    MainWindow* main = fixture.directory.showMain();
    QVERIFY(QTest::qWaitForWindowActive(main));
    trigger(main, "mnuAcc");
    QWidget* accuracy = fixture.directory.find(WindowNames::accuracy());
    QTRY_VERIFY(inFront(accuracy));
    trigger(main, "mnuCH");
    QWidget* critical = fixture.directory.find(WindowNames::criticalHit());
    QTRY_VERIFY(inFront(critical));
    main->activateWindow();
    main->raise();
    QTRY_VERIFY(inFront(main));

    QVERIFY(pressOnDesktop(QStringLiteral("ctrl+a")));
    QTRY_VERIFY(inFront(accuracy));
    QTRY_VERIFY(accuracy->isActiveWindow());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
