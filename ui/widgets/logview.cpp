#include "ui/widgets/logview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The UTF-16 units a character of UTF-8 starting with this byte takes.
int unitsOfLead(char byte) { return static_cast<unsigned char>(byte) >= 0xF0 ? 2 : 1; }

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

enum class Motion {
    PreviousCharacter,
    NextCharacter,
    PreviousWord,
    NextWord,
    LineStart,
    LineEnd,
    PreviousLine,
    NextLine,
    PreviousPage,
    NextPage,
    Start,
    End,
};

struct KeyMotion {
    QKeySequence::StandardKey key;
    Motion motion;
    bool select;
};

constexpr std::array<KeyMotion, 24> keyMotions { {
    { QKeySequence::MoveToPreviousChar, Motion::PreviousCharacter, false },
    { QKeySequence::MoveToNextChar, Motion::NextCharacter, false },
    { QKeySequence::MoveToPreviousWord, Motion::PreviousWord, false },
    { QKeySequence::MoveToNextWord, Motion::NextWord, false },
    { QKeySequence::MoveToStartOfLine, Motion::LineStart, false },
    { QKeySequence::MoveToEndOfLine, Motion::LineEnd, false },
    { QKeySequence::MoveToPreviousLine, Motion::PreviousLine, false },
    { QKeySequence::MoveToNextLine, Motion::NextLine, false },
    { QKeySequence::MoveToPreviousPage, Motion::PreviousPage, false },
    { QKeySequence::MoveToNextPage, Motion::NextPage, false },
    { QKeySequence::MoveToStartOfDocument, Motion::Start, false },
    { QKeySequence::MoveToEndOfDocument, Motion::End, false },
    { QKeySequence::SelectPreviousChar, Motion::PreviousCharacter, true },
    { QKeySequence::SelectNextChar, Motion::NextCharacter, true },
    { QKeySequence::SelectPreviousWord, Motion::PreviousWord, true },
    { QKeySequence::SelectNextWord, Motion::NextWord, true },
    { QKeySequence::SelectStartOfLine, Motion::LineStart, true },
    { QKeySequence::SelectEndOfLine, Motion::LineEnd, true },
    { QKeySequence::SelectPreviousLine, Motion::PreviousLine, true },
    { QKeySequence::SelectNextLine, Motion::NextLine, true },
    { QKeySequence::SelectPreviousPage, Motion::PreviousPage, true },
    { QKeySequence::SelectNextPage, Motion::NextPage, true },
    { QKeySequence::SelectStartOfDocument, Motion::Start, true },
    { QKeySequence::SelectEndOfDocument, Motion::End, true },
} };

} // namespace

LogView::LogView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    reset();
    measureLineHeight();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    updateScrollBars();
}

LogView::~LogView() = default;

void LogView::reset()
{
    // Freed, not only emptied: a long log's memory goes back at once.
    m_bytes = QByteArray();
    std::vector<Line>().swap(m_lines);
    m_lines.push_back(Line { 0, 0 });
    m_units = 0;
    m_widest = 0;
    m_anchor = 0;
    m_position = 0;
    m_preferredX = -1;
}

QString LogView::toPlainText() const { return QString::fromUtf8(m_bytes); }

qint64 LogView::lineStart(qint64 line) const
{
    return m_lines.at(static_cast<std::size_t>(std::clamp<qint64>(line, 0, lineCount() - 1))).unit;
}

qint64 LogView::lineEnd(qint64 line) const
{
    const qint64 next = std::clamp<qint64>(line, 0, lineCount() - 1) + 1;
    return next < lineCount() ? m_lines.at(static_cast<std::size_t>(next)).unit - 1 : m_units;
}

qint64 LogView::lineAt(qint64 position) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), position,
        [](qint64 value, const Line& line) { return value < line.unit; });
    return std::max<qint64>(0, (after - m_lines.begin()) - 1);
}

