// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Misreadings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

using enum TResistanceModel::ColorIndex;

constexpr std::array<std::pair<std::int32_t, std::int32_t>, 14> kEasilyConfused = {{
    {Black, Brown},
    {Brown, Red},
    {Brown, Orange},
    {Red, Orange},
    {Orange, Yellow},
    {Yellow, Gold},
    {Brown, Green},
    {Red, Green},
    {Green, Blue},
    {Blue, Violet},
    {Violet, Grey},
    {Grey, White},
    {Grey, Silver},
    {White, Silver},
}};

// E12 first; a value of no series comes last.
int Commonness(const std::optional<ESeries>& series)
{
    return series ? static_cast<int>(*series) : static_cast<int>(ESeries::E192) + 1;
}

bool IsLikelier(const Misreading& a, const Misreading& b)
{
    if (a.reading.rank != b.reading.rank)
        return a.reading.rank > b.reading.rank;
    if (Commonness(a.commonestSeries) != Commonness(b.commonestSeries))
        return Commonness(a.commonestSeries) < Commonness(b.commonestSeries);
    return a.ring < b.ring;
}

// The rings as they would read with `band` holding `entry`, or nothing when that is no code: no code
// starts with a black ring.
std::optional<Misreading> Misread(const RingReading& reading, int ring, std::int32_t band, std::int32_t meantColour)
{
    const std::int32_t entry = TResistanceModel::EntryOfColorIndex(band, meantColour);
    if (entry < 0 || (band == 0 && meantColour == Black))
        return std::nullopt;
    TResistanceModel::BandEntries entries = reading.entries;
    entries[band] = entry;
    const RingReading misread = ReadingOf(entries, reading.ringCount);
    return Misreading{ring, band, entry, TResistanceModel::ColorIndexOfEntry(band, reading.entries[band]), meantColour,
        misread, CommonestSeriesOf(misread.value, reading.ringCount)};
}

} // namespace

bool AreEasilyConfused(std::int32_t colourIndex, std::int32_t otherColourIndex)
{
    return std::any_of(kEasilyConfused.begin(), kEasilyConfused.end(), [&](const auto& pair) {
        return pair == std::pair{colourIndex, otherColourIndex} || pair == std::pair{otherColourIndex, colourIndex};
    });
}

std::vector<Misreading> LikelyMisreadings(const RingReading& reading)
{
    std::vector<Misreading> likely;
    if (reading.rank.isStandard && reading.rank.isUsualRange)
        return likely;
    const std::span<const std::int32_t> rings = TResistanceModel::RingBands(reading.ringCount);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const std::int32_t band = rings[ring];
        const std::int32_t seen = TResistanceModel::ColorIndexOfEntry(band, reading.entries[band]);
        for (std::int32_t meant = Black; meant <= Silver; ++meant) {
            if (!AreEasilyConfused(seen, meant))
                continue;
            const std::optional<Misreading> misread = Misread(reading, static_cast<int>(ring) + 1, band, meant);
            if (misread && misread->reading.rank > reading.rank)
                likely.push_back(*misread);
        }
    }
    std::stable_sort(likely.begin(), likely.end(), IsLikelier);
    if (likely.size() > kMostMisreadings)
        likely.resize(kMostMisreadings);
    return likely;
}
