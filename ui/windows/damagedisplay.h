#pragma once

#include <QLocale>

class QLineEdit;

// How a damage value is written into damagedealt or critical: the whole-number digits of a
// value up to 999, ">999" above, "-" for a negative value.
namespace DamageDisplay {

void apply(QLineEdit* field, double value, const QLocale& locale = QLocale::system());

// Writes a word or fixed number whole, whatever maximum length the last value left.
void showWhole(QLineEdit* field, const QString& text);

} // namespace DamageDisplay
