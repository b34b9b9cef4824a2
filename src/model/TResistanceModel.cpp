// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TResistanceModel.h"

#include <algorithm>

#include <bit>
#include <cfloat>
#include <cmath>

namespace {

using Color = TResistanceModel::Color;
constexpr int kBands = TResistanceModel::kBandCount;
constexpr int kMaxEntries = TResistanceModel::kMaxEntries;

using enum TResistanceModel::ColorIndex;

// The twelve base colours by colour index: black, brown, red, orange, yellow, green, blue, violet, grey,
// white, gold, silver.
constexpr std::array<Color, TResistanceModel::kColorCount> kColors = {0x00000000, 0x004691B5, 0x000000FF, 0x0004BCF9,
    0x0000FFFF, 0x0000FF00, 0x00FF0000, 0x00D700D7, 0x00808080, 0x00FFFFFF, 0x0054C8D1, 0x00CCDDDD};

constexpr std::array<std::int32_t, kBands> kBandSize = {10, 10, 10, 10, 7, 4};

// The colour index of every entry of every band; positions past the band's size are never read.
constexpr int kEntryColor[kBands][kMaxEntries] = {
    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White},
    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White},
    {Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White},
    {Silver, Gold, Black, Brown, Red, Orange, Yellow, Green, Blue, Violet},
    {Violet, Blue, Green, Brown, Red, Gold, Silver},
    {Orange, Yellow, Red, Brown},
};

constexpr std::array<float, 7> kTolerances = {0.1F, 0.25F, 0.5F, 1.0F, 2.0F, 5.0F, 10.0F};
constexpr std::array<std::int32_t, 4> kTempCoeffs = {15, 25, 50, 100};

// The bands the rings stand for, ring 1 first, by ring count.
constexpr std::array<std::int32_t, 4> kFourRingBands = {0, 1, 3, 4};
constexpr std::array<std::int32_t, 5> kFiveRingBands = {0, 1, 2, 3, 4};
constexpr std::array<std::int32_t, 6> kSixRingBands = {0, 1, 2, 3, 4, 5};

constexpr std::array<std::array<std::string_view, TResistanceModel::kColorCount>, TResistanceModel::kLanguageCount>
    kColorNames = {{
        {"Schwarz", "Braun", "Rot", "Orange", "Gelb", "Gr\u00fcn", "Blau", "Violett", "Grau", "Weiss", "Gold",
            "Silber"},
        {"black", "brown", "red", "orange", "yellow", "green", "blue", "magenta", "gray", "white", "gold", "silver"},
        {"noir", "brun", "rouge", "orange", "jaune", "vert", "bleu", "violet", "gris", "blanc", "d\u00f3re", "argent"},
    }};

constexpr std::array<std::array<Color, kMaxEntries>, kBands> BandColors()
{
    std::array<std::array<Color, kMaxEntries>, kBands> colors{};
    for (int band = 0; band < kBands; ++band)
        for (int entry = 0; entry < kBandSize[band]; ++entry)
            colors[band][entry] = kColors[kEntryColor[band][entry]];
    return colors;
}

bool IsEntryOf(std::int32_t band, std::int32_t entry)
{
    return band >= 0 && band < kBands && entry >= 0 && entry < kBandSize[band];
}

// ---- value to bands, step by step ----

// A value that cannot be a resistance becomes one: nothing below 0 ohm, and infinity is the largest
// finite value, whose leading digits then land on the largest multiplier like any other huge value.
float Sanitized(float value)
{
    if (std::isnan(value) || value < 0.0F)
        return 0.0F;
    if (std::isinf(value))
        return FLT_MAX;
    return value;
}

// The value in hundredths of an ohm, rounded half up on the value as held in single precision.
// The product of a float and 100 is exact in double, so only the floor rounds.
double Hundredths(float value)
{
    return std::floor(static_cast<double>(value) * 100.0 + 0.5);
}

// The number of decimal digits of a whole number and its first four digits, padded with zeros when it
// has fewer. Rounding at the third significant digit needs nothing more.
struct LeadingDigits {
    int count;
    int firstFour;
};

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

LeadingDigits LeadingDigitsOf(std::uint64_t n)
{
    int count = 1;
    while (count < 20 && n >= kPowersOfTen[count])
        ++count;
    const auto firstFour
        = count >= 4 ? n / kPowersOfTen[count - 4] : n * kPowersOfTen[static_cast<std::size_t>(4 - count)];
    return {count, static_cast<int>(firstFour)};
}

