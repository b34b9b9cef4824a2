// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard series: the tables against IEC 60063, the series a tolerance implies, membership and the
// neighbouring values, and the tolerance range.
#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- the tables ----

struct PublishedSeries {
    ESeries series;
    const char* values; // one decade as IEC 60063 prints it
};

// Lets GoogleTest show a failing parameter by its series name instead of its bytes; it is found by
// argument-dependent lookup and so belongs in this namespace.
void PrintTo(const PublishedSeries& p, std::ostream* os)
{
    *os << SeriesName(p.series);
}

// Adjacent literals are joined as they stand, so each line of a long series but its last must end
// in a blank. Without it 2.37 and 2.49 would merge into 2.372.49, which would be read as 2372.
const PublishedSeries kPublished[] = {
    {ESeries::E12, "1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2"},
    {ESeries::E24, "1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1"},
    {ESeries::E48,
        "1.00 1.05 1.10 1.15 1.21 1.27 1.33 1.40 1.47 1.54 1.62 1.69 1.78 1.87 1.96 2.05 2.15 2.26 2.37 "
        "2.49 2.61 2.74 2.87 3.01 3.16 3.32 3.48 3.65 3.83 4.02 4.22 4.42 4.64 4.87 5.11 5.36 5.62 5.90 "
        "6.19 6.49 6.81 7.15 7.50 7.87 8.25 8.66 9.09 9.53"},
    {ESeries::E96,
        "1.00 1.02 1.05 1.07 1.10 1.13 1.15 1.18 1.21 1.24 1.27 1.30 1.33 1.37 1.40 1.43 1.47 1.50 1.54 "
        "1.58 1.62 1.65 1.69 1.74 1.78 1.82 1.87 1.91 1.96 2.00 2.05 2.10 2.15 2.21 2.26 2.32 2.37 2.43 "
        "2.49 2.55 2.61 2.67 2.74 2.80 2.87 2.94 3.01 3.09 3.16 3.24 3.32 3.40 3.48 3.57 3.65 3.74 3.83 "
        "3.92 4.02 4.12 4.22 4.32 4.42 4.53 4.64 4.75 4.87 4.99 5.11 5.23 5.36 5.49 5.62 5.76 5.90 6.04 "
        "6.19 6.34 6.49 6.65 6.81 6.98 7.15 7.32 7.50 7.68 7.87 8.06 8.25 8.45 8.66 8.87 9.09 9.31 9.53 "
        "9.76"},
    {ESeries::E192,
        "1.00 1.01 1.02 1.04 1.05 1.06 1.07 1.09 1.10 1.11 1.13 1.14 1.15 1.17 1.18 1.20 1.21 1.23 1.24 "
        "1.26 1.27 1.29 1.30 1.32 1.33 1.35 1.37 1.38 1.40 1.42 1.43 1.45 1.47 1.49 1.50 1.52 1.54 1.56 "
        "1.58 1.60 1.62 1.64 1.65 1.67 1.69 1.72 1.74 1.76 1.78 1.80 1.82 1.84 1.87 1.89 1.91 1.93 1.96 "
        "1.98 2.00 2.03 2.05 2.08 2.10 2.13 2.15 2.18 2.21 2.23 2.26 2.29 2.32 2.34 2.37 2.40 2.43 2.46 "
        "2.49 2.52 2.55 2.58 2.61 2.64 2.67 2.71 2.74 2.77 2.80 2.84 2.87 2.91 2.94 2.98 3.01 3.05 3.09 "
        "3.12 3.16 3.20 3.24 3.28 3.32 3.36 3.40 3.44 3.48 3.52 3.57 3.61 3.65 3.70 3.74 3.79 3.83 3.88 "
        "3.92 3.97 4.02 4.07 4.12 4.17 4.22 4.27 4.32 4.37 4.42 4.48 4.53 4.59 4.64 4.70 4.75 4.81 4.87 "
        "4.93 4.99 5.05 5.11 5.17 5.23 5.30 5.36 5.42 5.49 5.56 5.62 5.69 5.76 5.83 5.90 5.97 6.04 6.12 "
        "6.19 6.26 6.34 6.42 6.49 6.57 6.65 6.73 6.81 6.90 6.98 7.06 7.15 7.23 7.32 7.41 7.50 7.59 7.68 "
        "7.77 7.87 7.96 8.06 8.16 8.25 8.35 8.45 8.56 8.66 8.76 8.87 8.98 9.09 9.20 9.31 9.42 9.53 9.65 "
        "9.76 9.88"},
};