qint64 LogView::byteOf(qint64 position) const
{
    position = std::clamp<qint64>(position, 0, m_units);
    const Line& line = m_lines.at(static_cast<std::size_t>(lineAt(position)));
    qint64 byte = line.byte;
    qint64 unit = line.unit;
    const qint64 size = m_bytes.size();
    while (byte < size && unit < position) {
        const int units = unitsOfLead(m_bytes.at(byte));
        // A position between the two halves of a pair stands before the pair.
        if (unit + units > position)
            break;
        unit += units;
        ++byte;
        while (byte < size && isContinuation(m_bytes.at(byte)))
            ++byte;
    }
    return byte;
}

qint64 LogView::unitsAt(qint64 byte) const
{
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), byte,
        [](qint64 value, const Line& line) { return value < line.byte; });
    const Line& line = *(after - 1);
    qint64 units = line.unit;
    for (qint64 i = line.byte; i < byte; ++i) {
        if (!isContinuation(m_bytes.at(i)))
            units += unitsOfLead(m_bytes.at(i));
    }
    return units;
}

QString LogView::lineText(qint64 line) const
{
    if (line < 0 || line >= lineCount())
        return {};
    const qint64 from = m_lines.at(static_cast<std::size_t>(line)).byte;
    const qint64 to = line + 1 < lineCount()
        ? m_lines.at(static_cast<std::size_t>(line + 1)).byte - 1
        : static_cast<qint64>(m_bytes.size());
    return QString::fromUtf8(m_bytes.constData() + from, to - from);
}

QString LogView::textRange(qint64 from, qint64 to) const
{
    const qint64 first = byteOf(std::min(from, to));
    const qint64 last = byteOf(std::max(from, to));
    return QString::fromUtf8(m_bytes.constData() + first, last - first);
}

void LogView::setCapacityLimit(qint64 bytes) { m_limit = std::clamp<qint64>(bytes, 0, hardLimit); }

bool LogView::append(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > m_limit - m_bytes.size())
        return false;
    const qint64 from = m_units;
    const qint64 lastLine = lineCount() - 1;
    const bool following = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    const bool caretAtEnd = m_anchor == from && m_position == from;
    const qint64 base = m_bytes.size();
    m_bytes.append(bytes);
    qint64 units = m_units;
    for (qint64 i = 0; i < bytes.size(); ++i) {
        const char byte = bytes.at(i);
        if (byte == '\n') {
            ++units;
            m_lines.push_back(
                Line { static_cast<quint32>(base + i + 1), static_cast<quint32>(units) });
        } else if (!isContinuation(byte)) {
            units += unitsOfLead(byte);
        }
    }
    m_units = units;
    measure(lastLine);
    updateScrollBars();
    if (caretAtEnd) {
        m_anchor = m_units;
        m_position = m_units;
    }
    if (following)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    lineChanged(lastLine, lineCount());
    emit textChanged();
    QAccessibleTextInsertEvent inserted(this, static_cast<int>(from), text);
    QAccessible::updateAccessibility(&inserted);
    if (caretAtEnd)
        emit cursorPositionChanged();
    return true;
}

void LogView::truncate(qint64 length)
{
    const qint64 byte = byteOf(length);
    if (byte >= m_bytes.size())
        return;
    const qint64 from = unitsAt(byte);
    QString removed;
    if (QAccessible::isActive())
        removed = QString::fromUtf8(m_bytes.constData() + byte, m_bytes.size() - byte);
    if (byte == 0) {
        reset();
    } else {
        m_bytes.truncate(byte);
        const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), byte,
            [](qint64 value, const Line& line) { return value < line.byte; });
        m_lines.erase(after, m_lines.end());
        m_units = from;
        m_anchor = std::min(m_anchor, m_units);
        m_position = std::min(m_position, m_units);
    }
    ++m_revision;
    updateScrollBars();
    viewport()->update();
    emit textChanged();
    tellRemoved(from, removed);
}

