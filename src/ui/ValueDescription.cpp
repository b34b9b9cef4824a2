// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueDescription.h"

#include "PartJudgement.h"
#include "ValueText.h"

#include <QFontMetrics>

#include <array>

namespace {

struct Texts {
    QString range;
    QString member;
    QString alsoE24; // %1 the value, %2 the tolerance
    QString nearest; // %1 the series
    QString otherEnd;
    QString noOtherCode;
    std::array<QString, 6> verdicts; // by EndVerdict
    QString because; // %1 a verdict, %2 the fact that decided it
    std::array<QString, 3> otherLacks; // by RankFact: what the other reading lacks when this one is likelier
    std::array<QString, 3> thisLacks; // and what this one lacks when the other is
    QString turnRound;
    QString turnRoundKey;
    QString misreadHeading; // %1 the keys that take a misreading
    QString misreading; // %1 the ring, %2 the colour it may be, %3 the colour it shows, %4 that reading
    QString takeKey; // the modifier of the keys that take a misreading
};

// A reading whose other end is a code too has a multiplier of black or more on both ends (gold and
// silver cannot become digits) and a first digit that is not black, so neither lies below 0.1 ohm: out
// of the usual range always means above 22 megaohm.
const Texts kTexts[] = {
    {QStringLiteral("Toleranzbereich: %1 \u2026 %2"), QStringLiteral("Normwert der Reihe %1"),
        QStringLiteral("%1: E24-Wert, auch mit %2 gefertigt"), QStringLiteral("N\u00e4chste Normwerte (%1): %2 / %3"),
        QStringLiteral("Andersherum gelesen: %1"), QStringLiteral("Andersherum gelesen: kein Farbcode"),
        {QStringLiteral("nur diese Lesart ist m\u00f6glich"), QStringLiteral("liest sich von beiden Enden gleich"),
            QStringLiteral("dieses Ende ist das wahrscheinlichere"),
            QStringLiteral("wahrscheinlich vom falschen Ende gelesen"),
            QStringLiteral("beides Normwerte: der breitere Abstand vor dem Toleranzring oder ein Messger\u00e4t "
                           "entscheidet"),
            QStringLiteral("keines ist ein Normwert")},
        QStringLiteral("%1: %2"),
        {QStringLiteral("die andere Lesart ist kein Normwert"),
            QStringLiteral("die andere Lesart liegt \u00fcber 22 MOhm"),
            QStringLiteral("die andere Lesart hat eine seltenere Pr\u00e4zisionstoleranz")},
        {QStringLiteral("diese Lesart ist kein Normwert"), QStringLiteral("diese Lesart liegt \u00fcber 22 MOhm"),
            QStringLiteral("diese Lesart hat eine seltenere Pr\u00e4zisionstoleranz")},
        QStringLiteral("Umdrehen"), QStringLiteral("Strg+R"),
        QStringLiteral("Leicht verwechselt (\u00fcbernehmen mit %1):"), QStringLiteral("Ring %1 %2 statt %3: %4"),
        QStringLiteral("Strg+")},
    {QStringLiteral("Tolerance range: %1 \u2026 %2"), QStringLiteral("Standard value of %1"),
        QStringLiteral("%1: E24 value, made at %2 too"), QStringLiteral("Nearest standard values (%1): %2 / %3"),
        QStringLiteral("Read from the other end: %1"), QStringLiteral("Read from the other end: no colour code"),
        {QStringLiteral("this is the only reading"), QStringLiteral("reads the same from both ends"),
            QStringLiteral("this end is the likelier one"), QStringLiteral("probably read from the wrong end"),
            QStringLiteral("both are standard values: the wider gap before the tolerance ring, or a meter, decides"),
            QStringLiteral("neither is a standard value")},
        QStringLiteral("%1: %2"),
        {QStringLiteral("the other reading is not a standard value"),
            QStringLiteral("the other reading is above 22 MOhm"),
            QStringLiteral("the other reading has a rarer precision tolerance")},
        {QStringLiteral("this reading is not a standard value"), QStringLiteral("this reading is above 22 MOhm"),
            QStringLiteral("this reading has a rarer precision tolerance")},
        QStringLiteral("Turn round"), QStringLiteral("Ctrl+R"), QStringLiteral("Easily misread (take one with %1):"),
        QStringLiteral("Ring %1 %2, not %3: %4"), QStringLiteral("Ctrl+")},
    {QStringLiteral("Plage de tol\u00e9rance : %1 \u2026 %2"),
        QStringLiteral("Valeur normalis\u00e9e de la s\u00e9rie %1"),
        QStringLiteral("%1 : valeur E24, fabriqu\u00e9e aussi \u00e0 %2"),
        QStringLiteral("Valeurs normalis\u00e9es voisines (%1) : %2 / %3"),
        QStringLiteral("Lu depuis l\u2019autre bout : %1"),
        QStringLiteral("Lu depuis l\u2019autre bout : aucun code de couleurs"),
        {QStringLiteral("c\u2019est la seule lecture"), QStringLiteral("se lit de m\u00eame depuis les deux bouts"),
            QStringLiteral("ce bout est le plus probable"), QStringLiteral("probablement lu du mauvais bout"),
            QStringLiteral("les deux sont normalis\u00e9es : l\u2019\u00e9cart plus large avant l\u2019anneau de "
                           "tol\u00e9rance, ou un multim\u00e8tre, tranche"),
            QStringLiteral("aucune n\u2019est une valeur normalis\u00e9e")},
        QStringLiteral("%1 : %2"),
        {QStringLiteral("l\u2019autre lecture n\u2019est pas une valeur normalis\u00e9e"),
            QStringLiteral("l\u2019autre lecture d\u00e9passe 22 MOhm"),
            QStringLiteral("l\u2019autre lecture a une tol\u00e9rance de pr\u00e9cision plus rare")},
        {QStringLiteral("cette lecture n\u2019est pas une valeur normalis\u00e9e"),
            QStringLiteral("cette lecture d\u00e9passe 22 MOhm"),
            QStringLiteral("cette lecture a une tol\u00e9rance de pr\u00e9cision plus rare")},
        QStringLiteral("Retourner"), QStringLiteral("Ctrl+R"),
        QStringLiteral("Souvent confondu (\u00e0 prendre avec %1) :"), QStringLiteral("Anneau %1 %2 et non %3 : %4"),
        QStringLiteral("Ctrl+")},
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

QString ToleranceText(float tolerance, QChar separator)
{
    return FormatTwoDecimals(tolerance, separator) + u'%';
}

// The bound exactly, in the unit of the value: it has at most six decimals there (a value with two,
// times one plus or minus a tolerance with four), so nothing is rounded, not even below one ohm.
QString RangeBoundText(std::uint64_t microOhms, const Unit& unit, QChar separator)
{
    return FormatFixedPoint(microOhms, unit.microOhmDigits, separator);
}

QString RangeLine(const RingReading& reading, const Texts& texts, QChar separator)
{
    const Unit unit = UnitFor(reading.value);
    const ToleranceRange range = ToleranceRangeOf(reading.value, reading.entries[4]);
    return texts.range.arg(RangeBoundText(range.lowMicroOhms, unit, separator),
        RangeBoundText(range.highMicroOhms, unit, separator) + unit.text + QStringLiteral("Ohm"));
}

QString SeriesNames(const BuyableSeries& series)
{
    QString names = QString::fromLatin1(SeriesName(series.own));
    if (series.alsoE24)
        names += QStringLiteral(", ") + QString::fromLatin1(SeriesName(ESeries::E24));
    return names;
}

// A value of the tolerance's own series is simply standard; one that only E24 has is named as such, so
// that nobody takes a 220 ohm 1 % part for a misreading.
QString StandardLine(const PartJudgement& part, const Texts& texts, QChar separator)
{
    const StandardValuePosition& position = part.standard;
    if (position.memberOf == position.series.own)
        return texts.member.arg(QString::fromLatin1(SeriesName(position.series.own)));
    if (position.memberOf)
        return texts.alsoE24.arg(
            OhmsText(part.thisEnd.value, separator), ToleranceText(part.thisEnd.tolerance, separator));
    return texts.nearest.arg(SeriesNames(position.series), StandardValueText(position.below, separator),
        StandardValueText(position.above, separator));
}

QString VerdictText(const EndJudgement& ends, const Texts& texts)
{
    const QString verdict = texts.verdicts[static_cast<std::size_t>(ends.verdict)];
    if (!ends.decidingFact)
        return verdict;
    const auto fact = static_cast<std::size_t>(*ends.decidingFact);
    return texts.because.arg(
        verdict, ends.verdict == EndVerdict::ThisEndLikelier ? texts.otherLacks[fact] : texts.thisLacks[fact]);
}

QString ColourName(int language, std::int32_t colourIndex)
{
    const std::optional<std::string_view> name
        = TResistanceModel::NameOfColor(static_cast<std::int8_t>(language), colourIndex);
    return name ? QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())) : QString();
}

