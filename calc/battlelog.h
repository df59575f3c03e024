#pragma once

#include "calc/battleround.h"

#include <QLocale>
#include <QString>

// The Battle Round's log in words.
namespace BattleLog {

// One resolved round as plain text lines a player can check by hand: the move and Metronome's
// pick, every roll with its draw and what it was compared to, critical or not, the count, the
// type factor and same-type bonus, the damage, the defender's HP before and after ("fainted" at
// 0), the side effect and every stage or count it moved. Ends with a line break, so entries
// can be appended one after the other. A refused round has no entry: it gives an empty text.
QString entry(const BattleRoundInput& input, const BattleRoundResult& result,
    const QLocale& locale = QLocale::system());

// The name a side goes by in the log: "Sparky (Pikachu)", "Pikachu", "Sparky", or "the
// attacker" / "the defender" when both texts are blank.
QString sideName(const BattleSideInput& side, BattleSide which);

} // namespace BattleLog
