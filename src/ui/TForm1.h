// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

protected:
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
    int SelectedBand() const;
    void InpValueChange();
    void ApplyTypedValue();
    void InpValueExit();
    void InpValueKeyDown(int key);
    void StepStandardValue(bool up);
    void DescribeValue();
    void TurnRoundKey();
    void TakeMisreading(std::size_t index);
    ValueWithUnit ScaledValue() const;
    QString ReadoutText(const ValueWithUnit& value) const;

    // The lists.
    void InpAnzRingeChange();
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
    void CreateNameLabels();
    void NameControls();
    int Language() const;

    bool FSwatchPressed = false;
    std::array<TMyShape*, 12> FSwatches{};
    TResistance* FResistance = nullptr;
    const std::array<std::array<QString, 6>, 3> FRingNames;
    const std::array<QString, 3> FReadoutPrefix;
    bool FTyping = false;
    bool FRefreshing = false;
    const QChar FDecimalSeparator;
    std::array<QLabel*, 5> FNameLabels{};
    bool FCentred = false;
};
