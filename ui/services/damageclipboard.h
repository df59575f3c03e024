#pragma once

class QLineEdit;

// The Edit menu's copies of the damage boxes.
namespace DamageClipboard {

void copy(const QLineEdit* box);

} // namespace DamageClipboard
