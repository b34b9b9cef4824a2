// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadingDirection.h"
#include "StandardSeries.h"

#include <cstdint>
#include <optional>
#include <vector>

/// How easily two colours are taken for each other on a real part.
enum class Confusion {
    Neighbours, ///< next to each other in brightness and hue: any eye mixes them in poor light or on faded lacquer
    Strained, ///< mixed only with a red-green colour-vision deficiency, in dim light or on a blue body
};

/// How easily two colours (colour indices, either order) are taken for each other, or nothing when they
/// are not.
std::optional<Confusion> HowEasilyConfused(std::int32_t colourIndex, std::int32_t otherColourIndex);
inline bool AreEasilyConfused(std::int32_t colourIndex, std::int32_t otherColourIndex)
{
    return HowEasilyConfused(colourIndex, otherColourIndex).has_value();
}

/// What the rings would read if one of them had been misread.
struct Misreading {
    int ring; ///< 1 for ring 1
    std::int32_t band;
    std::int32_t entry; ///< the entry that ring would hold
    std::int32_t seenColour; ///< the colour index it holds now
    std::int32_t meantColour; ///< the colour index it may really be
    Confusion confusion; ///< how easily the two are taken for each other
    RingReading reading;
    ESeries series; ///< the series its value is named by at its tolerance
};

/// At most this many misreadings are worth a look.
constexpr std::size_t kMostMisreadings = 3;

/// The likely misreadings of a reading that is no good part: the codes that differ from it in one ring,
/// by a colour easily confused with that ring's, and that are a part one can buy (a standard value at
/// their tolerance, in the usual range, ring 1 not black). Likeliest first: by rank, then the more easily
/// confused colours, then the smaller change of value, then by ring. None for a good part.
std::vector<Misreading> LikelyMisreadings(const RingReading& reading);
