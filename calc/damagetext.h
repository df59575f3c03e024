#pragma once

#include "calc/damageresult.h"

#include <QLocale>
#include <QString>

// What the main window's three damage boxes show for a press of Work.
namespace DamageText {

// A box's text with the maximum length the box keeps until the next write.
struct Shown {
    int maxLength = 0;
    QString text;
};

// The display rule for a normal or critical damage: the whole-number digits of a value up to
// the limit, cut toward zero; ">999" above it; the first character alone, "-", of a negative
// value. The box keeps as many characters as the value has whole digits.
Shown ofHit(double value, const QLocale& locale = QLocale::system());

struct Boxes {
    Shown normal;
    Shown critical;
    QString poison;
};

// The three boxes after a computation that got past its checks. When the normal damage is
// exactly zero the normal box names why ("Toxic" for that move, "NoEff" otherwise) and the
// critical box shows "0", both whole.
Boxes ofResult(
    const DamageResult& result, const QString& moveName, const QLocale& locale = QLocale::system());

// A word or fixed number written into a box whole, whatever length the box kept before.
Shown whole(int previousMaxLength, const QString& text);

} // namespace DamageText
