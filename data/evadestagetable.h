#pragma once

#include "data/stagemultiplier.h"

#include <optional>

// The factor on the chance of hitting for a count of evade increasers (effects that raised the
// defender's evasion) in play.
class EvadeStageTable {
public:
    static constexpr int maxCount = maxStageCount;

    // The multiplier for a count of exactly 0 to 6; nothing for any other number.
    static std::optional<double> multiplier(double count);
};