// A number of up to 160 bits in 32-bit limbs, least significant first: n can reach about 3.4e40, far
// beyond 64 bits, and no floating value out of an integer type's range may be converted to it.
using Limbs = std::array<std::uint32_t, 5>;

Limbs ShiftedLeft(std::uint64_t value, int bits)
{
    const Limbs limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    const int words = bits / 32;
    const int rest = bits % 32;
    Limbs shifted{};
    for (int i = static_cast<int>(limbs.size()) - 1; i >= words; --i) {
        std::uint64_t part = static_cast<std::uint64_t>(limbs[i - words]) << rest;
        if (rest != 0 && i - words - 1 >= 0)
            part |= limbs[i - words - 1] >> (32 - rest);
        shifted[i] = static_cast<std::uint32_t>(part);
    }
    return shifted;
}

bool IsZero(const Limbs& limbs)
{
    for (auto limb : limbs)
        if (limb != 0)
            return false;
    return true;
}

constexpr std::uint32_t kChunk = 1000000000; // nine decimal digits at a time

// Divides in place and returns the remainder.
std::uint32_t DivideByChunk(Limbs& limbs)
{
    std::uint64_t remainder = 0;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        const std::uint64_t current = (remainder << 32) | *it;
        *it = static_cast<std::uint32_t>(current / kChunk);
        remainder = current % kChunk;
    }
    return static_cast<std::uint32_t>(remainder);
}

LeadingDigits LeadingDigitsOfWide(Limbs limbs)
{
    std::array<std::uint32_t, 6> chunks{}; // least significant first
    std::size_t used = 0;
    while (!IsZero(limbs))
        chunks[used++] = DivideByChunk(limbs);
    // The top chunk and the one below it hold at least ten digits, so at least the first four.
    const std::uint64_t top = std::uint64_t{chunks[used - 1]} * kChunk + chunks[used - 2];
    const LeadingDigits leading = LeadingDigitsOf(top);
    return {leading.count + 9 * static_cast<int>(used - 2), leading.firstFour};
}

// n is a whole number held in a double, at least 1.
LeadingDigits LeadingDigitsOf(double n)
{
    constexpr double kTwoTo53 = 9007199254740992.0; // every whole number below it converts exactly
    if (n < kTwoTo53)
        return LeadingDigitsOf(static_cast<std::uint64_t>(n));
    const auto bits = std::bit_cast<std::uint64_t>(n);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = static_cast<int>((bits >> 52) & 0x7FF) - 1075; // n = mantissa * 2^shift, shift > 0 here
    return LeadingDigitsOfWide(ShiftedLeft(mantissa, shift));
}

// M in 100..999 and k such that n is about M * 10^k: the first three digits, rounded half up on the
// fourth (the dropped part is half or more exactly when its first digit is 5 or more), with the carry
// to one more digit.
struct Significant {
    int mantissa;
    int exponent;
};

Significant ThreeSignificantDigits(LeadingDigits n)
{
    const int mantissa = n.firstFour / 10 + (n.firstFour % 10 >= 5 ? 1 : 0);
    if (mantissa == 1000)
        return {100, n.count - 2};
    return {mantissa, n.count - 3};
}

struct Entries {
    int d1, d2, d3, multiplier;
};

// Three digits M stand for M * 10^(k - 2) ohms, which is exactly multiplier entry k. With four rings
// only the first two digits count, ten times less, so the entry is one higher and the third digit is
// dropped, not rounded in.
Entries MultiplierFor(Significant s, std::int32_t ringCount)
{
    Entries e{s.mantissa / 100, s.mantissa / 10 % 10, s.mantissa % 10, s.exponent};
    if (ringCount > 4) {
        while (e.multiplier < 0) { // below 1 ohm: the digit pushed out is always 0
            e = {0, e.d1, e.d2, e.multiplier + 1};
        }
    } else {
        e.multiplier += 1;
        if (e.multiplier < 0) // 0.01 to 0.09 ohm
            e = {0, e.d1, 0, 0};
    }
    return e;
}

// Violet is the largest factor: a larger value keeps its digits and so becomes smaller.
Entries Ceiling(Entries e)
{
    if (e.multiplier > 9)
        e.multiplier = 9;
    return e;
}

