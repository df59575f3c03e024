/*
 * Answers a screen reader's questions about a log by turning each into calls on the LogView behind
 * it, so replies follow the view's current text and selection. Offsets pass straight through as
 * the view's positions, and the casts to int hold because the view's hard limit, 2^30, is below
 * the largest int. Reading by unit rests on textAtOffset: the calls for the text before and after
 * first ask it for the unit at the offset, then ask again just past that unit's edge.
 */
#include "ui/widgets/logviewinterface.h"

#include "ui/widgets/logview.h"

#include <QTextBoundaryFinder>

#include <algorithm>

LogViewInterface::LogViewInterface(LogView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

// The cast needs no check, as the constructor takes nothing but a LogView.
LogView* LogViewInterface::view() const { return static_cast<LogView*>(widget()); }

void* LogViewInterface::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the interface must come before the pointer turns into void*: the caller casts
    // straight back to that type, and this base may lie at another address than the object's
    // start.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LogViewInterface::state() const
{
    // The role given at construction is that of an editable box, so the state has to say that this
    // one is read-only.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString LogViewInterface::text(QAccessible::Text which) const
{
    // This builds the whole log as one string, which textAtOffset avoids for its smaller units.
    if (which == QAccessible::Value)
        return view()->toPlainText();
    return QAccessibleWidget::text(which);
}

void LogViewInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    if (selectionIndex != 0 || !view()->hasSelectedText())
        return;
    // A selection made backwards has its anchor after the caret, so the two are sorted: anchor 9
    // and caret 4 give 4 to 9.
    const qint64 anchor = view()->anchorPosition();
    const qint64 position = view()->cursorPosition();
    *startOffset = static_cast<int>(std::min(anchor, position));
    *endOffset = static_cast<int>(std::max(anchor, position));
}

int LogViewInterface::selectionCount() const { return view()->hasSelectedText() ? 1 : 0; }

void LogViewInterface::addSelection(int startOffset, int endOffset)
{
    // The view holds one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void LogViewInterface::removeSelection(int selectionIndex)
{
    // The anchor moves to the caret, which stays where it is.
    if (selectionIndex == 0)
        view()->setSelection(view()->cursorPosition(), view()->cursorPosition());
}

void LogViewInterface::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The start becomes the anchor and the end the caret.
    if (selectionIndex == 0)
        view()->setSelection(startOffset, endOffset);
}

int LogViewInterface::cursorPosition() const { return static_cast<int>(view()->cursorPosition()); }

void LogViewInterface::setCursorPosition(int position) { view()->setSelection(position, position); }

QString LogViewInterface::text(int startOffset, int endOffset) const
{
    return view()->textRange(startOffset, endOffset);
}

int LogViewInterface::characterCount() const { return static_cast<int>(view()->length()); }

QRect LogViewInterface::characterRect(int offset) const
{
    const QRect local = view()->characterRect(offset);
    return QRect(view()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int LogViewInterface::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // The view answers with the nearest position even for a point outside, so such points are
    // turned away first.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return static_cast<int>(view()->positionAt(local));
}

void LogViewInterface::scrollToSubstring(int startIndex, int endIndex)
{
    LogView* log = view();
    const qint64 anchor = log->anchorPosition();
    const qint64 position = log->cursorPosition();
    // Scrolling follows the caret, so the caret visits both ends and the selection is put back
    // last. The start comes second so that it is the end in sight when the range is too large to
    // show whole.
    log->setSelection(endIndex, endIndex);
    log->ensureCursorVisible();
    log->setSelection(startIndex, startIndex);
    log->ensureCursorVisible();
    log->setSelection(anchor, position);
}

QString LogViewInterface::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

// Lines are read off the view's index and characters and words off their line, so a screen
// reader moving through a long log never has the whole of it built.
QString LogViewInterface::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    const LogView* log = view();
    *startOffset = -1;
    *endOffset = -1;
    // An offset equal to the length is let through, since the caret can stand after the last
    // character.
    if (offset < 0 || offset > log->length())
        return {};
    const qint64 line = log->lineAt(offset);
    const qint64 start = log->lineStart(line);
    switch (boundaryType) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // A line reads with its line break, as Qt's text boxes give it.
        const qint64 end = std::min(log->length(), log->lineEnd(line) + 1);
        *startOffset = static_cast<int>(start);
        *endOffset = static_cast<int>(end);
        return log->textRange(start, end);
    }
    case QAccessible::CharBoundary: {
        if (offset == log->length())
            return {};
        qint64 end = offset + 1;
        // A unit that reads as empty alone is tried again with the next one, so a surrogate pair
        // can come out whole. The end offset then follows the size of what was read.
        if (end < log->length() && log->textRange(offset, end).isEmpty())
            ++end;
        const QString character = log->textRange(offset, end);
        *startOffset = offset;
        *endOffset = static_cast<int>(offset + character.size());
        return character;
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Within its line, as Qt's own helper finds them.
        const QString text = log->lineText(line);
        const int column = static_cast<int>(offset - start);
        QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary
                ? QTextBoundaryFinder::Word
                : QTextBoundaryFinder::Sentence,
            text);
        finder.setPosition(std::min<int>(column, static_cast<int>(text.size())));
        int from = column;
        // Inside a word the search steps back to its start; on a boundary it stays. In "ab cd"
        // column 4 steps back to 3 and the next boundary is 5, giving "cd"; column 3 gives the
        // same.
        if (!finder.isAtBoundary() || column == text.size())
            from = std::max<int>(0, static_cast<int>(finder.toPreviousBoundary()));
        finder.setPosition(from);
        int to = static_cast<int>(finder.toNextBoundary());
        if (to < 0)
            to = static_cast<int>(text.size());
        // The break is a unit of its own, so moving by word crosses into the next line. At the
        // log's very end the range is empty, with both offsets equal to the length.
        if (column == text.size()) {
            // At the line's end: its line break.
            *startOffset = offset;
            *endOffset = static_cast<int>(std::min(log->length(), offset + qint64(1)));
            return log->textRange(*startOffset, *endOffset);
        }
        *startOffset = static_cast<int>(start + from);
        *endOffset = static_cast<int>(start + to);
        return text.mid(from, to - from);
    }
    case QAccessible::NoBoundary:
        *startOffset = 0;
        *endOffset = static_cast<int>(log->length());
        return log->toPlainText();
    }
    return {};
}

QString LogViewInterface::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    int start = -1;
    int end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    // Zero means nothing comes before, and -1 that no unit was found. In "ab\ncd" the line at
    // offset 4 starts at 3, so asking at 2 gives "ab\n".
    if (start <= 0) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString LogViewInterface::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    int start = -1;
    int end = -1;
    textAtOffset(offset, boundaryType, &start, &end);
    // The end is exclusive, so it is already the next unit's first position; at the log's length
    // nothing follows.
    if (end < 0 || end >= characterCount()) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}
