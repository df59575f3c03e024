// What the user waits for when opening a window: from its menu entry in the main window to the
// window's first frame (every window it opens mapped by the window manager, exposed and
// painted), against a floor opened the same way in the same process: bare windows of the same
// size and window flags with one label each, as many as the entry opens. Later openings run in
// one process, round by round, the window and its floor in turn, the order changing each
// round; each is closed by its close box. First openings run in fresh processes, one for the
// window and one for its floor each round, the main window up and active in both. Then the
// first message box of a process, the main window's refusal of Work without a level, against
// a bare QMessageBox with the same text over the same window.
//
//   bench_opening [--rounds=21] [--first-rounds=11] [--windows=mnuPT,mnuAcc,...] [--no-box]

#include "bench/summary.h"
#include "bench/user/userdriver.h"
#include "calc/fixedseedrandomsource.h"
#include "ui/look/apptitle.h"
#include "ui/look/programfont.h"
#include "ui/services/dialogmessageservice.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/windowdirectory.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct Entry {
    const char* action;
    QStringList windows;
    QString what;
};

const QList<Entry>& entries()
{
    static const QList<Entry> all {
        { "mnuPT", { QStringLiteral("Tab1"), QStringLiteral("Tab2") },
            QStringLiteral("Pokémon Tracking (Tab1, Tab2)") },
        { "mnuAcc", { QStringLiteral("Acc") }, QStringLiteral("accuracy finder (Acc)") },
        { "mnuCH", { QStringLiteral("CH") }, QStringLiteral("critical hit finder (CH)") },
        { "mnuRan", { QStringLiteral("Form1") }, QStringLiteral("randomizer (Form1)") },
        { "mnuBattle", { QStringLiteral("Battle") }, QStringLiteral("Battle Round (Battle)") },
    };
    return all;
}

[[noreturn]] void fail(const char* what, const QString& name)
{
    std::fprintf(stderr, "bench_opening: %s: %s\n", what, qPrintable(name));
    std::exit(1);
}

struct Program {
    Program()
        : directory(UiContext { random, messages }, [] {})
        , main(directory.showMain())
        , user(main)
    {
        if (!UserDriver::waitUntil([this] { return main->windowHandle()->isExposed(); })
            || !user.activateMain())
            fail("the main window never came on screen", main->objectName());
        // As the program's splash does once it has brought up the main window.
        keepSparesReady(directory);
    }

    FixedSeedRandomSource random;
    DialogMessageService messages;
    WindowDirectory directory;
    QWidget* main;
    UserDriver user;
};

// Milliseconds from the trigger to every window of the entry on screen; then waits until the
// last is active and closes them all by their close boxes. handlerMs, when given, receives the
// part spent in the entry's handler itself (the windows built and shown), before the window
// system's round trips and the first paint.
double timeOpening(Program& program, QAction* entry, const QStringList& windows,
    double* handlerMs = nullptr, double* exposeMs = nullptr)
{
    if (!program.user.activateMain())
        fail("the main window did not become active again", program.main->objectName());
    program.user.resetPaints();
    QElapsedTimer clock;
    clock.start();
    entry->trigger();
    if (handlerMs)
        *handlerMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!UserDriver::waitUntil([&] { return onScreen(program.user, windows); }))
        fail("a window did not come on screen", windows.join(u','));
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (exposeMs)
        *exposeMs = program.user.exposeMs();
    UserDriver::waitUntil([&] {
        QWidget* active = QApplication::activeWindow();
        return active && windows.contains(active->objectName());
    });
    for (QWidget* window : UserDriver::windowsNamed(windows)) {
        if (!program.user.closeByCloseBox(window))
            fail("a window did not close by its close box", window->objectName());
    }
    // A user's next click comes a while later: what the program does when idle is done by then.
    QElapsedTimer idle;
    idle.start();
    UserDriver::waitUntil([&] { return idle.elapsed() >= 60; });
    return ms;
}

struct Shape {
    QSize size;
    Qt::WindowFlags flags;
    bool fixed = true;
};

Shape shapeOf(Program& program, const Entry& entry)
{
    QAction* action = program.user.menuEntry(QLatin1String(entry.action));
    if (!action)
        fail("no menu entry", QLatin1String(entry.action));
    program.user.open(action, entry.windows);
    const QList<QWidget*> opened = UserDriver::windowsNamed(entry.windows);
    if (opened.isEmpty())
        fail("a window did not come up", entry.windows.join(u','));
    const Shape shape { opened.first()->size(), opened.first()->windowFlags(),
        opened.first()->minimumSize() == opened.first()->maximumSize() };
    for (QWidget* window : opened)
        program.user.closeByCloseBox(window);
    return shape;
}

