#include "ui/widgets/longrunwrap.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

bool breaksLine(QChar character)
{
    // A no-break space joins words as a letter would.
    return character.isSpace() && character != QChar::Nbsp && character != QChar(0x2007)
        && character != QChar(0x202F);
}

bool holdsLongRun(const QString& text)
{
    int run = 0;
    for (const QChar character : text) {
        run = breaksLine(character) ? 0 : run + 1;
        if (run > LongRunWrap::longRun)
            return true;
    }
    return false;
}

QString textBetween(QTextDocument* document, int from, int to)
{
    QTextCursor cursor(document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

void LongRunWrap::attach(QTextEdit* box) { new LongRunWrap(box->document()); }

void LongRunWrap::attach(QPlainTextEdit* box) { new LongRunWrap(box->document()); }

LongRunWrap::LongRunWrap(QTextDocument* document)
    : QObject(document)
    , m_document(document)
    , m_ordinaryMode(document->defaultTextOption().wrapMode())
{
    // contentsChange comes before the document lays out what changed, so a new mode set here
    // is the one the change is laid out with.
    connect(document, &QTextDocument::contentsChange, this, &LongRunWrap::contentsChanged);
    contentsChanged(0, 0, document->characterCount());
}

void LongRunWrap::contentsChanged(int position, int removed, int added)
{
    if (m_anywhere) {
        // Added text can only lengthen a run; only a removal can end the last long one.
        if (removed > 0 && !holdsLongRun(m_document->toRawText()))
            setBreakAnywhere(false);
        return;
    }
    // A new long run lies within what was added and the runs it joins on either side, and
    // longRun characters of those are enough to tell.
    const int last = m_document->characterCount() - 1;
    const int from = qMax(0, position - longRun);
    const int to = qMin(last, position + added + longRun);
    if (from < to && holdsLongRun(textBetween(m_document, from, to)))
        setBreakAnywhere(true);
}

void LongRunWrap::setBreakAnywhere(bool anywhere)
{
    m_anywhere = anywhere;
    QTextOption option = m_document->defaultTextOption();
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : m_ordinaryMode);
    m_document->setDefaultTextOption(option);
}
