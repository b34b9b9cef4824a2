// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <cstdint>
#include <optional>

/// What a resistor's rings say when read from one end: value, tolerance and coefficient, exact, and
/// whether the value is a standard value of the series its own tolerance implies.
struct RingReading {
    TResistanceModel::BandEntries entries;
    std::int32_t ringCount;
    Hundredths value;
    float tolerance; ///< percent
    std::int32_t tempCoeff; ///< ppm per kelvin
    bool isStandard;
};

RingReading ReadingOf(const TResistanceModel::BandEntries& entries, std::int32_t ringCount);
/// The rings as the resistor holds them, ring 1 on the left.
RingReading ThisReading(const TResistanceModel& resistor);
/// The rings read from the right, or nothing when that gives no code.
std::optional<RingReading> OtherReading(const TResistanceModel& resistor);

/// Which end ring 1 is, as far as the colours and the standard series tell. The wider gap before the
/// tolerance ring tells too, but a drawing cannot show it.
enum class EndVerdict {
    OnlyReading, ///< the other end gives no code
    ThisEndIsStandard, ///< this reading is a standard value and the other is not
    ProbablyWrongEnd, ///< the other reading is a standard value and this one is not
    BothStandard, ///< the gap before the tolerance ring, or a meter, must decide
    NeitherStandard,
};

EndVerdict JudgeEnds(const RingReading& thisEnd, const std::optional<RingReading>& otherEnd);
EndVerdict JudgeEnds(const TResistanceModel& resistor);
