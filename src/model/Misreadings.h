// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadingDirection.h"
#include "StandardSeries.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Whether two colours are easily taken for each other on a real part: brown, red and orange on a blue
/// body, violet, grey and white, gold and yellow or grey and silver in poor light, and red, brown,
/// orange and green with a red-green colour-vision deficiency. Colour indices; either order.
bool AreEasilyConfused(std::int32_t colourIndex, std::int32_t otherColourIndex);

/// What the rings would read if one of them had been misread.
struct Misreading {
    int ring; ///< 1 for ring 1
    std::int32_t band;
    std::int32_t entry; ///< the entry that ring would hold
    std::int32_t seenColour; ///< the colour index it holds now
    std::int32_t meantColour; ///< the colour index it may really be
    RingReading reading;
    std::optional<ESeries> commonestSeries; ///< how common a part of that value is
};

/// At most this many misreadings are worth a look.
constexpr std::size_t kMostMisreadings = 3;

/// The likely misreadings of a reading: the codes that differ from it in one ring, by a colour easily
/// confused with that ring's, and read better than it does (a strictly higher rank). Likeliest first: by
/// rank, then by how common their value is, then by ring. None for a standard value in the usual range.
std::vector<Misreading> LikelyMisreadings(const RingReading& reading);