// Supplies the parameter for the TEST_P below. The plain TEST of the same suite name does not use
// it and has no GetParam.
class SeriesTables : public testing::TestWithParam<PublishedSeries> { };

TEST_P(SeriesTables, EveryEntryIsThePublishedValue)
{
    std::vector<int> published;
    std::istringstream words(GetParam().values);
    for (std::string word; words >> word;) {
        // Dropping the point gives the integer form the tables use: 1.0 becomes 10 and 1.05
        // becomes 105. A value written without a point would make erase throw, as find then
        // returns npos.
        word.erase(word.find('.'), 1);
        published.push_back(std::stoi(word));
    }
    const auto decade = SeriesDecade(GetParam().series);
    // Must end the test on a mismatch, because the loop indexes decade by the length of the
    // published list.
    ASSERT_EQ(decade.size(), published.size());
    for (std::size_t i = 0; i < published.size(); ++i)
        EXPECT_EQ(decade[i], published[i]) << "entry " << i;
    // The first value of a decade tells the digits: 10 has two, 100 has three.
    EXPECT_EQ(SeriesDigits(GetParam().series), std::to_string(published[0]).size());
}

// SeriesName supplies the test names too, so its results must be distinct and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(IEC60063, SeriesTables, testing::ValuesIn(kPublished),
    [](const auto& row) { return std::string(SeriesName(row.param.series)); });

// A second source for the three-digit series: the rounded geometric sequence, which the standard
// departs from in one place only (E192 has 9.20 where the sequence gives 9.19).
TEST(SeriesTables, ThreeDigitSeriesFollowTheGeometricSequence)
{
    // E12 and E24 are left out because they do not follow the rounded sequence: entry 10 of E24
    // would be 26, but the series has 27.
    for (ESeries series : {ESeries::E48, ESeries::E96, ESeries::E192}) {
        const auto decade = SeriesDecade(series);
        for (std::size_t i = 0; i < decade.size(); ++i) {
            // Entry 1 of E96 is 100 x 10^(1/96) = 102.4, rounded to 102. Both operands are cast to
            // double because integer division would make every exponent 0.
            int expected = static_cast<int>(std::lround(100.0 * std::pow(10.0, double(i) / double(decade.size()))));
            // This is entry 185, where the sequence gives 919.48. Tied to E192 so that the same
            // number in another series would still fail.
            if (series == ESeries::E192 && expected == 919)
                expected = 920;
            EXPECT_EQ(decade[i], expected) << SeriesName(series) << " entry " << i;
        }
    }
}

// ---- the series a tolerance implies ----

TEST(SeriesForTolerance, FollowsTheToleranceAndStopsAtE24WithFourRings)
{
    // With four rings there are only two digits, so the three-digit series cannot be shown and E24
    // takes their place. Silver implies E12 with any of the ring counts.
    const struct {
        int entry; // violet 0.1 %, blue 0.25 %, green 0.5 %, brown 1 %, red 2 %, gold 5 %, silver 10 %
        ESeries fiveOrSix;
        ESeries four;
    } cases[] = {
        {0, ESeries::E192, ESeries::E24},
        {1, ESeries::E192, ESeries::E24},
        {2, ESeries::E192, ESeries::E24},
        {3, ESeries::E96, ESeries::E24},
        {4, ESeries::E48, ESeries::E24},
        {5, ESeries::E24, ESeries::E24},
        {6, ESeries::E12, ESeries::E12},
    };
    for (const auto& c : cases) {
        // Five and six rings share one expectation, since the sixth ring adds a coefficient and no
        // digit.
        EXPECT_EQ(SeriesForTolerance(c.entry, 5), c.fiveOrSix) << "entry " << c.entry;
        EXPECT_EQ(SeriesForTolerance(c.entry, 6), c.fiveOrSix) << "entry " << c.entry;
        EXPECT_EQ(SeriesForTolerance(c.entry, 4), c.four) << "entry " << c.entry;
    }
}

