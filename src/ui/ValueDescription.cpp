// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueDescription.h"

#include "ReadingDirection.h"
#include "StandardSeries.h"
#include "ValueText.h"

#include <array>

namespace {

struct Texts {
    QString range;
    QString member;
    QString nearest;
    QString otherEnd;
    QString noOtherCode;
    std::array<QString, 5> verdicts; // by EndVerdict
    QString turnRound;
};

const Texts kTexts[] = {
    {QStringLiteral("Toleranzbereich: %1 \u2026 %2"), QStringLiteral("Normwert der Reihe %1"),
        QStringLiteral("N\u00e4chste Normwerte in %1: %2 / %3"), QStringLiteral("Andersherum gelesen: %1"),
        QStringLiteral("Andersherum gelesen: kein Farbcode"),
        {QStringLiteral("nur diese Lesart ist m\u00f6glich"), QStringLiteral("diese Seite ergibt den Normwert"),
            QStringLiteral("wahrscheinlich vom falschen Ende gelesen"),
            QStringLiteral("beides Normwerte: der breitere Abstand vor dem Toleranzring oder ein Messger\u00e4t "
                           "entscheidet"),
            QStringLiteral("keines ist ein Normwert")},
        QStringLiteral("Umdrehen")},
    {QStringLiteral("Tolerance range: %1 \u2026 %2"), QStringLiteral("Standard value of %1"),
        QStringLiteral("Nearest standard values in %1: %2 / %3"), QStringLiteral("Read from the other end: %1"),
        QStringLiteral("Read from the other end: no colour code"),
        {QStringLiteral("this is the only reading"), QStringLiteral("this end gives the standard value"),
            QStringLiteral("probably read from the wrong end"),
            QStringLiteral("both are standard values: the wider gap before the tolerance ring, or a meter, decides"),
            QStringLiteral("neither is a standard value")},
        QStringLiteral("Turn round")},
    {QStringLiteral("Plage de tol\u00e9rance : %1 \u2026 %2"),
        QStringLiteral("Valeur normalis\u00e9e de la s\u00e9rie %1"),
        QStringLiteral("Valeurs normalis\u00e9es voisines en %1 : %2 / %3"),
        QStringLiteral("Lu depuis l\u2019autre bout : %1"),
        QStringLiteral("Lu depuis l\u2019autre bout : aucun code de couleurs"),
        {QStringLiteral("c\u2019est la seule lecture"), QStringLiteral("ce sens donne la valeur normalis\u00e9e"),
            QStringLiteral("probablement lu du mauvais bout"),
            QStringLiteral("les deux sont normalis\u00e9es : l\u2019\u00e9cart plus large avant l\u2019anneau de "
                           "tol\u00e9rance, ou un multim\u00e8tre, tranche"),
            QStringLiteral("aucune n\u2019est une valeur normalis\u00e9e")},
        QStringLiteral("Retourner")},
};

const Texts& TextsFor(int language)
{
    return kTexts[language >= 0 && language < 3 ? language : 0];
}

// The unit a value is written in, as in the readout: ohms, kiloohms from 1000 ohms, megaohms from
// 1000000.
struct Unit {
    QString text; // " ", " k" or " M"
    Hundredths size; // one unit in hundredths of an ohm
    int microOhmDigits; // one unit is 10^microOhmDigits millionths of an ohm
};

Unit UnitFor(Hundredths value)
{
    if (value >= 100000000)
        return {QStringLiteral(" M"), 100000000, 12};
    if (value >= 100000)
        return {QStringLiteral(" k"), 100000, 9};
    return {QStringLiteral(" "), 100, 6};
}

// A value the rings express has at most three significant digits, so two decimals in its unit always
// suffice, as in the readout.
QString OhmsText(Hundredths value, QChar separator)
{
    const Unit unit = UnitFor(value);
    return FormatFixedPoint(value * 100 / unit.size, 2, separator) + unit.text + QStringLiteral("Ohm");
}

QString StandardValueText(std::optional<Hundredths> value, QChar separator)
{
    return value ? OhmsText(*value, separator) : QStringLiteral("\u2013");
}

// The bound exactly, in the unit of the value: it has at most six decimals there (a value with two,
// times one plus or minus a tolerance with four), so nothing is rounded, not even below one ohm.
QString RangeBoundText(std::uint64_t microOhms, const Unit& unit, QChar separator)
{
    return FormatFixedPoint(microOhms, unit.microOhmDigits, separator);
}

// As the readout writes it: value, tolerance and, with six rings, the coefficient.
QString ReadingText(const RingReading& reading, QChar separator)
{
    QString text = OhmsText(reading.value, separator) + QStringLiteral(" +- ")
        + FormatTwoDecimals(reading.tolerance, separator) + u'%';
    if (reading.ringCount == 6)
        text += QStringLiteral("  %1 ppm").arg(reading.tempCoeff);
    return text;
}

} // namespace

QString StandardValueDescription(const TResistanceModel& resistor, int language, QChar separator)
{
    const Texts& texts = TextsFor(language);
    const Unit unit = UnitFor(HeldHundredths(resistor));
    const ToleranceRange range = HeldToleranceRange(resistor);
    const StandardValuePosition position = LocateStandardValue(resistor);
    const QString series = QString::fromLatin1(SeriesName(position.series));
    return texts.range.arg(RangeBoundText(range.lowMicroOhms, unit, separator),
               RangeBoundText(range.highMicroOhms, unit, separator) + unit.text + QStringLiteral("Ohm"))
        + u'\n'
        + (position.isMember ? texts.member.arg(series)
                             : texts.nearest.arg(series, StandardValueText(position.below, separator),
                                 StandardValueText(position.above, separator)));
}

QString OtherEndDescription(const TResistanceModel& resistor, int language, QChar separator)
{
    const Texts& texts = TextsFor(language);
    const RingReading thisEnd = ThisReading(resistor);
    const std::optional<RingReading> otherEnd = OtherReading(resistor);
    const QString reading = otherEnd ? texts.otherEnd.arg(ReadingText(*otherEnd, separator)) : texts.noOtherCode;
    return reading + QStringLiteral(" \u2013 ")
        + texts.verdicts[static_cast<std::size_t>(JudgeEnds(thisEnd, otherEnd))];
}

QString TurnRoundName(int language)
{
    return TextsFor(language).turnRound;
}
