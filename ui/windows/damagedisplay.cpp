/*
 * Puts a prepared length limit and text into a line edit.
 */
#include "ui/windows/damagedisplay.h"

#include <QLineEdit>

namespace DamageDisplay {

void show(QLineEdit* field, const DamageText::Shown& shown)
{
    // Limit first: setText cuts to the limit in force.
    field->setMaxLength(shown.maxLength);
    field->setText(shown.text);
}

void showWhole(QLineEdit* field, const QString& text)
{
    show(field, DamageText::whole(field->maxLength(), text));
}

} // namespace DamageDisplay
