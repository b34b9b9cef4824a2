// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TResistanceModel.h"
#include "ui_TForm1.h"

#include <QWidget>

#include <array>

class TResistance;
class TMyShape;
class TShape;

/// The program's one window: the resistor, the colour palette, the lists that set ring count, language,
/// ring colours, tolerance and coefficient, the one-line readout and the value box.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* owner = nullptr);

    /// The font of the window, which every control takes.
    static QFont WindowFont();

    /// A mouse button went down on a swatch and no move or release has followed yet.
    bool IsSwatchPressed() const { return FSwatchPressed; }

    /// What the user did that changed the resistor.
    enum class Origin {
        Typing, ///< a keystroke in the value box
        ValueStep, ///< Up or Down in the value box
        Suggestion, ///< Ctrl+1 to Ctrl+3 took a likely misreading
        TurnRound, ///< Ctrl+R or the turn-round button
        Photo, ///< a reading of a photo was taken
        Other, ///< a list, a ring, the palette
    };

    TResistance* Resistance() const { return FResistance; }
    /// The language the window speaks: 0 German, 1 English, 2 French.
    int Language() const;
    QChar DecimalSeparator() const { return FDecimalSeparator; }
    /// The band of the ring chosen in the ring list: four rings have no third digit.
    int SelectedBand() const;
    /// What the ring list calls ring `ring` (0 for ring 1) in the window's language.
    const QString& RingName(std::size_t ring) const { return FRingNames[static_cast<std::size_t>(Language())][ring]; }
    /// While the window writes the resistor's state into its controls.
    bool IsRefreshing() const { return FRefreshing; }
    /// Brings the tooltips of the readout, the value box and the turn-round button up to date. The window
    /// does so itself before one of them shows.
    void DescribeValue();
    /// Takes a code read off a part, its ring count and the entries of its rings, as one change.
    void TakeCode(std::int32_t ringCount, const TResistanceModel::BandEntries& entries);

signals:
    /// The resistor changed and the window shows it.
    void Refreshed(TForm1::Origin origin);
    /// Return in the value box confirmed what was typed.
    void ValueConfirmed();
    /// The focus left the value box.
    void ValueBoxLeft();
    /// Ctrl+R could not turn the resistor: the other end gives no code, or the same one.
    void TurnRoundRefused();
    /// Ctrl+1 to Ctrl+3 found no such likely misreading to take.
    void NoSuggestion();
    /// The window now speaks another language.
    void LanguageSwitched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct ValueWithUnit {
        QString number;
        QString unit;
    };

    void BindHandlers();
    void SetUpWindow();
    void CreateSwatches();

    // The resistor's notification and the value box.
    void ResistanceChange();
    void InpValueChange();
    void ApplyTypedValue();
    void InpValueExit();
    void InpValueKeyDown(int key);
    void StepStandardValue(bool up);
    void TurnRoundKey();
    void TakeMisreading(std::size_t index);
    ValueWithUnit ScaledValue() const;
    QString ReadoutText(const ValueWithUnit& value) const;

    // The lists.
    void InpAnzRingeChange();
    void ShowRingCount();
    void InpToleranzChange();
    void InpTempKoeffChange();
    void InpLanguageChange();
    void InpRingChange();
    void InpColorChange();

    // The palette.
    void SwatchMouseDown();
    void SwatchMouseMove(TShape* sender);
    void SwatchMouseUp(TShape* sender);

    void DescribeColours();
    void ResistanceChanged();

    bool FSwatchPressed = false;
    std::array<TMyShape*, 12> FSwatches{};
    TResistance* FResistance = nullptr;
    const std::array<std::array<QString, 6>, 3> FRingNames;
    const std::array<QString, 3> FReadoutPrefix;
    bool FTyping = false;
    bool FRefreshing = false;
    const QChar FDecimalSeparator;
    bool FCentred = false;
    bool FDescribed = false; // the tooltips tell the resistor's state
    Origin FOrigin = Origin::Other; // of the change under way, but for typing, which FTyping tells
};
