// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Makes the program's own widgets known to assistive technology (AT-SPI on Linux, UI Automation on
/// Windows): the window as a window, each list with its entry as value and text, the resistor as a
/// group of its visible rings, each ring with its colour as value and actions to step it, open its menu
/// and set a colour, each swatch as a button, the ring menus with their current colour marked, and the
/// announcer as a status bar with its notification. Call once, after the application object exists.
void InstallAccessibleWidgets();