void LogView::setPlainText(const QString& text)
{
    clear();
    ++m_revision;
    append(text);
}

void LogView::clear()
{
    if (m_bytes.isEmpty())
        return;
    QString removed;
    if (QAccessible::isActive())
        removed = toPlainText();
    reset();
    ++m_revision;
    updateScrollBars();
    viewport()->update();
    emit textChanged();
    tellRemoved(0, removed);
    emit selectionChanged();
    emit cursorPositionChanged();
}

void LogView::tellRemoved(qint64 from, const QString& removed)
{
    // The text removed is built only for a screen reader that listens.
    QAccessibleTextRemoveEvent event(this, static_cast<int>(from), removed);
    QAccessible::updateAccessibility(&event);
}

void LogView::setSelection(qint64 anchor, qint64 position)
{
    m_preferredX = -1;
    changeSelection(anchor, position);
}

void LogView::changeSelection(qint64 anchor, qint64 position)
{
    // Never between the two halves of a pair.
    anchor = unitsAt(byteOf(anchor));
    position = unitsAt(byteOf(position));
    if (anchor == m_anchor && position == m_position)
        return;
    const bool selectionMoved = hasSelectedText() || anchor != position;
    const bool caretMoved = position != m_position;
    const qint64 firstLine = lineAt(std::min({ anchor, position, m_anchor, m_position }));
    const qint64 lastLine = lineAt(std::max({ anchor, position, m_anchor, m_position }));
    m_anchor = anchor;
    m_position = position;
    lineChanged(firstLine, lastLine + 1);
    if (QAccessible::isActive()) {
        if (selectionMoved) {
            QAccessibleTextSelectionEvent selected(this,
                static_cast<int>(std::min(anchor, position)),
                static_cast<int>(std::max(anchor, position)));
            selected.setCursorPosition(static_cast<int>(position));
            QAccessible::updateAccessibility(&selected);
        } else if (caretMoved) {
            QAccessibleTextCursorEvent moved(this, static_cast<int>(position));
            QAccessible::updateAccessibility(&moved);
        }
    }
    if (selectionMoved)
        emit selectionChanged();
    if (caretMoved)
        emit cursorPositionChanged();
}

void LogView::setCursor(qint64 position, bool keepAnchor)
{
    changeSelection(keepAnchor ? m_anchor : position, position);
}

QString LogView::selectedText() const { return textRange(m_anchor, m_position); }

void LogView::selectAll() { setSelection(0, m_units); }

void LogView::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

int LogView::lineHeight() const { return m_lineHeight; }

void LogView::measureLineHeight()
{
    // A line as tall as a QPlainTextEdit lays it out.
    QTextLayout probe(QStringLiteral("X"), font());
    probe.beginLayout();
    const QTextLine line = probe.createLine();
    probe.endLayout();
    m_lineHeight = std::max(1, qCeil(line.height()));
}

int LogView::visibleLineCount() const
{
    return std::max(1, (viewport()->height() - 2 * margin()) / lineHeight());
}

int LogView::firstVisibleLine() const { return verticalScrollBar()->value(); }

void LogView::layOut(QTextLayout& layout, qint64 line) const
{
    layout.setText(lineText(line).left(drawnLineLength));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine shown = layout.createLine();
    if (shown.isValid())
        shown.setPosition(QPointF(0, 0));
    layout.endLayout();
}

void LogView::measure(qint64 fromLine)
{
    const QFontMetrics metrics = fontMetrics();
    for (qint64 line = std::max<qint64>(0, fromLine); line < lineCount(); ++line)
        m_widest
            = std::max(m_widest, metrics.horizontalAdvance(lineText(line).left(drawnLineLength)));
}

