#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Numbers live as text in the controls; these are the only two ways between text and number.
namespace NumberText {

// The number a user typed, in the user's locale, blanks around it ignored. Texts that are not
// a finite number ("", "inf", "nan", "12a", "1.000" with a group separator) give nothing.
std::optional<double> toNumber(const QString& text, const QLocale& locale = QLocale::system());

// At most 15 significant digits, no group separators, no trailing zeros, exponent form
// outside 1e-4 <= |v| < 1e15.
QString fromNumber(double value, const QLocale& locale = QLocale::system());

// The same with at most 7 significant digits, for a single-precision draw.
QString fromDraw(float value, const QLocale& locale = QLocale::system());

} // namespace NumberText
