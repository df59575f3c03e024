#pragma once

#include <optional>

// The randomizer's Numbers mode done by hand, the slow way, to hold its quick pick against:
// from first upwards for as long as the value does not exceed top, the first value
// first + (k - 1) with u < k / (top - first). Nothing when the range is empty or the walk
// passes top.
std::optional<double> walkedNumber(double first, double top, float u);
