// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

/// The colour code of a through-hole resistor: the band catalogue, the state of the six bands and the
/// two-way conversion between those bands and value, tolerance and temperature coefficient.
///
/// The class has no user interface. The resistor control derives from it and overrides the four view
/// hooks (recolour a stripe, lay out the stripes, relabel the ring menus, repaint); here they do nothing.
class TResistanceModel {
public:
    static constexpr int kColorCount = 12;
    static constexpr int kBandCount = 6;
    static constexpr int kMaxEntries = 10;
    static constexpr int kLanguageCount = 3;

    /// The twelve base colours, by colour index.
    enum ColorIndex : std::int32_t {
        Black,
        Brown,
        Red,
        Orange,
        Yellow,
        Green,
        Blue,
        Violet,
        Grey,
        White,
        Gold,
        Silver
    };

    using Color = std::uint32_t; ///< 0x00BBGGRR, red in the low byte
    using BandEntries = std::array<std::int32_t, kBandCount>; ///< an entry for each band

    TResistanceModel();
    virtual ~TResistanceModel() = default;
    TResistanceModel(const TResistanceModel&) = delete;
    TResistanceModel& operator=(const TResistanceModel&) = delete;

    float GetValue() const { return FValue; }
    void SetValue(float value);
    float GetTolerance() const { return FTolerance; }
    void SetTolerance(float tolerance);
    std::int32_t GetTempCoeff() const { return FTempCoeff; }
    void SetTempCoeff(std::int32_t coefficient);
    std::int32_t GetRingCount() const { return FRingCount; }
    void SetRingCount(std::int32_t count);
    /// The entry chosen on a band, or -1 for a band outside 0 to 5.
    std::int32_t GetBandIndex(std::int32_t band) const;
    void SetBandIndex(std::int32_t band, std::int32_t entry);
    /// The entries of all six bands.
    const BandEntries& GetBandIndices() const { return FBandIndex; }
    /// Chooses the entry of the band whose colour is exactly `color`; does nothing when there is none.
    void SelectBandColor(std::int32_t band, Color color);
    std::uint8_t GetLanguage() const { return FLanguage; }
    void SetLanguage(std::uint8_t language);
    /// UTF-8 name of an entry's colour, or nothing for a language, band or entry out of range.
    std::optional<std::string_view> GetColorName(std::int8_t language, std::int32_t entry, std::int32_t band) const;

    /// The bands the rings stand for, ring 1 first: with four rings the two digits, the multiplier and the
    /// tolerance; with five the third digit too; with six also the coefficient.
    static std::span<const std::int32_t> RingBands(std::int32_t ringCount);
    /// The entries the rings give when read from the other end: ring k takes the colour of ring n + 1 - k,
    /// and the bands no ring shows keep theirs. Nothing when a colour is no entry of the band it lands on,
    /// or the first digit would be black: read that way, the rings are no code.
    std::optional<BandEntries> EntriesFromOtherEnd() const;
    /// Turns the resistor round: the rings take the colours read from the other end, as if each had been
    /// chosen, in one change. Does nothing and notifies nobody when the other end gives no code or the
    /// same one.
    void TurnRound();
    /// Takes a whole code at once, as read off a part: the ring count and the entries of the bands its
    /// rings stand for; the bands no ring shows keep theirs. One change, notified once; nothing happens
    /// when the count is not 4, 5 or 6 or an entry is none of its band.
    void SetCode(std::int32_t ringCount, const BandEntries& entries);

    /// UTF-8 name of a colour index, or nothing for a language or colour out of range.
    static std::optional<std::string_view> NameOfColor(std::int8_t language, std::int32_t colorIndex);
    /// The colour index of an entry of a band, or -1 for a band or entry out of range.
    static std::int32_t ColorIndexOfEntry(std::int32_t band, std::int32_t entry);
    /// The entry of a band that shows a colour index, or -1 when the band does not offer that colour.
    static std::int32_t EntryOfColorIndex(std::int32_t band, std::int32_t colorIndex);

    /// The tolerance in percent and the coefficient in ppm per kelvin of an entry of band 4 or 5.
    static float ToleranceOfEntry(std::int32_t entry);
    static std::int32_t TempCoeffOfEntry(std::int32_t entry);

    /// Called after every change of value, tolerance, coefficient, ring count or band entries.
    std::function<void()> OnChange;

    // The catalogue, filled at construction and never changed.
    const std::array<Color, kColorCount> FColors;
    const std::array<std::int32_t, kBandCount> FBandSize;
    const std::array<std::array<Color, kMaxEntries>, kBandCount> FBandColors;
    const std::array<std::array<std::string_view, kColorCount>, kLanguageCount> FColorNames;

protected:
    /// true: derive the bands from `FValue`, `FTolerance` and `FTempCoeff`, then the value back from the
    /// bands; false: derive value, tolerance and coefficient from the bands. Returns at once while
    /// `FUpdating` is set.
    void Recalculate(bool fromValue);
    /// Repaints at once, then calls `OnChange`.
    void Changed();

    /// The entry of the band that has exactly this colour (the last one, should there be several), or -1
    /// for none or a band out of range.
    std::int32_t EntryOfColor(std::int32_t band, Color color) const;

    /// The start values of value, tolerance and coefficient; the caller converts them afterwards.
    void SetStartValues();

    // View hooks, called at fixed points of the operations above.
    virtual void ColorStripe(std::int32_t /*band*/, Color /*color*/) { }
    virtual void LayOutStripes(std::int32_t /*ringCount*/) { }
    virtual void RelabelMenus() { }
    virtual void RepaintNow() { }

    float FValue = 0.0F;
    float FTolerance = 0.1F;
    std::int32_t FTempCoeff = 15;
    std::int32_t FRingCount = 6;
    BandEntries FBandIndex{};
    std::uint8_t FLanguage = 0;
    bool FUpdating = false;

private:
    void ValueToBands();
    void BandsToValue();
};