Entries EntriesForValue(float value, std::int32_t ringCount)
{
    const double n = Hundredths(value);
    if (n == 0.0)
        return {0, 0, 0, 0};
    return Ceiling(MultiplierFor(ThreeSignificantDigits(LeadingDigitsOf(n)), ringCount));
}

// ---- bands to value ----

// The value of the digits times 10^(multiplier - 2), rounded once to the nearest float. A negative
// power of ten is not exact in binary, so it divides instead.
float ValueOfEntries(const TResistanceModel::BandEntries& entries, std::int32_t ringCount)
{
    const int digits = ringCount > 4 ? 100 * entries[0] + 10 * entries[1] + entries[2] : 10 * entries[0] + entries[1];
    const int power = entries[3] - 2;
    double scale = 1.0;
    for (int i = 0; i < std::abs(power); ++i)
        scale *= 10.0;
    const double value = power >= 0 ? digits * scale : digits / scale;
    return static_cast<float>(value);
}

} // namespace

TResistanceModel::TResistanceModel()
    : FColors(kColors)
    , FBandSize(kBandSize)
    , FBandColors(BandColors())
    , FColorNames(kColorNames)
{
    FUpdating = true;
    FLanguage = 0;
    FBandIndex.fill(0);
    SetRingCount(6);
    SetStartValues();
    FUpdating = false;
    Recalculate(true);
    Changed();
}

void TResistanceModel::SetStartValues()
{
    FValue = 0.0F;
    FTolerance = 0.1F;
    FTempCoeff = 15;
}

void TResistanceModel::SetValue(float value)
{
    FValue = Sanitized(value);
    Recalculate(true);
    Changed();
}

void TResistanceModel::SetTolerance(float tolerance)
{
    FTolerance = tolerance;
    Recalculate(true);
    Changed();
}

void TResistanceModel::SetTempCoeff(std::int32_t coefficient)
{
    FTempCoeff = coefficient;
    Recalculate(true);
    Changed();
}

void TResistanceModel::SetRingCount(std::int32_t count)
{
    if (count < 4 || count > 6)
        return;
    FRingCount = count;
    LayOutStripes(count);
    Recalculate(true);
    Changed();
}

std::int32_t TResistanceModel::GetBandIndex(std::int32_t band) const
{
    if (band < 0 || band >= kBandCount)
        return -1;
    return FBandIndex[band];
}

void TResistanceModel::SetBandIndex(std::int32_t band, std::int32_t entry)
{
    if (!IsEntryOf(band, entry))
        return;
    const auto b = band;
    FBandIndex[b] = entry;
    ColorStripe(band, FBandColors[b][entry]);
    Recalculate(false);
    Changed();
}

std::int32_t TResistanceModel::EntryOfColor(std::int32_t band, Color color) const
{
    std::int32_t found = -1;
    if (band < 0 || band >= kBandCount)
        return found;
    for (std::int32_t entry = 0; entry < FBandSize[band]; ++entry)
        if (FBandColors[band][entry] == color)
            found = entry;
    return found;
}

void TResistanceModel::SelectBandColor(std::int32_t band, Color color)
{
    const std::int32_t entry = EntryOfColor(band, color);
    if (entry >= 0)
        SetBandIndex(band, entry);
}

std::span<const std::int32_t> TResistanceModel::RingBands(std::int32_t ringCount)
{
    if (ringCount > 5)
        return kSixRingBands;
    if (ringCount > 4)
        return kFiveRingBands;
    return kFourRingBands;
}

std::optional<TResistanceModel::BandEntries> TResistanceModel::EntriesFromOtherEnd() const
{
    const std::span<const std::int32_t> rings = RingBands(FRingCount);
    BandEntries entries = FBandIndex;
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        const std::int32_t band = rings[ring];
        const std::int32_t from = rings[rings.size() - 1 - ring];
        const std::int32_t entry = EntryOfColor(band, FBandColors[from][FBandIndex[from]]);
        if (entry < 0)
            return std::nullopt;
        entries[band] = entry;
    }
    // No code starts with a zero. The rings that land on the first digit, tolerance or coefficient, hold
    // no black in this catalogue; the rule stands for the code, not for a case that occurs.
    if (kEntryColor[0][entries[0]] == Black)
        return std::nullopt;
    return entries;
}

