#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The accuracy finder's two counters of changes in play, each from 0 to 6, and the multiplier
// each shows beside its count. The counts live as text in their fields.
namespace StageCounter {

// What a step of the counter writes into the count: its number plus by, unclamped; nothing when
// the count is no number.
std::optional<QString> stepped(
    const QString& count, int by, const QLocale& locale = QLocale::system());

// The text an out-of-range count is set to: "0" below 1, "6" above 6; nothing when it stands.
std::optional<QString> clamped(const QString& count, const QLocale& locale = QLocale::system());

using Table = std::optional<double> (*)(double count);

// The multiplier the table gives for the count, as the field shows it; nothing for a count
// that is not exactly 0 to 6.
std::optional<QString> multiplier(
    const QString& count, Table table, const QLocale& locale = QLocale::system());

} // namespace StageCounter
