#include "calc/percentroll.h"

#include "calc/randomsource.h"

#include <cmath>

int percentRoll(RandomSource& source)
{
    const float u = source.next();
    return static_cast<int>(std::floor(static_cast<double>(u) * 100.0 + 1.0));
}

bool statusChangeHolds(int roll, double chance) { return roll < chance + 1.0; }
