#pragma once

class RandomSource;

// A whole number from 1 to 100 from one draw.
int percentRoll(RandomSource& source);

// The status changer's answer: a change takes hold when the roll is below the chance in percent
// plus 1, so a chance of 30 holds for rolls 1 to 30 and one of 30.5 for rolls up to 31.
bool statusChangeHolds(int roll, double chance);
