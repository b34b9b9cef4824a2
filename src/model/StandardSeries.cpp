// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardSeries.h"

#include "TResistanceModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// IEC 60063. E24 and E12 keep the historical values (2.7, 3.0 ... 8.2, 9.1) that the rounded geometric
// sequence would give otherwise; E192 has 920 where the sequence gives 919. E96 is every second E192
// value and E48 every fourth, as the standard has them.
constexpr std::array<std::uint16_t, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<std::uint16_t, 24> kE24
    = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<std::uint16_t, 192> kE192 = {100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117,
    118, 120, 121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154,
    156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267,
    271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352,
    357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464,
    470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612,
    619, 626, 634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806,
    816, 825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

template <std::size_t Step> constexpr auto EveryNth()
{
    std::array<std::uint16_t, kE192.size() / Step> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = kE192[i * Step];
    return values;
}
constexpr auto kE96 = EveryNth<2>();
constexpr auto kE48 = EveryNth<4>();

// Tolerance entries violet, blue, green, brown, red, gold, silver, in hundredths of a percent.
constexpr std::array<std::uint64_t, 7> kToleranceHundredthsOfPercent = {10, 25, 50, 100, 200, 500, 1000};

constexpr int kLargestMultiplier = 9; // violet, 10^7 ohm, that is 10^9 hundredths

constexpr std::uint64_t PowerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

int RingDigits(std::int32_t ringCount)
{
    return ringCount > 4 ? 3 : 2;
}

int DigitCount(std::uint64_t n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// Decade d of a series holds the values member x 10^d hundredths. Every one of them fits on the rings
// up to the decade whose largest member is digits on the largest multiplier; beyond it none does.
int LastDecade(ESeries series, std::int32_t ringCount)
{
    return kLargestMultiplier + RingDigits(ringCount) - SeriesDigits(series);
}

// The decade `value` would lie in; negative below the series' first decade.
int DecadeOf(ESeries series, Hundredths value)
{
    return DigitCount(value) - SeriesDigits(series);
}

} // namespace

std::span<const std::uint16_t> SeriesDecade(ESeries series)
{
    switch (series) {
    case ESeries::E12:
        return kE12;
    case ESeries::E24:
        return kE24;
    case ESeries::E48:
        return kE48;
    case ESeries::E96:
        return kE96;
    case ESeries::E192:
        break;
    }
    return kE192;
}

int SeriesDigits(ESeries series)
{
    return series == ESeries::E12 || series == ESeries::E24 ? 2 : 3;
}

std::string_view SeriesName(ESeries series)
{
    constexpr std::string_view kNames[] = {"E12", "E24", "E48", "E96", "E192"};
    return kNames[static_cast<int>(series)];
}

ESeries SeriesForTolerance(std::int32_t toleranceEntry, std::int32_t ringCount)
{
    constexpr ESeries kByEntry[]
        = {ESeries::E192, ESeries::E192, ESeries::E192, ESeries::E96, ESeries::E48, ESeries::E24, ESeries::E12};
    const ESeries series = toleranceEntry >= 0 && toleranceEntry < 7 ? kByEntry[toleranceEntry] : ESeries::E192;
    if (RingDigits(ringCount) == 2 && SeriesDigits(series) == 3)
        return ESeries::E24;
    return series;
}

BuyableSeries BuyableSeriesAt(std::int32_t toleranceEntry, std::int32_t ringCount)
{
    constexpr std::int32_t kFivePercent = 5;
    const ESeries own = SeriesForTolerance(toleranceEntry, ringCount);
    return {own, toleranceEntry <= kFivePercent && own != ESeries::E24 && own != ESeries::E12};
}

bool IsStandardValue(ESeries series, Hundredths value, std::int32_t ringCount)
{
    const int decade = DecadeOf(series, value);
    if (decade < 0 || decade > LastDecade(series, ringCount))
        return false;
    const Hundredths member = value / PowerOfTen(decade);
    if (member * PowerOfTen(decade) != value)
        return false; // more significant digits than the series has
    const std::span<const std::uint16_t> members = SeriesDecade(series);
    return std::find(members.begin(), members.end(), member) != members.end();
}

std::optional<Hundredths> StandardValueAbove(ESeries series, Hundredths value, std::int32_t ringCount)
{
    for (int decade = std::max(0, DecadeOf(series, value)); decade <= LastDecade(series, ringCount); ++decade)
        for (const std::uint16_t member : SeriesDecade(series))
            if (const Hundredths candidate = member * PowerOfTen(decade); candidate > value)
                return candidate;
    return std::nullopt;
}

std::optional<Hundredths> StandardValueBelow(ESeries series, Hundredths value, std::int32_t ringCount)
{
    const std::span<const std::uint16_t> members = SeriesDecade(series);
    for (int decade = std::min(DecadeOf(series, value), LastDecade(series, ringCount)); decade >= 0; --decade)
        for (auto member = members.rbegin(); member != members.rend(); ++member)
            if (const Hundredths candidate = *member * PowerOfTen(decade); candidate < value)
                return candidate;
    return std::nullopt;
}

bool IsStandardValue(const BuyableSeries& series, Hundredths value, std::int32_t ringCount)
{
    return IsStandardValue(series.own, value, ringCount)
        || (series.alsoE24 && IsStandardValue(ESeries::E24, value, ringCount));
}

std::optional<Hundredths> StandardValueAbove(const BuyableSeries& series, Hundredths value, std::int32_t ringCount)
{
    const std::optional<Hundredths> own = StandardValueAbove(series.own, value, ringCount);
    if (!series.alsoE24)
        return own;
    const std::optional<Hundredths> e24 = StandardValueAbove(ESeries::E24, value, ringCount);
    if (own && e24)
        return std::min(*own, *e24);
    return own ? own : e24;
}

std::optional<Hundredths> StandardValueBelow(const BuyableSeries& series, Hundredths value, std::int32_t ringCount)
{
    const std::optional<Hundredths> own = StandardValueBelow(series.own, value, ringCount);
    if (!series.alsoE24)
        return own;
    return std::max(own, StandardValueBelow(ESeries::E24, value, ringCount)); // nothing is below any value
}

namespace {

// Whether every value of `series` is one of the buyable ones. The series of two digits nest (E12 in
// E24), and so do those of three (E48 in E96 in E192); E24 counts wherever it is bought beside the own.
bool LiesInside(ESeries series, const BuyableSeries& buyable)
{
    if (SeriesDigits(series) == SeriesDigits(buyable.own))
        return series <= buyable.own;
    return SeriesDigits(series) == 2 && buyable.alsoE24;
}

} // namespace

std::optional<ESeries> SeriesLabelOf(Hundredths value, std::int32_t toleranceEntry, std::int32_t ringCount)
{
    const BuyableSeries buyable = BuyableSeriesAt(toleranceEntry, ringCount);
    for (const ESeries series : {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192})
        if (LiesInside(series, buyable) && IsStandardValue(series, value, ringCount))
            return series;
    return std::nullopt;
}

Hundredths ValueOfEntries(const TResistanceModel::BandEntries& entries, std::int32_t ringCount)
{
    const std::int32_t d1 = entries[0], d2 = entries[1], d3 = entries[2];
    const std::int32_t digits = ringCount > 4 ? 100 * d1 + 10 * d2 + d3 : 10 * d1 + d2;
    // Multiplier entry m is the factor 10^(m - 2) ohm, that is 10^m hundredths.
    return static_cast<Hundredths>(digits) * PowerOfTen(entries[3]);
}

Hundredths HeldHundredths(const TResistanceModel& resistor)
{
    return ValueOfEntries(resistor.GetBandIndices(), resistor.GetRingCount());
}

Hundredths HundredthsOf(float ohms)
{
    constexpr double kCap = 1e15;
    // The product of a float and 100 is exact in double, so only the floor rounds; NaN fails both tests.
    const double hundredths = std::floor(static_cast<double>(ohms) * 100.0 + 0.5);
    if (!(hundredths > 0.0))
        return 0;
    return hundredths >= kCap ? static_cast<Hundredths>(kCap) : static_cast<Hundredths>(hundredths);
}

float OhmsOf(Hundredths value)
{
    return static_cast<float>(static_cast<double>(value) / 100.0);
}

namespace {

StandardValuePosition Locate(Hundredths value, std::int32_t toleranceEntry, std::int32_t ringCount)
{
    const BuyableSeries series = BuyableSeriesAt(toleranceEntry, ringCount);
    return {series, SeriesLabelOf(value, toleranceEntry, ringCount), IsStandardValue(series.own, value, ringCount),
        StandardValueBelow(series, value, ringCount), StandardValueAbove(series, value, ringCount)};
}

} // namespace

StandardValuePosition LocateStandardValue(const TResistanceModel::BandEntries& entries, std::int32_t ringCount)
{
    return Locate(ValueOfEntries(entries, ringCount), entries[4], ringCount);
}

StandardValuePosition LocateStandardValue(const TResistanceModel& resistor)
{
    return LocateStandardValue(resistor.GetBandIndices(), resistor.GetRingCount());
}

StandardValuePosition LocateStandardValue(const TResistanceModel& resistor, Hundredths value)
{
    return Locate(value, resistor.GetBandIndex(4), resistor.GetRingCount());
}

ToleranceRange HeldToleranceRange(const TResistanceModel& resistor)
{
    return ToleranceRangeOf(HeldHundredths(resistor), resistor.GetBandIndex(4));
}

ToleranceRange ToleranceRangeOf(Hundredths value, std::int32_t toleranceEntry)
{
    // Hundredths of an ohm times hundredths of a percent over 10000 gives millionths: exact, and at
    // most about 1e12 x 1e4, well inside 64 bits.
    const std::uint64_t tolerance = kToleranceHundredthsOfPercent[static_cast<std::size_t>(toleranceEntry)];
    return {value * (10000 - tolerance), value * (10000 + tolerance)};
}
