#pragma once

#include <QPointer>
#include <QWidget>

class LogCopy;
class LogView;
class QLabel;
class QPushButton;

// The Battle Round's log: one entry per turn, a rule between entries, the latest turn's outcome
// in a line of its own that a screen reader hears, and buttons to copy and clear it all. The
// text is kept once, in the log view; whoever needs it whole has it built.
class BattleLogView : public QWidget {
    Q_OBJECT
public:
    explicit BattleLogView(QWidget* parent);
    ~BattleLogView() override;

    // Appends a turn's entry (lines without a final line break), after a rule when the log
    // holds a turn already, and says its summary; false when the log is full and took nothing.
    bool appendEntry(const QString& entry, const QString& summary);
    // Appends a line that is no turn's (a Pokémon came in), said as it is.
    bool appendLine(const QString& line);
    QString text() const;
    // The length of the log's text, the text from a length on, and the log's revision: the
    // text of one revision only grows.
    qint64 length() const;
    QString textFrom(qint64 length) const;
    quint64 revision() const;
    // Puts back a whole log as text() gave it; a rule before the first turn, which older
    // battles have, is dropped.
    void setText(const QString& text);
    void copy();
    void clear();

    LogView* log() const { return m_log; }
    QList<QWidget*> tabChain() const;

private:
    bool add(const QString& text, const QString& summary);
    void say(const QString& summary);
    // The text of the last copy is taken off the log before the log loses it.
    void keepCopy();

    LogView* m_log = nullptr;
    QLabel* m_outcome = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_clear = nullptr;
    bool m_holdsTurn = false;
    QPointer<LogCopy> m_copied;
};
