// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

/// The main window's font: stands in for "MS Sans Serif" 8 point, 11 pixels high at 96 pixels per inch.
/// A header of its own, so that the start-up benchmark's floor can use it without linking the window.
inline QFont ZintabelWindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}
