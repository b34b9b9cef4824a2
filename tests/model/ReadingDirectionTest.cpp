// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rings read from the other end, the verdict on which end is ring 1, and turning the resistor round.
#include "ReadingDirection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// A resistor whose rings, ring 1 first, show these colours.
class Rings : public TResistanceModel {
public:
    Rings(std::initializer_list<Colour> colours)
    {
        SetRingCount(static_cast<std::int32_t>(colours.size()));
        const auto bands = RingBands(GetRingCount());
        std::size_t ring = 0;
        for (const Colour colour : colours)
            SelectBandColor(bands[ring++], FColors[colour]);
        OnChange = [this] { ++notifications; };
    }

    // The colours of the rings, ring 1 first.
    std::vector<Colour> Colours() const
    {
        std::vector<Colour> colours;
        for (const std::int32_t band : RingBands(GetRingCount()))
            for (int colour = Black; colour <= Silver; ++colour)
                if (FColors[colour] == FBandColors[band][GetBandIndex(band)])
                    colours.push_back(static_cast<Colour>(colour));
        return colours;
    }

    int notifications = 0;
};

struct OtherEndCase {
    const char* name;
    std::initializer_list<Colour> rings;
    std::optional<Hundredths> otherValue; // nothing: read from the other end the rings are no code
    float otherTolerance;
    EndVerdict verdict;
};

