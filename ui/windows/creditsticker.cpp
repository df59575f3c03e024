#include "ui/windows/creditsticker.h"

#include "ui/windows/creditlines.h"

#include <QLabel>

#include <algorithm>
#include <iterator>

CreditsTicker::CreditsTicker(QLabel* label, QObject* parent)
    : QObject(parent)
    , m_label(label)
{
}

void CreditsTicker::tick()
{
    // The caption is the ticker's only state: the line shown says which comes next, and a
    // caption that is none of the lines stops the cycle where it stands.
    const QString caption = m_label->text();
    if (caption.isEmpty()) {
        m_label->setText(CreditLines::lines.front().toString());
        return;
    }
    const auto found = std::find_if(CreditLines::lines.begin(), CreditLines::lines.end(),
        [&caption](QStringView line) { return caption == line; });
    if (found == CreditLines::lines.end())
        return;
    const auto next = std::next(found);
    m_label->setText(
        (next == CreditLines::lines.end() ? CreditLines::lines.front() : *next).toString());
}
