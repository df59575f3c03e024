#include "data/accuracystagetable.h"

namespace {

constexpr StageTable multipliers { 1, 0.674, 0.533, 0.427, 0.404, 0.329, 0.284 };

} // namespace

std::optional<double> AccuracyStageTable::multiplier(double count)
{
    return stageMultiplier(multipliers, count);
}
