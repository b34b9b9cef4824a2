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

// The order matters: the enumerators index FColors in Rings, and Black to White are 0 to 9, so the
// loops below can also pass them to SetBandIndex as digits. Gold and Silver follow White and so
// stay out of the digit loops.
enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// A resistor whose rings, ring 1 first, show these colours.
class Rings : public TResistanceModel {
public:
    Rings(std::initializer_list<Colour> colours)
    {
        // The count has to be set before RingBands is asked, since it decides which band a ring
        // shows: with four rings the third digit is left out and ring 3 is the multiplier.
        SetRingCount(static_cast<std::int32_t>(colours.size()));
        const auto bands = RingBands(GetRingCount());
        std::size_t ring = 0;
        for (const Colour colour : colours)
            SelectBandColor(bands[ring++], FColors[colour]);
        // Hooked up last, so that colouring the rings above is not counted and a test starts from
        // 0. The lambda holds this, so a copy of it would still count on the object built here.
        OnChange = [this] { ++notifications; };
    }

    // The colours of the rings, ring 1 first.
    std::vector<Colour> Colours() const
    {
        std::vector<Colour> colours;
        // Matches by colour and not by entry, because an entry counts within its own band: entry 3
        // is orange on a digit but brown on the tolerance.
        for (const std::int32_t band : RingBands(GetRingCount()))
            for (int colour = Black; colour <= Silver; ++colour)
                if (FColors[colour] == FBandColors[band][GetBandIndex(band)])
                    colours.push_back(static_cast<Colour>(colour));
        return colours;
    }

    // Calls of OnChange since construction. The tests below expect one for a change of several
    // rings together, and none for a change that is refused.
    int notifications = 0;
};

// The facts of a rank, weightiest first: standard value, usual range, common tolerance.
constexpr ReadingRank kCommonPart{true, true, true};
// Half a percent and finer is no common tolerance in these tables, while 1 %, 2 % and 5 % are.
constexpr ReadingRank kPrecisionPart{true, true, false};
constexpr ReadingRank kAboveTheRange{true, false, true};
constexpr ReadingRank kNotStandard{false, true, true};
constexpr ReadingRank kNotStandardAboveTheRange{false, false, true};
constexpr ReadingRank kNotStandardPrecision{false, true, false};

