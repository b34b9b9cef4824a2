// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TResistanceModel.h"
#include "ui_TForm1.h"

#include <QWidget>

#include <array>

class TAnnouncer;
class TResistance;
class TMyShape;
class TShape;
class QTimer;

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

    /// What tells a screen reader the results of the user's changes.
    TAnnouncer* Announcer() const { return FAnnouncer; }
    /// How long typing must pause before the reading of a typed value is announced.
    static constexpr int kTypingPauseMs = 800;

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
    int SelectedBand() const;
    void InpValueChange();
    void ApplyTypedValue();
    void InpValueExit();
    void InpValueKeyDown(int key);
    void StepStandardValue(bool up);
    void DescribeValue();
    void DescribeTypedValue(const QString& readoutText);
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
    void NameEntriesForSpeech();
    int Language() const;

    // What a screen reader hears after a change the user made: the entry chosen, and the new reading.
    void ResistanceChanged();
    void AnnounceEntry(QComboBox* list);
    void ScheduleAnnouncement();
    void AnnounceChange();
    void AnnounceTypedValue();
    QString ChangedRingName() const;

    bool FSwatchPressed = false;
    std::array<TMyShape*, 12> FSwatches{};
    TResistance* FResistance = nullptr;
    const std::array<std::array<QString, 6>, 3> FRingNames;
    const std::array<QString, 3> FReadoutPrefix;
    bool FTyping = false;
    bool FRefreshing = false;
    const QChar FDecimalSeparator;
    std::array<QLabel*, 6> FNameLabels{};
    bool FCentred = false;
    TAnnouncer* FAnnouncer = nullptr;
    QTimer* FTypingPause = nullptr;
    QString FAnnouncementLead; // the entry the user chose, said before the reading
    bool FReadingChanged = false;
    bool FValueAnnounced = false; // the change is a value, typed or stepped to, not a ring
    bool FAnnouncementPending = false;
    TResistanceModel::BandEntries FAnnouncedEntries{}; // the rings when the reading was last announced
};