void PrintTo(const OtherEndCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr Hundredths kOhm = 100;

const OtherEndCase kOtherEndCases[] = {
    // Builders of a kit soldered these two into each other's places.
    {"TenKiloohmsReadBackIsAHundredAndTwenty", {Brown, Black, Black, Red, Brown}, 120 * kOhm, 1.0F,
        EndVerdict::ThisEndIsStandard},
    {"AHundredAndTwentyReadBackIsTenKiloohms", {Brown, Red, Black, Black, Brown}, 10000 * kOhm, 1.0F,
        EndVerdict::ProbablyWrongEnd},
    {"FourRingsBothStandard", {Brown, Black, Red, Brown}, 12 * kOhm, 1.0F, EndVerdict::BothStandard},
    {"NeitherStandard", {Violet, Blue, Black, Brown, Green}, 510000000 * kOhm, 0.1F, EndVerdict::NeitherStandard},
    {"SixRingsTheCoefficientBecomesTheFirstDigit", {Brown, Red, Violet, Brown, Red, Yellow}, 4210000000 * kOhm, 2.0F,
        EndVerdict::ThisEndIsStandard},
    {"GoldToleranceCannotBeADigit", {Yellow, Violet, Red, Gold}, std::nullopt, 0, EndVerdict::OnlyReading},
    {"BlackFirstDigitCannotBeATolerance", {Black, Yellow, Violet, Silver, Brown}, std::nullopt, 0,
        EndVerdict::OnlyReading},
    {"GreyCannotBeAMultiplier", {Brown, Grey, Black, Red, Brown}, std::nullopt, 0, EndVerdict::OnlyReading},
    {"WhiteCannotBeATolerance", {Brown, White, Black, Red, Brown}, std::nullopt, 0, EndVerdict::OnlyReading},
    {"GreenIsNoCoefficient", {Green, Red, Violet, Brown, Red, Yellow}, std::nullopt, 0, EndVerdict::OnlyReading},
};

class OtherEnd : public testing::TestWithParam<OtherEndCase> { };

TEST_P(OtherEnd, ReadingAndVerdict)
{
    const OtherEndCase& c = GetParam();
    const Rings resistor(c.rings);
    const std::optional<RingReading> other = OtherReading(resistor);
    ASSERT_EQ(other.has_value(), c.otherValue.has_value());
    if (other) {
        EXPECT_EQ(other->value, *c.otherValue);
        EXPECT_EQ(other->tolerance, c.otherTolerance);
    }
    EXPECT_EQ(JudgeEnds(resistor), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OtherEnd, testing::ValuesIn(kOtherEndCases), [](const auto& row) { return std::string(row.param.name); });

TEST(OtherEnd, SixRingsCarryTheReversedCoefficient)
{
    const Rings resistor{Brown, Red, Violet, Brown, Red, Yellow};
    const std::optional<RingReading> other = OtherReading(resistor);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->tempCoeff, 100); // ring 1 brown became the coefficient
    EXPECT_EQ(ThisReading(resistor).tempCoeff, 25);
}

TEST(OtherEnd, FourRingCodesWithGoldOrSilverToleranceHaveNone)
{
    for (const Colour tolerance : {Gold, Silver})
        for (int first = Black; first <= White; ++first)
            for (int second = Black; second <= White; ++second)
                for (const Colour multiplier : {Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet}) {
                    const Rings resistor{
                        static_cast<Colour>(first), static_cast<Colour>(second), multiplier, tolerance};
                    ASSERT_FALSE(resistor.EntriesFromOtherEnd())
                        << first << " " << second << " " << multiplier << " " << tolerance;
                }
}

// Read backwards the other reading is the value of its own rings, and the bands no ring shows keep theirs.
TEST(OtherEnd, IsTheValueOfTheReversedRings)
{
    Rings resistor{Brown, Black, Red, Brown};
    resistor.SetBandIndex(2, 7); // the third digit, which four rings do not show
    const std::optional<TResistanceModel::BandEntries> entries = resistor.EntriesFromOtherEnd();
    ASSERT_TRUE(entries);
    EXPECT_EQ((*entries)[2], 7);
    EXPECT_EQ((*entries)[5], resistor.GetBandIndex(5));
    EXPECT_EQ(ValueOfEntries(*entries, 4), 12 * kOhm);
}

// ---- turning round ----

TEST(TurnRound, TakesTheReversedColoursAsOneChange)
{
    Rings resistor{Brown, Black, Black, Red, Brown};
    resistor.TurnRound();
    EXPECT_EQ(resistor.Colours(), (std::vector<Colour>{Brown, Red, Black, Black, Brown}));
    EXPECT_EQ(resistor.GetValue(), 120.0F);
    EXPECT_EQ(resistor.GetTolerance(), 1.0F);
    EXPECT_EQ(resistor.notifications, 1);
}

TEST(TurnRound, TwiceGivesTheStartBack)
{
    for (const auto& rings : {std::initializer_list<Colour>{Brown, Black, Red, Brown},
             std::initializer_list<Colour>{Brown, Black, Black, Red, Brown},
             std::initializer_list<Colour>{Brown, Red, Violet, Brown, Red, Yellow}}) {
        Rings resistor(rings);
        const TResistanceModel::BandEntries start = resistor.GetBandIndices();
        const float value = resistor.GetValue();
        resistor.TurnRound();
        EXPECT_NE(resistor.GetBandIndices(), start);
        resistor.TurnRound();
        EXPECT_EQ(resistor.GetBandIndices(), start);
        EXPECT_EQ(resistor.GetValue(), value);
        EXPECT_EQ(resistor.notifications, 2);
    }
}

TEST(TurnRound, ChangesNothingWhenTheOtherEndIsNoCode)
{
    Rings resistor{Yellow, Violet, Red, Gold};
    const TResistanceModel::BandEntries start = resistor.GetBandIndices();
    resistor.TurnRound();
    EXPECT_EQ(resistor.GetBandIndices(), start);
    EXPECT_EQ(resistor.notifications, 0);
}

// ---- the standard-value step from a typed value ----

TEST(HundredthsOf, RoundsAsTheResistorDoesAndStaysInRange)
{
    EXPECT_EQ(HundredthsOf(4755.0F), 475500U);
    EXPECT_EQ(HundredthsOf(0.015F), 1U); // held just below 0.015
    EXPECT_EQ(HundredthsOf(12.35F), 1235U); // held just above 12.35
    EXPECT_EQ(HundredthsOf(0.0F), 0U);
    EXPECT_EQ(HundredthsOf(-5.0F), 0U);
    EXPECT_EQ(HundredthsOf(std::numeric_limits<float>::quiet_NaN()), 0U);
    EXPECT_EQ(HundredthsOf(std::numeric_limits<float>::max()), 1000000000000000U);
}

} // namespace