// The rows below fill the fields by position, so a new field in the middle shifts the meaning of
// what follows it in a row.
struct OtherEndCase {
    const char* name;
    // Only refers to its colours. ValuesIn copies the rows, and the copies stay usable because the
    // colours live as long as the table at namespace scope.
    std::initializer_list<Colour> rings;
    ReadingRank thisRank;
    std::optional<Hundredths> otherValue; // nothing: read from the other end the rings are no code
    // Not compared when otherValue is nothing; such rows put 0 here and an empty rank after it.
    float otherTolerance;
    ReadingRank otherRank;
    EndVerdict verdict;
    // Set only where one end outranks the other; ties and rings with a single reading have
    // kNoFact.
    std::optional<RankFact> decidingFact;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OtherEndCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const OtherEndCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr Hundredths kOhm = 100;
constexpr std::optional<RankFact> kNoFact = std::nullopt;

// In the first row red, red, black, black, brown is 220 x 1 = 220 ohm at 1 %. From the other end
// it is brown, black, black, red, red: 100 x 100 = 10 kOhm at 2 %. Both are standard, in range and
// of a common tolerance, so the ranks tie and no fact decides.
const OtherEndCase kOtherEndCases[] = {
    // Common 1 % parts: E24 values are made at 1 % too, so none of these is told it was read wrongly.
    {"TwoHundredTwentyOhmsIsAsLikelyAsTenKiloohms", {Red, Red, Black, Black, Brown}, kCommonPart, 10000 * kOhm, 2.0F,
        kCommonPart, EndVerdict::BothStandard, kNoFact},
    {"AHundredAndTwentyOhms", {Brown, Red, Black, Black, Brown}, kCommonPart, 10000 * kOhm, 1.0F, kCommonPart,
        EndVerdict::BothStandard, kNoFact},
    {"TenKiloohms", {Brown, Black, Black, Red, Brown}, kCommonPart, 120 * kOhm, 1.0F, kCommonPart,
        EndVerdict::BothStandard, kNoFact},
    {"TwoPointSevenKiloohmsAgainstAGigaohm", {Red, Violet, Black, Brown, Brown}, kCommonPart, 1100000000 * kOhm, 2.0F,
        kAboveTheRange, EndVerdict::ThisEndLikelier, RankFact::UsualRange},
    {"FivePointOneKiloohmsAgainstAPrecisionPart", {Green, Brown, Black, Brown, Brown}, kCommonPart, 1100 * kOhm, 0.5F,
        kPrecisionPart, EndVerdict::ThisEndLikelier, RankFact::CommonTolerance},
    {"AHundredAndTwentyOneOhmsAgainstNoStandardValue", {Brown, Red, Brown, Black, Brown}, kCommonPart, 10100 * kOhm,
        1.0F, kNotStandard, EndVerdict::ThisEndLikelier, RankFact::Standard},
    // Read from the wrong end.
    {"OnePointOneKiloohmsAtHalfAPercent", {Brown, Brown, Black, Brown, Green}, kPrecisionPart, 5100 * kOhm, 1.0F,
        kCommonPart, EndVerdict::ProbablyWrongEnd, RankFact::CommonTolerance},
    {"TenPointOneKiloohms", {Brown, Black, Brown, Red, Brown}, kNotStandard, 121 * kOhm, 1.0F, kCommonPart,
        EndVerdict::ProbablyWrongEnd, RankFact::Standard},
    // A standard value outweighs the range and the tolerance.
    {"StandardAtAPrecisionToleranceAboveTheRange", {Violet, Blue, Black, Brown, Green}, kNotStandardPrecision,
        510000000 * kOhm, 0.1F, ReadingRank{true, false, false}, EndVerdict::ProbablyWrongEnd, RankFact::Standard},
    {"SixRingsTheCoefficientBecomesTheFirstDigit", {Brown, Red, Violet, Brown, Red, Yellow}, kCommonPart,
        4210000000 * kOhm, 2.0F, kNotStandardAboveTheRange, EndVerdict::ThisEndLikelier, RankFact::Standard},
    // Equal ranks.
    {"FourRingsBothStandard", {Brown, Black, Red, Brown}, kCommonPart, 12 * kOhm, 1.0F, kCommonPart,
        EndVerdict::BothStandard, kNoFact},
    {"NeitherStandard", {Brown, Black, Brown, Brown, Brown}, kNotStandard, 111 * kOhm, 1.0F, kNotStandard,
        EndVerdict::NeitherStandard, kNoFact},
    {"AHundredOhmsReadsTheSameBothWays", {Brown, Black, Black, Black, Brown}, kCommonPart, 100 * kOhm, 1.0F,
        kCommonPart, EndVerdict::SameBothWays, kNoFact},
    // No code from the other end.
    {"FourRingsGoldCannotBeADigit", {Yellow, Violet, Red, Gold}, ReadingRank{true, true, true}, std::nullopt, 0, {},
        EndVerdict::OnlyReading, kNoFact},
    // 0,47 ohm is an E24 value, but no maker writes it 047: a black ring 1 is never a standard part.
    {"BlackFirstDigitCannotBeATolerance", {Black, Yellow, Violet, Silver, Brown}, ReadingRank{false, true, true},
        std::nullopt, 0, {}, EndVerdict::OnlyReading, kNoFact},
    {"GreyCannotBeAMultiplier", {Brown, Grey, Black, Red, Brown}, kCommonPart, std::nullopt, 0, {},
        EndVerdict::OnlyReading, kNoFact},
    {"WhiteCannotBeATolerance", {Brown, White, Black, Red, Brown}, kNotStandard, std::nullopt, 0, {},
        EndVerdict::OnlyReading, kNoFact},
    {"GreenIsNoCoefficient", {Green, Red, Violet, Brown, Red, Yellow}, kNotStandard, std::nullopt, 0, {},
        EndVerdict::OnlyReading, kNoFact},
};

// Only TEST_P cases get a row from GetParam. The plain TESTs named OtherEnd further down do not
// derive from this class; the rows run under the separate suite name Table/OtherEnd.
class OtherEnd : public testing::TestWithParam<OtherEndCase> { };

TEST_P(OtherEnd, ReadingRanksAndVerdict)
{
    const OtherEndCase& c = GetParam();
    const Rings resistor(c.rings);
    EXPECT_EQ(ThisReading(resistor).rank, c.thisRank);
    const std::optional<RingReading> other = OtherReading(resistor);
    // Has to stop the test on a mismatch: the block below dereferences c.otherValue whenever there
    // is another reading.
    ASSERT_EQ(other.has_value(), c.otherValue.has_value());
    if (other) {
        EXPECT_EQ(other->value, *c.otherValue);
        EXPECT_EQ(other->tolerance, c.otherTolerance);
        EXPECT_EQ(other->rank, c.otherRank);
    }
    // JudgeEnds gets the resistor, not the two readings checked above, so this also shows that it
    // reaches a verdict in keeping with them.
    const EndJudgement judgement = JudgeEnds(resistor);
    EXPECT_EQ(judgement.verdict, c.verdict);
    EXPECT_EQ(judgement.decidingFact, c.decidingFact);
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Table, OtherEnd, testing::ValuesIn(kOtherEndCases), [](const auto& row) { return std::string(row.param.name); });

// A common part, a standard value in the usual range, is never told it was read from the wrong end,
// whatever its colours.
TEST(OtherEnd, NoCommonFiveRingPartAtOnePercentIsToldItIsReadWrongly)
{
    // Ring 5 stays brown, 1 %, through the whole sweep, as only bands 0 to 3 are set below. A part
    // that passes the filter therefore has all three facts, the highest rank there is, and the
    // other end can at best tie with it.
    Rings resistor{Brown, Black, Black, Black, Brown};
    int commonWithOtherCode = 0;
    for (int d1 = Black; d1 <= White; ++d1)
        for (int d2 = Black; d2 <= White; ++d2)
            for (int d3 = Black; d3 <= White; ++d3)
                for (int multiplier = 0; multiplier < 10; ++multiplier) {
                    resistor.SetBandIndex(0, d1);
                    resistor.SetBandIndex(1, d2);
                    resistor.SetBandIndex(2, d3);
                    // The multiplier runs over the ten entries of its band, which are not Colour
                    // values: gold and silver are among them, grey and white are not.
                    resistor.SetBandIndex(3, multiplier);
                    const RingReading reading = ThisReading(resistor);
                    // The tolerance needs no check here, since brown is a common one.
                    if (!reading.rank.isStandard || !reading.rank.isUsualRange)
                        continue;
                    // Counts the parts that really have a rival reading. Those without one cannot
                    // be judged wrong, so they would prove nothing.
                    commonWithOtherCode += OtherReading(resistor) ? 1 : 0;
                    ASSERT_NE(JudgeEnds(resistor).verdict, EndVerdict::ProbablyWrongEnd)
                        << d1 << d2 << d3 << " multiplier " << multiplier;
                }
    EXPECT_EQ(commonWithOtherCode, 342); // so that the sweep is known to have met the codes it is about
}

TEST(DecidingFact, IsTheWeightiestFactInWhichTheRanksDiffer)
{
    // The first rank lacks both lighter facts and the second has them, yet the standard value
    // decides, because the comparison stops at the first difference.
    EXPECT_EQ(DecidingFact({true, false, false}, {false, true, true}), RankFact::Standard);
    EXPECT_EQ(DecidingFact({true, true, false}, {true, false, true}), RankFact::UsualRange);
    EXPECT_EQ(DecidingFact({false, false, true}, {false, false, false}), RankFact::CommonTolerance);
    EXPECT_EQ(DecidingFact({false, true, false}, {false, true, false}), std::nullopt);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_GT((ReadingRank{true, false, false}), (ReadingRank{false, true, true}));
}

TEST(OtherEnd, SixRingsCarryTheReversedCoefficient)
{
    // Reversed, the rings are yellow, red, brown, violet, red, brown. Yellow, 25 as the
    // coefficient here, turns into the first digit.
    const Rings resistor{Brown, Red, Violet, Brown, Red, Yellow};
    const std::optional<RingReading> other = OtherReading(resistor);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->tempCoeff, 100); // ring 1 brown became the coefficient
    EXPECT_EQ(ThisReading(resistor).tempCoeff, 25);
}

