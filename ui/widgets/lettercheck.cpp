#include "ui/widgets/lettercheck.h"

#include "calc/letterrule.h"
#include "ui/services/messageservice.h"

#include <QLineEdit>

void LetterCheck::attach(QLineEdit* field, const QString& message, MessageService& messages,
    std::function<void()> onAccepted)
{
    new LetterCheck(field, message, messages, std::move(onAccepted));
}

LetterCheck::LetterCheck(QLineEdit* field, const QString& message, MessageService& messages,
    std::function<void()> onAccepted)
    : QObject(field)
    , m_field(field)
    , m_message(message)
    , m_messages(messages)
    , m_onAccepted(std::move(onAccepted))
{
    connect(field, &QLineEdit::textChanged, this, &LetterCheck::check);
}

void LetterCheck::check(const QString& text)
{
    if (LetterRule::isRefused(text)) {
        m_messages.show(m_field->window(), m_message);
        m_field->setText(QString());
        return;
    }
    if (m_onAccepted)
        m_onAccepted();
}
