// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TResistanceModel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Records every view hook and notification in the order they arrive.
class ProbeModel : public TResistanceModel {
public:
    // The base constructor has finished before this body runs, and its virtual calls can't reach
    // the overrides below, so the log starts empty and holds only what a test itself triggers.
    ProbeModel()
    {
        // The callback captures this probe's address. Don't copy or move a ProbeModel: the copy's
        // OnChange would go on writing into the original's events.
        OnChange = [this] { events.push_back("OnChange"); };
    }
    using TResistanceModel::Changed;
    using TResistanceModel::FUpdating;
    using TResistanceModel::Recalculate;

    std::vector<std::string> events;
    // Matches the whole text of an event, so hooks that log arguments must be spelled out in full:
    // "LayOut 4" is counted, "LayOut" is not.
    int CountOf(const std::string& event) const
    {
        int count = 0;
        for (const auto& e : events)
            count += e == event ? 1 : 0;
        return count;
    }

protected:
    // The colour is logged as a decimal number, which is why the expected events read "ColorStripe
    // 3 5556433" and not a hex value.
    void ColorStripe(std::int32_t band, Color color) override
    {
        events.push_back("ColorStripe " + std::to_string(band) + " " + std::to_string(color));
    }
    void LayOutStripes(std::int32_t ringCount) override { events.push_back("LayOut " + std::to_string(ringCount)); }
    void RelabelMenus() override { events.push_back("Relabel"); }
    void RepaintNow() override { events.push_back("Repaint"); }
};

std::array<std::int32_t, 6> EntriesOf(const TResistanceModel& model)
{
    std::array<std::int32_t, 6> entries{};
    for (int band = 0; band < 6; ++band)
        entries[static_cast<std::size_t>(band)] = model.GetBandIndex(band);
    return entries;
}

// The nearest float to digits * 10^(multiplier - 2), read from its decimal text: an oracle that shares
// nothing with the model's arithmetic.
float ExpressedValue(const std::array<std::int32_t, 6>& e, int ringCount)
{
    // With four rings the third digit is left out, even when band 2 holds something. Entries 4, 7,
    // 5 give 475 with five rings but 47 with four.
    const int digits = ringCount > 4 ? 100 * e[0] + 10 * e[1] + e[2] : 10 * e[0] + e[1];
    // Multiplier entry 0 stands for hundredths, 1 for tenths and 2 for ones. Digits 475 on entry 0
    // become "475e-2", which is 4.75.
    return std::stof(std::to_string(digits) + "e" + std::to_string(e[3] - 2));
}

// Names a table row after its `name` field, so a failing row says which.
template <class Case> std::string NameOf(const testing::TestParamInfo<Case>& row)
{
    // GoogleTest takes this as part of the test's name, so it must be unique within the table and
    // made of letters, digits and underscores.
    return row.param.name;
}

TEST(ModelStart, HoldsTheStartState)
{
    TResistanceModel model;
    EXPECT_EQ(model.GetValue(), 0.0F);
    EXPECT_EQ(model.GetTolerance(), 0.1F);
    EXPECT_EQ(model.GetTempCoeff(), 15);
    EXPECT_EQ(model.GetRingCount(), 6);
    EXPECT_EQ(model.GetLanguage(), 0);
    EXPECT_EQ(EntriesOf(model), (std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 0}));
    // A fresh model has no listener. Many tests below call setters on such a model, so the
    // notification step must cope with an empty OnChange.
    EXPECT_FALSE(model.OnChange);
}

// ---- the worked examples: value given -> entries and value held ----

struct WorkedExample {
    float given;
    std::array<std::int32_t, 4> four; // bands 0, 1, 3 and (what band 2 receives)
    // Written as a double and cast to float for the comparison, so a row can state plain decimals
    // and still demand exact equality with the nearest float.
    double heldFour;
    std::array<std::int32_t, 4> five; // bands 0, 1, 2, 3
    double heldFive;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const WorkedExample& w, std::ostream* os)
{
    *os << "SetValue(" << w.given << ")";
}

