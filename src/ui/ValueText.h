// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

/// A typed number that the regional text-to-number conversion cannot read.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
};

/// `value` rounded to two decimals, written with at least one integer digit, then `separator` and one or
/// two decimals without trailing zeros when the fraction is not zero; no grouping, no exponent.
QString FormatTwoDecimals(double value, QChar separator);

/// `units` in units of 10^-`decimals`, written exactly: the whole part, then `separator` and the decimals
/// without trailing zeros when there are any.
QString FormatFixedPoint(std::uint64_t units, int decimals, QChar separator);

/// The resistance a value box text stands for, in ohms: the leading number (after trimming: digits with
/// at most one comma and at most one `separator`), times 1000 for a following "k" or 1000000 for "M".
/// A text that starts with no number is 0. A text in the letter code of IEC 60062, digits with R, k or M
/// in the place of the decimal mark and digits after it ("4k7", "R47"), is read as that code.
/// Throws EConvertError when the number holds a comma and `separator` is not a comma.
double ParseValueText(const QString& text, QChar separator);

/// What ParseValueText reads from a text, or nothing when the text holds no number of its own: it is
/// empty, starts with no digit, or holds a comma that `separator` does not allow.
std::optional<double> ReadTypedValue(const QString& text, QChar separator);

/// The decimal mark that ended a typed number although it is not `separator` ("." in "4.7k" where the
/// separator is ","), so that the number was read without the digits after it; nothing otherwise.
std::optional<QChar> ForeignDecimalMark(const QString& text, QChar separator);

/// Removes leading and trailing characters of code 0 to 32.
QString TrimControls(const QString& text);

/// The decimal separator of the user's regional settings; writing and reading numbers both use it.
QChar RegionalDecimalSeparator();