// ---- membership and neighbours ----

constexpr Hundredths kOhm = 100;
// Values are counted in hundredths of an ohm, so 1 kOhm is 100000.
constexpr Hundredths kKilo = 1000 * kOhm;
constexpr Hundredths kMega = 1000 * kKilo;
constexpr std::optional<Hundredths> kNone = std::nullopt;

// One row asks three questions of the same value: is it in the series, and what are the next
// values strictly below and above it.
struct Neighbours {
    const char* name;
    ESeries series;
    int rings;
    Hundredths value;
    bool member;
    // Nothing at the lower end of what the rings can show; above is nothing at the upper end.
    std::optional<Hundredths> below;
    std::optional<Hundredths> above;
};

void PrintTo(const Neighbours& n, std::ostream* os)
{
    *os << n.name;
}

// The ends follow from digits times multiplier. The smallest multiplier is 0.01, so E24 starts at
// 10 x 0.01 = 0.1 ohm and E96 at 100 x 0.01 = 1 ohm. The largest is 10^7, so E24 ends at 91 x 10^7
// = 910 MOhm on four rings and at 910 x 10^7 = 9100 MOhm on five.
const Neighbours kNeighbours[] = {
    {"E24_member", ESeries::E24, 5, 4700 * kOhm, true, 4300 * kOhm, 5100 * kOhm},
    {"E24_between", ESeries::E24, 5, 4830 * kOhm, false, 4700 * kOhm, 5100 * kOhm},
    {"E24_more_digits_than_the_series", ESeries::E24, 6, 475, false, 470, 510},
    {"E24_up_across_a_decade", ESeries::E24, 5, 91 * kOhm, true, 82 * kOhm, 100 * kOhm},
    {"E24_down_across_a_decade", ESeries::E24, 4, 10 * kKilo, true, 9100 * kOhm, 11 * kKilo},
    {"E192_up_across_a_decade", ESeries::E192, 5, 988, true, 976, 1000},
    {"E96_between_decades", ESeries::E96, 5, 9800 * kKilo, false, 9760 * kKilo, 10 * kMega},
    {"zero", ESeries::E12, 5, 0, false, kNone, 10},
    {"E12_below_the_first", ESeries::E12, 4, 5, false, kNone, 10},
    {"E12_first", ESeries::E12, 5, 10, true, kNone, 12},
    {"E24_first_value_0_1_ohm", ESeries::E24, 4, 10, true, kNone, 11},
    {"E96_first_value_1_ohm", ESeries::E96, 5, 100, true, kNone, 102},
    {"E96_below_1_ohm", ESeries::E96, 6, 47, false, kNone, 100},
    {"E24_four_rings_last", ESeries::E24, 4, 910 * kMega, true, 820 * kMega, kNone},
    {"E24_four_rings_beyond_the_last", ESeries::E24, 4, 990 * kMega, false, 910 * kMega, kNone},
    {"E24_five_rings_last", ESeries::E24, 5, 9100 * kMega, true, 8200 * kMega, kNone},
    {"E192_last", ESeries::E192, 6, 9880 * kMega, true, 9760 * kMega, kNone},
    {"E192_beyond_the_last", ESeries::E192, 6, 9990 * kMega, false, 9880 * kMega, kNone},
};

class StandardValues : public testing::TestWithParam<Neighbours> { };

TEST_P(StandardValues, MembershipAndNeighbours)
{
    const auto& n = GetParam();
    EXPECT_EQ(IsStandardValue(n.series, n.value, n.rings), n.member);
    // For a member the neighbour must be another value: 4700 ohm in E24 gives 4300 below and 5100
    // above, not itself.
    EXPECT_EQ(StandardValueBelow(n.series, n.value, n.rings), n.below);
    EXPECT_EQ(StandardValueAbove(n.series, n.value, n.rings), n.above);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandardValues, testing::ValuesIn(kNeighbours), [](const auto& row) { return std::string(row.param.name); });

