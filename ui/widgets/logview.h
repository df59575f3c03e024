#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QString>

#include <limits>
#include <vector>

class QMenu;
class QTextLayout;

// A read-only box for a log that only grows at its end: it keeps its text once, as UTF-8 with
// an index of where each line starts, and draws only the lines in sight, unwrapped. It reads
// like a read-only QPlainTextEdit (selection with the mouse and the keyboard, Copy and Select
// All, Tab moving on, the same accessible role and text interface), at a fraction of the
// memory. Positions count UTF-16 units, as QString and the accessibility interfaces do.
class LogView : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText NOTIFY textChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
public:
    // The most UTF-8 bytes any log holds: every position fits an int, as the accessibility
    // interfaces need, and the whole text fits one QString.
    static constexpr qint64 hardLimit = qint64(1) << 30;
    // A line is drawn up to this many characters; the rest is kept, copied and read out.
    static constexpr int drawnLineLength = 10000;

    explicit LogView(QWidget* parent = nullptr);
    ~LogView() override;

    bool isReadOnly() const { return true; }
    QString toPlainText() const;
    bool isEmpty() const { return m_bytes.isEmpty(); }
    // The text's length in UTF-16 units, and its size as kept.
    qint64 length() const { return m_units; }
    qint64 byteCount() const { return m_bytes.size(); }
    qint64 lineCount() const { return static_cast<qint64>(m_lines.size()); }
    QString lineText(qint64 line) const;
    QString textRange(qint64 from, qint64 to) const;
    // The line holding a position, and where a line starts.
    qint64 lineAt(qint64 position) const;
    qint64 lineStart(qint64 line) const;
    qint64 lineEnd(qint64 line) const;
    // Changes with every change but an append: two states of one revision, the shorter one is
    // where the longer one started.
    quint64 revision() const { return m_revision; }

    // The most bytes this log takes (at most hardLimit); an append that would pass it is
    // refused whole.
    qint64 capacityLimit() const { return m_limit; }
    void setCapacityLimit(qint64 bytes);

    // Appends text as it is ("\n" starts a line); false, and nothing changes, when the log
    // would pass its limit.
    bool append(const QString& text);
    // Keeps the first length units (a pair of surrogates is kept or cut whole).
    void truncate(qint64 length);
    void setPlainText(const QString& text);
    void clear();

    qint64 cursorPosition() const { return m_position; }
    qint64 anchorPosition() const { return m_anchor; }
    void setSelection(qint64 anchor, qint64 position);
    bool hasSelectedText() const { return m_anchor != m_position; }
    QString selectedText() const;
    void selectAll();
    void copy() const;
    // Scrolls so the caret is in sight.
    void ensureCursorVisible();
    // The place of a position's character in the viewport's coordinates, and the position
    // nearest a point of the viewport.
    QRect characterRect(qint64 position) const;
    qint64 positionAt(const QPoint& point) const;
    int firstVisibleLine() const;
    int visibleLineCount() const;
    // Copy and Select All, as a read-only text box's menu has them.
    QMenu* createStandardContextMenu(QWidget* parent = nullptr);

signals:
    void textChanged();
    void selectionChanged();
    void cursorPositionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // Where a line starts in the text's bytes and in its UTF-16 units: the limit keeps both in
    // 32 bits, half the index of 64-bit ones.
    struct Line {
        quint32 byte;
        quint32 unit;
    };
    static_assert(hardLimit <= qint64(std::numeric_limits<quint32>::max()));

    qint64 byteOf(qint64 position) const;
    qint64 unitsAt(qint64 byte) const;
    void reset();
    void setCursor(qint64 position, bool keepAnchor);
    void changeSelection(qint64 anchor, qint64 position);
    bool moveByKey(QKeyEvent* event);
    qint64 wordStart(qint64 position) const;
    qint64 wordEnd(qint64 position) const;
    void selectWordAt(qint64 position);
    void selectLineAt(qint64 position);
    int lineHeight() const;
    void measureLineHeight();
    int margin() const { return 4; }
    void measure(qint64 fromLine);
    void updateScrollBars();
    int xOf(qint64 position) const;
    void layOut(QTextLayout& layout, qint64 line) const;
    void lineChanged(qint64 from, qint64 to);
    void tellRemoved(qint64 from, const QString& removed);

    QByteArray m_bytes;
    std::vector<Line> m_lines;
    qint64 m_units = 0;
    qint64 m_limit = hardLimit;
    quint64 m_revision = 0;
    int m_widest = 0;
    int m_lineHeight = 1;
    qint64 m_anchor = 0;
    qint64 m_position = 0;
    int m_preferredX = -1;
    bool m_selecting = false;
    int m_tripleClick = 0; // timer of a third click that selects the line
    QPoint m_tripleClickAt;
};
