// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ring colours as one camera shows them, judged together: the rings of a photo went through one camera,
// and a colour that one camera shows like another's neighbour reads as that camera means it.
#include "ColourJudge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum TResistanceModel::ColorIndex;

struct SeenRing {
    std::int32_t colour;
    Lab seen; ///< in neutral light, on a body of the usual beige
};

struct CameraCase {
    const char* name;
    std::size_t camera; ///< 1 for the USB microscope, 2 for the fixed camera
    std::vector<SeenRing> rings;
};

void PrintTo(const CameraCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each camera's rings as it shows them: the photo is that camera's, and each ring reads as its colour. Taken
// alone, the fixed camera's grey (L* 65) is as light as silver is on the microscope and in a sound camera.
const CameraCase kCases[] = {
    {"MicroscopeBrownBlackOrangeGold", 1,
        {{Brown, {41, 11, 14}}, {Black, {32, -4, 6}}, {Orange, {61, 57, 40}}, {Gold, {54, 1, 28}}}},
    {"MicroscopeGreyRedVioletGold", 1,
        {{Grey, {49, -7, 3}}, {Red, {48, 53, 17}}, {Violet, {46, 22, -9}}, {Gold, {53, 2, 27}}}},
    {"MicroscopeRedRedGoldGold", 1,
        {{Red, {47, 52, 18}}, {Red, {49, 54, 16}}, {Gold, {52, 0, 27}}, {Gold, {55, 2, 29}}}},
    {"FixedCameraBrownBlackOrangeGold", 2,
        {{Brown, {45, 33, 23}}, {Black, {29, 4, 9}}, {Orange, {66, 42, 53}}, {Gold, {48, 15, 29}}}},
    {"FixedCameraYellowVioletRedGold", 2,
        {{Yellow, {79, -3, 67}}, {Violet, {42, 24, -36}}, {Red, {47, 60, 35}}, {Gold, {48, 15, 29}}}},
    {"FixedCameraGreenBlueGreyGold", 2,
        {{Green, {37, -15, -7}}, {Blue, {32, 1, -29}}, {Grey, {65, -1, -1}}, {Gold, {48, 15, 29}}}},
};

class ColoursOfOneCamera : public testing::TestWithParam<CameraCase> { };

TEST_P(ColoursOfOneCamera, AreJudgedAsThatCameraShowsThem)
{
    const CameraCase& c = GetParam();
    const Lab body = ExpectedBodyColour(BodyKind::Beige);
    std::vector<Lab> bands;
    for (const SeenRing& ring : c.rings)
        bands.push_back(ring.seen);
    const CameraWeights cameras = WeighCameras(bands, std::vector<Lab>(bands.size(), body), BodyKind::Beige);
    ASSERT_GT(cameras.size(), c.camera);
    EXPECT_GT(cameras[c.camera], 0.5);
    for (const SeenRing& ring : c.rings) {
        const ColourLikelihoods likelihoods = JudgeBandColour(ring.seen, body, BodyKind::Beige, cameras);
        const ColourLikelihoods fits = ColourFits(ring.seen, body, BodyKind::Beige, cameras);
        const auto likeliest = std::max_element(likelihoods.begin(), likelihoods.end()) - likelihoods.begin();
        const auto fittest = std::max_element(fits.begin(), fits.end()) - fits.begin();
        EXPECT_EQ(likeliest, ring.colour) << "L " << ring.seen.L << " a " << ring.seen.a << " b " << ring.seen.b;
        EXPECT_EQ(fittest, ring.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(BeigeBodies, ColoursOfOneCamera, testing::ValuesIn(kCases),
    [](const auto& row) { return std::string(row.param.name); });

struct LightCase {
    const char* name;
    BodyKind kind;
    std::vector<SeenRing> rings; ///< in neutral light
    std::optional<Lab> body = std::nullopt; ///< as seen; none for the usual colour of its kind
};

void PrintTo(const LightCase& c, std::ostream* os)
{
    *os << c.name;
}

class RingsInAnyLight : public testing::TestWithParam<LightCase> { };

TEST_P(RingsInAnyLight, ReadAsTheirColours)
{
    const LightCase& c = GetParam();
    const Lab body = c.body.value_or(ExpectedBodyColour(c.kind));
    std::vector<Lab> bands;
    for (const SeenRing& ring : c.rings)
        bands.push_back(ring.seen);
    const CameraWeights cameras = WeighCameras(bands, std::vector<Lab>(bands.size(), body), c.kind);
    for (const SeenRing& ring : c.rings) {
        const ColourLikelihoods likelihoods = JudgeBandColour(ring.seen, body, c.kind, cameras);
        EXPECT_EQ(std::max_element(likelihoods.begin(), likelihoods.end()) - likelihoods.begin(), ring.colour)
            << "L " << ring.seen.L << " a " << ring.seen.a << " b " << ring.seen.b;
    }
}

// Parts as the USB microscope shows them in even light, and in the strong light a foil beside them throws:
// a 10 ohm 1% part, brown black black gold brown, its rings darker and far more saturated there, the gold
// nearly as red as orange; and a 3.3 ohm 5% part, orange orange gold gold, its orange as dark as red.
const LightCase kLightCases[] = {
    {"BlueBodyEvenLight", BodyKind::Blue,
        {{Brown, {33, 10, 6}}, {Gold, {59, 13, 23}}, {Black, {30, 1, 2}}, {Black, {30, -1, 2}}, {Brown, {34, 10, 7}}}},
    {"BlueBodyLightOffAFoil", BodyKind::Blue,
        {{Brown, {20, 18, 4}}, {Gold, {49, 18, 24}}, {Black, {12, 0, -8}}, {Black, {12, 0, -10}},
            {Brown, {20, 19, 4}}}},
    {"BeigeBodyEvenLight", BodyKind::Beige,
        {{Gold, {50, -1, 25}}, {Gold, {51, 1, 27}}, {Orange, {51, 45, 31}}, {Orange, {51, 46, 31}}}},
    {"BeigeBodyLightOffAFoil", BodyKind::Beige,
        {{Orange, {47, 54, 34}}, {Orange, {44, 53, 34}}, {Gold, {38, -2, 22}}, {Gold, {38, -1, 25}}}},
};

INSTANTIATE_TEST_SUITE_P(MicroscopeParts, RingsInAnyLight, testing::ValuesIn(kLightCases),
    [](const auto& row) { return std::string(row.param.name); });

// Bodies that tell less of the light than the usual beige. One the light makes nearly white says little of
// how strong the light is: the rings on it, red, red, red and gold as a phone shows them, were lit no more
// than dark rings show, and darkened as the body alone would ask, the darkest red reads brown. A green body's
// colour is the maker's, not the light's: undone as a cast, its green turns every ring on it redder, and
// black reads as brown, brown as red, red and gold as orange.
const LightCase kOtherBodies[] = {
    {"RedRingsOnANearlyWhiteBody", BodyKind::Beige,
        {{Red, {44, 46, 28}}, {Red, {45, 47, 29}}, {Red, {43, 45, 27}}, {Gold, {56, 10, 33}}}, Lab{93, 1, 5}},
    {"RingsOnAGreenBody", BodyKind::Green,
        {{Brown, {40, 23, 20}}, {Black, {24, 2, 4}}, {Red, {48, 62, 25}}, {Gold, {54, 13, 31}}}, Lab{73, -21, 16}},
};

INSTANTIATE_TEST_SUITE_P(OtherBodies, RingsInAnyLight, testing::ValuesIn(kOtherBodies),
    [](const auto& row) { return std::string(row.param.name); });

// With no bands to tell, no camera weighs more than another: each way weighs as much as it is likely before
// the rings are looked at, the rings as they look all alike, in a harsh light all alike and less; and the
// weights still add up to 1.
TEST(ColoursOfOneCamera, NoBandsWeighEveryCameraAlike)
{
    const CameraWeights cameras = WeighCameras({}, {}, BodyKind::Beige);
    std::map<double, int> waysOfWeight;
    double sum = 0;
    for (const double weight : cameras) {
        sum += weight;
        if (weight > 0)
            ++waysOfWeight[weight];
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
    ASSERT_EQ(waysOfWeight.size(), 2U);
    EXPECT_GE(waysOfWeight.rbegin()->second, 2); // the cameras, as the rings look
    EXPECT_EQ(waysOfWeight.begin()->second, waysOfWeight.rbegin()->second); // each of them in a harsh light
}

// A body's kind from its colour and, where a greyish surface is seen round it, from that surface: a cast
// turns both alike, while a maker's colour is the body's alone.
struct BodyCase {
    const char* name;
    Lab body;
    std::optional<Lab> surround;
    BodyKind kind;
};

void PrintTo(const BodyCase& c, std::ostream* os)
{
    *os << c.name;
}

const BodyCase kBodies[] = {
    {"Beige", {74, 8, 24}, std::nullopt, BodyKind::Beige},
    {"Blue", {62, -8, -26}, std::nullopt, BodyKind::Blue},
    {"BlueInWarmLightOnPaper", {50, 2, 4}, Lab{85, 3, 18}, BodyKind::Blue},
    {"BlueAsGreenAsTheMicroscopeShowsIt", {31, -12, -8}, std::nullopt, BodyKind::Blue},
    {"Green", {73, -21, 16}, std::nullopt, BodyKind::Green},
    {"GreenOnGreyPaper", {73, -21, 16}, Lab{88, -1, 2}, BodyKind::Green},
    {"BeigeInGreenLightOnPaperAsGreen", {60, -14, 14}, Lab{80, -15, 2}, BodyKind::Beige},
};

class BodyKinds : public testing::TestWithParam<BodyCase> { };

TEST_P(BodyKinds, AreToldFromTheBodyAndWhatSurroundsIt)
{
    EXPECT_EQ(KindOfBody(GetParam().body, GetParam().surround), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BodyKinds, testing::ValuesIn(kBodies), [](const auto& row) { return std::string(row.param.name); });

} // namespace
