// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

struct PartJudgement;
struct RingReading;

// Texts for the ear, in the window's language (0 German, 1 English, 2 French): what assistive technology
// gets as names, values and descriptions. A screen reader reads "+-" as "plus dash", brackets and colons
// by their names and "kOhm" letter by letter, so these say it in words; numbers keep the regional
// decimal separator. What the window shows is not changed.

/// A text written for the eye, for the ear: "8,2 kOhm +- 1% (E12)" becomes "8,2 Kiloohm, plus minus
/// 1 Prozent, E12"; a colon becomes a comma, a dash a full stop, a no-break space a plain one.
QString ForSpeech(const QString& text, int language);

/// Sentences joined as they are written: each begins with a capital letter, also where its first word
/// does not (a verdict, "dieses Ende …"), since a braille display shows the text as it stands.
QString Sentences(const QStringList& sentences);

/// A reading, for the ear: "4,7 Kiloohm, plus minus 1 Prozent", with six rings also ", 15 ppm".
QString SpokenReading(const RingReading& reading, int language, QChar separator);

/// What the readout and the value box say about the part, short and for the ear: the reading first,
/// then the lines of its written description but the first (the range, which only the tooltip gives):
/// whether it is a standard value, the other end and any likely misreadings; a sentence each.
QString SpokenDescription(const RingReading& reading, const QStringList& description, int language, QChar separator);

/// The rings of a reading by their colours, ring 1 first: "Ringe, Gelb, Violett, Schwarz, Braun, Braun".
QString SpokenRings(const RingReading& reading, int language);

/// What is heard after a change from the value side (typing, Up and Down, a suggestion taken): the
/// reading, then the rings, so that the user knows the colours to look for.
QString SpokenValueChange(const RingReading& reading, int language, QChar separator);

/// What is heard after the resistor was turned round: that it was, the new reading and which end is
/// probably ring 1.
QString SpokenTurn(const PartJudgement& part, int language, QChar separator);

/// What the value box says of itself when it gets the focus, short: the reading and which end is probably
/// ring 1, and why.
QString SpokenValueBoxDescription(const PartJudgement& part, int language, QChar separator);

/// Why the value box reads a number cut short at a decimal mark that is not the regional one, naming the
/// regional one in words ("a comma"), since a voice skips a sign in quotes; empty where there is no such
/// number.
QString SpokenForeignMarkHint(const QString& boxText, int language, QChar separator);

/// Ctrl+1 to Ctrl+3 with no such suggestion.
QString SpokenNoSuggestion(int language);

/// The place of an entry in its list, from 1: "2 von 10".
QString SpokenPosition(int position, int count, int language);
