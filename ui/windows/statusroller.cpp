#include "ui/windows/statusroller.h"

#include "calc/numbertext.h"
#include "calc/percentroll.h"
#include "ui/services/messageservice.h"
#include "ui/services/uicontext.h"

#include <QLabel>
#include <QLineEdit>

StatusRoller::StatusRoller(QLineEdit* succ, QLabel* yn, const UiContext& context, QObject* parent)
    : QObject(parent)
    , m_succ(succ)
    , m_yn(yn)
    , m_random(context.random)
    , m_messages(context.messages)
{
}

void StatusRoller::roll()
{
    // The roll is drawn before the chance is read, so a refused chance still uses up its draw
    // and the sequence of later rolls is the same as if the chance had been a number.
    const int roll = percentRoll(m_random);
    const std::optional<double> chance = NumberText::toNumber(m_succ->text());
    if (!chance) {
        m_messages.show(
            m_succ->window(), QStringLiteral("Enter the chance of success as a number."));
        return;
    }
    // Below chance + 1 rather than at most chance, so a fractional chance such as 30.5 also
    // lets a roll of 31 through.
    m_yn->setText(roll < *chance + 1.0 ? QStringLiteral("YES") : QStringLiteral("NO"));
}

void StatusRoller::showInfo()
{
    QWidget* window = m_yn->window();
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
