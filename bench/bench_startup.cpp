// Start-up and memory beside the floor: runs the program's start-up probe and a bare Qt
// program showing one empty window of the main window's size in turn, each as a fresh
// process, and prints the medians and their ratios.
//
//   bench_startup [--rounds=N]

#include "bench/startup/exposewatch.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

using Values = QHash<QString, qint64>;

// Starts the probe, waits for it and reads its key=value line; the start stamp is taken just
// before the process is made, so the times include loading the program.
bool runProbe(const QString& path, const QStringList& arguments, Values& values)
{
    QProcess probe;
    const qint64 start = monotonicNanoseconds();
    probe.start(path, arguments);
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        std::fprintf(
            stderr, "%s failed:\n%s\n", qPrintable(path), probe.readAllStandardError().constData());
        return false;
    }
    values.clear();
    values.insert(QStringLiteral("start_ns"), start);
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed();
    for (const QString& pair : output.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char('='));
        if (parts.size() == 2)
            values.insert(parts[0], parts[1].toLongLong());
    }
    return true;
}

double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

double milliseconds(const Values& values, const char* key)
{
    return static_cast<double>(values.value(QLatin1String(key)) - values.value("start_ns")) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int rounds = 9;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--rounds=")))
            rounds = std::max(1, argument.mid(9).toInt());
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/startup/dk_program_probe");
    const QString bare = folder + QStringLiteral("/bare/dk_bare_probe");

    QList<double> splash, main, afterClick, allOpen, bareShown, programPeak, barePeak;
    QStringList size { QStringLiteral("521"), QStringLiteral("317") };
    // One unmeasured round of each first, so both find the libraries in the page cache.
    for (int round = -1; round < rounds; ++round) {
        Values p;
        Values b;
        if (!runProbe(program, {}, p))
            return 1;
        size = { QString::number(p.value("width")), QString::number(p.value("height")) };
        if (!runProbe(bare, size, b))
            return 1;
        if (round < 0)
            continue;
        splash.append(milliseconds(p, "splash_ns"));
        main.append(milliseconds(p, "main_ns"));
        afterClick.append(static_cast<double>(p.value("main_ns") - p.value("clicked_ns")) / 1e6);
        allOpen.append(static_cast<double>(p.value("all_ns") - p.value("main_ns")) / 1e6);
        programPeak.append(static_cast<double>(p.value("hwm_kib")) / 1024);
        bareShown.append(milliseconds(b, "shown_ns"));
        barePeak.append(static_cast<double>(b.value("hwm_kib")) / 1024);
    }

    const double floor = median(bareShown);
    std::printf("Start-up, median of %d runs each, platform %s, window %sx%s\n", rounds,
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "default"
                                                       : qgetenv("QT_QPA_PLATFORM").constData(),
        qPrintable(size[0]), qPrintable(size[1]));
    std::printf("  %-44s %10s %10s %7s\n", "", "program", "bare Qt", "ratio");
    std::printf("  %-44s %7.1f ms %7.1f ms %7.2f\n", "process start to splash on screen",
        median(splash), floor, median(splash) / floor);
    std::printf("  %-44s %7.1f ms %7.1f ms %7.2f\n", "process start to main window (click at once)",
        median(main), floor, median(main) / floor);
    std::printf(
        "  %-44s %7.1f ms\n", "click on the splash to main window on screen", median(afterClick));
    std::printf(
        "  %-44s %7.1f ms\n", "main window to all other windows on screen", median(allOpen));
    std::printf("  %-44s %7.1f MB %7.1f MB %7.2f\n", "peak memory (VmHWM), all windows open",
        median(programPeak), median(barePeak), median(programPeak) / median(barePeak));
    return 0;
}