void LogView::updateScrollBars()
{
    QScrollBar* vertical = verticalScrollBar();
    const int shown = visibleLineCount();
    vertical->setRange(0, static_cast<int>(std::max<qint64>(0, lineCount() - shown)));
    vertical->setPageStep(shown);
    QScrollBar* horizontal = horizontalScrollBar();
    const int room = viewport()->width();
    horizontal->setRange(0, std::max(0, m_widest + 2 * margin() + 1 - room));
    horizontal->setPageStep(std::max(1, room));
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
}

void LogView::lineChanged(qint64 from, qint64 to)
{
    // Only the lines in sight that changed are drawn again.
    const qint64 first = firstVisibleLine();
    const qint64 last = first + visibleLineCount() + 1;
    from = std::max(from, first);
    to = std::min(to, last);
    if (from >= to)
        return;
    const int height = lineHeight();
    const int top = margin() + static_cast<int>(from - first) * height;
    viewport()->update(QRect(0, top, viewport()->width(), static_cast<int>(to - from) * height));
}

int LogView::xOf(qint64 position) const
{
    const qint64 line = lineAt(position);
    QTextLayout layout;
    layOut(layout, line);
    const int column
        = static_cast<int>(std::min<qint64>(position - lineStart(line), drawnLineLength));
    return static_cast<int>(layout.lineAt(0).cursorToX(column));
}

QRect LogView::characterRect(qint64 position) const
{
    position = std::clamp<qint64>(position, 0, m_units);
    const qint64 line = lineAt(position);
    QTextLayout layout;
    layOut(layout, line);
    const QTextLine shown = layout.lineAt(0);
    const int column
        = static_cast<int>(std::min<qint64>(position - lineStart(line), drawnLineLength));
    const qreal left = shown.cursorToX(column);
    const qreal right = column < layout.text().size() ? shown.cursorToX(column + 1)
                                                      : left + fontMetrics().averageCharWidth();
    const int x = margin() - horizontalScrollBar()->value() + static_cast<int>(left);
    const int y = margin() + static_cast<int>(line - firstVisibleLine()) * lineHeight();
    return QRect(x, y, std::max(1, static_cast<int>(right - left)), lineHeight());
}

qint64 LogView::positionAt(const QPoint& point) const
{
    const qint64 row = (point.y() - margin()) < 0 ? -1 : (point.y() - margin()) / lineHeight();
    const qint64 line = std::clamp<qint64>(firstVisibleLine() + row, 0, lineCount() - 1);
    QTextLayout layout;
    layOut(layout, line);
    const qreal x = point.x() - margin() + horizontalScrollBar()->value();
    return lineStart(line) + layout.lineAt(0).xToCursor(x);
}

void LogView::ensureCursorVisible()
{
    const qint64 line = lineAt(m_position);
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(static_cast<int>(line));
    else if (line >= vertical->value() + visibleLineCount())
        vertical->setValue(static_cast<int>(line - visibleLineCount() + 1));
    const int x = xOf(m_position) + margin();
    QScrollBar* horizontal = horizontalScrollBar();
    const int room = viewport()->width();
    if (x < horizontal->value() + margin())
        horizontal->setValue(std::max(0, x - room / 2));
    else if (x > horizontal->value() + room - margin())
        horizontal->setValue(x - room / 2);
}

