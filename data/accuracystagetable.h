#pragma once

#include "data/stagemultiplier.h"

#include <optional>

// The factor on the chance of hitting for a count of accuracy decreasers (effects that lowered the
// attacker's accuracy) in play.
class AccuracyStageTable {
public:
    static constexpr int maxCount = maxStageCount;

    // The multiplier for a count of exactly 0 to 6; nothing for any other number.
    static std::optional<double> multiplier(double count);
};
