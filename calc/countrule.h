#pragma once

#include "data/moverecord.h"

class RandomSource;

// Draws the count for rule. Every threshold is compared with a draw of its own, so a longer
// count needs more draws: 1 to 3 for the two four-way rules, always 1 for the two-way rules.
int drawCount(CountRule rule, RandomSource& random);
