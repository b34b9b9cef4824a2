// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoFile.h"
#include "PhotoReading.h"

#include <QString>

/// What the photo window says, in one language: German, English or French, as in the main window.
struct PhotoTexts {
    QString title;
    QString photoName;
    QString photoHelp;
    QString ringsName;
    QString ringColumn, colourColumn, measuredColumn, tableColumn;
    QString readingsName; ///< the list of readings, as a screen reader names it
    QString readingsLabel; ///< its caption, with the keys that choose
    QString reading; ///< the list's first entry, before the reading
    QString alternative; ///< "Alternative %1"
    QString colon; ///< after a list entry's lead: French sets a no-break space before it
    QString likelihood; ///< "%1 % wahrscheinlich"
    QString belowOnePercent; ///< for a reading that rounds to no percent at all
    QString sure, pleaseCheck;
    QString toleranceUnseen; ///< read from three rings: the tolerance the main window will take
    QString notSeen; ///< in the ring list, for a ring that no band shows
    QString open, turnRound, apply, close;
    QString openKeys, turnRoundKeys, applyKeys, closeKeys; ///< each button's tooltip, with its key
    QString busy; ///< while a photo is read
    QString lineHint; ///< how to correct a body found wrongly
    QString lineReadHint; ///< after a reading along the user's own line
    QString noBodyHint; ///< where no body was found: how to show the reader where it is
    QString photoKeys; ///< under the photo while it has the keyboard: how to place a line
    QString lineKeys; ///< the same while the arrow keys move the line's ends
    QString photoWay; ///< the main window's resistor tells how a photo comes in
    QString lineEnd; ///< "End %1 at x %2, y %3"
    QString noOtherEnd; ///< Ctrl+R found no code from the other end
    QString openTitle, openFilter;
    QString readerFailed; ///< the photo reader could not be had or failed: "%1" why, in English
    QString comeCloser, holdStill; ///< what the photo needs for a sure reading
};

const PhotoTexts& PhotoTextsIn(int language);

/// Why a photo could not be had, in `language`.
QString FileProblemText(const LoadedPhoto& photo, int language);
/// What a person can do for a sure reading of the photo, in `language`; empty where nothing stands in the way.
QString AdviceText(const PhotoReading& reading, int language);
/// Why nothing was read in a photo, in `language`.
QString ReadingProblemText(const PhotoReading& reading, int language);