// "Ctrl+1", "Ctrl+1, 2" or "Ctrl+1, 2, 3": one key for each misreading.
QString TakeKeys(std::size_t count, const Texts& texts)
{
    QString keys = texts.takeKey + u'1';
    for (std::size_t key = 2; key <= count; ++key)
        keys += QStringLiteral(", %1").arg(key);
    return keys;
}

QString MisreadingLine(const Misreading& misreading, int language, const Texts& texts, QChar separator)
{
    QString reading = ReadingText(misreading.reading, separator);
    if (misreading.commonestSeries)
        reading += QStringLiteral(" (%1)").arg(QString::fromLatin1(SeriesName(*misreading.commonestSeries)));
    return texts.misreading.arg(QString::number(misreading.ring), ColourName(language, misreading.meantColour),
        ColourName(language, misreading.seenColour), reading);
}

// Breaks one line at spaces into pieces no wider than `width`.
QStringList Wrapped(const QString& line, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(line) <= width)
        return {line};
    QStringList pieces;
    QString piece;
    for (const QString& word : line.split(u' ')) {
        const QString longer = piece.isEmpty() ? word : piece + u' ' + word;
        if (!piece.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            pieces << piece;
            piece = word;
        } else {
            piece = longer;
        }
    }
    return pieces << piece;
}

} // namespace

