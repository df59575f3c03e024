#pragma once

#include <array>
#include <optional>

// Both stage tables map a count of exactly 0 to 6 to a multiplier; any other number has none.
inline std::optional<double> stageMultiplier(const std::array<double, 7>& table, double count)
{
    for (std::size_t stage = 0; stage < table.size(); ++stage) {
        if (count == static_cast<double>(stage))
            return table[stage];
    }
    return std::nullopt;
}