// The same path as a band changed from its menu, for all the rings at once.
void TResistanceModel::TurnRound()
{
    const std::optional<BandEntries> entries = EntriesFromOtherEnd();
    if (!entries || *entries == FBandIndex)
        return;
    for (const std::int32_t band : RingBands(FRingCount)) {
        FBandIndex[band] = (*entries)[band];
        ColorStripe(band, FBandColors[band][FBandIndex[band]]);
    }
    Recalculate(false);
    Changed();
}

void TResistanceModel::SetCode(std::int32_t ringCount, const BandEntries& entries)
{
    if (ringCount < 4 || ringCount > 6)
        return;
    const std::span<const std::int32_t> bands = RingBands(ringCount);
    if (!std::ranges::all_of(bands, [&entries](std::int32_t band) { return IsEntryOf(band, entries[band]); }))
        return;
    if (ringCount != FRingCount) {
        FRingCount = ringCount;
        LayOutStripes(ringCount);
    }
    for (const std::int32_t band : bands) {
        FBandIndex[band] = entries[band];
        ColorStripe(band, FBandColors[band][FBandIndex[band]]);
    }
    Recalculate(false);
    Changed();
}

std::optional<std::string_view> TResistanceModel::NameOfColor(std::int8_t language, std::int32_t colorIndex)
{
    if (language < 0 || language >= kLanguageCount || colorIndex < 0 || colorIndex >= kColorCount)
        return std::nullopt;
    return kColorNames[language][colorIndex];
}

std::int32_t TResistanceModel::ColorIndexOfEntry(std::int32_t band, std::int32_t entry)
{
    return IsEntryOf(band, entry) ? kEntryColor[band][entry] : -1;
}

std::int32_t TResistanceModel::EntryOfColorIndex(std::int32_t band, std::int32_t colorIndex)
{
    for (std::int32_t entry = 0; IsEntryOf(band, entry); ++entry)
        if (kEntryColor[band][entry] == colorIndex)
            return entry;
    return -1;
}

float TResistanceModel::ToleranceOfEntry(std::int32_t entry)
{
    return kTolerances[static_cast<std::size_t>(entry)];
}

std::int32_t TResistanceModel::TempCoeffOfEntry(std::int32_t entry)
{
    return kTempCoeffs[static_cast<std::size_t>(entry)];
}

void TResistanceModel::SetLanguage(std::uint8_t language)
{
    if (language >= kLanguageCount)
        return;
    FLanguage = language;
    RelabelMenus();
}

std::optional<std::string_view> TResistanceModel::GetColorName(
    std::int8_t language, std::int32_t entry, std::int32_t band) const
{
    if (language < 0 || language >= kLanguageCount || !IsEntryOf(band, entry))
        return std::nullopt;
    return FColorNames[language][kEntryColor[band][entry]];
}

void TResistanceModel::Recalculate(bool fromValue)
{
    if (FUpdating)
        return;
    if (fromValue)
        ValueToBands();
    else
        BandsToValue();
}

void TResistanceModel::ValueToBands()
{
    FUpdating = true;
    FValue = static_cast<float>(Hundredths(FValue) * 0.01);
    const Entries e = EntriesForValue(FValue, FRingCount);
    FBandIndex[0] = e.d1;
    FBandIndex[1] = e.d2;
    FBandIndex[2] = e.d3;
    FBandIndex[3] = e.multiplier;

    // Only an exact match moves the entry: there is no nearest tolerance or coefficient.
    for (std::size_t entry = 0; entry < kTolerances.size(); ++entry)
        if (FTolerance == kTolerances[entry]) {
            FBandIndex[4] = static_cast<std::int32_t>(entry);
            break;
        }
    for (std::size_t entry = 0; entry < kTempCoeffs.size(); ++entry)
        if (FTempCoeff == kTempCoeffs[entry])
            FBandIndex[5] = static_cast<std::int32_t>(entry);
    FUpdating = false;

    // The value held is the value the rings express, not the one given.
    Recalculate(false);
}

void TResistanceModel::BandsToValue()
{
    FUpdating = true;
    FValue = ValueOfEntries(FBandIndex, FRingCount);
    FTolerance = ToleranceOfEntry(FBandIndex[4]);
    FTempCoeff = TempCoeffOfEntry(FBandIndex[5]);
    FUpdating = false;
}

void TResistanceModel::Changed()
{
    RepaintNow();
    if (OnChange)
        OnChange();
}
