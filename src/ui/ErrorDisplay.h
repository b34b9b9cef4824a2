// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

/// The message as the error display shows it: a full stop is added when the last character comes
/// after "." in character code order, so a letter or digit gets one and ".", "!", ")" or a quote not.
QString WithFullStop(const QString& message);

/// The application's error display: a modal box with an error icon and an OK button, captioned with
/// the application's display name. While one is open, a further error is dropped rather than stacked.
void ShowError(const QString& message);
