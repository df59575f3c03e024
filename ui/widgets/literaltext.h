#pragma once

#include <QString>

// Some Qt controls read characters of their text as markup: a button's "&" marks its access
// key, a window title's "[*]" the place of the modified mark. A text the user typed is shown
// as typed, so these turn it into the text such a control shows as it is.
namespace LiteralText {

QString forButton(const QString& text);

QString forWindowTitle(const QString& text);

} // namespace LiteralText
