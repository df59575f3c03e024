#include "calc/fixedseedrandomsource.h"
#include "calc/randomizer.h"
#include "tests/reference/literalwalk.h"

#include <benchmark/benchmark.h>

#include <QString>

// One press of Generate in Numbers mode from the first to the second number: the time must
// stay flat from a die to a trillion. Reading the typed texts costs per digit, so the last
// case, six values wide with as many digits as the trillion, tells that part from the draw.
static void numbersPress(benchmark::State& state)
{
    const QString first = QString::number(state.range(0));
    const QString second = QString::number(state.range(1));
    FixedSeedRandomSource random;
    for (auto _ : state) {
        Randomizer::Result result
            = Randomizer::generate(first, second, Randomizer::Mode::Numbers, random);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(numbersPress)
    ->Name("press/direct")
    ->ArgNames({ "first", "second" })
    ->Args({ 1, 6 })
    ->Args({ 1, 1000000 })
    ->Args({ 1, 1000000000000 })
    ->Args({ 999999999995, 1000000000000 });

// The Numbers value alone, straight from the draw.
static void directNumber(benchmark::State& state)
{
    const double top = static_cast<double>(state.range(0)) + 1.0;
    FixedSeedRandomSource random;
    for (auto _ : state) {
        std::optional<double> value = Randomizer::pickNumber(1.0, top, random.next());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(directNumber)->Name("value/direct")->Arg(6)->Arg(1000000)->Arg(1000000000000);

// The same value found by walking from the first number, one pass per value.
static void walkedNumber(benchmark::State& state)
{
    const double top = static_cast<double>(state.range(0)) + 1.0;
    FixedSeedRandomSource random;
    for (auto _ : state) {
        std::optional<double> value = walkNumber(1.0, top, random.next());
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(walkedNumber)->Name("value/walk")->Arg(6)->Arg(1000000);

BENCHMARK_MAIN();
