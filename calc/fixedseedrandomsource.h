#pragma once

#include "calc/randomsource.h"

#include <random>

// The program's own source: the standard fixes mt19937's sequence for its default seed, so
// every start on every platform replays the same draws.
class FixedSeedRandomSource final : public RandomSource {
public:
    float next() override;

private:
    std::mt19937 m_engine;
};
