#pragma once

#include "calc/accuracyresult.h"

#include <QLocale>
#include <QString>

// The accuracy finder's chance of hitting from its three texts: the accuracy multiplier, the
// base accuracy in percent and the evade multiplier. Shows nothing; failures come back as an
// AccuracyError.
class AccuracyCalculator {
public:
    static AccuracyResult compute(const QString& accuracy, const QString& base,
        const QString& evade, const QLocale& locale = QLocale::system());

    // The whole-number roll against the unrounded chance, so 67 hits 67.1304 and 68 misses.
    static bool hits(int roll, double chance);
};
