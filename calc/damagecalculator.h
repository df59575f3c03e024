#pragma once

#include "calc/damageinput.h"
#include "calc/damageresult.h"

#include <QLocale>

// Turns the main window's texts into normal, critical and poison damage. It reads nothing
// but its input and shows nothing: failures come back as a DamageError.
class DamageCalculator {
public:
    static DamageResult compute(
        const DamageInput& input, const QLocale& locale = QLocale::system());
};
