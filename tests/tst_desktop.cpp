// The program on a real X display with a window manager (see scripts/run-on-desktop.sh): what
// the offscreen platform cannot show, such as a window coming back from minimized and the
// window manager making a window the active one.
//
// Every wait is bounded and fails with what it saw: what the program itself decides (a window
// still minimized after its menu entry ran) is checked as soon as the entry has run, and what the
// window manager does gets a few seconds.

#include "tests/support/uifixture.h"
#include "ui/look/splashdrawing.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/splashwindow.h"
#include "ui/windows/windownames.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menuBringsWindowBack_data();
    void menuBringsWindowBack();
    void rostersComeAboveTheMainWindow_data();
    void rostersComeAboveTheMainWindow();
    void openWindowComesToTheFront();
    void windowOnScreenShowsItsPicture_data();
    void windowOnScreenShowsItsPicture();
    void splashOnScreenShowsItsPicture();
};

namespace {

// How long the window manager may take for one step on a busy machine; on an idle one it takes
// milliseconds. A step that never comes fails after this long, and no longer.
constexpr int settleTime = 5000;

// Waits for the condition for at most settleTime. (Qt's QTRY macros wait three times their
// timeout before they fail.)
bool settles(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, settleTime);
}

bool minimized(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->visibility() == QWindow::Minimized;
}

bool run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(settleTime) || process.exitCode() != 0)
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

// Whether the window manager stacks upper above lower.
bool above(const QWidget* upper, const QWidget* lower)
{
    const QList<WId> order = stacking();
    return order.indexOf(upper->winId()) > order.indexOf(lower->winId());
}

// The program's windows in the window manager's stacking order, bottom first, for a failure.
QString stackingNames()
{
    QStringList names;
    for (const WId id : stacking()) {
        QString name = QStringLiteral("0x%1").arg(id, 0, 16);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->internalWinId() == id)
                name = widget->objectName();
        }
        names << name;
    }
    return QStringLiteral("stacking, bottom first: ") + names.join(QStringLiteral(", "));
}

// The user clicks the window's title: the window manager makes it the active one.
bool activateOnDesktop(QWidget* window)
{
    return run(QStringLiteral("xdotool"),
               { "windowactivate", "--sync", QString::number(window->window()->winId()) })
        && settles([window] { return window->isActiveWindow(); });
}

// Keys pressed on the X server itself, as a keyboard would, with the timestamps that tell the
// window manager the user asked for what follows.
bool pressOnDesktop(const QString& keys) { return run(QStringLiteral("xdotool"), { "key", keys }); }

// The keys of a menu entry of the main window pressed on the desktop; true once the entry has
// run, so that what it does to the program's own windows has been done.
bool runByKeys(MainWindow* main, const QString& entry, const QString& keys)
{
    auto* action = main->findChild<QAction*>(entry);
    if (!action)
        return false;
    QSignalSpy ran(action, &QAction::triggered);
    return pressOnDesktop(keys) && settles([&ran] { return !ran.isEmpty(); });
}

// The main window shown and active, as the program starts.
MainWindow* startMain(UiFixture& fixture)
{
    MainWindow* main = fixture.directory.showMain();
    if (!QTest::qWaitForWindowExposed(main, settleTime) || !activateOnDesktop(main))
        return nullptr;
    return main;
}

// What the X server shows of the window, and the window's own picture of itself.
QImage onScreen(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage ownPicture(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The windows the directory keeps ready: built, not shown and not yet named.
int spares()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count
            += !widget->isVisible() && widget->objectName().isEmpty() && !widget->inherits("QMenu");
    return count;
}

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
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("window");

    QTest::newRow("Trainer 1 by Pokémon Tracking") << "mnuPT"
                                                   << "ctrl+t" << WindowNames::trainerOne();
    QTest::newRow("Trainer 2 by Pokémon Tracking") << "mnuPT"
                                                   << "ctrl+t" << WindowNames::trainerTwo();
    QTest::newRow("accuracy finder") << "mnuAcc"
                                     << "ctrl+a" << WindowNames::accuracy();
    QTest::newRow("critical hit finder") << "mnuCH"
                                         << "ctrl+h" << WindowNames::criticalHit();
    QTest::newRow("randomizer") << "mnuRan"
                                << "ctrl+r" << WindowNames::randomizer();
    QTest::newRow("Battle Round") << "mnuBattle"
                                  << "ctrl+b" << WindowNames::battle();
}