QString ReadingText(const RingReading& reading, QChar separator)
{
    QString text
        = OhmsText(reading.value, separator) + QStringLiteral(" +- ") + ToleranceText(reading.tolerance, separator);
    if (reading.ringCount == 6)
        text += QStringLiteral("  %1 ppm").arg(reading.tempCoeff);
    return text;
}

QStringList PartDescription(const PartJudgement& part, int language, QChar separator)
{
    const Texts& texts = TextsFor(language);
    QStringList lines = {RangeLine(part.thisEnd, texts, separator), StandardLine(part, texts, separator),
        OtherEndDescription(part, language, separator)};
    return lines + MisreadingDescription(part, language, separator);
}

QStringList MisreadingDescription(const PartJudgement& part, int language, QChar separator)
{
    QStringList lines;
    if (part.misreadings.empty())
        return lines;
    const Texts& texts = TextsFor(language);
    lines << texts.misreadHeading.arg(TakeKeys(part.misreadings.size(), texts));
    for (const Misreading& misreading : part.misreadings)
        lines << MisreadingLine(misreading, language, texts, separator);
    return lines;
}

QString OtherEndDescription(const PartJudgement& part, int language, QChar separator)
{
    const Texts& texts = TextsFor(language);
    const QString reading
        = part.otherEnd ? texts.otherEnd.arg(ReadingText(*part.otherEnd, separator)) : texts.noOtherCode;
    return reading + QStringLiteral(" \u2013 ") + VerdictText(part.ends, texts);
}

QString TurnRoundName(int language)
{
    return TextsFor(language).turnRound;
}

QString TurnRoundCaption(int language)
{
    return QStringLiteral("%1 (%2)").arg(TextsFor(language).turnRound, TextsFor(language).turnRoundKey);
}

QString WrappedLines(const QStringList& lines, const QFontMetrics& metrics, int width)
{
    QStringList pieces;
    for (const QString& line : lines)
        pieces << Wrapped(line, metrics, width);
    return pieces.join(u'\n');
}
