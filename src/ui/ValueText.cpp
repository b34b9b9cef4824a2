// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueText.h"

#include <QLocale>
#include <algorithm>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The longest leading run of digits with at most one comma and, where the regional separator is
// another character, at most one of that too: a value written with that separator reads back as
// written.
qsizetype AcceptedPrefixLength(const QString& text, QChar separator)
{
    bool comma = false;
    bool regional = separator == u',';
    qsizetype n = 0;
    for (; n < text.size(); ++n) {
        const QChar c = text[n];
        if (c == u',' && !comma)
            comma = true;
        else if (c == separator && !regional)
            regional = true;
        else if (!IsDigit(c))
            break;
    }
    return n;
}

// Reads digits and at most one decimal separator, which may stand first or last; beyond the range
// of a double it gives infinity.
double ReadDecimal(const QString& number, QChar separator)
{
    std::string text = QString(number).replace(separator, u'.').toStdString();
    if (text.front() == '.')
        text.insert(text.begin(), '0');
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

QString TrimControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first].unicode() <= 32)
        ++first;
    while (last > first && text[last - 1].unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

namespace {

// The accepted number at the front of a trimmed text, and what follows it.
struct LeadingNumber {
    QString number;
    QString rest;
    bool HasDigit() const { return std::any_of(number.begin(), number.end(), IsDigit); }
    bool NeedsCommaSeparator() const { return number.contains(u','); }
};

LeadingNumber SplitLeadingNumber(const QString& text, QChar separator)
{
    const QString trimmed = TrimControls(text);
    const qsizetype accepted = AcceptedPrefixLength(trimmed, separator);
    return {trimmed.left(accepted), TrimControls(trimmed.mid(accepted))};
}

qsizetype DigitRunLength(const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// The letter code of IEC 60062, as schematics and parts lists write values: R, k or M where the decimal
// mark would stand, with digits after it ("4k7", "4R7", "R47", "2M2"). Anything may follow the digits.
std::optional<double> LetterCodeValue(const QString& text)
{
    const QString trimmed = TrimControls(text);
    const qsizetype whole = DigitRunLength(trimmed, 0);
    if (whole >= trimmed.size())
        return std::nullopt;
    const QChar letter = trimmed[whole];
    const double multiplier = letter == u'R' ? 1.0 : letter == u'k' ? 1000.0 : letter == u'M' ? 1000000.0 : 0.0;
    const qsizetype fraction = DigitRunLength(trimmed, whole + 1);
    if (multiplier == 0.0 || fraction == 0)
        return std::nullopt;
    const QString number = trimmed.left(whole) + u'.' + trimmed.mid(whole + 1, fraction);
    return ReadDecimal(number, u'.') * multiplier;
}

double ValueOf(const LeadingNumber& leading, QChar separator)
{
    double value = ReadDecimal(leading.number, separator);
    if (leading.rest.startsWith(u'k'))
        value *= 1000.0;
    else if (leading.rest.startsWith(u'M'))
        value *= 1000000.0;
    return value;
}

} // namespace

double ParseValueText(const QString& text, QChar separator)
{
    if (const std::optional<double> coded = LetterCodeValue(text))
        return *coded;
    const LeadingNumber leading = SplitLeadingNumber(text, separator);
    if (!leading.HasDigit())
        return 0.0;
    if (leading.NeedsCommaSeparator() && separator != u',')
        throw EConvertError(QStringLiteral("'%1' ist kein g\u00fcltiger Gleitkommawert").arg(leading.number));
    return ValueOf(leading, separator);
}

std::optional<double> ReadTypedValue(const QString& text, QChar separator)
{
    if (const std::optional<double> coded = LetterCodeValue(text))
        return coded;
    const LeadingNumber leading = SplitLeadingNumber(text, separator);
    if (!leading.HasDigit() || (leading.NeedsCommaSeparator() && separator != u','))
        return std::nullopt;
    return ValueOf(leading, separator);
}

std::optional<QChar> ForeignDecimalMark(const QString& text, QChar separator)
{
    if (LetterCodeValue(text))
        return std::nullopt;
    const LeadingNumber leading = SplitLeadingNumber(text, separator);
    if (!leading.HasDigit() || leading.rest.size() < 2 || !IsDigit(leading.rest[1]))
        return std::nullopt;
    const QChar mark = leading.rest.front();
    if ((mark != u'.' && mark != u',') || mark == separator)
        return std::nullopt;
    // A second decimal mark of the regional kind ends the number too, but says nothing new.
    return mark;
}

QString FormatTwoDecimals(double value, QChar separator)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value < 0.0) {
        const QString magnitude = FormatTwoDecimals(-value, separator);
        return magnitude == u"0" ? magnitude : u'-' + magnitude;
    }
    // The exact decimal expansion first, then half up at the second decimal on those digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 15);
    std::string digits(buffer, result.ptr);
    const std::size_t point = digits.find('.');
    const bool roundUp = digits[point + 3] >= '5';
    std::string whole = digits.substr(0, point) + digits.substr(point + 1, 2);
    if (roundUp) {
        std::size_t i = whole.size();
        while (i > 0 && whole[i - 1] == '9')
            whole[--i] = '0';
        if (i == 0)
            whole.insert(whole.begin(), '1');
        else
            ++whole[i - 1];
    }
    std::string integer = whole.substr(0, whole.size() - 2);
    std::string fraction = whole.substr(whole.size() - 2);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    QString text = QString::fromStdString(integer);
    if (!fraction.empty())
        text += separator + QString::fromStdString(fraction);
    return text;
}

QString FormatFixedPoint(std::uint64_t units, int decimals, QChar separator)
{
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString text = QString::number(units / scale);
    QString fraction = QString::number(units % scale).rightJustified(decimals, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += separator + fraction;
    return text;
}

QChar RegionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}