TEST(OtherEnd, FourRingCodesWithGoldOrSilverToleranceHaveNone)
{
    // Read from the other end ring 4 would be the first digit, which can be neither gold nor
    // silver. The loops try all 2 x 10 x 10 x 10 = 2000 such codes.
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
    // The shown rings turn into brown, red, black, brown.
    const std::optional<TResistanceModel::BandEntries> entries = resistor.EntriesFromOtherEnd();
    ASSERT_TRUE(entries);
    EXPECT_EQ((*entries)[2], 7);
    EXPECT_EQ((*entries)[5], resistor.GetBandIndex(5));
    // 12 x 1 = 12 ohm. The 7 in the hidden band must not count; as a third digit it would make
    // 127.
    EXPECT_EQ(ValueOfEntries(*entries, 4), 12 * kOhm);
}

// ---- turning round ----

TEST(TurnRound, TakesTheReversedColoursAsOneChange)
{
    // 100 x 100 = 10 kOhm, which turned round is 120 x 1 = 120 ohm. Two bands change, but
    // listeners may hear of it only once.
    Rings resistor{Brown, Black, Black, Red, Brown};
    resistor.TurnRound();
    EXPECT_EQ(resistor.Colours(), (std::vector<Colour>{Brown, Red, Black, Black, Brown}));
    EXPECT_EQ(resistor.GetValue(), 120.0F);
    EXPECT_EQ(resistor.GetTolerance(), 1.0F);
    EXPECT_EQ(resistor.notifications, 1);
}

