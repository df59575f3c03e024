// Opens and closes every window of the program over and over as a user does, and tells whether
// anything grows with use. Each window has a run of its own: a cycle is its menu entry in the
// main window, the window mapped by the window manager, exposed and painted, active with its
// focus set, then closed by its close box; the main window becomes active again. Then message
// boxes: a refusal of the main window's Work, painted, then dismissed with its OK button. The heap
// in use (malloc's own count) and the resident set are read after every step, and their growth is
// the least-squares slope over the cycles after the first ones, which fill the caches that are
// meant to fill once.
//
//   bench_cycles [--cycles=5000] [--skip=500] [--boxes=5000] [--windows=mnuPT,mnuAcc,...]
//
// With DK_BENCH_HARD_EXIT set it ends without tearing anything down, so that a heap profiler
// (heaptrack) reports what is still held at the end as never freed: two runs of different
// lengths, compared, show what grows.

#include "bench/summary.h"
#include "bench/user/userdriver.h"
#include "calc/fixedseedrandomsource.h"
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
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Entry {
    const char* action;
    QStringList windows;
    QString what;
    Series heap;
    Series resident;
    Series openMs;
};

QList<Entry> entries()
{
    return {
        { "mnuPT", { QStringLiteral("Tab1"), QStringLiteral("Tab2") },
            QStringLiteral("Pokémon Tracking (Tab1, Tab2)"), {}, {}, {} },
        { "mnuAcc", { QStringLiteral("Acc") }, QStringLiteral("accuracy finder (Acc)"), {}, {},
            {} },
        { "mnuCH", { QStringLiteral("CH") }, QStringLiteral("critical hit finder (CH)"), {}, {},
            {} },
        { "mnuRan", { QStringLiteral("Form1") }, QStringLiteral("randomizer (Form1)"), {}, {}, {} },
        { "mnuBattle", { QStringLiteral("Battle") }, QStringLiteral("Battle Round (Battle)"), {},
            {}, {} },
    };
}

void fail(const char* what, const QString& name)
{
    std::fprintf(stderr, "bench_cycles: %s: %s\n", what, qPrintable(name));
    std::exit(1);
}

