// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "StandardSeries.h"

class QFontMetrics;
struct PartJudgement;
struct RingReading;

// The texts that describe the part beyond the readout, in the window's language (0 German, 1 English,
// 2 French) and with the regional decimal separator. They make the tooltips of the readout, the value
// box and the turn-round button.

/// The range the tolerance allows, where the value stands among the values one can buy, the reading
/// from the other end with the verdict, and the likely misreadings: a line each.
QStringList PartDescription(const PartJudgement& part, int language, QChar separator);

/// The likely misreadings under a heading that names the keys which take them, or no line when there
/// are none.
QStringList MisreadingDescription(const PartJudgement& part, int language, QChar separator);

/// The rings read from the other end, written as the readout writes a value, and which end is probably
/// ring 1 and why.
QString OtherEndDescription(const PartJudgement& part, int language, QChar separator);

/// Why a typed value reads as it does when its number stopped at a decimal mark that is not the regional
/// one: "4.7k: gelesen als 4 Ohm – das Dezimaltrennzeichen ist „,“". `mark` names the regional mark in
/// the place of the mark in quotes, for the ear.
QString ForeignMarkHint(
    const QString& typed, Hundredths read, int language, QChar separator, const QString& mark = QString());
/// That hint for the text of the value box, or an empty text when its number was not cut short so.
QString ForeignMarkHintOf(const QString& boxText, int language, QChar separator, const QString& mark = QString());

/// The name of a colour index in the window's language, as the colour list writes it.
QString ColourName(int language, std::int32_t colourIndex);

/// A reading as the readout writes it: "4,7 kOhm +- 1%", with six rings also "  15 ppm"; the number and
/// its unit, and the sign and the tolerance, joined by no-break spaces.
QString ReadingText(const RingReading& reading, QChar separator);

/// Which end is probably ring 1, and with `withReason` why.
QString VerdictDescription(const PartJudgement& part, int language, bool withReason);

/// What the turn-round button does, as its name.
QString TurnRoundName(int language);
/// Its name and its key, as the first line of its tooltip.
QString TurnRoundCaption(int language);

/// The widest line of a tooltip, in pixels: wider ones would cover half the window and more.
constexpr int kTooltipWidth = 360;

/// The lines joined for a tooltip, each broken at spaces so that no piece is wider than `width` pixels
/// in `metrics` (a single word wider than that stays whole). No-break spaces are not broken at.
QString WrappedLines(const QStringList& lines, const QFontMetrics& metrics, int width = kTooltipWidth);
