// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"

namespace {

// Holds the names of the window's controls as one row per language and hands out a row by number.
// The row order is the language number: 0 German, 1 English, 2 French. Strings reach the members
// of ControlNames by position, so a swapped pair, or a QString member added in the middle of the
// struct, still compiles but shifts names to the wrong controls. Each resistor text must keep its
// %1 for the ring count.
const ControlNames kNames[] = {
    {QStringLiteral("Wert"), QStringLiteral("Anzahl Ringe"), QStringLiteral("Sprache"), QStringLiteral("Ring"),
        QStringLiteral("Farbe des Rings"), QStringLiteral("Toleranz"), QStringLiteral("Temperaturkoeffizient"),
        QStringLiteral("Widerstand, %1 Ringe"),
        {QStringLiteral("1. Ziffer"), QStringLiteral("2. Ziffer"), QStringLiteral("3. Ziffer"),
            QStringLiteral("Multiplikator"), QStringLiteral("Toleranz"), QStringLiteral("Temperaturkoeffizient")},
        {QStringLiteral("erste Ziffer"), QStringLiteral("zweite Ziffer"), QStringLiteral("dritte Ziffer"),
            QStringLiteral("Multiplikator"), QStringLiteral("Toleranz"), QStringLiteral("Temperaturkoeffizient")},
        QStringLiteral(": ")},
    {QStringLiteral("Value"), QStringLiteral("Number of rings"), QStringLiteral("Language"), QStringLiteral("Ring"),
        QStringLiteral("Ring colour"), QStringLiteral("Tolerance"), QStringLiteral("Temperature coefficient"),
        QStringLiteral("Resistor, %1 rings"),
        {QStringLiteral("1st digit"), QStringLiteral("2nd digit"), QStringLiteral("3rd digit"),
            QStringLiteral("multiplier"), QStringLiteral("tolerance"), QStringLiteral("temperature coefficient")},
        {QStringLiteral("first digit"), QStringLiteral("second digit"), QStringLiteral("third digit"),
            QStringLiteral("multiplier"), QStringLiteral("tolerance"), QStringLiteral("temperature coefficient")},
        QStringLiteral(": ")},
    {QStringLiteral("Valeur"), QStringLiteral("Nombre d\u2019anneaux"), QStringLiteral("Langue"),
        QStringLiteral("Anneau"), QStringLiteral("Couleur de l\u2019anneau"), QStringLiteral("Tol\u00e9rance"),
        QStringLiteral("Coefficient de temp\u00e9rature"), QStringLiteral("R\u00e9sistance, %1 anneaux"),
        {QStringLiteral("1er chiffre"), QStringLiteral("2e chiffre"), QStringLiteral("3e chiffre"),
            QStringLiteral("multiplicateur"), QStringLiteral("tol\u00e9rance"),
            QStringLiteral("coefficient de temp\u00e9rature")},
        {QStringLiteral("premier chiffre"), QStringLiteral("deuxi\u00e8me chiffre"),
            QStringLiteral("troisi\u00e8me chiffre"), QStringLiteral("multiplicateur"),
            QStringLiteral("tol\u00e9rance"), QStringLiteral("coefficient de temp\u00e9rature")},
        QStringLiteral("\u00a0: ")},
};

} // namespace

// Returns a reference into the constant table, which lives until the program ends, so nothing is
// copied and callers need not free it.
const ControlNames& ControlNamesIn(int language)
{
    // A number outside 0 to 2 falls back to German: -1 and 3 both give kNames[0]. The 3 is the row
    // count and must grow with the table.
    return kNames[language >= 0 && language < 3 ? language : 0];
}