void LogView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : hasFocus()                                ? QPalette::Active
                                                    : QPalette::Inactive;
    const QPalette& colours = palette();
    painter.setPen(colours.color(group, QPalette::Text));
    const int height = lineHeight();
    const int left = margin() - horizontalScrollBar()->value();
    const qint64 first = firstVisibleLine();
    const qint64 selectionStart = std::min(m_anchor, m_position);
    const qint64 selectionEnd = std::max(m_anchor, m_position);
    const QRect dirty = event->rect();
    QTextCharFormat selected;
    selected.setBackground(colours.brush(group, QPalette::Highlight));
    selected.setForeground(colours.brush(group, QPalette::HighlightedText));
    for (qint64 line = first; line < lineCount(); ++line) {
        const int top = margin() + static_cast<int>(line - first) * height;
        if (top >= dirty.bottom() + 1)
            break;
        if (top + height <= dirty.top())
            continue;
        QTextLayout layout;
        layOut(layout, line);
        const qint64 start = lineStart(line);
        const qint64 end = lineEnd(line);
        QList<QTextLayout::FormatRange> selections;
        if (selectionStart < end && selectionEnd > start) {
            const qint64 from = std::max(selectionStart, start) - start;
            const qint64 to = std::min(selectionEnd, end) - start;
            selections.append(QTextLayout::FormatRange {
                static_cast<int>(from), static_cast<int>(to - from), selected });
        }
        layout.draw(&painter, QPointF(left, top), selections);
        // A selected line break shows as a space's width of selection after the line.
        if (selectionStart <= end && selectionEnd > end) {
            const qreal x = left + layout.lineAt(0).naturalTextWidth();
            painter.fillRect(
                QRectF(x, top, fontMetrics().horizontalAdvance(QLatin1Char(' ')), height),
                colours.brush(group, QPalette::Highlight));
        }
        if (hasFocus() && lineAt(m_position) == line) {
            const int column
                = static_cast<int>(std::min<qint64>(m_position - start, drawnLineLength));
            layout.drawCursor(&painter, QPointF(left, top), column, 1);
        }
    }
}

void LogView::scrollContentsBy(int dx, int dy)
{
    if (dx == 0)
        viewport()->scroll(0, dy * lineHeight());
    else
        viewport()->update();
}

void LogView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const bool following = verticalScrollBar()->value() >= verticalScrollBar()->maximum();
    updateScrollBars();
    if (following)
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measureLineHeight();
        m_widest = 0;
        measure(0);
        updateScrollBars();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

void LogView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void LogView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool LogView::event(QEvent* event)
{
    // The keys the log reads are its own, not a shortcut's of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool own = key == QKeySequence::Copy || key == QKeySequence::SelectAll
            || std::any_of(keyMotions.begin(), keyMotions.end(),
                [key](const KeyMotion& motion) { return key->matches(motion.key); });
        if (own) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

qint64 LogView::wordStart(qint64 position) const
{
    const qint64 line = lineAt(position);
    const qint64 start = lineStart(line);
    if (position <= start)
        return std::max<qint64>(0, start - 1);
    const QString text = lineText(line);
    qint64 column = position - start;
    while (column > 0 && !isWordCharacter(text.at(column - 1)))
        --column;
    while (column > 0 && isWordCharacter(text.at(column - 1)))
        --column;
    return start + column;
}

qint64 LogView::wordEnd(qint64 position) const
{
    const qint64 line = lineAt(position);
    const qint64 end = lineEnd(line);
    if (position >= end)
        return std::min(m_units, end + 1);
    const QString text = lineText(line);
    const qint64 start = lineStart(line);
    qint64 column = position - start;
    while (column < text.size() && isWordCharacter(text.at(column)))
        ++column;
    while (column < text.size() && !isWordCharacter(text.at(column)))
        ++column;
    return start + column;
}

bool LogView::moveByKey(QKeyEvent* event)
{
    const auto found = std::find_if(keyMotions.begin(), keyMotions.end(),
        [event](const KeyMotion& motion) { return event->matches(motion.key); });
    if (found == keyMotions.end())
        return false;
    const qint64 start = std::min(m_anchor, m_position);
    const qint64 end = std::max(m_anchor, m_position);
    const qint64 line = lineAt(m_position);
    qint64 target = m_position;
    bool vertical = false;
    const auto toLine = [&](qint64 to) {
        vertical = true;
        if (m_preferredX < 0)
            m_preferredX = xOf(m_position);
        to = std::clamp<qint64>(to, 0, lineCount() - 1);
        QTextLayout layout;
        layOut(layout, to);
        return lineStart(to) + layout.lineAt(0).xToCursor(m_preferredX);
    };
    switch (found->motion) {
    case Motion::PreviousCharacter:
        target = !found->select && start != end ? start : std::max<qint64>(0, m_position - 1);
        break;
    case Motion::NextCharacter:
        target = !found->select && start != end ? end : std::min(m_units, m_position + 1);
        // Past both halves of a pair.
        if (unitsAt(byteOf(target)) != target)
            target = std::min(m_units, target + 1);
        break;
    case Motion::PreviousWord:
        target = wordStart(m_position);
        break;
    case Motion::NextWord:
        target = wordEnd(m_position);
        break;
    case Motion::LineStart:
        target = lineStart(line);
        break;
    case Motion::LineEnd:
        target = lineEnd(line);
        break;
    case Motion::PreviousLine:
        target = line == 0 ? 0 : toLine(line - 1);
        break;
    case Motion::NextLine:
        target = line + 1 >= lineCount() ? m_units : toLine(line + 1);
        break;
    case Motion::PreviousPage:
        target = line < visibleLineCount() ? 0 : toLine(line - visibleLineCount());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - visibleLineCount());
        break;
    case Motion::NextPage:
        target = line + visibleLineCount() >= lineCount() ? m_units
                                                          : toLine(line + visibleLineCount());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + visibleLineCount());
        break;
    case Motion::Start:
        target = 0;
        break;
    case Motion::End:
        target = m_units;
        break;
    }
    const int preferred = m_preferredX;
    setCursor(target, found->select);
    m_preferredX = vertical ? preferred : -1;
    ensureCursorVisible();
    return true;
}

