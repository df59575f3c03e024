#pragma once

#include <QObject>
#include <QTextOption>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// Keeps a multi-line box responsive when it holds a run of characters with no space in it that
// is far wider than the box, such as a pasted megabyte of digits. Qt breaks such a run only
// after measuring all the rest of it again for every line it fills, which costs the square of
// its length. While the box holds a run longer than longRun, its lines break at any character,
// which wraps that run as before at a cost that grows with its length; ordinary text, whose
// words all fit within longRun, keeps its lines breaking between words.
class LongRunWrap : public QObject {
    Q_OBJECT
public:
    static constexpr int longRun = 256;

    static void attach(QTextEdit* box);
    static void attach(QPlainTextEdit* box);

private:
    explicit LongRunWrap(QTextDocument* document);
    void contentsChanged(int position, int removed, int added);
    void setBreakAnywhere(bool anywhere);

    QTextDocument* m_document;
    QTextOption::WrapMode m_ordinaryMode;
    bool m_anywhere = false;
};
