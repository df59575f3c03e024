#pragma once

#include <array>
#include <optional>

// The most changes of one kind a counter holds: accuracy decreasers or evade increasers.
inline constexpr int maxStageCount = 6;

using StageTable = std::array<double, maxStageCount + 1>;

// Both stage tables map a count of exactly 0 to 6 to a multiplier; any other number has none.
inline std::optional<double> stageMultiplier(const StageTable& table, double count)
{
    for (std::size_t stage = 0; stage < table.size(); ++stage) {
        if (count == static_cast<double>(stage))
            return table[stage];
    }
    return std::nullopt;
}
