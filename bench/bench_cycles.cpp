// Opens and closes every window of the program over and over, each painted, and tells whether
// anything grows with use: the heap in use (malloc's own count) and the time per opening, over
// the cycles after the first hundred, which fill the caches that are meant to fill once.
//
//   bench_cycles [--cycles=5000] [--windows=Tab1,Acc,CH,Form1]

#include "bench/summary.h"
#include "calc/fixedseedrandomsource.h"
#include "ui/look/programfont.h"
#include "ui/services/messageservice.h"
#include "ui/windows/windowdirectory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class NoMessages final : public MessageService {
protected:
    void present(QWidget*, const QString&, Icon) override { }
};

long long heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// The least-squares slope of values over their index.
double slope(const std::vector<double>& values)
{
    const double n = static_cast<double>(values.size());
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = static_cast<double>(i);
        sumX += x;
        sumY += values[i];
        sumXX += x * x;
        sumXY += x * values[i];
    }
    return (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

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
    QStringList only;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--cycles="))
            cycles = std::max(200, argument.mid(9).toInt());
        if (argument.startsWith("--windows="))
            only = QString::fromUtf8(argument.mid(10)).split(QLatin1Char(','));
    }
    const int warmUp = 100;
    const auto opens
        = [&](const char* name) { return only.isEmpty() || only.contains(QLatin1String(name)); };

    FixedSeedRandomSource random;
    NoMessages messages;
    WindowDirectory windows(UiContext { random, messages }, [] {});
    windows.showMain();
    settle();

    const QStringList others { QStringLiteral("Tab1"), QStringLiteral("Tab2"),
        QStringLiteral("Acc"), QStringLiteral("CH"), QStringLiteral("Form1") };
    std::vector<double> heap;
    Samples openingMs;
    QElapsedTimer clock;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        clock.start();
        if (opens("Tab1"))
            windows.showRosters();
        if (opens("Acc"))
            windows.showAccuracy();
        if (opens("CH"))
            windows.showCriticalHit();
        if (opens("Form1"))
            windows.showRandomizer();
        // Painted, as on screen: a window that only exists draws nothing from the style.
        for (const QString& name : others) {
            if (QWidget* window = windows.find(name))
                window->repaint();
        }
        const double opened = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        for (const QString& name : others) {
            if (QWidget* window = windows.find(name))
                window->close();
        }
        settle();
        if (cycle >= warmUp) {
            heap.push_back(static_cast<double>(heapInUse()));
            openingMs.append(opened);
        }
    }

    const auto half = static_cast<std::ptrdiff_t>(openingMs.size() / 2);
    const Samples early(openingMs.begin(), openingMs.begin() + half);
    const Samples late(openingMs.begin() + half, openingMs.end());
    const double perCycle = slope(heap);
    Summary summary(QStringLiteral("cycles"), platformName());
    summary.heading(QStringLiteral("%1 openings and closings of every window, the first %2 left "
                                   "out")
                        .arg(cycles)
                        .arg(warmUp));
    summary.value(
        QStringLiteral("heap in use after the first %1").arg(warmUp), heap.front() / 1024, "KiB");
    summary.value(QStringLiteral("heap in use at the end"), heap.back() / 1024, "KiB");
    summary.value(QStringLiteral("heap growth per cycle (least-squares slope)"), perCycle, "B");
    summary.figure(QStringLiteral("opening and painting every window, first half"), early, "ms");
    summary.figure(QStringLiteral("opening and painting every window, second half"), late, "ms");
    summary.bound(
        QStringLiteral("heap growth per cycle after the first hundred"), perCycle, 10, "B");
    summary.goal(QStringLiteral("time per opening, second half over first half"),
        median(late) / median(early), 1.1, QString());
    return EXIT_SUCCESS;
}
