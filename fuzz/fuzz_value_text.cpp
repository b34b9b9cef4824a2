// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text in the value box, read with either separator, and any value written back.
#include "ValueText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// What the number text must look like: digits, then the separator and one or two digits, no trailing zero.
bool IsNumberText(const QString& text, QChar separator)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype digitsFrom = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i == digitsFrom)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != separator)
        return false;
    const qsizetype decimals = text.size() - i - 1;
    return (decimals == 1 || decimals == 2) && text.back() != u'0' && text.back().isDigit() && text[i + 1].isDigit();
}

void ReadWithSeparator(const QString& text, QChar separator)
{
    double value = 0.0;
    try {
        value = ParseValueText(text, separator);
    } catch (const EConvertError& error) {
        Check(separator != u',');
        Check(std::strstr(error.what(), "ist kein g\xc3\xbcltiger Gleitkommawert") != nullptr);
        return;
    }
    Check(!std::isnan(value) && value >= 0.0);
    if (!std::isfinite(value) || value > 1e15)
        return;
    // A value written with the separator reads back to itself, rounded to two decimals.
    const QString written = FormatTwoDecimals(value, separator);
    Check(IsNumberText(written, separator));
    const double back = ParseValueText(written, separator);
    Check(std::fabs(back - value) <= 0.005 + value * 1e-12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadWithSeparator(text, u',');
    ReadWithSeparator(text, u'.');

    if (size >= sizeof(double)) {
        double any = 0.0;
        std::memcpy(&any, data, sizeof any);
        const QString written = FormatTwoDecimals(any, u',');
        Check(!std::isfinite(any) ? written == u"0" : IsNumberText(written, u','));
    }
    return 0;
}
