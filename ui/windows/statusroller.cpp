#include "ui/windows/statusroller.h"

#include "calc/statusroll.h"
#include "ui/services/messageservice.h"
#include "ui/services/uicontext.h"

#include <QLabel>
#include <QLineEdit>

StatusRoller::StatusRoller(
    QLineEdit* chance, QLabel* answer, const UiContext& context, QObject* parent)
    : QObject(parent)
    , m_chance(chance)
    , m_answer(answer)
    , m_random(context.random)
    , m_messages(context.messages)
{
}

void StatusRoller::roll()
{
    switch (StatusRoll::roll(m_chance->text(), m_random).outcome) {
    case StatusRoll::Outcome::Holds:
        m_answer->setText(QStringLiteral("YES"));
        break;
    case StatusRoll::Outcome::Fails:
        m_answer->setText(QStringLiteral("NO"));
        break;
    case StatusRoll::Outcome::NoChance:
        m_messages.show(
            m_chance->window(), QStringLiteral("Enter the chance of success as a number."));
        break;
    }
}

void StatusRoller::showInfo()
{
    QWidget* window = m_answer->window();
    m_messages.show(window,
        QStringLiteral("You enter the chance of the move doing the status change. Status changes "
                       "are changes like confusion, paralize, freezing, burn and so on. Press "
                       "WORK. If it returns YES, the status change was succesful, and the Pokémon "
                       "is now... whatever the status change was."),
        MessageService::Icon::Information);
    m_messages.show(window,
        QStringLiteral("For example, Blizzard has a 30% chance of freezing. I put '30' in the Succ "
                       "change area, and press WORK. It returns NO. After my opponent attacks, I "
                       "use Blizzard again (simply by pressing WORK again) and it returns YES! My "
                       "opponent is now frozen!"),
        MessageService::Icon::Information);
}
