// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadingDirection.h"

RingReading ReadingOf(const TResistanceModel::BandEntries& entries, std::int32_t ringCount)
{
    const Hundredths value = ValueOfEntries(entries, ringCount);
    const ESeries series = SeriesForTolerance(entries[4], ringCount);
    return {entries, ringCount, value, TResistanceModel::ToleranceOfEntry(entries[4]),
        TResistanceModel::TempCoeffOfEntry(entries[5]), IsStandardValue(series, value, ringCount)};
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

EndVerdict JudgeEnds(const RingReading& thisEnd, const std::optional<RingReading>& otherEnd)
{
    if (!otherEnd)
        return EndVerdict::OnlyReading;
    if (thisEnd.isStandard)
        return otherEnd->isStandard ? EndVerdict::BothStandard : EndVerdict::ThisEndIsStandard;
    return otherEnd->isStandard ? EndVerdict::ProbablyWrongEnd : EndVerdict::NeitherStandard;
}

EndVerdict JudgeEnds(const TResistanceModel& resistor)
{
    return JudgeEnds(ThisReading(resistor), OtherReading(resistor));
}
