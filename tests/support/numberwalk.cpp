#include "tests/support/numberwalk.h"

#include <cstdint>

std::optional<double> walkedNumber(double first, double top, float u)
{
    const double n = top - first;
    if (!(n > 0.0))
        return std::nullopt;
    const double step = 1.0 / n;
    for (std::uint64_t k = 1;; ++k) {
        const double value = first + static_cast<double>(k - 1);
        if (value > top)
            return std::nullopt;
        if (static_cast<double>(u) < step * static_cast<double>(k))
            return value;
    }
}
