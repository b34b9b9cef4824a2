// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TForm1.h"

#include <QAccessible>
#include <QObject>

#include <array>

class TAnnouncer;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

/// What a screen reader hears of the main window: the names and descriptions of its controls, written
/// for the ear in the window's language, and an announcement after each change the user makes. It watches
/// the window and changes nothing that shows. While no assistive technology is active it builds no text.
class TFormSpeaker : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit TFormSpeaker(TForm1* form);
    ~TFormSpeaker() override;
    TFormSpeaker(const TFormSpeaker&) = delete;
    TFormSpeaker& operator=(const TFormSpeaker&) = delete;

    /// Where the announcements go.
    TAnnouncer* Announcer() const { return FAnnouncer; }
    /// How long typing must pause before the reading of a typed value is announced.
    static constexpr int kTypingPauseMs = 800;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;

    // Names and descriptions.
    void CreateNameLabels();
    void NameControls();
    void Describe();
    void DescribeTolerances();
    void DescribeValue();
    void DescribeRings();
    void DescribeListPositions();

    // Announcements.
    void Refreshed(TForm1::Origin origin);
    void AnnounceEntry(QComboBox* list);
    void ScheduleAnnouncement();
    void AnnounceChange();
    void AnnounceTypedValue();
    void ConfirmTypedValue();
    void LeaveValueBox();
    void AnnounceRefusedTurn();
    void AnnounceNoSuggestion();
    QString ChangedRingName() const;

    // What Qt tells assistive technology on its own.
    static void PassOn(QAccessibleEvent* event);
    bool IsEcho(const QAccessibleEvent* event) const;

    TForm1* FForm;
    TResistance* FResistance;
    QLineEdit* FValueBox;
    QLabel* FReadout;
    std::array<QComboBox*, 6> FLists; // language, ring, colour, tolerance, coefficient, ring count
    std::array<QLabel*, 6> FNameLabels{};
    TAnnouncer* FAnnouncer;
    QTimer* FTypingPause;
    QString FAnnouncementLead; // the entry the user chose, said before the reading
    QString FEntrySaid; // what the screen reader has already said of that entry
    bool FReadingChanged = false;
    bool FValueSide = false; // the change is a value, typed, stepped to or suggested: the rings are said
    bool FTurned = false;
    bool FFromPhoto = false; // taken from the photo window as the keyboard came back
    bool FAnnouncementPending = false;
    bool FListening = false; // assistive technology is active
    bool FStale = true; // the texts for the ear are out of date: nobody was listening
    bool FChosenInPopup = false; // the entry being chosen was picked in the opened list
    bool FValueBoxFocusMoving = false; // the value box is gaining or losing the focus
    TResistanceModel::BandEntries FAnnouncedEntries{}; // the rings when the reading was last announced
};
