// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingDirection.h"

namespace {

// Turns ring entries into a reading with its exact value and rank, then weighs the readings from
// both ends against each other. Both ends go through ReadingOf, so their ranks follow the same
// rules. JudgeEnds settles a missing or identical other reading first and compares ranks only
// after that. Nothing is stored here: each call works from the entries it is given or the resistor
// holds now.
constexpr Hundredths kUsualLowest = 10; // 0.1 ohm
constexpr Hundredths kUsualHighest = 2200000000; // 22 megaohm

// Tolerance entries brown 1 % and red 2 % are what ordinary parts are made in; four-ring parts are also
// made at gold 5 % and silver 10 %. Green, blue and violet mark precision parts.
bool IsCommonTolerance(std::int32_t toleranceEntry, std::int32_t ringCount)
{
    constexpr std::int32_t kOnePercent = 3, kTwoPercent = 4;
    return toleranceEntry == kOnePercent || toleranceEntry == kTwoPercent
        || (ringCount == 4 && toleranceEntry > kTwoPercent);
}

ReadingRank RankOf(const TResistanceModel::BandEntries& entries, std::int32_t ringCount, Hundredths value)
{
    // The black test is needed beside the series test: five rings with digits 0, 4, 7 and
    // multiplier entry 2 give 4700 hundredths, a standard 47 ohms.
    return {!HasBlackFirstDigit(entries) && IsStandardValue(BuyableSeriesAt(entries[4], ringCount), value, ringCount),
        value >= kUsualLowest && value <= kUsualHighest, IsCommonTolerance(entries[4], ringCount)};
}

} // namespace

std::optional<RankFact> DecidingFact(const ReadingRank& a, const ReadingRank& b)
{
    // The tests follow the member order of ReadingRank, which its defaulted comparison uses too,
    // so the fact returned is the one that decides a > b.
    if (a.isStandard != b.isStandard)
        return RankFact::Standard;
    if (a.isUsualRange != b.isUsualRange)
        return RankFact::UsualRange;
    if (a.isCommonTolerance != b.isCommonTolerance)
        return RankFact::CommonTolerance;
    return std::nullopt;
}

bool HasBlackFirstDigit(const TResistanceModel::BandEntries& entries)
{
    return TResistanceModel::ColorIndexOfEntry(0, entries[0]) == TResistanceModel::Black;
}

RingReading ReadingOf(const TResistanceModel::BandEntries& entries, std::int32_t ringCount)
{
    const Hundredths value = ValueOfEntries(entries, ringCount);
    return {entries, ringCount, value, TResistanceModel::ToleranceOfEntry(entries[4]),
        TResistanceModel::TempCoeffOfEntry(entries[5]), RankOf(entries, ringCount, value)};
}

RingReading ThisReading(const TResistanceModel& resistor)
{
    return ReadingOf(resistor.GetBandIndices(), resistor.GetRingCount());
}

std::optional<RingReading> OtherReading(const TResistanceModel& resistor)
{
    if (const std::optional<TResistanceModel::BandEntries> entries = resistor.EntriesFromOtherEnd())
        return ReadingOf(*entries, resistor.GetRingCount());
    return std::nullopt;
}

EndJudgement JudgeEnds(const RingReading& thisEnd, const std::optional<RingReading>& otherEnd)
{
    if (!otherEnd)
        return {EndVerdict::OnlyReading, std::nullopt};
    // Bands without a ring are copied from the held entries, so they cannot make the two codes
    // differ.
    if (otherEnd->entries == thisEnd.entries)
        return {EndVerdict::SameBothWays, std::nullopt};
    const std::optional<RankFact> fact = DecidingFact(thisEnd.rank, otherEnd->rank);
    // With no deciding fact the ranks are equal, so this end's isStandard holds for both.
    if (!fact)
        return {thisEnd.rank.isStandard ? EndVerdict::BothStandard : EndVerdict::NeitherStandard, std::nullopt};
    return {thisEnd.rank > otherEnd->rank ? EndVerdict::ThisEndLikelier : EndVerdict::ProbablyWrongEnd, fact};
}

EndJudgement JudgeEnds(const TResistanceModel& resistor)
{
    return JudgeEnds(ThisReading(resistor), OtherReading(resistor));
}