// Opened from the menu's shortcut, a window is the one the keyboard types into next; once
// minimized, tool windows without a taskbar entry too, it comes back from the same shortcut,
// in front and active.
void TestDesktop::menuBringsWindowBack()
{
    QFETCH(QString, entry);
    QFETCH(QString, keys);
    QFETCH(QString, window);
    UiFixture fixture;
    MainWindow* main = startMain(fixture);
    QVERIFY2(main, "the main window never became the active one");
    QVERIFY2(runByKeys(main, entry, keys), qPrintable(keys + " never reached the main window"));
    QWidget* shown = fixture.directory.find(window);
    QVERIFY2(shown, qPrintable(entry + QStringLiteral(" did not open ") + window));
    QVERIFY(QTest::qWaitForWindowExposed(shown, settleTime));
    // Pokémon Tracking brings both rosters and leaves Trainer 2 in front.
    QWidget* front = entry == QLatin1String("mnuPT")
        ? fixture.directory.find(WindowNames::trainerTwo())
        : shown;
    QVERIFY2(settles([front] { return front->isActiveWindow(); }),
        qPrintable(front->objectName() + QStringLiteral(" never became the active window")));
    QVERIFY(!main->isActiveWindow());

    shown->showMinimized();
    QVERIFY2(
        settles([shown] { return minimized(shown); }), "the window manager never minimized it");
    QVERIFY2(activateOnDesktop(main), "the main window never became the active one again");

    QVERIFY2(runByKeys(main, entry, keys), qPrintable(keys + " never reached the main window"));
    // The entry has run: the program has asked for the window back, or it never will.
    QVERIFY2(!shown->isMinimized(), "the menu entry left the window minimized");
    QVERIFY2(settles([shown] { return !minimized(shown); }),
        "the window manager kept the window minimized");
    QCOMPARE(fixture.directory.find(window), shown);
    QVERIFY(shown->isVisible());
    QVERIFY2(settles([front] { return front->isActiveWindow(); }),
        qPrintable(front->objectName() + QStringLiteral(" is not the active window")));
    QVERIFY2(settles([front] { return inFront(front); }), qPrintable(stackingNames()));
    QVERIFY2(settles([shown, main] { return above(shown, main); }), qPrintable(stackingNames()));
}

void TestDesktop::rostersComeAboveTheMainWindow_data()
{
    QTest::addColumn<QStringList>("minimize");

    QTest::newRow("behind the main window") << QStringList {};
    QTest::newRow("Trainer 1 minimized") << QStringList { WindowNames::trainerOne() };
    QTest::newRow("Trainer 2 minimized") << QStringList { WindowNames::trainerTwo() };
    QTest::newRow("both minimized")
        << QStringList { WindowNames::trainerOne(), WindowNames::trainerTwo() };
}

// Pokémon Tracking shows both rosters above the main window, Trainer 2 in front, however they
// lay before: the window manager raises only the window it makes the active one, so the program
// raises Trainer 1 itself.
void TestDesktop::rostersComeAboveTheMainWindow()
{
    QFETCH(QStringList, minimize);
    UiFixture fixture;
    MainWindow* main = startMain(fixture);
    QVERIFY2(main, "the main window never became the active one");
    QVERIFY2(runByKeys(main, QStringLiteral("mnuPT"), QStringLiteral("ctrl+t")),
        "Ctrl+T never reached the main window");
    QWidget* one = fixture.directory.find(WindowNames::trainerOne());
    QWidget* two = fixture.directory.find(WindowNames::trainerTwo());
    QVERIFY(one && two);
    const auto rostersOnTop
        = [one, two, main] { return inFront(two) && above(one, main) && two->isActiveWindow(); };
    QVERIFY2(settles(rostersOnTop), qPrintable(stackingNames()));

    for (const QString& name : minimize) {
        QWidget* window = fixture.directory.find(name);
        window->showMinimized();
        QVERIFY2(settles([window] { return minimized(window); }),
            qPrintable(QStringLiteral("the window manager never minimized ") + name));
    }
    QVERIFY2(activateOnDesktop(main), "the main window never became the active one again");
    QVERIFY2(settles([main] { return inFront(main); }), qPrintable(stackingNames()));

    QVERIFY2(runByKeys(main, QStringLiteral("mnuPT"), QStringLiteral("ctrl+t")),
        "Ctrl+T never reached the main window");
    QVERIFY(!one->isMinimized() && !two->isMinimized());
    QVERIFY2(settles(rostersOnTop), qPrintable(stackingNames()));
}