void LogView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    if (moveByKey(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void LogView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (m_tripleClick != 0
        && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        killTimer(m_tripleClick);
        m_tripleClick = 0;
        selectLineAt(positionAt(at));
        return;
    }
    m_selecting = true;
    m_preferredX = -1;
    setCursor(positionAt(at), event->modifiers() & Qt::ShiftModifier);
}

void LogView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    setCursor(positionAt(event->position().toPoint()), true);
    ensureCursorVisible();
}

void LogView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void LogView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    selectWordAt(positionAt(at));
    m_selecting = false;
    if (m_tripleClick != 0)
        killTimer(m_tripleClick);
    m_tripleClick = startTimer(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    m_tripleClickAt = at;
}

void LogView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_tripleClick) {
        killTimer(m_tripleClick);
        m_tripleClick = 0;
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void LogView::selectWordAt(qint64 position)
{
    const qint64 line = lineAt(position);
    const QString text = lineText(line);
    const qint64 start = lineStart(line);
    qint64 from = position - start;
    qint64 to = from;
    if (to < text.size() && !isWordCharacter(text.at(to))
        && (to == 0 || !isWordCharacter(text.at(to - 1)))) {
        setSelection(start + from, start + std::min<qint64>(text.size(), to + 1));
        return;
    }
    while (from > 0 && isWordCharacter(text.at(from - 1)))
        --from;
    while (to < text.size() && isWordCharacter(text.at(to)))
        ++to;
    setSelection(start + from, start + to);
}

void LogView::selectLineAt(qint64 position)
{
    const qint64 line = lineAt(position);
    setSelection(lineStart(line), std::min(m_units, lineEnd(line) + 1));
}

QMenu* LogView::createStandardContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const auto withKey = [](const QString& text, QKeySequence::StandardKey key) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        return shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut;
    };
    QAction* copying = menu->addAction(withKey(tr("&Copy"), QKeySequence::Copy));
    copying->setObjectName(QStringLiteral("edit-copy"));
    copying->setEnabled(hasSelectedText());
    connect(copying, &QAction::triggered, this, &LogView::copy);
    menu->addSeparator();
    QAction* all = menu->addAction(withKey(tr("Select All"), QKeySequence::SelectAll));
    all->setObjectName(QStringLiteral("select-all"));
    all->setEnabled(!isEmpty());
    connect(all, &QAction::triggered, this, &LogView::selectAll);
    return menu;
}

void LogView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
