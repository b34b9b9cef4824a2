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
    ESeries series;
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
    // 8,1 kOhm 1 %: red for brown on ring 2 moves the value least.
    {"SmallestChangeFirst", {Grey, Brown, Black, Brown, Brown},
        {{2, Red, 8200 * kOhm, ESeries::E12}, {1, White, 9100 * kOhm, ESeries::E24}}},
    {"StandardValueGetsNone", {Red, Red, Black, Black, Brown}, {}},
    {"StandardPrecisionPartGetsNone", {Brown, Brown, Black, Brown, Green}, {}},
    // 1,01 kOhm 1 %: the neighbours of brown on ring 3 first, the nearer value before the other; green, a
    // colour only strained eyes take for brown, after them; orange on ring 1 (3,01 kOhm) is the fourth.
    {"NeighboursFirstAtMostThree", {Brown, Black, Brown, Brown, Brown},
        {{3, Red, 1020 * kOhm, ESeries::E96}, {3, Black, 1000 * kOhm, ESeries::E12},
            {3, Green, 1050 * kOhm, ESeries::E48}}},
    // 11,4 kOhm 1 %: orange for yellow (11,3 k) before red for brown (12,4 k), green for brown last.
    {"NeighbourBeforeStrained", {Brown, Brown, Yellow, Red, Brown},
        {{3, Orange, 11300 * kOhm, ESeries::E96}, {2, Red, 12400 * kOhm, ESeries::E96},
            {2, Green, 15400 * kOhm, ESeries::E48}}},
    {"NeighbourBeforeStrainedOnEarlierRing", {Orange, Orange, Orange, Red, Brown},
        {{3, Red, 33200 * kOhm, ESeries::E48}, {1, Brown, 13300 * kOhm, ESeries::E48}}},
    {"GreyForWhiteBeforeOrangeForBrown", {Brown, White, Red, Gold},
        {{2, Grey, 1800 * kOhm, ESeries::E12}, {1, Orange, 3900 * kOhm, ESeries::E12}}},
    // 2,1 kOhm 5 %: 2,2 k and 2,0 k, then 1,1 k; 5,1 k (green for red) is not kept.
    {"AllNeighboursBeforeAnyStrained", {Red, Brown, Red, Gold},
        {{2, Red, 2200 * kOhm, ESeries::E12}, {2, Black, 2000 * kOhm, ESeries::E24},
            {1, Brown, 1100 * kOhm, ESeries::E24}}},
    // A tarnished gold ring looks silver: 1,1 kOhm is an E24 value at 5 %, and the change of tolerance
    // moves the value not at all.
    {"GoldForSilver", {Brown, Brown, Red, Silver},
        {{4, Gold, 1100 * kOhm, ESeries::E24}, {2, Red, 1200 * kOhm, ESeries::E12},
            {2, Black, 1000 * kOhm, ESeries::E12}}},
    // 2100 MOhm 2 %: every single-ring change that is a standard value lies far above 22 MOhm.
    {"NothingOutsideTheUsualRange", {Red, Brown, Black, Violet, Red}, {}},
    // 0,47 ohm written 047 on five rings is no maker's code; brown for black on ring 1 is.
    {"BlackFirstIsNoGoodPart", {Black, Yellow, Violet, Silver, Brown}, {{1, Brown, 147, ESeries::E48}}},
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
        EXPECT_EQ(misreadings[i].series, expected.series);
        ++i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Misreadings, testing::ValuesIn(kCases), [](const auto& row) { return std::string(row.param.name); });

// Over every code of the four value rings, at common and precision tolerances, with four, five and six
// rings: each misreading changes one ring, to a colour easily taken for its own that the ring's band
// offers, and leads to a part one can buy: a value of a series made at its tolerance (by the name it
// carries), in the usual range, ring 1 not black. At most three, likeliest first.
TEST(Misreadings, EveryOneIsOneConfusedRingThatGivesAGoodPart)
{
    std::size_t offered = 0;
    for (const int ringCount : {4, 5, 6})
        for (const int tolerance : {0, 2, 3, 4, 5, 6})
            for (int code = 0; code < 10000; ++code) {
                const TResistanceModel::BandEntries entries{
                    code / 1000, code / 100 % 10, ringCount == 4 ? 0 : code / 10 % 10, code % 10, tolerance, 1};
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
                    ASSERT_EQ(HowEasilyConfused(m.seenColour, m.meantColour), m.confusion) << code;
                    ASSERT_TRUE(IsStandardValue(BuyableSeriesAt(changed[4], ringCount), m.reading.value, ringCount))
                        << code;
                    ASSERT_EQ(SeriesLabelOf(m.reading.value, changed[4], ringCount), m.series) << code;
                    ASSERT_GE(m.reading.value, 10U) << code;
                    ASSERT_LE(m.reading.value, 22 * kMega) << code;
                    ASSERT_NE(TResistanceModel::ColorIndexOfEntry(0, changed[0]), Black) << code;
                    if (i > 0) {
                        ASSERT_GE(misreadings[i - 1].reading.rank, m.reading.rank) << code;
                        if (misreadings[i - 1].reading.rank == m.reading.rank) {
                            ASSERT_LE(misreadings[i - 1].confusion, m.confusion) << code;
                        }
                    }
                }
            }
    EXPECT_GT(offered, 0U);
}

TEST(HowEasilyConfused, BothWaysNeighboursBeforeStrained)
{
    EXPECT_TRUE(AreEasilyConfused(Brown, Red));
    EXPECT_TRUE(AreEasilyConfused(Red, Brown));
    EXPECT_TRUE(AreEasilyConfused(Yellow, Gold));
    EXPECT_TRUE(AreEasilyConfused(White, Silver));
    EXPECT_FALSE(AreEasilyConfused(Black, Red));
    EXPECT_TRUE(AreEasilyConfused(Silver, Gold));
    EXPECT_FALSE(AreEasilyConfused(Brown, Brown));
    EXPECT_EQ(HowEasilyConfused(Red, Orange), Confusion::Neighbours);
    EXPECT_EQ(HowEasilyConfused(Gold, Silver), Confusion::Neighbours);
    EXPECT_EQ(HowEasilyConfused(Green, Red), Confusion::Strained);
    EXPECT_EQ(HowEasilyConfused(Brown, Green), Confusion::Strained);
    for (int a = Black; a <= Silver; ++a)
        for (int b = Black; b <= Silver; ++b)
            EXPECT_EQ(HowEasilyConfused(a, b), HowEasilyConfused(b, a)) << a << " " << b;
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