// Walking up from nothing visits every member of every decade once, each one a value the rings take
// back exactly; walking down retraces the same values.
TEST(StandardValues, StepsVisitEveryMemberAndTheRingsHoldEachOne)
{
    for (ESeries series : {ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192})
        for (int rings : {4, 5, 6}) {
            // Two digits cannot hold the values of a three-digit series.
            if (rings == 4 && SeriesDigits(series) == 3)
                continue;
            SCOPED_TRACE(std::string(SeriesName(series)) + ", " + std::to_string(rings) + " rings");
            TResistanceModel resistor;
            resistor.SetRingCount(rings);
            std::vector<Hundredths> upwards;
            // Starts from 0, which is no member, and ends when nothing lies above. This works only
            // because the step is strictly upwards; a step that returned its own argument would
            // loop for ever.
            for (auto value = StandardValueAbove(series, 0, rings); value;
                 value = StandardValueAbove(series, *value, rings)) {
                ASSERT_TRUE(IsStandardValue(series, *value, rings)) << *value;
                resistor.SetValue(OhmsOf(*value));
                // The value goes through ohms into the rings and has to come back exact to the
                // hundredth, which shows that rounding on the way picks no neighbouring code.
                ASSERT_EQ(HeldHundredths(resistor), *value);
                upwards.push_back(*value);
            }
            // Ten multipliers give ten decades, and a digit more than the series needs adds one at
            // the low end. E24 on five rings has 10 + 3 - 2 = 11 decades, 264 values; on four
            // rings it has 10, so 240.
            const int decades = 10 + (rings == 4 ? 2 : 3) - SeriesDigits(series);
            EXPECT_EQ(upwards.size(), SeriesDecade(series).size() * static_cast<std::size_t>(decades));

            std::vector<Hundredths> downwards;
            // Begins one hundredth above the last value, so that the strict step down returns that
            // value first.
            for (auto value = StandardValueBelow(series, upwards.back() + 1, rings); value;
                 value = StandardValueBelow(series, *value, rings))
                downwards.insert(downwards.begin(), *value);
            EXPECT_EQ(downwards, upwards);
        }
}

// ---- what can be bought at a tolerance ----

TEST(BuyableSeries, AddsE24AtFivePercentAndFinerWhereTheOwnSeriesIsFiner)
{
    // At 5 % the own series is already E24, and at 10 % only E12 is made, so neither adds a second
    // series. Four rings at 1 % have E24 as their own for want of a third digit.
    const struct {
        int entry; // violet 0.1 %, blue 0.25 %, green 0.5 %, brown 1 %, red 2 %, gold 5 %, silver 10 %
        int rings;
        ESeries own;
        bool alsoE24;
    } cases[] = {
        {0, 5, ESeries::E192, true},
        {2, 6, ESeries::E192, true},
        {3, 5, ESeries::E96, true},
        {4, 5, ESeries::E48, true},
        {5, 5, ESeries::E24, false},
        {6, 6, ESeries::E12, false},
        {3, 4, ESeries::E24, false}, // four rings go no finer than E24
        {6, 4, ESeries::E12, false},
    };
    for (const auto& c : cases) {
        const BuyableSeries series = BuyableSeriesAt(c.entry, c.rings);
        EXPECT_EQ(series.own, c.own) << "entry " << c.entry << ", " << c.rings << " rings";
        EXPECT_EQ(series.alsoE24, c.alsoE24) << "entry " << c.entry << ", " << c.rings << " rings";
    }
}

// Given by hand and not taken from BuyableSeriesAt, so the test below depends on the combining of
// two series alone.
constexpr BuyableSeries kOnePercent{ESeries::E96, true};
constexpr BuyableSeries kTenthOfAPercent{ESeries::E192, true};

