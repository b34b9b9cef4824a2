// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueText.h"
#include "ErrorDisplay.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <ostream>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

struct ParseCase {
    const char* text;
    double comma; // with "," as the separator
    double point; // with "." as the separator; NAN: the conversion fails
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class Parse : public testing::TestWithParam<ParseCase> { };

TEST_P(Parse, WithCommaSeparator)
{
    EXPECT_EQ(ParseValueText(QString::fromUtf8(GetParam().text), u','), GetParam().comma);
}

TEST_P(Parse, WithPointSeparator)
{
    const auto& c = GetParam();
    if (std::isnan(c.point))
        EXPECT_THROW(ParseValueText(QString::fromUtf8(c.text), u'.'), EConvertError);
    else
        EXPECT_EQ(ParseValueText(QString::fromUtf8(c.text), u'.'), c.point);
}

constexpr double kFails = NAN;

const ParseCase kParseCases[] = {
    {"4,7k", 4700, kFails},
    {"4,", 4, kFails},
    {"  47 kOhm ", 47000, 47000},
    {"12Ohm", 12, 12},
    {"1,5M", 1500000, kFails},
    {"1,5 m", 1.5, kFails},
    {"1,5K", 1.5, kFails},
    {"4.7k", 4, 4700},
    {"47k", 47000, 47000},
    {"1,2,3k", 1.2, kFails},
    {",5k", 500, kFails},
    {"5,", 5, kFails},
    {"", 0, 0},
    {"k", 0, 0},
    {",", 0, 0},
    {"-5", 0, 0},
    {"\t\n 220 \r", 220, 220},
    {"4,7\x01k", 4700, kFails}, // a control character ends the number and is trimmed from the rest
    {"\xd9\xa4\xd9\xa7", 0, 0}, // Arabic-Indic digits are no digits here
    {"1e5", 1, 1},
    {"NaN", 0, 0},
    {"inf", 0, 0},
    {"4,,7", 4, kFails},
    {"0,004", 0.004, kFails},
    {".5k", 0, 500},
    {"4.7.5", 4, 4.7},
    {"4.7,5", 4, kFails},
    {"1000000000000000000000000000000000000000", 1e39, 1e39}, // beyond the largest float, not beyond a double
    // The letter code of IEC 60062: the letter stands for the decimal mark, with either separator.
    {"4k7", 4.7 * 1000, 4.7 * 1000},
    {"4R7", 4.7, 4.7},
    {"R47", 0.47, 0.47},
    {"2M2", 2.2 * 1000000, 2.2 * 1000000},
    {"4k75", 4.75 * 1000, 4.75 * 1000},
    {"k47", 0.47 * 1000, 0.47 * 1000},
    {" 4k7 Ohm", 4.7 * 1000, 4.7 * 1000},
    {"1k0", 1000, 1000},
    // Without digits after it the letter is a unit, or nothing, as before; the code's letters are exact.
    {"4k", 4000, 4000},
    {"47R", 47, 47},
    {"R", 0, 0},
    {"4K7", 4, 4},
    {"4r7", 4, 4},
    {"4m7", 4, 4},
    {"4,7k5", 4700, kFails},
    {"4.7k5", 4, 4700},
};

INSTANTIATE_TEST_SUITE_P(Table, Parse, testing::ValuesIn(kParseCases));

TEST(Parse, ConversionErrorNamesTheNumber)
{
    try {
        ParseValueText(QStringLiteral("4,7"), u'.');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'4,7' ist kein g\u00fcltiger Gleitkommawert");
    }
}

// What the box shows as a value of its own, for stepping from it: nothing where it holds no number.
TEST(Parse, TypedValueIsNothingWithoutANumber)
{
    const struct {
        const char* text;
        std::optional<double> comma, point;
    } cases[] = {
        {"4,75k", 4750, std::nullopt},
        {"4.75k", 4, 4750},
        {"0", 0, 0},
        {",5", 0.5, std::nullopt},
        {".5k", std::nullopt, 500},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"k", std::nullopt, std::nullopt},
        {",", std::nullopt, std::nullopt},
        {"-5", std::nullopt, std::nullopt},
        {"4k7", 4.7 * 1000, 4.7 * 1000},
        {"R47", 0.47, 0.47},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTypedValue(QString::fromUtf8(c.text), u','), c.comma) << c.text;
        EXPECT_EQ(ReadTypedValue(QString::fromUtf8(c.text), u'.'), c.point) << c.text;
    }
}