TEST(TurnRound, TwiceGivesTheStartBack)
{
    // One code for each ring count, none of them the same from both ends, so that a turn has
    // something to change.
    for (const auto& rings : {std::initializer_list<Colour>{Brown, Black, Red, Brown},
             std::initializer_list<Colour>{Brown, Black, Black, Red, Brown},
             std::initializer_list<Colour>{Brown, Red, Violet, Brown, Red, Yellow}}) {
        Rings resistor(rings);
        const TResistanceModel::BandEntries start = resistor.GetBandIndices();
        const float value = resistor.GetValue();
        resistor.TurnRound();
        // Without this check a TurnRound that did nothing would pass the comparison with the
        // start.
        EXPECT_NE(resistor.GetBandIndices(), start);
        resistor.TurnRound();
        EXPECT_EQ(resistor.GetBandIndices(), start);
        // Exact comparison of floats is right here, as equal entries must lead to the same float.
        EXPECT_EQ(resistor.GetValue(), value);
        EXPECT_EQ(resistor.notifications, 2);
    }
}

TEST(TurnRound, ChangesNothingWhenTheOtherEndIsNoCodeOrTheSame)
{
    // The first code would need gold as its first digit; the second is its own mirror image.
    // Neither may notify, since nothing changes.
    for (const auto& rings : {std::initializer_list<Colour>{Yellow, Violet, Red, Gold},
             std::initializer_list<Colour>{Brown, Black, Black, Black, Brown}}) {
        Rings resistor(rings);
        const TResistanceModel::BandEntries start = resistor.GetBandIndices();
        resistor.TurnRound();
        EXPECT_EQ(resistor.GetBandIndices(), start);
        EXPECT_EQ(resistor.notifications, 0);
    }
}

