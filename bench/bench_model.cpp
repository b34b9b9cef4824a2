// The cost of the model's conversions, per call.
#include "TResistanceModel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Mantissas of every kind from 0.01 ohm up to 1e38, so short and very long digit strings both count.
std::vector<float> SpreadOfValues()
{
    std::vector<float> values;
    for (int i = 0; i < 1024; ++i) {
        const double exponent = -2.0 + 40.0 * i / 1024.0;
        values.push_back(static_cast<float>((1.0 + (i * 37 % 100) / 100.0) * std::pow(10.0, exponent)));
    }
    return values;
}

void SetValueSpread(benchmark::State& state)
{
    TResistanceModel model;
    model.SetRingCount(static_cast<int>(state.range(0)));
    const auto values = SpreadOfValues();
    std::size_t i = 0;
    for (auto _ : state) {
        model.SetValue(values[i++ % values.size()]);
        benchmark::DoNotOptimize(model.GetValue());
    }
}
BENCHMARK(SetValueSpread)->Arg(4)->Arg(6);

void SetValueEverydayRange(benchmark::State& state)
{
    TResistanceModel model;
    std::vector<float> values;
    for (int i = 1; i <= 1000; ++i)
        values.push_back(static_cast<float>(i) * 47.0F);
    std::size_t i = 0;
    for (auto _ : state) {
        model.SetValue(values[i++ % values.size()]);
        benchmark::DoNotOptimize(model.GetValue());
    }
}
BENCHMARK(SetValueEverydayRange);

void SetBandIndex(benchmark::State& state)
{
    TResistanceModel model;
    int entry = 0;
    for (auto _ : state) {
        model.SetBandIndex(entry % 4, entry % 10);
        ++entry;
        benchmark::DoNotOptimize(model.GetValue());
    }
}
BENCHMARK(SetBandIndex);

} // namespace

BENCHMARK_MAIN();
