// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Misreadings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using enum TResistanceModel::ColorIndex;

struct ConfusedPair {
    std::int32_t colour;
    std::int32_t other;
    Confusion confusion;
};

// Neighbours: the dark colours in dim light, the warm ones by their hue, blue into violet, the pale ones
// and the metallic rings, whose reflection makes gold look yellow or silver and silver look grey or white.
// Strained: a colour skipped in between (brown and orange on a blue body, violet faded to grey), or
// across the red-green axis.
constexpr std::array<ConfusedPair, 15> kEasilyConfused = {{
    {Black, Brown, Confusion::Neighbours},
    {Brown, Red, Confusion::Neighbours},
    {Red, Orange, Confusion::Neighbours},
    {Orange, Yellow, Confusion::Neighbours},
    {Green, Blue, Confusion::Neighbours},
    {Blue, Violet, Confusion::Neighbours},
    {Grey, White, Confusion::Neighbours},
    {Yellow, Gold, Confusion::Neighbours},
    {Gold, Silver, Confusion::Neighbours},
    {Grey, Silver, Confusion::Neighbours},
    {White, Silver, Confusion::Neighbours},
    {Brown, Orange, Confusion::Strained},
    {Brown, Green, Confusion::Strained},
    {Red, Green, Confusion::Strained},
    {Violet, Grey, Confusion::Strained},
}};

// A good part is what a suggestion must lead to: nobody is helped to a code that cannot be bought.
bool IsGoodPart(const RingReading& reading)
{
    return reading.rank.isStandard && reading.rank.isUsualRange;
}

// How far a value moved, as a factor of at least 1: from 100 to 50 ohms is as far as from 100 to 200.
double ChangeFactor(Hundredths from, Hundredths to)
{
    if (from == 0 || to == 0)
        return from == to ? 1.0 : std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max(from, to)) / static_cast<double>(std::min(from, to));
}

struct Candidate {
    Misreading misreading;
    double changeFactor;
};

bool IsLikelier(const Candidate& a, const Candidate& b)
{
    if (a.misreading.reading.rank != b.misreading.reading.rank)
        return a.misreading.reading.rank > b.misreading.reading.rank;
    if (a.misreading.confusion != b.misreading.confusion)
        return a.misreading.confusion < b.misreading.confusion;
    if (a.changeFactor != b.changeFactor)
        return a.changeFactor < b.changeFactor;
    return a.misreading.ring < b.misreading.ring;
}

// The rings as they would read with `band` showing `meantColour`, when that is a good part.
std::optional<Candidate> Misread(
    const RingReading& reading, int ring, std::int32_t band, std::int32_t meantColour, Confusion confusion)
{
    const std::int32_t entry = TResistanceModel::EntryOfColorIndex(band, meantColour);
    if (entry < 0)
        return std::nullopt;
    TResistanceModel::BandEntries entries = reading.entries;
    entries[band] = entry;
    const RingReading misread = ReadingOf(entries, reading.ringCount);
    const std::optional<ESeries> series = SeriesLabelOf(misread.value, entries[4], reading.ringCount);
    if (!IsGoodPart(misread) || !series)
        return std::nullopt;
    const std::int32_t seen = TResistanceModel::ColorIndexOfEntry(band, reading.entries[band]);
    return Candidate{{ring, band, entry, seen, meantColour, confusion, misread, *series},
        ChangeFactor(reading.value, misread.value)};
}

} // namespace

std::optional<Confusion> HowEasilyConfused(std::int32_t colourIndex, std::int32_t otherColourIndex)
{
    for (const ConfusedPair& pair : kEasilyConfused)
        if ((pair.colour == colourIndex && pair.other == otherColourIndex)
            || (pair.colour == otherColourIndex && pair.other == colourIndex))
            return pair.confusion;
    return std::nullopt;
}

std::vector<Misreading> LikelyMisreadings(const RingReading& reading)
{
    std::vector<Misreading> likely;
    if (IsGoodPart(reading))
        return likely;
    std::vector<Candidate> candidates;
    const std::span<const std::int32_t> rings = TResistanceModel::RingBands(reading.ringCount);
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const std::int32_t band = rings[ring];
        const std::int32_t seen = TResistanceModel::ColorIndexOfEntry(band, reading.entries[band]);
        for (std::int32_t meant = Black; meant <= Silver; ++meant)
            if (const std::optional<Confusion> confusion = HowEasilyConfused(seen, meant))
                if (const std::optional<Candidate> candidate
                    = Misread(reading, static_cast<int>(ring) + 1, band, meant, *confusion))
                    candidates.push_back(*candidate);
    }
    std::stable_sort(candidates.begin(), candidates.end(), IsLikelier);
    for (std::size_t i = 0; i < candidates.size() && i < kMostMisreadings; ++i)
        likely.push_back(candidates[i].misreading);
    return likely;
}