// Dismisses every message box once it is on screen and painted, with its OK button, as a user
// would; counts them.
class BoxDismisser : public QObject {
public:
    BoxDismisser() { qApp->installEventFilter(this); }
    int boxes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Hide)
            box->setProperty("dk_seen", false);
        if (!box || event->type() != QEvent::Paint || box->property("dk_seen").toBool())
            return false;
        box->setProperty("dk_seen", true);
        ++boxes;
        QTimer::singleShot(0, box, [box] {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyProgramFont();
    // The offscreen platform cannot raise windows and says so on every showing.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                previous(type, context, message);
        });
    int cycles = 5000;
    int skip = 500;
    int boxCount = 5000;
    QStringList only;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--cycles=")))
            cycles = std::max(20, argument.mid(9).toInt());
        else if (argument.startsWith(QLatin1String("--skip=")))
            skip = std::max(0, argument.mid(7).toInt());
        else if (argument.startsWith(QLatin1String("--boxes=")))
            boxCount = std::max(0, argument.mid(8).toInt());
        else if (argument.startsWith(QLatin1String("--windows=")))
            only = argument.mid(10).split(QLatin1Char(','));
    }
    skip = std::min(skip, cycles / 2);

    FixedSeedRandomSource random;
    DialogMessageService messages;
    WindowDirectory directory(UiContext { random, messages }, [] {});
    QWidget* main = directory.showMain();
    UserDriver user(main);
    if (!UserDriver::waitUntil([&] { return main->windowHandle()->isExposed(); }))
        fail("the main window never came on screen", main->objectName());
    // As the program's splash does once it has brought up the main window.
    const bool spares = keepSparesReady(directory);

    QList<Entry> steps = entries();
    if (!only.isEmpty()) {
        steps.erase(std::remove_if(steps.begin(), steps.end(),
                        [&](const Entry& e) { return !only.contains(QLatin1String(e.action)); }),
            steps.end());
    }
    // The spare the program builds when idle after a window is gone is ready before a user's
    // next click; the cycle waits for it as the user would. A spare bears no window's name until
    // it is shown, so only the directory knows it; a program without spares has none to wait for.
    const auto spareReady = [&directory](const QString& name) {
        return [&directory, name] {
            if constexpr (requires { directory.hasSpare(name); })
                return directory.hasSpare(name);
            else
                return true;
        };
    };
    const double heapAtStart = static_cast<double>(heapInUseBytes());
    QElapsedTimer clock;
    const qsizetype measured = cycles - skip;
    // Each window in a run of its own, so that what one leaves in the caches does not count
    // against another.
    for (Entry& entry : steps) {
        entry.heap = entry.resident = entry.openMs = Series(measured);
        QAction* action = user.menuEntry(QLatin1String(entry.action));
        if (!action)
            fail("no menu entry", QLatin1String(entry.action));
        for (int cycle = 0; cycle < cycles; ++cycle) {
            if (!user.activateMain())
                fail("the main window did not become active again", main->objectName());
            clock.start();
            const QList<QWidget*> opened = user.open(action, entry.windows);
            const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            if (opened.isEmpty())
                fail("a window did not come up active and painted", entry.windows.join(u','));
            for (QWidget* window : opened) {
                if (!user.closeByCloseBox(window))
                    fail("a window did not close by its close box", entry.windows.join(u','));
            }
            for (const QString& name : std::as_const(entry.windows)) {
                if (spares)
                    UserDriver::waitUntil(spareReady(name), 2000);
            }
            if (cycle >= skip) {
                entry.heap.add(static_cast<double>(heapInUseBytes()));
                entry.resident.add(static_cast<double>(residentBytes()));
                entry.openMs.add(ms);
            }
        }
    }

    // The main window's refusal of Work without a level: one message box each time.
    const auto field = [&](const char* name) {
        auto* edit = main->findChild<QLineEdit*>(QLatin1String(name));
        if (!edit)
            fail("no field in the main window", QLatin1String(name));
        return edit;
    };
    field("attack")->setText(QStringLiteral("100"));
    field("level")->clear();
    field("basepower")->setText(QStringLiteral("80"));
    field("defense")->setText(QStringLiteral("100"));
    field("DHP")->setText(QStringLiteral("365"));
    auto* work = main->findChild<QAbstractButton*>(QStringLiteral("Work"));
    BoxDismisser dismisser;
    const int boxSkip = std::min(skip, boxCount / 2);
    Series boxHeap(boxCount - boxSkip);
    Series boxResident(boxCount - boxSkip);
    for (int box = 0; box < boxCount && work; ++box) {
        user.activateMain();
        const int before = dismisser.boxes;
        work->click();
        if (dismisser.boxes != before + 1)
            fail("Work without a level showed no message box", main->objectName());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (box >= boxSkip) {
            boxHeap.add(static_cast<double>(heapInUseBytes()));
            boxResident.add(static_cast<double>(residentBytes()));
        }
    }

    Summary summary(QStringLiteral("cycles"), platformName());
    summary.heading(QStringLiteral("%1 cycles of every window as a user opens and closes it, the "
                                   "first %2 left out; %3 message boxes")
                        .arg(cycles)
                        .arg(skip)
                        .arg(boxCount));
    const double bound = 64;
    summary.value(QStringLiteral("heap in use before the first cycle"), heapAtStart / 1024, "KiB");
    for (const Entry& entry : std::as_const(steps)) {
        const QList<double> heap = entry.heap.values();
        const QList<double> resident = entry.resident.values();
        summary.figure(entry.what + QStringLiteral(", menu entry to active and painted"),
            entry.openMs.values(), "ms");
        summary.value(
            entry.what + QStringLiteral(", heap in use after cycle %1, and at the end").arg(skip),
            heap.front() / 1024, "KiB",
            QStringLiteral("%1 KiB").arg(heap.back() / 1024, 0, 'f', 0));
        summary.value(
            entry.what + QStringLiteral(", resident after cycle %1, and at the end").arg(skip),
            resident.front() / 1024, "KiB",
            QStringLiteral("%1 KiB").arg(resident.back() / 1024, 0, 'f', 0));
        summary.bound(entry.what + QStringLiteral(", heap growth per cycle"),
            leastSquaresSlope(heap), bound, "B");
        summary.bound(entry.what + QStringLiteral(", resident growth per cycle"),
            leastSquaresSlope(resident), bound, "B");
    }
    if (boxHeap.values().size() > 1) {
        summary.bound(QStringLiteral("message box, heap growth per box"),
            leastSquaresSlope(boxHeap.values()), bound, "B");
        summary.bound(QStringLiteral("message box, resident growth per box"),
            leastSquaresSlope(boxResident.values()), bound, "B");
    }
    // For a heap profiler: what is still held at the end is reported as never freed.
    if (qEnvironmentVariableIsSet("DK_BENCH_HARD_EXIT"))
        std::_Exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}
