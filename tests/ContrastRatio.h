// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <cmath>

/// The contrast ratio of a colour against white, as WCAG defines it from relative luminance: 1 for
/// white itself, 21 for black; non-text contrast asks for at least 3.
inline double ContrastWithWhite(const QColor& colour)
{
    auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance
        = 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
    return 1.05 / (luminance + 0.05);
}
