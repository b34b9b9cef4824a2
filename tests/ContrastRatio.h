// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

/// The relative luminance of a colour, as WCAG defines it: 0 for black, 1 for white.
inline double RelativeLuminance(const QColor& colour)
{
    auto linear = [](double channel) {
        channel /= 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

/// The contrast ratio of two colours, as WCAG defines it: from 1 for the same colour to 21 for black on
/// white; non-text contrast asks for at least 3.
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = RelativeLuminance(a), second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

inline double ContrastWithWhite(const QColor& colour)
{
    return ContrastRatio(colour, Qt::white);
}
