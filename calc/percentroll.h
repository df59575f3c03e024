#pragma once

class RandomSource;

// A whole number from 1 to 100 from one draw.
int percentRoll(RandomSource& source);