// An open window behind others comes to the front when the menu's shortcut shows it.
void TestDesktop::openWindowComesToTheFront()
{
    UiFixture fixture;
    MainWindow* main = startMain(fixture);
    QVERIFY2(main, "the main window never became the active one");
    QVERIFY2(runByKeys(main, QStringLiteral("mnuAcc"), QStringLiteral("ctrl+a")),
        "Ctrl+A never reached the main window");
    QWidget* accuracy = fixture.directory.find(WindowNames::accuracy());
    QVERIFY(accuracy);
    // The window asked for comes up active; the user turns to the main window after that.
    QVERIFY2(settles([accuracy] { return inFront(accuracy) && accuracy->isActiveWindow(); }),
        qPrintable(stackingNames()));
    QVERIFY(activateOnDesktop(main));
    QVERIFY2(runByKeys(main, QStringLiteral("mnuCH"), QStringLiteral("ctrl+h")),
        "Ctrl+H never reached the main window");
    QWidget* critical = fixture.directory.find(WindowNames::criticalHit());
    QVERIFY(critical);
    QVERIFY2(settles([critical] { return inFront(critical) && critical->isActiveWindow(); }),
        qPrintable(stackingNames()));
    QVERIFY(activateOnDesktop(main));
    QVERIFY2(settles([main] { return inFront(main); }), qPrintable(stackingNames()));

    QVERIFY2(runByKeys(main, QStringLiteral("mnuAcc"), QStringLiteral("ctrl+a")),
        "Ctrl+A never reached the main window");
    QVERIFY2(settles([accuracy] { return inFront(accuracy); }), qPrintable(stackingNames()));
    QVERIFY2(settles([accuracy] { return accuracy->isActiveWindow(); }),
        "the accuracy finder is not the active window");
}

void TestDesktop::windowOnScreenShowsItsPicture_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("keptReady");
    for (const bool kept : { true, false }) {
        const char* how = kept ? ", kept ready" : ", built on the spot";
        QTest::addRow("Trainer 1%s", how) << "mnuPT"
                                          << "ctrl+t" << WindowNames::trainerOne() << kept;
        QTest::addRow("accuracy finder%s", how) << "mnuAcc"
                                                << "ctrl+a" << WindowNames::accuracy() << kept;
        QTest::addRow("Battle Round%s", how) << "mnuBattle"
                                             << "ctrl+b" << WindowNames::battle() << kept;
    }
}

// A window's first picture is painted while the window manager maps it, and a window kept ready
// had one painted into its own backing store before it was shown; once on screen, the screen
// shows the window as it draws itself, kept ready or built on the spot.
void TestDesktop::windowOnScreenShowsItsPicture()
{
    QFETCH(QString, entry);
    QFETCH(QString, keys);
    QFETCH(QString, window);
    QFETCH(bool, keptReady);
    // A text cursor that blinks would make the two pictures differ by chance.
    QApplication::setCursorFlashTime(0);
    UiFixture fixture;
    MainWindow* main = startMain(fixture);
    QVERIFY2(main, "the main window never became the active one");
    if (keptReady) {
        fixture.directory.keepSparesReady();
        QVERIFY2(settles([] { return spares() >= 6; }), "the spares were never built");
    }
    QVERIFY2(runByKeys(main, entry, keys), qPrintable(keys + " never reached the main window"));
    QWidget* shown = fixture.directory.find(window);
    QVERIFY2(shown, qPrintable(entry + QStringLiteral(" did not open ") + window));
    QVERIFY(QTest::qWaitForWindowExposed(shown, settleTime));
    QVERIFY2(settles([shown] { return onScreen(shown) == ownPicture(shown); }),
        "the screen does not show the window's picture");
}

// The splash's picture is unpacked while the window manager maps it; the first frame on screen
// is the picture, never an empty window.
void TestDesktop::splashOnScreenShowsItsPicture()
{
    UiFixture fixture;
    QPointer<SplashWindow> splash = new SplashWindow(fixture.directory);
    // Its tick would show the main window and close the splash while the screen is compared.
    splash->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash, settleTime));
    const qreal ratio = splash->devicePixelRatioF();
    const QImage drawn = drawSplashPicture(ratio)
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(QRect(QPoint(), splash->size() * ratio));
    QVERIFY2(settles([splash, &drawn] { return splash && onScreen(splash) == drawn; }),
        "the screen does not show the splash's picture");
    splash->close();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
