#pragma once

class QLineEdit;
class QString;

// The Edit menu's copies of the damage boxes.
namespace DamageClipboard {

void copy(const QLineEdit* box);
// Any text, such as the Battle Round's log.
void copyText(const QString& text);

} // namespace DamageClipboard