// A number cut short by a decimal mark that is not the regional one is worth a word to the user.
TEST(Parse, ForeignDecimalMarkIsTheMarkThatEndedTheNumber)
{
    const struct {
        const char* text;
        QChar separator;
        std::optional<QChar> mark;
    } cases[] = {
        {"4.7k", u',', u'.'},
        {" 12.5 kOhm", u',', u'.'},
        {"1,5.3", u',', u'.'},
        {"4.7k", u'.', std::nullopt},
        {"4,7", u'.', std::nullopt}, // the comma is part of the number: the conversion fails instead
        {"1,2,3", u',', std::nullopt}, // a second regional mark
        {"4.", u',', std::nullopt},
        {"4. 7", u',', std::nullopt},
        {".5", u',', std::nullopt}, // no number at all
        {"4k7", u',', std::nullopt},
        {"47", u',', std::nullopt},
        {"", u',', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForeignDecimalMark(QString::fromUtf8(c.text), c.separator), c.mark)
            << c.text << " with " << QString(c.separator).toStdString();
}

TEST(Parse, NumbersBeyondEveryRange)
{
    const QString huge(5000, u'9');
    EXPECT_EQ(ParseValueText(huge, u','), HUGE_VAL);
    EXPECT_EQ(ParseValueText(huge + QStringLiteral(",5k"), u','), HUGE_VAL);
    EXPECT_EQ(ParseValueText(QString(32000, u','), u','), 0.0);
}

struct FormatCase {
    double value;
    const char* comma;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value;
}

class Format : public testing::TestWithParam<FormatCase> { };

TEST_P(Format, TwoDecimalsWithoutTrailingZeros)
{
    const auto& c = GetParam();
    EXPECT_EQ(FormatTwoDecimals(c.value, u','), QString::fromUtf8(c.comma));
    EXPECT_EQ(FormatTwoDecimals(c.value, u'.'), QString::fromUtf8(c.comma).replace(u',', u'.'));
}

INSTANTIATE_TEST_SUITE_P(Table, Format,
    testing::Values(FormatCase{4.7, "4,7"}, FormatCase{0.25, "0,25"}, FormatCase{5, "5"}, FormatCase{220, "220"},
        FormatCase{0.1, "0,1"}, FormatCase{0, "0"}, FormatCase{double(4.7F), "4,7"}, FormatCase{double(0.1F), "0,1"},
        FormatCase{double(9989999616.0F) * 0.000001, "9990"}, FormatCase{0.125, "0,13"}, FormatCase{0.994, "0,99"},
        FormatCase{0.995, "1"}, FormatCase{9.999, "10"}, FormatCase{1234567.891, "1234567,89"}, FormatCase{0.004, "0"},
        FormatCase{-1.5, "-1,5"}, FormatCase{double(FLT_MAX), "340282346638528859811704183484516925440"}));

TEST(Format, FixedPointIsExactWithoutTrailingZeros)
{
    const struct {
        std::uint64_t units;
        int decimals;
        const char* comma;
    } cases[] = {
        {4465, 3, "4,465"},
        {4700, 3, "4,7"},
        {5000, 3, "5"},
        {47, 3, "0,047"},
        {0, 3, "0"},
        {10989000, 3, "10989"},
        {510000, 5, "5,1"},
        {18446744073709551615ULL, 2, "184467440737095516,15"},
        {12, 0, "12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixedPoint(c.units, c.decimals, u','), QString::fromUtf8(c.comma)) << c.units;
        EXPECT_EQ(FormatFixedPoint(c.units, c.decimals, u'.'), QString::fromUtf8(c.comma).replace(u',', u'.'));
    }
}

TEST(ErrorDisplay, FullStopAfterLettersAndDigitsOnly)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'4,' ist kein g\u00fcltiger Gleitkommawert", "'4,' ist kein g\u00fcltiger Gleitkommawert."},
        {"Fehler 42", "Fehler 42."},
        {"Fertig.", "Fertig."},
        {"Halt!", "Halt!"},
        {"(siehe oben)", "(siehe oben)"},
        {"'zitiert'", "'zitiert'"},
        {"\"zitiert\"", "\"zitiert\""},
        {"Pfad/", "Pfad/."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

} // namespace
