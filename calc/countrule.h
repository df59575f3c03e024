#pragma once

class RandomSource;

// How many rounds or strikes a move with a random length lasts.
enum class CountRule {
    TwoToFive,
    OneToFour,
    TwoOrThree,
    ThreeOrFour,
};

// Draws the count for rule. Every threshold is compared with a draw of its own, so a longer
// count needs more draws: 1 to 3 for the two four-way rules, always 1 for the two-way rules.
int drawCount(CountRule rule, RandomSource& random);