TEST(BuyableSeries, MembershipAndNeighboursAreThoseOfEitherSeries)
{
    // The nearer neighbour of the two series wins. For 220 ohm at 1 %, E96 offers 215 and 221, E24
    // offers 200 and 240, so the answers are 215 and 221. The value is a member through E24 alone.
    const struct {
        const char* name;
        BuyableSeries series;
        Hundredths value;
        bool member;
        std::optional<Hundredths> below, above;
    } cases[] = {
        {"E24 value at 1 %", kOnePercent, 220 * kOhm, true, 215 * kOhm, 221 * kOhm},
        {"E96 value, E24 next", kOnePercent, 237 * kOhm, true, 232 * kOhm, 240 * kOhm},
        {"E24 value, E96 next", kOnePercent, 240 * kOhm, true, 237 * kOhm, 243 * kOhm},
        {"neither", kOnePercent, 4830 * kOhm, false, 4750 * kOhm, 4870 * kOhm},
        {"E24 below the first E96 value", kTenthOfAPercent, 47, true, 43, 51},
        {"below both", kTenthOfAPercent, 5, false, kNone, 10},
        {"beyond both", kOnePercent, 9990 * kMega, false, 9760 * kMega, kNone},
    };
    // Five rings throughout, so both digits and the full range of the three-digit series are
    // available.
    for (const auto& c : cases) {
        EXPECT_EQ(IsStandardValue(c.series, c.value, 5), c.member) << c.name;
        EXPECT_EQ(StandardValueBelow(c.series, c.value, 5), c.below) << c.name;
        EXPECT_EQ(StandardValueAbove(c.series, c.value, 5), c.above) << c.name;
    }
}

// A value is named by the coarsest series that can be bought at its tolerance and has it, a series
// inside a buyable one included: the name the suggestions give and the tooltip after taking one.
TEST(SeriesLabelOf, IsTheCoarsestBuyableSeriesWithTheValue)
{
    // These are entries of the tolerance band, not percentages: kFive is 5 for gold, while kTen is
    // 6 for silver.
    constexpr int kHalf = 2, kOne = 3, kTwo = 4, kFive = 5, kTen = 6; // tolerance entries, in percent
    // At 1 %, 15.4 kOhm is in E96, the series made there, but also in E48, which is coarser and
    // gives the name. At 10 % only E12 can be bought, so 5.1 kOhm has no name although E24
    // contains it.
    const struct {
        Hundredths value;
        int tolerance;
        int rings;
        std::optional<ESeries> series;
    } cases[] = {
        {1200 * kOhm, kOne, 5, ESeries::E12}, {5100 * kOhm, kOne, 5, ESeries::E24},
        {15400 * kOhm, kOne, 5, ESeries::E48}, {4990 * kOhm, kOne, 5, ESeries::E96},
        {4930 * kOhm, kOne, 5, std::nullopt}, // E192 only, not made at 1 %
        {4930 * kOhm, kHalf, 5, ESeries::E192}, {4940 * kOhm, kHalf, 5, std::nullopt},
        {4990 * kOhm, kTwo, 5, std::nullopt}, // E96 only, not made at 2 %
        {220 * kOhm, kFive, 4, ESeries::E12}, {5100 * kOhm, kTen, 4, std::nullopt},
        {47, kOne, 6, ESeries::E12}, // 0.47 ohm
        {14 * kOhm, kOne, 4, std::nullopt}, // E96 has 14.0, but four rings go no finer than E24
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeriesLabelOf(c.value, c.tolerance, c.rings), c.series)
            << c.value << " at entry " << c.tolerance << " on " << c.rings << " rings";
}

// ---- on the resistor ----

