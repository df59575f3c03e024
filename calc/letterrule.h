#pragma once

#include <QString>

// The check the main window makes on every change of its five number fields. It refuses texts
// that start with a lower-case letter, and nothing else: an accepted text need not be a number.
namespace LetterRule {

// True when text sorts from "a" to "z" inclusive, code unit by code unit.
bool isRefused(const QString& text);

} // namespace LetterRule