// ---- a whole code at once ----

TEST(SetCode, TakesRingCountAndEveryRingAsOneChange)
{
    struct Case {
        std::initializer_list<Colour> from, to;
        float value, tolerance;
    };
    // The rows go from four rings to six, from six to four, and stay at five. The last one is 560
    // x 0.01 = 5.6 ohm.
    for (const Case& c : {Case{{Brown, Black, Red, Gold}, {Yellow, Violet, Black, Brown, Red, Red}, 4700.0F, 2.0F},
             Case{{Brown, Red, Violet, Brown, Red, Yellow}, {Red, Red, Brown, Gold}, 220.0F, 5.0F},
             Case{{Brown, Black, Black, Red, Brown}, {Green, Blue, Black, Silver, Brown}, 5.6F, 1.0F}}) {
        Rings resistor(c.from);
        // A second resistor serves to turn colours into band entries, including those of bands its
        // rings do not show.
        const Rings wanted(c.to);
        resistor.SetCode(wanted.GetRingCount(), wanted.GetBandIndices());
        EXPECT_EQ(resistor.Colours(), std::vector<Colour>(c.to));
        EXPECT_EQ(resistor.GetRingCount(), wanted.GetRingCount());
        // Compared with a tolerance because 5.6 has no exact binary form.
        EXPECT_FLOAT_EQ(resistor.GetValue(), c.value);
        EXPECT_EQ(resistor.GetTolerance(), c.tolerance);
        EXPECT_EQ(resistor.notifications, 1);
    }
}

TEST(SetCode, ChangesNothingForACountOrEntryThatIsNoCode)
{
    Rings resistor{Brown, Black, Red, Gold};
    const TResistanceModel::BandEntries start = resistor.GetBandIndices();
    TResistanceModel::BandEntries noEntry = start;
    // Far beyond the entries of the multiplier band; the other entries stay valid, so this one
    // alone must make the code refused.
    noEntry[3] = 99;
    resistor.SetCode(4, noEntry);
    // Valid entries with a ring count just outside 4 to 6, on either side.
    resistor.SetCode(3, start);
    resistor.SetCode(7, start);
    // One check after all three calls: a refused code must leave no part of itself behind, neither
    // entries nor count.
    EXPECT_EQ(resistor.GetBandIndices(), start);
    EXPECT_EQ(resistor.GetRingCount(), 4);
    EXPECT_EQ(resistor.notifications, 0);
}

// ---- the standard-value step from a typed value ----

TEST(HundredthsOf, RoundsAsTheResistorDoesAndStaysInRange)
{
    EXPECT_EQ(HundredthsOf(4755.0F), 475500U);
    // The float is about 0.0149999997, so 1.49999997 hundredths go down to 1. Multiplied in single
    // precision the product would become exactly 1.5 and that difference would be lost.
    EXPECT_EQ(HundredthsOf(0.015F), 1U); // held just below 0.015
    EXPECT_EQ(HundredthsOf(12.35F), 1235U); // held just above 12.35
    EXPECT_EQ(HundredthsOf(0.0F), 0U);
    EXPECT_EQ(HundredthsOf(-5.0F), 0U);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion.
    EXPECT_EQ(HundredthsOf(std::numeric_limits<float>::quiet_NaN()), 0U);
    // The largest float is far beyond 64 bits, so the limit must apply before the conversion. At
    // 10^13 ohm it lies well above the largest code, 9.99 GOhm.
    EXPECT_EQ(HundredthsOf(std::numeric_limits<float>::max()), 1000000000000000U);
}

} // namespace
