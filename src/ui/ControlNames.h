// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

/// What assistive technology calls the controls of the window, in one language: the window shows these
/// nowhere, so that it stays as it is.
struct ControlNames {
    QString value; ///< the value box
    QString ringCount, language, ring, colour, tolerance, tempCoeff; ///< the lists
    QString resistor; ///< with %1 for the ring count
    std::array<QString, 6> bands; ///< what each band's ring stands for, by band, as the tooltips write it
    std::array<QString, 6> spokenBands; ///< the same for the ear: "zweite Ziffer" rather than "2. Ziffer"
    QString colon; ///< before what follows a label: French sets a no-break space before it
};

/// 0 German, 1 English, 2 French.
const ControlNames& ControlNamesIn(int language);
