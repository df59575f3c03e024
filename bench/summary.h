#pragma once

#include <QList>
#include <QString>

#include <cstdio>

using Samples = QList<double>;

double median(Samples samples);
// "q1 to q3, min to max", the spread of samples beside their median.
QString spread(const Samples& samples);

// The platform the figures were taken on, as run.sh names it (DK_BENCH_PLATFORM), or Qt's
// platform plugin.
QString platformName();

// Prints a benchmark's figures and goals, and adds them to the report run.sh writes into
// bench/README.md (the file DK_BENCH_REPORT names, when it is set), one tab-separated line
// each.
class Summary {
public:
    Summary(QString section, QString where);
    ~Summary();

    Summary(const Summary&) = delete;
    Summary& operator=(const Summary&) = delete;

    void heading(const QString& text);
    void figure(const QString& what, const Samples& samples, const char* unit);
    // A figure that is one number (a median of medians, a slope).
    void value(const QString& what, double value, const char* unit, const QString& spread = {});
    // A goal of the issue: ratio against bound, PASS at or below it.
    void goal(const QString& what, double ratio, double bound, const QString& spread);
    // A goal that is a bound on a value (milliseconds, bytes), not a ratio.
    void bound(const QString& what, double value, double bound, const char* unit,
        const QString& spread = {});

private:
    void report(const QString& line);

    QString m_section;
    QString m_where;
    std::FILE* m_report = nullptr;
};
