// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the model's conversions, per call.
#include "TResistanceModel.h"
#include "ValueText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Mantissas of every kind from 0.01 ohm up to 1e38, so short and very long digit strings both count.
std::vector<float> SpreadOfValues()
{
    std::vector<float> values;
    for (int i = 0; i < 1024; ++i) {
        // Runs from -2 to just under 38; i = 512 gives 18.
        const double exponent = -2.0 + 40.0 * i / 1024.0;
        // The factor takes hundredths from 1.00 to 1.99: i = 3 gives 111 % 100 = 11, so 1.11. The
        // product stays below 2e38, within float's limit of about 3.4e38.
        values.push_back(static_cast<float>((1.0 + (i * 37 % 100) / 100.0) * std::pow(10.0, exponent)));
    }
    return values;
}

void SetValueSpread(benchmark::State& state)
{
    TResistanceModel model;
    model.SetRingCount(static_cast<int>(state.range(0)));
    // Built before the timed loop, so that std::pow stays out of the measurement.
    const auto values = SpreadOfValues();
    std::size_t i = 0;
    for (auto _ : state) {
        model.SetValue(values[i++ % values.size()]);
        // Keeps the result in use for the optimiser; this read is timed along with the set.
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
        // Both arguments come from one counter, so the pairs repeat after 20 calls: 13 sets band 1
        // to entry 3.
        model.SetBandIndex(entry % 4, entry % 10);
        ++entry;
        benchmark::DoNotOptimize(model.GetValue());
    }
}
BENCHMARK(SetBandIndex);

void BM_ParseValueText(benchmark::State& state)
{
    const QString texts[]
        = {QStringLiteral("4,7k"), QStringLiteral("  47 kOhm "), QStringLiteral("1,5M"), QStringLiteral("220")};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseValueText(texts[i++ % std::size(texts)], u','));
}
// The prefix keeps the benchmark's name apart from the function it calls; the report shows the
// plain name.
BENCHMARK(BM_ParseValueText)->Name("ParseValueText");

// A pasted text of the given length: the cost must grow no faster than the text.
void ParseLongText(benchmark::State& state)
{
    const QString text = QString(state.range(0), u'9') + QStringLiteral("k");
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseValueText(text, u','));
    // N counts the nines, without the final k.
    state.SetComplexityN(state.range(0));
}
// Lengths 64, 256, 1024, 4096, 16384 and 32768. The linear fit is only reported: steeper growth
// raises its error but does not fail the run.
BENCHMARK(ParseLongText)->RangeMultiplier(4)->Range(64, 32768)->Complexity(benchmark::oN);

void BM_FormatTwoDecimals(benchmark::State& state)
{
    const double values[] = {4.7, 0.47, 220.0, 9.99, 1.5, 0.0};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatTwoDecimals(values[i++ % std::size(values)], u','));
}
BENCHMARK(BM_FormatTwoDecimals)->Name("FormatTwoDecimals");

} // namespace

BENCHMARK_MAIN();
