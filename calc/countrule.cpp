#include "calc/countrule.h"

#include "calc/randomsource.h"

namespace {

// The cut-offs are single-precision on purpose: a draw equal to one of them stops the rule,
// and only a float comparison gives that for a draw of exactly 0.24f.
constexpr float firstStop = 0.24f;
constexpr float secondStop = 0.49f;
constexpr float thirdStop = 0.74f;

// lowest, lowest + 1, lowest + 2 or lowest + 3, each step on a fresh draw.
int fourWay(int lowest, RandomSource& random)
{
    if (random.next() <= firstStop)
        return lowest;
    if (random.next() <= secondStop)
        return lowest + 1;
    if (random.next() <= thirdStop)
        return lowest + 2;
    return lowest + 3;
}

int twoWay(int lowest, RandomSource& random)
{
    return random.next() <= secondStop ? lowest : lowest + 1;
}

} // namespace

int drawCount(CountRule rule, RandomSource& random)
{
    switch (rule) {
    case CountRule::TwoToFive:
        return fourWay(2, random);
    case CountRule::OneToFour:
        return fourWay(1, random);
    case CountRule::TwoOrThree:
        return twoWay(2, random);
    case CountRule::ThreeOrFour:
        return twoWay(3, random);
    }
    return fourWay(2, random);
}
