#pragma once

#include <QString>

// Some Qt controls read characters of their text as markup: a button's "&" marks its access
// key, a window title's "[*]" the place of the modified mark. A text the user typed is shown
// as typed, so these turn it into the text such a control shows as it is.
namespace LiteralText {

QString forButton(const QString& text);

QString forWindowTitle(const QString& text);

// The other way: what a button or label with an access key shows of its text, "&&" as one "&"
// and a single "&" as the underline of the letter after it.
QString shownByButton(const QString& text);

} // namespace LiteralText
