#include "ui/windows/battlelogview.h"

#include "calc/turnlog.h"
#include "ui/widgets/logview.h"
#include "ui/widgets/showncaption.h"

#include <QAccessible>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <optional>

namespace {

// The log shows at least this many lines on every screen the window fits.
constexpr int shownLines = 15;

const QRegularExpression& turnHeading()
{
    static const QRegularExpression heading(
        QStringLiteral("^Turn [0-9]+$"), QRegularExpression::MultilineOption);
    return heading;
}

// The log with the rule older versions put before its first turn taken out.
QString withoutLeadingRule(const QString& text)
{
    const QRegularExpressionMatch first = turnHeading().match(text);
    if (!first.hasMatch())
        return text;
    const qsizetype heading = first.capturedStart();
    const QString rule = TurnLog::rule() + QLatin1Char('\n');
    const qsizetype ruleStart = heading - rule.size();
    if (ruleStart != 0 || QStringView(text).mid(ruleStart, rule.size()) != rule)
        return text;
    return text.left(ruleStart) + text.mid(heading);
}

} // namespace

// The log as Copy Log left it on the clipboard: its text is read off the log when it is pasted,
// not when it is copied. A turn only ever adds to the end of the log, so what was there at the
// copy is still there; before the log is emptied or replaced the text is taken in full.
class LogCopy final : public QMimeData {
public:
    LogCopy(const LogView* log, qint64 length)
        : m_log(log)
        , m_length(length)
    {
    }

    QStringList formats() const override { return { QStringLiteral("text/plain") }; }
    bool hasFormat(const QString& type) const override
    {
        return type == QLatin1String("text/plain");
    }

    void takeText() const
    {
        if (m_text)
            return;
        QString text = m_log ? m_log->textRange(0, m_length) : QString();
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        m_text = text;
    }

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        if (type != QLatin1String("text/plain"))
            return {};
        takeText();
        return *m_text;
    }

private:
    QPointer<const LogView> m_log;
    qint64 m_length;
    mutable std::optional<QString> m_text;
};

BattleLogView::BattleLogView(QWidget* parent)
    : QWidget(parent)
{
    m_log = new LogView(this);
    m_log->setObjectName(QStringLiteral("log"));
    m_log->setAccessibleName(QStringLiteral("Battle log"));
    // Lines are not wrapped: the room of a horizontal scroll bar is kept too.
    m_log->setMinimumHeight(m_log->fontMetrics().lineSpacing() * shownLines
        + 2 * m_log->frameWidth() + 8 + m_log->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    m_log->setMinimumWidth(m_log->fontMetrics().averageCharWidth() * 40);

    m_outcome = new QLabel(this);
    m_outcome->setObjectName(QStringLiteral("outcome"));
    m_outcome->setTextFormat(Qt::PlainText);
    // A new line each turn changes no other control's place: the window is not laid out again.
    // Two lines hold the outcome of a turn of two moves.
    m_outcome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_outcome->setWordWrap(true);
    m_outcome->setFixedHeight(2 * m_outcome->fontMetrics().lineSpacing());

    m_copy = new QPushButton(QStringLiteral("Copy Log"), this);
    m_copy->setObjectName(QStringLiteral("copyLog"));
    m_clear = new QPushButton(QStringLiteral("Clear Log"), this);
    m_clear->setObjectName(QStringLiteral("clearLog"));
    connect(m_copy, &QPushButton::clicked, this, &BattleLogView::copy);
    connect(m_clear, &QPushButton::clicked, this, &BattleLogView::clear);

    auto* label = new QLabel(QStringLiteral("&Battle log"), this);
    label->setBuddy(m_log);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label, 0, 0, 1, 3);
    grid->addWidget(m_log, 1, 0, 1, 3);
    grid->addWidget(m_outcome, 2, 0);
    grid->addWidget(m_copy, 2, 1);
    grid->addWidget(m_clear, 2, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

// A copy on the clipboard outlives the window.
BattleLogView::~BattleLogView() { keepCopy(); }

bool BattleLogView::appendEntry(const QString& entry, const QString& summary)
{
    QString text = entry;
    if (!m_log->isEmpty())
        text.prepend(TurnLog::rule() + QLatin1Char('\n'));
    if (!add(text, summary))
        return false;
    m_holdsTurn = true;
    return true;
}

bool BattleLogView::appendLine(const QString& line) { return add(line, line); }

bool BattleLogView::add(const QString& text, const QString& summary)
{
    const bool added = m_log->append(m_log->isEmpty() ? text : QLatin1Char('\n') + text);
    say(added ? summary : QStringLiteral("The battle log is full."));
    return added;
}

void BattleLogView::say(const QString& summary)
{
    const QString shown = shownCaption(summary);
    m_outcome->setText(shown);
    // The line changes without the focus going there; a screen reader is told at once.
    QAccessibleEvent event(m_outcome, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString BattleLogView::text() const { return m_log->toPlainText(); }

qint64 BattleLogView::length() const { return m_log->length(); }

QString BattleLogView::textFrom(qint64 length) const
{
    return m_log->textRange(length, m_log->length());
}

quint64 BattleLogView::revision() const { return m_log->revision(); }

void BattleLogView::setText(const QString& text)
{
    const QString shown = withoutLeadingRule(text);
    const QString current = m_log->toPlainText();
    if (shown == current)
        return;
    keepCopy();
    // An undo takes the log back and a redo adds to it: the text both share stays.
    if (current.startsWith(shown))
        m_log->truncate(shown.size());
    else if (shown.startsWith(current))
        m_log->append(shown.mid(current.size()));
    else
        m_log->setPlainText(shown);
    m_holdsTurn = turnHeading().match(shown).hasMatch();
    if (m_log->length() != shown.size())
        say(QStringLiteral("The battle log is full."));
}

void BattleLogView::copy()
{
    // Emptied first so nothing of an earlier copy outlives this one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto* copied = new LogCopy(m_log, m_log->length());
    m_copied = copied;
    clipboard->setMimeData(copied);
}

void BattleLogView::keepCopy()
{
    if (m_copied && QGuiApplication::clipboard()->mimeData() == m_copied)
        m_copied->takeText();
}

void BattleLogView::clear()
{
    keepCopy();
    m_log->clear();
    m_holdsTurn = false;
    m_outcome->clear();
}

QList<QWidget*> BattleLogView::tabChain() const { return { m_log, m_copy, m_clear }; }
