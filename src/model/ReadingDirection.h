// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <compare>
#include <cstdint>
#include <optional>

/// What makes a reading the likely one for a real part, weightiest first. A reading with a fact ranks
/// above one without it, and the first fact in which two readings differ decides between them.
struct ReadingRank {
    bool isStandard; ///< its value can be bought at its tolerance, and no maker would print it otherwise
    bool isUsualRange; ///< 0.1 ohm to 22 megaohm, the range of ordinary colour-coded parts
    bool isCommonTolerance; ///< 1 % or 2 % (with four rings also 5 % and 10 %), not a precision tolerance

    auto operator<=>(const ReadingRank&) const = default;
};

/// The facts of a rank, in their order of weight.
enum class RankFact { Standard, UsualRange, CommonTolerance };

/// The first fact in which two ranks differ, or nothing when they are equal.
std::optional<RankFact> DecidingFact(const ReadingRank& a, const ReadingRank& b);

/// What a resistor's rings say when read from one end: value, tolerance and coefficient, exact, and how
/// likely a real part of that reading is.
struct RingReading {
    TResistanceModel::BandEntries entries;
    std::int32_t ringCount;
    Hundredths value;
    float tolerance; ///< percent
    std::int32_t tempCoeff; ///< ppm per kelvin
    ReadingRank rank;
};

RingReading ReadingOf(const TResistanceModel::BandEntries& entries, std::int32_t ringCount);
/// Whether ring 1 is black: no maker prints such a code, since the digits would then start with a
/// zero, whatever value it stands for.
bool HasBlackFirstDigit(const TResistanceModel::BandEntries& entries);
/// The rings as the resistor holds them, ring 1 on the left.
RingReading ThisReading(const TResistanceModel& resistor);
/// The rings read from the right, or nothing when that gives no code.
std::optional<RingReading> OtherReading(const TResistanceModel& resistor);

/// Which end ring 1 is, as far as the colours tell. The wider gap before the tolerance ring tells too,
/// but a drawing cannot show it.
enum class EndVerdict {
    OnlyReading, ///< the other end gives no code
    SameBothWays, ///< the other end gives the same code
    ThisEndLikelier, ///< this reading ranks higher
    ProbablyWrongEnd, ///< the other reading ranks higher
    BothStandard, ///< equal ranks, both standard: the gap before the tolerance ring, or a meter, must decide
    NeitherStandard, ///< equal ranks, neither standard
};

struct EndJudgement {
    EndVerdict verdict;
    /// Why one reading ranks higher: the fact the other one lacks. Only with ThisEndLikelier and
    /// ProbablyWrongEnd.
    std::optional<RankFact> decidingFact;
};

EndJudgement JudgeEnds(const RingReading& thisEnd, const std::optional<RingReading>& otherEnd);
EndJudgement JudgeEnds(const TResistanceModel& resistor);
