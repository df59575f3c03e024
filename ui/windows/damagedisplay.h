#pragma once

#include "calc/damagetext.h"

class QLineEdit;

// Writes what the display rule says into damagedealt or critical: the box's maximum length,
// which stays until the next write, and its text.
namespace DamageDisplay {

void show(QLineEdit* field, const DamageText::Shown& shown);

// Writes a word or fixed number whole, whatever maximum length the last value left.
void showWhole(QLineEdit* field, const QString& text);

} // namespace DamageDisplay
