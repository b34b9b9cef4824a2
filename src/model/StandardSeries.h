// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TResistanceModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

/// The standard series of resistor values of IEC 60063: the values one can buy, per decade.
enum class ESeries { E12, E24, E48, E96, E192 };

/// One decade of a series as whole numbers, ascending: 10 to 82 or 91 (two significant digits, E12 and
/// E24) or 100 to 953, 976 or 988 (three, E48 and up).
std::span<const std::uint16_t> SeriesDecade(ESeries series);
/// 2 or 3.
int SeriesDigits(ESeries series);
/// "E12", "E24", "E48", "E96" or "E192".
std::string_view SeriesName(ESeries series);

/// The series a tolerance entry (band 4) is made in: 10 % E12, 5 % E24, 2 % E48, 1 % E96, 0.5 % and
/// finer E192. Four rings hold two significant digits, so they go no finer than E24.
ESeries SeriesForTolerance(std::int32_t toleranceEntry, std::int32_t ringCount);

/// The series whose values can be bought at a tolerance: the series the tolerance is made in and, at
/// 5 % and finer, E24 too, because makers sell their 1 %, 2 % and precision ranges in the E24 values as
/// well (hobby kits of 1 % parts hold mostly those).
struct BuyableSeries {
    ESeries own;
    bool alsoE24; ///< E24 besides the own series; never when that is E24 or E12 itself
};
BuyableSeries BuyableSeriesAt(std::int32_t toleranceEntry, std::int32_t ringCount);

/// Resistances are exact here: whole hundredths of an ohm, as the rings express them (at most
/// 999 x 10^9, so far inside 64 bits).
using Hundredths = std::uint64_t;

/// Whether `value` is a value of the series that `ringCount` rings can hold exactly. The series starts at
/// 0.1 ohm (E12, E24) or 1 ohm (E48 on), the first decade whose every digit the smallest multiplier
/// still shows, and ends with the largest value the largest multiplier holds.
bool IsStandardValue(ESeries series, Hundredths value, std::int32_t ringCount);
/// The nearest such value strictly above or below `value`, or nothing past the ends.
std::optional<Hundredths> StandardValueAbove(ESeries series, Hundredths value, std::int32_t ringCount);
std::optional<Hundredths> StandardValueBelow(ESeries series, Hundredths value, std::int32_t ringCount);

/// The same over every buyable series: a value of any of them counts, and the nearest is the nearest in
/// any of them.
bool IsStandardValue(const BuyableSeries& series, Hundredths value, std::int32_t ringCount);
std::optional<Hundredths> StandardValueAbove(const BuyableSeries& series, Hundredths value, std::int32_t ringCount);
std::optional<Hundredths> StandardValueBelow(const BuyableSeries& series, Hundredths value, std::int32_t ringCount);

/// The series a value is named by at a tolerance entry: the coarsest one, E12 first, whose values can be
/// bought there and that has `value` on `ringCount` rings. A series inside a buyable one counts too
/// (E48 is every second E96 value, E12 every second E24 one), so 15,4 kOhm at 1 % is an E48 value and
/// 220 ohms at 1 % an E12 one. Nothing when none has it.
std::optional<ESeries> SeriesLabelOf(Hundredths value, std::int32_t toleranceEntry, std::int32_t ringCount);

/// Where a value stands among the values that can be bought at the resistor's tolerance.
struct StandardValuePosition {
    BuyableSeries series;
    /// The series the value is named by (SeriesLabelOf); nothing when it cannot be bought.
    std::optional<ESeries> memberOf;
    /// Whether the own series has the value, rather than only E24 beside it.
    bool inOwnSeries;
    std::optional<Hundredths> below;
    std::optional<Hundredths> above;
};
/// Where the value of these rings stands at their own tolerance.
StandardValuePosition LocateStandardValue(const TResistanceModel::BandEntries& entries, std::int32_t ringCount);
StandardValuePosition LocateStandardValue(const TResistanceModel& resistor);
/// Where `value` stands at the resistor's tolerance and ring count.
StandardValuePosition LocateStandardValue(const TResistanceModel& resistor, Hundredths value);

/// The value the resistor's rings express, exactly.
Hundredths HeldHundredths(const TResistanceModel& resistor);
/// The value these entries express with `ringCount` rings, exactly.
Hundredths ValueOfEntries(const TResistanceModel::BandEntries& entries, std::int32_t ringCount);
/// A value in ohms as the resistor takes it: in hundredths, rounded half up on the float. Anything beyond
/// 10^15 hundredths, far past the largest value of any series, counts as 10^15.
Hundredths HundredthsOf(float ohms);
/// The nearest float, for `SetValue`; setting it gives exactly these rings back.
float OhmsOf(Hundredths value);

/// The values the tolerance allows around the held value, exactly, in millionths of an ohm.
struct ToleranceRange {
    std::uint64_t lowMicroOhms;
    std::uint64_t highMicroOhms;
};
ToleranceRange HeldToleranceRange(const TResistanceModel& resistor);
/// The values a tolerance entry allows around `value`, exactly.
ToleranceRange ToleranceRangeOf(Hundredths value, std::int32_t toleranceEntry);