QAction* floorFor(Program& program, const Entry& entry, const Shape& shape)
{
    return addFloorEntry(program.main, QStringLiteral("floor"), shape.size, shape.flags,
        static_cast<int>(entry.windows.size()), shape.fixed);
}

// One first opening in this fresh process: the entry's window, or its floor; prints the time.
int firstOpening(const QString& action, bool floor, const Shape& shape)
{
    Program program;
    const auto found = std::find_if(entries().begin(), entries().end(),
        [&](const Entry& e) { return action == QLatin1String(e.action); });
    if (found == entries().end())
        fail("no such entry", action);
    // The user reaches the menu entry no sooner than a reaction time after the main window
    // came up; what the program does when idle meanwhile is done by then.
    QElapsedTimer reaction;
    reaction.start();
    UserDriver::waitUntil([&] { return reaction.elapsed() >= 300; });
    QAction* entry = floor ? floorFor(program, *found, shape) : program.user.menuEntry(action);
    const QStringList windows = floor
        ? floorNames(QStringLiteral("floor"), static_cast<int>(found->windows.size()))
        : found->windows;
    std::printf("ms=%f\n", timeOpening(program, entry, windows));
    return 0;
}

// The first message box of this fresh process, the program's or a bare one; prints the time.
int firstBox(bool bare)
{
    Program program;
    const QString text = QStringLiteral("Please enter a level");
    double ms = 0;
    QElapsedTimer clock;
    // Stamps the box's first paint and dismisses it with its OK button.
    class Watch : public QObject {
    public:
        std::function<void()> painted;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && event->type() == QEvent::Paint && painted) {
                const auto stamp = std::exchange(painted, nullptr);
                QCoreApplication::sendEvent(watched, event);
                stamp();
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
                return true;
            }
            return false;
        }
    } watch;
    watch.painted = [&] { ms = static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    qApp->installEventFilter(&watch);
    const auto field = [&](const char* name) {
        auto* edit = program.main->findChild<QLineEdit*>(QLatin1String(name));
        if (!edit)
            fail("no field in the main window", QLatin1String(name));
        return edit;
    };
    field("attack")->setText(QStringLiteral("100"));
    field("level")->clear();
    field("basepower")->setText(QStringLiteral("80"));
    field("defense")->setText(QStringLiteral("100"));
    field("DHP")->setText(QStringLiteral("365"));
    auto* work = program.main->findChild<QAbstractButton*>(QStringLiteral("Work"));
    clock.start();
    if (bare) {
        QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, program.main);
        box.exec();
    } else {
        work->click();
    }
    if (ms == 0)
        fail("no message box was painted", program.main->objectName());
    std::printf("ms=%f\n", ms);
    return 0;
}

double runChild(const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        fail("a first opening failed", arguments.join(u' '));
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("ms=");
    if (at < 0)
        fail("a first opening printed no time", arguments.join(u' '));
    return out.mid(at + 3).trimmed().toDouble();
}

