#include "data/evadestagetable.h"

namespace {

constexpr StageTable multipliers { 1, 0.659, 0.5, 0.442, 0.404, 0.329, 0.284 };

} // namespace

std::optional<double> EvadeStageTable::multiplier(double count)
{
    return stageMultiplier(multipliers, count);
}
