#pragma once

#include <QLocale>
#include <QString>

class RandomSource;

// One press of the status changer's Work: whether a status change with the typed chance in
// percent takes hold.
class StatusRoll {
public:
    enum class Outcome {
        Holds,
        Fails,
        // The chance is not a number; the roll was drawn all the same.
        NoChance,
    };

    struct Result {
        int roll = 0;
        Outcome outcome = Outcome::NoChance;
    };

    // Draws before the chance is read, so a refused chance still uses up its draw and later
    // rolls come from the same places in the sequence as if it had been a number.
    static Result roll(
        const QString& chanceText, RandomSource& random, const QLocale& locale = QLocale::system());

    // Below chance + 1 rather than at most chance, so a fractional chance such as 30.5 also
    // lets a roll of 31 through.
    static bool holds(int roll, double chance);
};