TEST(LocateStandardValue, TakesSeriesAndValueFromTheRings)
{
    // One resistor is taken through a series of changes, and each block builds on the rings the
    // one before it left.
    TResistanceModel resistor;
    resistor.SetTolerance(5.0F);
    resistor.SetValue(4830.0F);
    StandardValuePosition position = LocateStandardValue(resistor);
    EXPECT_EQ(position.series.own, ESeries::E24);
    // False because E24 is the own series here, not because its values cannot be had.
    EXPECT_FALSE(position.series.alsoE24);
    EXPECT_EQ(position.memberOf, std::nullopt);
    EXPECT_EQ(position.below, 4700 * kOhm);
    EXPECT_EQ(position.above, 5100 * kOhm);

    resistor.SetBandIndex(4, 3); // 1 %: E96 values are made too, and those of E24
    // The position is a plain result of the rings at the time of the call, so it has to be asked
    // for again after a change.
    position = LocateStandardValue(resistor);
    EXPECT_EQ(position.series.own, ESeries::E96);
    EXPECT_TRUE(position.series.alsoE24);
    EXPECT_EQ(position.memberOf, std::nullopt);
    // The finer series moves both neighbours closer: 4700 and 5100 at 5 % become 4750 and 4870,
    // both from E96.
    EXPECT_EQ(position.below, 4750 * kOhm);
    EXPECT_EQ(position.above, 4870 * kOhm);

    resistor.SetValue(220.0F); // only beside the own series, by its coarsest name
    EXPECT_EQ(LocateStandardValue(resistor).memberOf, ESeries::E12);
    // memberOf and inOwnSeries answer different questions. 220 ohm has a name through E12, but E96
    // goes from 215 to 221 and does not contain it.
    EXPECT_FALSE(LocateStandardValue(resistor).inOwnSeries);
    resistor.SetValue(221.0F);
    EXPECT_EQ(LocateStandardValue(resistor).memberOf, ESeries::E96);
    EXPECT_TRUE(LocateStandardValue(resistor).inOwnSeries);
    resistor.SetValue(100.0F); // in both: the coarsest name
    EXPECT_EQ(LocateStandardValue(resistor).memberOf, ESeries::E12);
    EXPECT_TRUE(LocateStandardValue(resistor).inOwnSeries);

    // Sets three digits again, so that going to four rings has a third digit to lose.
    resistor.SetValue(4830.0F);
    resistor.SetRingCount(4); // 4,8 k: E24 again, two digits
    position = LocateStandardValue(resistor);
    EXPECT_EQ(position.series.own, ESeries::E24);
    // The neighbours are judged from the value the rings now hold, 48 x 100, and no longer from
    // the 4830 that was set.
    EXPECT_EQ(HeldHundredths(resistor), 4800 * kOhm);
    EXPECT_EQ(position.below, 4700 * kOhm);
}

TEST(HeldHundredths, IsExactWhereTheFloatIsNot)
{
    TResistanceModel resistor;
    resistor.SetValue(9.99e9F); // held as 9 989 999 616 ohm
    // 9990 MOhm in hundredths. Working from the float would fall 384 ohm short, so the result has
    // to come from the digits and the multiplier.
    EXPECT_EQ(HeldHundredths(resistor), 999 * kMega * 10);
}

TEST(HeldToleranceRange, IsTheValueTimesOneMinusAndPlusTheTolerance)
{
    const struct {
        float value;
        int toleranceEntry;
        // The finer unit keeps the limits whole: 0.47 ohm at 0.1 % goes down to 469530 millionths,
        // which hundredths could not express. The largest limit, about 1.1 x 10^16, needs 64 bits.
        std::uint64_t low, high; // millionths of an ohm
    } cases[] = {
        {4700.0F, 5, 4465000000, 4935000000},
        {0.47F, 0, 469530, 470470},
        {9.99e9F, 6, 8991000000000000, 10989000000000000},
        {0.0F, 3, 0, 0},
    };
    // In the first row 4700 ohm at 5 % gives 4700 x 0.95 = 4465 and 4700 x 1.05 = 4935 ohm. The
    // row at 9.99 GOhm comes out exact only if the value is read from the rings and not from the
    // float. For 0 ohm both limits are 0.
    for (const auto& c : cases) {
        TResistanceModel resistor;
        resistor.SetValue(c.value);
        resistor.SetBandIndex(4, c.toleranceEntry);
        const ToleranceRange range = HeldToleranceRange(resistor);
        EXPECT_EQ(range.lowMicroOhms, c.low) << c.value;
        EXPECT_EQ(range.highMicroOhms, c.high) << c.value;
    }
}

} // namespace
