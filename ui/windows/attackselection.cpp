#include "ui/windows/attackselection.h"

#include "calc/movenote.h"
#include "calc/numbertext.h"
#include "data/movecatalogue.h"
#include "ui/widgets/editablelist.h"
#include "ui/windows/damagedisplay.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

QString attackPrompt() { return QStringLiteral("Select Attack (optional)"); }

QString categoryCaption() { return QStringLiteral("Make Sure You're Using: "); }

// Puts the type into the list as if the user had picked it: the matching entry becomes
// current, so the list's keys move on from it.
void showType(QComboBox* list, const QString& type)
{
    const int index = list->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
    else
        EditableList::showText(list, type);
}

} // namespace

AttackSelection::AttackSelection(const Controls& controls, RandomSource& random, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_random(random)
{
}

void AttackSelection::fillList()
{
    m_controls.moveList->addItems(MoveCatalogue::names());
    EditableList::showPrompt(m_controls.moveList, attackPrompt());
}

void AttackSelection::pick()
{
    // An earlier note, or whatever the user wrote in the box, never outlives a pick.
    m_controls.notes->setPlainText(QString());

    QString category;
    if (const MoveRecord* record = MoveCatalogue::find(m_controls.moveList->currentText())) {
        // Goes through basepower's own change check, like anything typed there.
        if (record->power)
            m_controls.basePower->setText(NumberText::fromNumber(*record->power));
        if (!record->type.empty())
            showType(m_controls.moveType, MoveCatalogue::text(record->type));
        if (record->fixedDamages) {
            DamageDisplay::showWhole(
                m_controls.normalDamage, NumberText::fromNumber(record->fixedDamages->normal));
            DamageDisplay::showWhole(
                m_controls.criticalDamage, NumberText::fromNumber(record->fixedDamages->critical));
        }
        category = MoveCatalogue::text(record->category);
        if (const std::optional<QString> note = MoveNote::compose(*record, m_random))
            m_controls.notes->setPlainText(*note);
    }
    m_controls.categoryLabel->setText(categoryCaption() + category);
}
