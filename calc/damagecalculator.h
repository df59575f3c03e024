#pragma once

#include "calc/damageinput.h"
#include "calc/damageresult.h"

#include <QLocale>

// Turns the main window's texts into normal, critical and poison damage. It reads nothing
// but its input and shows nothing: failures come back as a DamageError.
class DamageCalculator {
public:
    // A normal damage above this makes the defender faint; a damage box shows ">999" for it.
    static constexpr double damageLimit = 999.0;

    static DamageResult compute(
        const DamageInput& input, const QLocale& locale = QLocale::system());
};