// The value is first rounded to three digits, and four rings then drop the third without rounding
// again: 12.35 becomes 1, 2, 4, held as 12.4 with five rings and as 12 with four. A carry moves
// the multiplier up, as 99.95 becomes 100. Below 0.1 the multiplier can't go lower, so leading
// digits turn to zero: 0.05 is 0, 0, 5 on entry 0. Above the top the multiplier stays at 9 and the
// digits stay too, so 1e10 is held as 1e9.
const WorkedExample kWorkedExamples[] = {
    {0.0F, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0},
    {0.004F, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0},
    {0.005F, {0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0},
    {0.01F, {0, 1, 0, 0}, 0.01, {0, 0, 1, 0}, 0.01},
    {0.015F, {0, 1, 0, 0}, 0.01, {0, 0, 1, 0}, 0.01},
    {0.05F, {0, 5, 0, 0}, 0.05, {0, 0, 5, 0}, 0.05},
    {0.1F, {1, 0, 0, 0}, 0.1, {0, 1, 0, 0}, 0.1},
    {0.47F, {4, 7, 0, 0}, 0.47, {0, 4, 7, 0}, 0.47},
    {1.0F, {1, 0, 1, 0}, 1, {1, 0, 0, 0}, 1},
    {4.7F, {4, 7, 1, 0}, 4.7, {4, 7, 0, 0}, 4.7},
    {4.75F, {4, 7, 1, 5}, 4.7, {4, 7, 5, 0}, 4.75},
    {4.79F, {4, 7, 1, 9}, 4.7, {4, 7, 9, 0}, 4.79},
    {9.995F, {9, 9, 1, 9}, 9.9, {9, 9, 9, 0}, 9.99},
    {10.0F, {1, 0, 2, 0}, 10, {1, 0, 0, 1}, 10},
    {12.35F, {1, 2, 2, 4}, 12, {1, 2, 4, 1}, 12.4},
    {47.0F, {4, 7, 2, 0}, 47, {4, 7, 0, 1}, 47},
    {99.95F, {1, 0, 3, 0}, 100, {1, 0, 0, 2}, 100},
    {100.0F, {1, 0, 3, 0}, 100, {1, 0, 0, 2}, 100},
    {123.5F, {1, 2, 3, 4}, 120, {1, 2, 4, 2}, 124},
    {470.0F, {4, 7, 3, 0}, 470, {4, 7, 0, 2}, 470},
    {999.5F, {1, 0, 4, 0}, 1000, {1, 0, 0, 3}, 1000},
    {4700.0F, {4, 7, 4, 0}, 4700, {4, 7, 0, 3}, 4700},
    {12345.0F, {1, 2, 5, 3}, 12000, {1, 2, 3, 4}, 12300},
    {123456.0F, {1, 2, 6, 3}, 120000, {1, 2, 3, 5}, 123000},
    {1e6F, {1, 0, 7, 0}, 1e6, {1, 0, 0, 6}, 1e6},
    {4.7e6F, {4, 7, 7, 0}, 4.7e6, {4, 7, 0, 6}, 4.7e6},
    {999e6F, {9, 9, 9, 9}, 990e6, {9, 9, 9, 8}, 999e6},
    {1e9F, {1, 0, 9, 0}, 100e6, {1, 0, 0, 9}, 1e9},
    {9.99e9F, {9, 9, 9, 9}, 990e6, {9, 9, 9, 9}, 9.99e9},
    {1e10F, {1, 0, 9, 0}, 100e6, {1, 0, 0, 9}, 1e9},
};

class WorkedExamples : public testing::TestWithParam<WorkedExample> { };

TEST_P(WorkedExamples, FourRings)
{
    const auto& w = GetParam();
    TResistanceModel model;
    // The ring count has to come before the value, because it decides how the value is split into
    // digits and multiplier.
    model.SetRingCount(4);
    model.SetValue(w.given);
    EXPECT_EQ(model.GetBandIndex(0), w.four[0]);
    EXPECT_EQ(model.GetBandIndex(1), w.four[1]);
    // The expected array isn't in band order here: its third element belongs to band 3 and its
    // fourth to band 2.
    EXPECT_EQ(model.GetBandIndex(3), w.four[2]);
    EXPECT_EQ(model.GetBandIndex(2), w.four[3]);
    EXPECT_EQ(model.GetValue(), static_cast<float>(w.heldFour));
}

// The sixth ring carries the temperature coefficient, which takes no part in the value, so one set
// of expectations serves both ring counts.
TEST_P(WorkedExamples, FiveAndSixRingsAgree)
{
    const auto& w = GetParam();
    for (int rings : {5, 6}) {
        SCOPED_TRACE(rings);
        TResistanceModel model;
        model.SetRingCount(rings);
        model.SetValue(w.given);
        EXPECT_EQ(model.GetBandIndex(0), w.five[0]);
        EXPECT_EQ(model.GetBandIndex(1), w.five[1]);
        EXPECT_EQ(model.GetBandIndex(2), w.five[2]);
        EXPECT_EQ(model.GetBandIndex(3), w.five[3]);
        EXPECT_EQ(model.GetValue(), static_cast<float>(w.heldFive));
    }
}

// These rows have no name field, so the row index makes the unique test name.
INSTANTIATE_TEST_SUITE_P(Table, WorkedExamples, testing::ValuesIn(kWorkedExamples),
    [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(ModelValue, HeldValueIsTheNearestFloatOfTheEntries)
{
    TResistanceModel model;
    model.SetValue(9.99e9F);
    // Floats of this size are 1024 apart, so 9.99e9 can't be held exactly. The nearest one is
    // 9989999616, and the comparison is exact.
    EXPECT_EQ(model.GetValue(), 9989999616.0F);
}

TEST(ModelValue, FourRingsKeepTheDroppedDigitUntilTheRingCountChanges)
{
    TResistanceModel model;
    model.SetRingCount(4);
    model.SetValue(4.75F);
    EXPECT_EQ(model.GetBandIndex(2), 5);
    // The change to five rings must split the held 4.7 afresh, giving 4, 7, 0 on entry 0. If the
    // old entries were merely kept, the leftover 5 in band 2 would suddenly count as a digit.
    model.SetRingCount(5);
    EXPECT_EQ(EntriesOf(model), (std::array<std::int32_t, 6>{4, 7, 0, 0, 0, 0}));
    EXPECT_EQ(model.GetValue(), 4.7F);
}

// Inputs no caller of the window can produce, and the largest ones it can.
struct OddValue {
    const char* name;
    float given;
    int rings;
    std::array<std::int32_t, 4> digitsAndMultiplier;
    double held;
};

void PrintTo(const OddValue& c, std::ostream* os)
{
    *os << c.name;
}

class OddValues : public testing::TestWithParam<OddValue> { };

TEST_P(OddValues, LandInRange)
{
    const auto& c = GetParam();
    TResistanceModel model;
    model.SetRingCount(c.rings);
    model.SetValue(c.given);
    EXPECT_EQ(model.GetBandIndex(0), c.digitsAndMultiplier[0]);
    EXPECT_EQ(model.GetBandIndex(1), c.digitsAndMultiplier[1]);
    EXPECT_EQ(model.GetBandIndex(2), c.digitsAndMultiplier[2]);
    EXPECT_EQ(model.GetBandIndex(3), c.digitsAndMultiplier[3]);
    EXPECT_EQ(model.GetValue(), static_cast<float>(c.held));
}

// Negative numbers and NaN end at zero. Huge ones keep their leading digits while the multiplier
// stops at entry 9: infinity gives the same digits as the largest float, 3, 4, 0, hence 340 * 10^7
// = 3.4e9 with five rings and 34 * 10^7 = 340e6 with four. In hundredths, 2.5e18 would be 2.5e20,
// more than a 64-bit integer can hold.
const OddValue kOddValues[] = {
    {"Negative", -47.0F, 5, {0, 0, 0, 0}, 0},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 5, {0, 0, 0, 0}, 0},
    {"NegativeInfinity", -std::numeric_limits<float>::infinity(), 5, {0, 0, 0, 0}, 0},
    {"InfinityFiveRings", std::numeric_limits<float>::infinity(), 5, {3, 4, 0, 9}, 3.4e9},
    {"InfinityFourRings", std::numeric_limits<float>::infinity(), 4, {3, 4, 0, 9}, 340e6},
    {"LargestFloat", FLT_MAX, 6, {3, 4, 0, 9}, 3.4e9},
    {"TenToThe38", 1e38F, 5, {1, 0, 0, 9}, 1e9},
    {"BeyondSixtyFourBits", 2.5e18F, 5, {2, 5, 0, 9}, 2.5e9},
    {"SmallestDenormal", std::numeric_limits<float>::denorm_min(), 5, {0, 0, 0, 0}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, OddValues, testing::ValuesIn(kOddValues), NameOf<OddValue>);

// Every three-digit mantissa on every multiplier, for every ring count, and the floats on either side
// of each rounding half: the value held is always what the entries express, and setting it again
// keeps it.
TEST(ModelValueSweep, HeldValueIsExpressedByTheEntriesAndStable)
{
    // Holds 900 mantissas * 14 powers * 4 floats = 50400 values, from about 0.01 up to about 1e12.
    // The lowest powers reach values with fewer than three digits left, the highest ones go past
    // the top multiplier.
    std::vector<float> values;
    for (int mantissa = 100; mantissa <= 999; ++mantissa)
        for (int power = -4; power <= 9; ++power) {
            const float exact = std::stof(std::to_string(mantissa) + "e" + std::to_string(power));
            // Appending a 5 one power lower gives the midpoint: 475 with power -2 becomes
            // "4755e-3", 4.755, halfway between 4.75 and 4.76. Most midpoints have no exact float,
            // so both neighbours are tested as well.
            const float half = std::stof(std::to_string(mantissa) + "5e" + std::to_string(power - 1));
            values.insert(values.end(), {exact, half, std::nextafter(half, 0.0F), std::nextafter(half, FLT_MAX)});
        }

    for (int rings : {4, 5, 6}) {
        // One model serves the whole sweep of a ring count, so an entry left over from the
        // previous value would show up as a mismatch.
        TResistanceModel model;
        model.SetRingCount(rings);
        for (float value : values) {
            model.SetValue(value);
            const auto entries = EntriesOf(model);
            // The range is checked before the entries are used in the oracle. ASSERT ends the test
            // at the first bad value instead of reporting thousands.
            for (int band = 0; band < 6; ++band)
                ASSERT_TRUE(entries[static_cast<std::size_t>(band)] >= 0
                    && entries[static_cast<std::size_t>(band)] < model.FBandSize[static_cast<std::size_t>(band)])
                    << "band " << band << " after " << value << " with " << rings << " rings";
            const float held = model.GetValue();
            ASSERT_EQ(held, ExpressedValue(entries, rings)) << value << " with " << rings << " rings";
            // Setting the held value again must not drift, for instance by a digit lost when a
            // float lies just below its decimal value.
            model.SetValue(held);
            ASSERT_EQ(model.GetValue(), held) << value << " with " << rings << " rings";
        }
    }
}

TEST(ModelValueSweep, RoundsHalfUpAtTheThirdDigit)
{
    TResistanceModel model;
    model.SetRingCount(5);
    model.SetValue(1235.0F); // exactly representable: the half goes up
    EXPECT_EQ(model.GetValue(), 1240.0F);
    // Together with the line above this pins the threshold: 1235 goes up to 1240, while 1234.99
    // goes down to 1230.
    model.SetValue(1234.99F);
    EXPECT_EQ(model.GetValue(), 1230.0F);
}

TEST(ModelValueSweep, SetValueOfTheHeldValueNormalisesTheEntries)
{
    TResistanceModel model;
    model.SetRingCount(5);
    model.SetBandIndex(1, 4);
    model.SetBandIndex(2, 7);
    model.SetBandIndex(3, 1); // 0, 4, 7 on gold: 4.7 ohm
    ASSERT_EQ(model.GetValue(), 4.7F);
    // Several sets of entries express 4.7: 047 on tenths and 470 on hundredths. SetValue must redo
    // the split even though the value is unchanged, and it picks the form without a leading zero.
    model.SetValue(model.GetValue());
    EXPECT_EQ(model.GetValue(), 4.7F);
    EXPECT_EQ(EntriesOf(model), (std::array<std::int32_t, 6>{4, 7, 0, 0, 0, 0}));
}

// ---- bands to value ----

TEST(ModelBands, HighestMultiplierOnAllNines)
{
    // Both rows set the same nines. Five rings read 999 * 10^7, four rings read 99 * 10^7 because
    // band 2 is ignored.
    for (auto [rings, held] : {std::pair{5, 9989999616.0F}, std::pair{4, 990000000.0F}}) {
        TResistanceModel model;
        model.SetRingCount(rings);
        for (int band = 0; band < 3; ++band)
            model.SetBandIndex(band, 9);
        model.SetBandIndex(3, 9);
        EXPECT_EQ(model.GetValue(), held) << rings << " rings";
    }
}

// Bands 4 and 5 keep their index and meaning whatever the ring count, so the coefficient can be
// set and read even with four rings.
TEST(ModelBands, ToleranceAndCoefficientFollowTheirBandsWithAnyRingCount)
{
    for (int rings : {4, 5, 6}) {
        TResistanceModel model;
        model.SetRingCount(rings);
        model.SetBandIndex(4, 6);
        model.SetBandIndex(5, 3);
        EXPECT_EQ(model.GetTolerance(), 10.0F);
        EXPECT_EQ(model.GetTempCoeff(), 100);
    }
}

TEST(ModelBands, ThirdDigitTakesNoPartWithFourRings)
{
    ProbeModel model;
    model.SetRingCount(4);
    model.SetValue(47.0F);
    model.events.clear();
    model.SetBandIndex(2, 7);
    EXPECT_EQ(model.GetBandIndex(2), 7);
    EXPECT_EQ(model.GetValue(), 47.0F);
    // The value stays at 47, yet the listener is told: a notification follows the accepted call,
    // not a difference in the value.
    EXPECT_EQ(model.CountOf("OnChange"), 1);
}

struct ToleranceCase {
    const char* name;
    // Rows that expect the entry to be kept start away from 0, so that keeping it can be told
    // apart from falling back to the first entry.
    std::int32_t startEntry;
    float given;
    std::int32_t entry;
    float held;
};

void PrintTo(const ToleranceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Tolerances : public testing::TestWithParam<ToleranceCase> { };

TEST_P(Tolerances, ExactMatchOrKeepTheEntry)
{
    const auto& c = GetParam();
    ProbeModel model;
    model.SetBandIndex(4, c.startEntry);
    model.events.clear();
    model.SetTolerance(c.given);
    EXPECT_EQ(model.GetBandIndex(4), c.entry);
    EXPECT_EQ(model.GetTolerance(), c.held);
    // A tolerance without an entry still notifies once, unlike the rejected calls further down,
    // which stay silent.
    EXPECT_EQ(model.CountOf("OnChange"), 1);
}

// The match is exact equality, not the nearest entry: 0.3 leaves entry 3 and its 1.0 in place. NaN
// equals nothing, so it also leaves the entry alone.
INSTANTIATE_TEST_SUITE_P(Table, Tolerances,
    testing::Values(ToleranceCase{"FivePercent", 0, 5.0F, 5, 5.0F}, ToleranceCase{"BackToTenth", 3, 0.1F, 0, 0.1F},
        ToleranceCase{"ThreeIsNoEntry", 3, 3.0F, 3, 1.0F}, ToleranceCase{"NoNearestMatch", 3, 0.3F, 3, 1.0F},
        ToleranceCase{"NaNKeeps", 2, std::numeric_limits<float>::quiet_NaN(), 2, 0.5F}),
    NameOf<ToleranceCase>);

TEST(ModelBands, CoefficientExactMatchOrKeepTheEntry)
{
    ProbeModel model;
    model.SetTempCoeff(50);
    EXPECT_EQ(model.GetBandIndex(5), 2);
    model.events.clear();
    model.SetTempCoeff(20);
    EXPECT_EQ(model.GetBandIndex(5), 2);
    EXPECT_EQ(model.GetTempCoeff(), 50);
    EXPECT_EQ(model.CountOf("OnChange"), 1);
}

TEST(ModelBands, SelectBandColorFindsTheEntryOfThatColour)
{
    TResistanceModel model;
    // Moves the band off entry 0 first, since otherwise finding silver at entry 0 would prove
    // nothing.
    model.SetBandIndex(3, 5);
    model.SelectBandColor(3, 13426141); // silver
    EXPECT_EQ(model.GetBandIndex(3), 0);
    // The search runs in the colours of the given band: gold is entry 1 on the multiplier band but
    // entry 5 on the tolerance band.
    model.SelectBandColor(4, 5556433); // gold
    EXPECT_EQ(model.GetBandIndex(4), 5);
    EXPECT_EQ(model.GetTolerance(), 5.0F);
}

// ---- notification ----

TEST(ModelNotification, HooksRunInTheOrderOfEachOperation)
{
    ProbeModel model;
    model.SetBandIndex(3, 1);
    // Comparing the whole log checks the order and the absence of extra calls. OnChange comes
    // last, after the view has been repainted.
    EXPECT_EQ(model.events, (std::vector<std::string>{"ColorStripe 3 5556433", "Repaint", "OnChange"}));

    model.events.clear();
    model.SetRingCount(4);
    EXPECT_EQ(model.events, (std::vector<std::string>{"LayOut 4", "Repaint", "OnChange"}));

    model.events.clear();
    model.SetValue(47.0F);
    // No ColorStripe is logged here although digits and multiplier change; SetValue relies on the
    // repaint alone.
    EXPECT_EQ(model.events, (std::vector<std::string>{"Repaint", "OnChange"}));

    model.events.clear();
    model.SetLanguage(2);
    // A language change only relabels. It neither repaints nor reaches OnChange, so a listener
    // doesn't hear of it.
    EXPECT_EQ(model.events, (std::vector<std::string>{"Relabel"}));
    EXPECT_EQ(model.GetLanguage(), 2);
}

TEST(ModelNotification, EveryStateChangeNotifiesOnce)
{
    ProbeModel model;
    model.SetValue(1.0F);
    model.SetTolerance(2.0F);
    model.SetTempCoeff(25);
    model.SetRingCount(5);
    model.SetBandIndex(0, 3);
    model.SelectBandColor(5, 0x000000FF); // red
    EXPECT_EQ(model.CountOf("OnChange"), 6);
    EXPECT_EQ(model.CountOf("Repaint"), 6);
}

TEST(ModelNotification, SameEntryAgainStillNotifies)
{
    ProbeModel model;
    model.SetBandIndex(4, 0);
    EXPECT_EQ(model.CountOf("OnChange"), 1);
}

struct Rejected {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*call)(ProbeModel&);
};

void PrintTo(const Rejected& c, std::ostream* os)
{
    *os << c.name;
}

class RejectedCalls : public testing::TestWithParam<Rejected> { };

TEST_P(RejectedCalls, ChangeNothingAndNotifyNobody)
{
    ProbeModel model;
    // Starts from 4.7 rather than zero, so that a rejected call which resets the entries or the
    // value is noticed.
    model.SetValue(4.7F);
    const auto entries = EntriesOf(model);
    model.events.clear();
    GetParam().call(model);
    EXPECT_TRUE(model.events.empty());
    EXPECT_EQ(EntriesOf(model), entries);
    EXPECT_EQ(model.GetValue(), 4.7F);
    EXPECT_EQ(model.GetRingCount(), 6);
    EXPECT_EQ(model.GetLanguage(), 0);
}

// The rows sit just outside the limits: tolerance entries end at 6, coefficient entries at 3,
// bands at 5, ring counts run from 4 to 6 and languages from 0 to 2. Grey is a digit colour but no
// multiplier, so the colour must be looked up in the band and not among all colours.
const Rejected kRejectedCalls[] = {
    {"ToleranceEntry7", [](ProbeModel& m) { m.SetBandIndex(4, 7); }},
    {"CoefficientEntry4", [](ProbeModel& m) { m.SetBandIndex(5, 4); }},
    {"Band6", [](ProbeModel& m) { m.SetBandIndex(6, 0); }},
    {"BandMinus1", [](ProbeModel& m) { m.SetBandIndex(-1, 0); }},
    {"EntryMinus1", [](ProbeModel& m) { m.SetBandIndex(0, -1); }},
    {"GreyMultiplier", [](ProbeModel& m) { m.SelectBandColor(3, 8421504); }},
    {"ColourOfNoBand", [](ProbeModel& m) { m.SelectBandColor(0, 0x00123456); }},
    {"SelectColorBand6", [](ProbeModel& m) { m.SelectBandColor(6, 0); }},
    {"RingCount3", [](ProbeModel& m) { m.SetRingCount(3); }},
    {"RingCount7", [](ProbeModel& m) { m.SetRingCount(7); }},
    {"Language3", [](ProbeModel& m) { m.SetLanguage(3); }},
};

INSTANTIATE_TEST_SUITE_P(Table, RejectedCalls, testing::ValuesIn(kRejectedCalls), NameOf<Rejected>);

TEST(ModelNotification, RecalculateWhileUpdatingLeavesTheValueAlone)
{
    ProbeModel model;
    model.SetValue(4.7F);
    model.FUpdating = true;
    model.SetBandIndex(0, 9);
    // While FUpdating is set, the band takes its new entry but the value isn't recomputed. The
    // entry isn't lost: once the flag is cleared, Recalculate reads 9, 7, 0 on hundredths and
    // gives 9.7.
    EXPECT_EQ(model.GetValue(), 4.7F);
    model.Recalculate(false);
    EXPECT_EQ(model.GetValue(), 4.7F);
    model.FUpdating = false;
    model.Recalculate(false);
    EXPECT_EQ(model.GetValue(), 9.7F);
}

TEST(ModelNotification, GetBandIndexOutOfRange)
{
    TResistanceModel model;
    // Entries start at 0, so -1 can't be mistaken for a real one.
    EXPECT_EQ(model.GetBandIndex(-1), -1);
    EXPECT_EQ(model.GetBandIndex(6), -1);
}

// ---- the catalogue ----

struct NameCase {
    std::int8_t language;
    std::int32_t entry;
    std::int32_t band;
    const char* name; // nullptr: no name
};

// The language is cast to int because an int8_t would be streamed as a character.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << "GetColorName(" << int(c.language) << ", " << c.entry << ", " << c.band << ")";
}

class ColorNames : public testing::TestWithParam<NameCase> { };

TEST_P(ColorNames, Lookup)
{
    const auto& c = GetParam();
    TResistanceModel model;
    const auto name = model.GetColorName(c.language, c.entry, c.band);
    // The null check must come first: building a string_view from a null pointer is undefined. The
    // view also makes the comparison go by text, not by address.
    if (c.name == nullptr)
        EXPECT_FALSE(name.has_value());
    else
        EXPECT_EQ(name, std::string_view(c.name));
}

// The same entry names different colours by band: entry 0 is silver on band 3, violet on band 4
// and orange on band 5. The rows without a name step just past a band's size, the six bands or the
// three languages, on both sides.
INSTANTIATE_TEST_SUITE_P(Table, ColorNames,
    testing::Values(NameCase{0, 0, 3, "Silber"}, NameCase{0, 2, 3, "Schwarz"}, NameCase{0, 9, 3, "Violett"},
        NameCase{1, 7, 0, "magenta"}, NameCase{1, 8, 2, "gray"}, NameCase{2, 5, 4, "d\u00f3re"},
        NameCase{2, 6, 4, "argent"}, NameCase{0, 9, 0, "Weiss"}, NameCase{0, 5, 1, "Gr\u00fcn"},
        NameCase{1, 0, 5, "orange"}, NameCase{1, 3, 5, "brown"}, NameCase{2, 0, 4, "violet"},
        NameCase{0, 7, 4, nullptr}, NameCase{0, 4, 5, nullptr}, NameCase{0, 10, 0, nullptr},
        NameCase{0, -1, 2, nullptr}, NameCase{0, 0, 6, nullptr}, NameCase{0, 0, -1, nullptr},
        NameCase{3, 0, 0, nullptr}, NameCase{-1, 0, 0, nullptr}));

TEST(Catalogue, BandColorsComeFromTheBaseColours)
{
    TResistanceModel model;
    EXPECT_EQ(model.FBandColors[3][0], 13426141U);
    EXPECT_EQ(model.FBandColors[3][1], 5556433U);
    EXPECT_EQ(model.FBandColors[4][5], model.FColors[10]);
    EXPECT_EQ(model.FBandColors[5][0], model.FColors[3]);
    EXPECT_EQ(model.FBandSize, (std::array<std::int32_t, 6>{10, 10, 10, 10, 7, 4}));
    // On the three digit bands the entry is the digit itself, so their colours must be the first
    // ten base colours in unchanged order.
    for (std::size_t band = 0; band < 3; ++band)
        for (std::size_t entry = 0; entry < 10; ++entry)
            EXPECT_EQ(model.FBandColors[band][entry], model.FColors[entry]);
}

// SelectBandColor finds an entry by its colour, so with a repeated colour one of the two entries
// could never be selected that way. Each pair is compared once, and only up to the band's own
// size.
TEST(Catalogue, NoBandOffersAColourTwice)
{
    TResistanceModel model;
    for (std::size_t band = 0; band < 6; ++band)
        for (std::size_t a = 0; a < static_cast<std::size_t>(model.FBandSize[band]); ++a)
            for (std::size_t b = a + 1; b < static_cast<std::size_t>(model.FBandSize[band]); ++b)
                EXPECT_NE(model.FBandColors[band][a], model.FBandColors[band][b]) << band << ": " << a << ", " << b;
}

} // namespace
