#include "ui/windows/damagedisplay.h"

#include <QLineEdit>

namespace DamageDisplay {

void show(QLineEdit* field, const DamageText::Shown& shown)
{
    field->setMaxLength(shown.maxLength);
    field->setText(shown.text);
}

void apply(QLineEdit* field, double value, const QLocale& locale)
{
    show(field, DamageText::ofHit(value, locale));
}

void showWhole(QLineEdit* field, const QString& text)
{
    show(field, DamageText::whole(field->maxLength(), text));
}

} // namespace DamageDisplay
