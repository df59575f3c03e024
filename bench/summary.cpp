#include "bench/summary.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

double quantile(Samples sorted, double q)
{
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto low = static_cast<qsizetype>(at);
    const qsizetype high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

QString number(double value)
{
    const double size = std::abs(value);
    return QString::number(value, 'f', size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3);
}

} // namespace

double median(Samples samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return quantile(samples, 0.5);
}

QString spread(const Samples& samples)
{
    if (samples.isEmpty())
        return QString();
    Samples sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return QStringLiteral("%1 to %2, range %3 to %4")
        .arg(number(quantile(sorted, 0.25)), number(quantile(sorted, 0.75)), number(sorted.first()),
            number(sorted.last()));
}

QString platformName()
{
    const QByteArray named = qgetenv("DK_BENCH_PLATFORM");
    if (!named.isEmpty())
        return QString::fromUtf8(named);
    const QByteArray plugin = qgetenv("QT_QPA_PLATFORM");
    return plugin.isEmpty() ? QStringLiteral("default platform") : QString::fromUtf8(plugin);
}

Summary::Summary(QString section, QString where)
    : m_section(std::move(section))
    , m_where(std::move(where))
{
    const QByteArray path = qgetenv("DK_BENCH_REPORT");
    if (!path.isEmpty())
        m_report = std::fopen(path.constData(), "a");
}

Summary::~Summary()
{
    if (m_report)
        std::fclose(m_report);
}

void Summary::heading(const QString& text)
{
    std::printf("%s (%s)\n", qPrintable(text), qPrintable(m_where));
    std::fflush(stdout);
}

void Summary::figure(const QString& what, const Samples& samples, const char* unit)
{
    value(what, median(samples), unit, spread(samples));
}

void Summary::value(const QString& what, double value, const char* unit, const QString& spread)
{
    std::printf("  %-66s %9s %-3s  %s\n", qPrintable(what), qPrintable(number(value)), unit,
        qPrintable(spread));
    std::fflush(stdout);
    report(QStringList { QStringLiteral("F"), m_section, m_where, what,
        number(value) + QLatin1Char(' ') + QLatin1String(unit), spread }
               .join(QLatin1Char('\t')));
}

void Summary::goal(const QString& what, double ratio, double bound, const QString& spread)
{
    const QString mark = ratio <= bound ? QStringLiteral("PASS") : QStringLiteral("over");
    std::printf("  goal: %-60s %6.2fx (at most %.2fx) %s\n", qPrintable(what), ratio, bound,
        qPrintable(mark));
    std::fflush(stdout);
    report(QStringList { QStringLiteral("G"), m_section, m_where, what,
        QString::number(ratio, 'f', 2) + QLatin1Char('x'),
        QStringLiteral("at most ") + QString::number(bound, 'f', 2) + QLatin1Char('x'), mark,
        spread }
               .join(QLatin1Char('\t')));
}

void Summary::bound(
    const QString& what, double value, double bound, const char* unit, const QString& spread)
{
    const QString mark = value <= bound ? QStringLiteral("PASS") : QStringLiteral("over");
    std::printf("  goal: %-60s %8s %s (at most %s) %s\n", qPrintable(what),
        qPrintable(number(value)), unit, qPrintable(number(bound)), qPrintable(mark));
    std::fflush(stdout);
    report(QStringList { QStringLiteral("G"), m_section, m_where, what,
        number(value) + QLatin1Char(' ') + QLatin1String(unit),
        QStringLiteral("at most ") + number(bound) + QLatin1Char(' ') + QLatin1String(unit), mark,
        spread }
               .join(QLatin1Char('\t')));
}

void Summary::report(const QString& line)
{
    if (!m_report)
        return;
    std::fputs(qPrintable(line), m_report);
    std::fputc('\n', m_report);
    std::fflush(m_report);
}
