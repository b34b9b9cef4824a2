// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Likely misreadings: which single easily confused colour would have given a likelier part, in which
// order, and never more than three.
#include "Misreadings.h"
#include "PartJudgement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using enum TResistanceModel::ColorIndex;
using Colours = std::initializer_list<TResistanceModel::ColorIndex>;

// The entries of rings showing these colours, ring 1 first; the coefficient is orange where no ring
// shows it.
RingReading ReadingOfRings(Colours colours)
{
    const auto ringCount = static_cast<std::int32_t>(colours.size());
    const std::span<const std::int32_t> bands = TResistanceModel::RingBands(ringCount);
    TResistanceModel::BandEntries entries{};
    std::size_t ring = 0;
    for (const auto colour : colours)
        entries[bands[ring]] = TResistanceModel::EntryOfColorIndex(bands[ring], colour), ++ring;
    return ReadingOf(entries, ringCount);
}

struct Expected {
    int ring;
    TResistanceModel::ColorIndex meant;
    Hundredths value;
    std::optional<ESeries> series;
};

struct MisreadingCase {
    const char* name;
    Colours rings;
    std::initializer_list<Expected> expected;
};

void PrintTo(const MisreadingCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr Hundredths kOhm = 100;
constexpr Hundredths kKilo = 1000 * kOhm;
constexpr Hundredths kMega = 1000 * kKilo;

const MisreadingCase kCases[] = {
    // 8,1 kOhm is no standard value; red for brown on ring 2 gives the E12 value 8,2 kOhm, which comes
    // before the E24 value 9,1 kOhm although its ring is further right.
    {"BrownForRedAwayFromAnE12Value", {Grey, Brown, Black, Brown, Brown},
        {{2, Red, 8200 * kOhm, ESeries::E12}, {1, White, 9100 * kOhm, ESeries::E24}}},
    {"StandardValueGetsNone", {Red, Red, Black, Black, Brown}, {}},
    {"StandardPrecisionPartGetsNone", {Brown, Brown, Black, Brown, Green}, {}},
    // A likelier rank comes first, however rare its series: 13,7 MOhm of E96 at 1 % lies in the usual
    // range, 53,6 MOhm of E48 does not.
    {"RankBeforeHowCommon", {Brown, Orange, Blue, Green, Brown},
        {{3, Violet, 13700 * kKilo, ESeries::E96}, {1, Green, 53600 * kKilo, ESeries::E48}}},
    {"RingBreaksTies", {Brown, Black, Orange, Red, Brown},
        {{2, Brown, 11300 * kOhm, ESeries::E96}, {3, Red, 10200 * kOhm, ESeries::E96}}},
    // Five codes read better; the three likeliest are kept.
    {"AtMostThree", {Brown, Black, Brown, Black, Brown},
        {{3, Black, 100 * kOhm, ESeries::E12}, {1, Orange, 301 * kOhm, ESeries::E48},
            {3, Green, 105 * kOhm, ESeries::E48}}},
    // Yellow and gold are easily confused, but a digit cannot be gold.
    {"NoGoldOnADigit", {Yellow, Yellow, Black, Brown, Brown},
        {{2, Orange, 4300 * kOhm, ESeries::E24}, {1, Orange, 3400 * kOhm, ESeries::E96}}},
    {"FourRings", {Yellow, Yellow, Brown, Gold}, {{2, Orange, 430 * kOhm, ESeries::E24}}},
    {"FourRingsStandard", {Yellow, Orange, Gold, Gold}, {}},
    // 100 MOhm is a standard value above the usual range; green for blue gives 10 MOhm, which lies in it.
    // The coefficient takes no part in the rank.
    {"SixRingsFromAboveTheRange", {Brown, Black, Black, Blue, Brown, Red}, {{4, Green, 10 * kMega, ESeries::E12}}},
};

class Misreadings : public testing::TestWithParam<MisreadingCase> { };

TEST_P(Misreadings, AreTheLikeliestInOrder)
{
    const MisreadingCase& c = GetParam();
    const RingReading reading = ReadingOfRings(c.rings);
    const std::vector<Misreading> misreadings = LikelyMisreadings(reading);
    ASSERT_EQ(misreadings.size(), c.expected.size());
    std::size_t i = 0;
    for (const Expected& expected : c.expected) {
        SCOPED_TRACE("misreading " + std::to_string(i + 1));
        EXPECT_EQ(misreadings[i].ring, expected.ring);
        EXPECT_EQ(misreadings[i].meantColour, expected.meant);
        EXPECT_EQ(misreadings[i].reading.value, expected.value);
        EXPECT_EQ(misreadings[i].commonestSeries, expected.series);
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Misreadings, testing::ValuesIn(kCases), [](const auto& row) { return std::string(row.param.name); });

// Over every code of the four value rings, at a common and a precision tolerance, with five rings and
// with four: each misreading changes one ring, to a colour easily taken for its own that the ring's band
// offers, and reads strictly better; there are at most three, likeliest first.
TEST(Misreadings, EveryOneIsOneConfusedRingThatReadsBetter)
{
    std::size_t offered = 0;
    for (const int ringCount : {4, 5})
        for (const int tolerance : {2, 3, 5})
            for (int code = 0; code < 10000; ++code) {
                const TResistanceModel::BandEntries entries{
                    code / 1000, code / 100 % 10, ringCount == 4 ? 0 : code / 10 % 10, code % 10, tolerance, 0};
                const RingReading reading = ReadingOf(entries, ringCount);
                const std::vector<Misreading> misreadings = LikelyMisreadings(reading);
                ASSERT_LE(misreadings.size(), kMostMisreadings);
                if (reading.rank.isStandard && reading.rank.isUsualRange) {
                    ASSERT_TRUE(misreadings.empty()) << code;
                }
                offered += misreadings.size();
                for (std::size_t i = 0; i < misreadings.size(); ++i) {
                    const Misreading& m = misreadings[i];
                    TResistanceModel::BandEntries changed = entries;
                    changed[m.band] = m.entry;
                    ASSERT_EQ(m.reading.entries, changed) << code;
                    ASSERT_EQ(TResistanceModel::RingBands(ringCount)[m.ring - 1], m.band) << code;
                    ASSERT_EQ(m.seenColour, TResistanceModel::ColorIndexOfEntry(m.band, entries[m.band])) << code;
                    ASSERT_EQ(m.meantColour, TResistanceModel::ColorIndexOfEntry(m.band, m.entry)) << code;
                    ASSERT_TRUE(AreEasilyConfused(m.seenColour, m.meantColour)) << code;
                    ASSERT_GT(m.reading.rank, reading.rank) << code;
                    ASSERT_FALSE(m.band == 0 && m.meantColour == Black) << code; // no code starts with black
                    if (i > 0) {
                        ASSERT_GE(misreadings[i - 1].reading.rank, m.reading.rank) << code;
                    }
                }
            }
    EXPECT_GT(offered, 0U);
}

TEST(AreEasilyConfused, BothWaysAndOnlyThePairsOfTheTable)
{
    EXPECT_TRUE(AreEasilyConfused(Brown, Red));
    EXPECT_TRUE(AreEasilyConfused(Red, Brown));
    EXPECT_TRUE(AreEasilyConfused(Yellow, Gold));
    EXPECT_TRUE(AreEasilyConfused(White, Silver));
    EXPECT_FALSE(AreEasilyConfused(Black, Red));
    EXPECT_FALSE(AreEasilyConfused(Gold, Silver));
    EXPECT_FALSE(AreEasilyConfused(Brown, Brown));
    int pairs = 0;
    for (int a = Black; a <= Silver; ++a)
        for (int b = Black; b <= Silver; ++b)
            pairs += AreEasilyConfused(a, b) ? 1 : 0;
    EXPECT_EQ(pairs, 2 * 14);
}

TEST(JudgePart, CarriesTheMisreadingsOfThisReading)
{
    TResistanceModel resistor;
    resistor.SetRingCount(5);
    resistor.SetBandIndex(4, 3);
    resistor.SetValue(8100.0F);
    const PartJudgement part = JudgePart(resistor);
    ASSERT_EQ(part.misreadings.size(), 2U);
    EXPECT_EQ(part.misreadings[0].reading.value, 8200 * kOhm);
}

} // namespace