Samples ratios(const Samples& program, const Samples& floor)
{
    Samples out;
    for (qsizetype i = 0; i < std::min(program.size(), floor.size()); ++i)
        out.append(program[i] / floor[i]);
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    int rounds = 21;
    int firstRounds = 11;
    QString firstOf;
    bool floor = false;
    QSize size;
    Qt::WindowFlags flags;
    bool fixed = true;
    QString box;
    QStringList only;
    bool firstBoxes = true;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--rounds=")))
            rounds = std::max(3, argument.mid(9).toInt());
        else if (argument.startsWith(QLatin1String("--first-rounds=")))
            firstRounds = std::max(1, argument.mid(15).toInt());
        else if (argument.startsWith(QLatin1String("--first=")))
            firstOf = argument.mid(8);
        else if (argument == QLatin1String("--floor"))
            floor = true;
        else if (argument.startsWith(QLatin1String("--size="))) {
            const QStringList wh = argument.mid(7).split(u'x');
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (argument.startsWith(QLatin1String("--flags=")))
            flags = Qt::WindowFlags(argument.mid(8).toInt());
        else if (argument.startsWith(QLatin1String("--fixed=")))
            fixed = argument.mid(8).toInt() != 0;
        else if (argument.startsWith(QLatin1String("--first-box=")))
            box = argument.mid(12);
        else if (argument.startsWith(QLatin1String("--windows=")))
            only = argument.mid(10).split(u',', Qt::SkipEmptyParts);
        else if (argument == QLatin1String("--no-box"))
            firstBoxes = false;
    }
    // The menu entries measured: all of them unless named.
    const auto measured = [&](const Entry& entry) {
        return only.isEmpty() || only.contains(QLatin1String(entry.action));
    };
    if (!firstOf.isEmpty())
        return firstOpening(firstOf, floor, Shape { size, flags, fixed });
    if (!box.isEmpty())
        return firstBox(box == QLatin1String("bare"));

    Summary summary(QStringLiteral("opening"), platformName());
    summary.heading(QStringLiteral("Menu entry to first frame, against bare windows of the same "
                                   "size with one label; %1 later rounds, %2 first rounds")
                        .arg(rounds)
                        .arg(firstRounds));
    Program program;
    QList<Shape> shapes;
    for (const Entry& entry : entries())
        shapes.append(shapeOf(program, entry));

    for (qsizetype e = 0; e < entries().size(); ++e) {
        const Entry& entry = entries()[e];
        if (!measured(entry))
            continue;
        QAction* action = program.user.menuEntry(QLatin1String(entry.action));
        QAction* floorAction = floorFor(program, entry, shapes[e]);
        const QStringList floorWindows
            = floorNames(QStringLiteral("floor"), static_cast<int>(entry.windows.size()));
        Samples windowMs, floorMs, handlerMs, exposeMs;
        double handler = 0;
        double expose = 0;
        for (int round = 0; round < rounds; ++round) {
            if (round % 2) {
                windowMs.append(timeOpening(program, action, entry.windows, &handler, &expose));
                floorMs.append(timeOpening(program, floorAction, floorWindows));
            } else {
                floorMs.append(timeOpening(program, floorAction, floorWindows));
                windowMs.append(timeOpening(program, action, entry.windows, &handler, &expose));
            }
            handlerMs.append(handler);
            exposeMs.append(expose);
        }
        delete floorAction;
        summary.figure(entry.what + QStringLiteral(", later openings"), windowMs, "ms");
        summary.figure(QStringLiteral("  of which the menu entry's handler (built and shown)"),
            handlerMs, "ms");
        summary.figure(QStringLiteral("  of which painting on the exposes"), exposeMs, "ms");
        summary.figure(QStringLiteral("  its floor"), floorMs, "ms");
        const Samples later = ratios(windowMs, floorMs);
        summary.goal(entry.what + QStringLiteral(", later openings, over the floor"), median(later),
            1.3, spread(later));
    }

    for (qsizetype e = 0; e < entries().size(); ++e) {
        const Entry& entry = entries()[e];
        if (!measured(entry))
            continue;
        const QStringList shape {
            QStringLiteral("--size=%1x%2").arg(shapes[e].size.width()).arg(shapes[e].size.height()),
            QStringLiteral("--flags=%1").arg(shapes[e].flags.toInt())
        };
        Samples windowMs, floorMs;
        for (int round = 0; round < firstRounds; ++round) {
            const QStringList base
                = QStringList { QStringLiteral("--first=%1").arg(QLatin1String(entry.action)) }
                + shape;
            windowMs.append(runChild(base));
            floorMs.append(runChild(base + QStringList { QStringLiteral("--floor") }));
        }
        summary.figure(entry.what + QStringLiteral(", first opening"), windowMs, "ms");
        summary.figure(QStringLiteral("  its floor, first opening"), floorMs, "ms");
        const Samples first = ratios(windowMs, floorMs);
        summary.goal(entry.what + QStringLiteral(", first opening, over the floor"), median(first),
            1.5, spread(first));
    }

    if (!firstBoxes)
        return 0;
    Samples boxMs, bareMs;
    for (int round = 0; round < firstRounds; ++round) {
        boxMs.append(runChild({ QStringLiteral("--first-box=program") }));
        bareMs.append(runChild({ QStringLiteral("--first-box=bare") }));
    }
    summary.figure(QStringLiteral("first message box of a process"), boxMs, "ms");
    summary.figure(QStringLiteral("  a bare message box, first of its process"), bareMs, "ms");
    const Samples boxes = ratios(boxMs, bareMs);
    summary.goal(
        QStringLiteral("first message box, over a bare one"), median(boxes), 1.3, spread(boxes));
    return 0;
}
