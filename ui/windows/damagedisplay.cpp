#include "ui/windows/damagedisplay.h"

#include "calc/numbertext.h"

#include <QLineEdit>

#include <cmath>

namespace DamageDisplay {

void apply(QLineEdit* field, double value, const QLocale& locale)
{
    if (value > 999.0) {
        field->setMaxLength(4);
        field->setText(QStringLiteral(">999"));
        return;
    }
    field->setMaxLength(value < 10.0 ? 1 : value < 100.0 ? 2 : 3);
    // The field keeps the first digits of the value's text. For a value that is not negative
    // the text is taken of its whole part: 15-digit rounding would otherwise carry into the
    // kept digits (9.9999999999999991 showing "1") and a tiny value would be cut from its
    // exponent form (0.00001 showing "1").
    const double shown = value >= 0.0 ? std::trunc(value) : value;
    field->setText(NumberText::fromNumber(shown, locale));
}

void showWhole(QLineEdit* field, const QString& text)
{
    if (field->maxLength() < text.size())
        field->setMaxLength(text.size());
    field->setText(text);
}

} // namespace DamageDisplay
