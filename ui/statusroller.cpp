#include "ui/statusroller.h"

#include "ui/uicontext.h"

StatusRoller::StatusRoller(QLineEdit* succ, QLabel* yn, const UiContext& context, QObject* parent)
    : QObject(parent)
    , m_succ(succ)
    , m_yn(yn)
    , m_random(context.random)
    , m_messages(context.messages)
{
}

void StatusRoller::roll() { }

void StatusRoller::showInfo() { }
