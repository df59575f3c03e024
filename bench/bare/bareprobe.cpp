// The floor for the program's start-up: a bare Qt Widgets program showing one empty window of
// the given size. It prints when the window was on screen and its peak memory.

#include "bench/startup/exposewatch.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int width = arguments.value(1, QStringLiteral("521")).toInt();
    const int height = arguments.value(2, QStringLiteral("297")).toInt();

    ExposeWatch watch;
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.setFixedSize(width, height);
    watch.watch(QStringLiteral("bare"), [](QWidget*) {
        std::printf("shown_ns=%lld hwm_kib=%lld rss_kib=%lld\n",
            static_cast<long long>(monotonicNanoseconds()),
            static_cast<long long>(peakResidentKiB()), static_cast<long long>(residentKiB()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(20000, [] {
        std::fprintf(stderr, "the window was not shown within 20 s\n");
        QCoreApplication::exit(1);
    });
    window.show();
    return QApplication::exec();
}
