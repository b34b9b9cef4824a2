// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

class TResistanceModel;

// The texts that describe the resistor's value beyond the readout, in the window's language (0 German,
// 1 English, 2 French) and with the regional decimal separator. They make the tooltips of the readout,
// the value box and the turn-round button.

/// The range the tolerance allows, and the value's place in the series its tolerance implies.
QString StandardValueDescription(const TResistanceModel& resistor, int language, QChar separator);

/// The rings read from the other end, written as the readout writes a value, and which end is probably
/// ring 1.
QString OtherEndDescription(const TResistanceModel& resistor, int language, QChar separator);

/// What the turn-round button does, as its name.
QString TurnRoundName(int language);
