// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decoder where the rings alone cannot tell the ends apart: what a technician knows of parts decides.
#include "RingDecoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using enum TResistanceModel::ColorIndex;
using Colours = std::vector<std::int32_t>;

// A band as clearly its colour as a sharp photo shows it, in the middle of its colour's neutral place: every
// colour its own place, so that rings of one colour measure alike and others apart.
BandSighting ClearBand(std::int32_t colour, double position)
{
    BandSighting band{};
    band.position = position;
    band.thickness = 0.06;
    band.colour = colour;
    band.likelihoods.fill(0.02 / (TResistanceModel::kColorCount - 1));
    band.likelihoods[static_cast<std::size_t>(colour)] = 0.98;
    band.contrast = 30;
    band.fit = -0.5;
    band.neutral = {20.0 + 5.0 * colour, 10.0 * (colour % 4), -10.0 * (colour % 3)};
    return band;
}

// Evenly spaced, so that no gap marks the tolerance ring.
std::vector<BandSighting> EvenlySpaced(const Colours& colours)
{
    std::vector<BandSighting> bands;
    for (std::size_t i = 0; i < colours.size(); ++i)
        bands.push_back(ClearBand(colours[i], 0.15 + 0.7 * static_cast<double>(i) / (colours.size() - 1)));
    return bands;
}

struct AlikeEnds {
    const char* name;
    Colours part; ///< ring 1 first
    const char* otherWay; ///< what the rings read from the other end would be
};

void PrintTo(const AlikeEnds& part, std::ostream* out)
{
    *out << part.name;
}

class FiveRingsWithAlikeEnds : public testing::TestWithParam<AlikeEnds> { };

// Read from either end, the same rings: the part's own reading comes first, whichever end the body's `from` is.
TEST_P(FiveRingsWithAlikeEnds, ReadAsTheCommonerPart)
{
    const Colours part = GetParam().part;
    for (const bool turned : {false, true}) {
        const Colours seen = turned ? Colours(part.rbegin(), part.rend()) : part;
        const std::vector<PhotoCandidate> readings = DecodeRings(EvenlySpaced(seen));
        ASSERT_FALSE(readings.empty());
        EXPECT_EQ(readings.front().colours, part)
            << "seen from the " << (turned ? "other" : "first") << " end, rather than " << GetParam().otherWay;
        EXPECT_GT(readings.front().confidence, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(RingDecoder, FiveRingsWithAlikeEnds,
    testing::Values(AlikeEnds{"OneHundredFiftyOhms", {Brown, Green, Black, Black, Brown}, "10 megaohms"},
        AlikeEnds{"FifteenKilohms", {Brown, Green, Black, Red, Brown}, "12 megaohms"},
        AlikeEnds{"TwoPointTwoKilohms", {Red, Red, Black, Brown, Brown}, "11 kilohms at 2 %"},
        AlikeEnds{"TwoPointTwoMegaohms", {Red, Red, Black, Yellow, Brown}, "14 kilohms at 2 %"},
        AlikeEnds{"OneKilohm", {Brown, Black, Black, Brown, Brown}, "110 ohms, an E24 value"}),
    [](const testing::TestParamInfo<AlikeEnds>& param) { return std::string(param.param.name); });

// Ring by ring, a red multiplier between two orange digits and gold fits the camera's orange a little better
// than its red, as a maker's red that leans to orange does; beside the digits it measures darker and less
// yellow, so it is painted otherwise: a technician reads red, not a third orange.
TEST(RingDecoder, ARingMeasuredApartFromItsNeighboursIsNamedApart)
{
    std::vector<BandSighting> bands = EvenlySpaced({Orange, Orange, Orange, Gold});
    bands[0].neutral = bands[1].neutral = {61, 61, 47};
    BandSighting& multiplier = bands[2];
    multiplier.neutral = {49.5, 63.5, 33.6}; // some 16 apart from the digits
    multiplier.likelihoods.fill(0.01 / (TResistanceModel::kColorCount - 2));
    multiplier.likelihoods[Orange] = 0.55;
    multiplier.likelihoods[Red] = 0.44;
    const std::vector<PhotoCandidate> readings = DecodeRings(bands);
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front().colours, (Colours{Orange, Orange, Red, Gold}));
}

// A dull gold multiplier beside the gold tolerance ring, both between the camera's brown and gold: the one
// leans brown, the other gold, by a difference of colour too small to tell two paints apart. Painted alike,
// they read alike: 2.2 ohms, not 220 ohms.
TEST(RingDecoder, RingsMeasuredNearlyTheSameAreNamedAlike)
{
    std::vector<BandSighting> bands = EvenlySpaced({Red, Red, Brown, Gold});
    const auto between = [](BandSighting& band, double brown, double gold) {
        band.likelihoods.fill((1.0 - brown - gold) / (TResistanceModel::kColorCount - 2));
        band.likelihoods[Brown] = brown;
        band.likelihoods[Gold] = gold;
    };
    between(bands[2], 0.6, 0.35);
    between(bands[3], 0.35, 0.6);
    bands[2].neutral = {43.8, 2.0, 21.6};
    bands[3].neutral = {43.8, -0.9, 18.6};
    const std::vector<PhotoCandidate> readings = DecodeRings(bands);
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front().colours, (Colours{Red, Red, Gold, Gold}));
}

} // namespace
