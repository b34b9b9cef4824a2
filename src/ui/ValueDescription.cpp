// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueDescription.h"

#include "PartJudgement.h"
#include "ValueText.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <cfloat>

namespace {

struct Texts {
    QString range;
    QString member; // %1 the series
    QString alsoFiner; // %1 the value, %2 its series, %3 the finer tolerance it is made at too
    QString nearest; // %1 the series
    QString blackFirst;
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
    QString or_; // before the last of the keys
    QString foreignMark; // %1 the text typed, %2 what it was read as, %3 the regional decimal separator
    QString quoted; // a sign in quotes
};

// A reading whose other end is a code too has a multiplier of black or more on both ends (gold and
// silver cannot become digits) and a first digit that is not black, so neither lies below 0.1 ohm: out
// of the usual range always means above 22 megaohm. A number and its unit, a sign and its number, and a
// French colon and the word before it are joined by no-break spaces, so that a tooltip never breaks
// between them.
const Texts kTexts[] = {
    {QStringLiteral("Toleranzbereich: %1 \u2026 %2"), QStringLiteral("Normwert der Reihe %1"),
        QStringLiteral("%1: %2-Wert, auch in %3 erh\u00e4ltlich"),
        QStringLiteral("Benachbarte Normwerte (%1): %2 / %3"),
        QStringLiteral("Ring 1 schwarz: so kennzeichnet kein Hersteller ein Bauteil"),
        QStringLiteral("Andersherum gelesen: %1"), QStringLiteral("Andersherum gelesen: kein Farbcode"),
        {QStringLiteral("nur diese Lesart ist m\u00f6glich"), QStringLiteral("liest sich von beiden Enden gleich"),
            QStringLiteral("wahrscheinlich richtig herum gelesen"),
            QStringLiteral("wahrscheinlich vom falschen Ende gelesen"),
            QStringLiteral("beide Lesarten sind Normwerte: auf den breiteren Abstand vor dem Toleranzring achten "
                           "oder nachmessen"),
            QStringLiteral("keine der beiden Lesarten ist ein Normwert")},
        QStringLiteral("%1: %2"),
        {QStringLiteral("die andere Lesart ist kein Normwert"),
            QStringLiteral("die andere Lesart liegt \u00fcber 22\u00a0MOhm"),
            QStringLiteral("die andere Lesart hat eine seltene Pr\u00e4zisionstoleranz")},
        {QStringLiteral("diese Lesart ist kein Normwert"), QStringLiteral("diese Lesart liegt \u00fcber 22\u00a0MOhm"),
            QStringLiteral("diese Lesart hat eine seltene Pr\u00e4zisionstoleranz")},
        QStringLiteral("Umdrehen"), QStringLiteral("Strg+R"),
        QStringLiteral("M\u00f6gliche Verwechslungen (\u00fcbernehmen mit %1):"),
        QStringLiteral("Ring %1 %2 statt %3: %4"), QStringLiteral("Strg+"), QStringLiteral("oder"),
        QStringLiteral("%1: gelesen als %2 \u2013 das Dezimaltrennzeichen ist %3"), QStringLiteral("\u201e%1\u201c")},
    {QStringLiteral("Tolerance range: %1 to %2"), QStringLiteral("%1 standard value"),
        QStringLiteral("%1: %2 value, also available at %3"), QStringLiteral("Nearest standard values (%1): %2 / %3"),
        QStringLiteral("Ring 1 black: no maker marks a part this way"), QStringLiteral("Read from the other end: %1"),
        QStringLiteral("Read from the other end: no colour code"),
        {QStringLiteral("this is the only reading"), QStringLiteral("reads the same from both ends"),
            QStringLiteral("probably read the right way round"), QStringLiteral("probably read from the wrong end"),
            QStringLiteral("both are standard values: look for the wider gap before the tolerance ring, or measure"),
            QStringLiteral("neither reading is a standard value")},
        QStringLiteral("%1: %2"),
        {QStringLiteral("the other reading is not a standard value"),
            QStringLiteral("the other reading is above 22\u00a0MOhm"),
            QStringLiteral("the other reading has a rare precision tolerance")},
        {QStringLiteral("this reading is not a standard value"), QStringLiteral("this reading is above 22\u00a0MOhm"),
            QStringLiteral("this reading has a rare precision tolerance")},
        QStringLiteral("Turn round"), QStringLiteral("Ctrl+R"), QStringLiteral("Possible misreadings (apply with %1):"),
        QStringLiteral("Ring %1 %2 instead of %3: %4"), QStringLiteral("Ctrl+"), QStringLiteral("or"),
        QStringLiteral("%1: read as %2 \u2013 the decimal separator is %3"), QStringLiteral("\u201c%1\u201d")},
    {QStringLiteral("Plage de tol\u00e9rance\u00a0: de %1 \u00e0 %2"),
        QStringLiteral("Valeur normalis\u00e9e de la s\u00e9rie %1"),
        QStringLiteral("%1\u00a0: valeur %2, existe aussi en %3"),
        QStringLiteral("Valeurs normalis\u00e9es voisines (%1)\u00a0: %2 / %3"),
        QStringLiteral("Anneau 1 noir\u00a0: aucun fabricant ne marque un composant ainsi"),
        QStringLiteral("Lu dans l\u2019autre sens\u00a0: %1"),
        QStringLiteral("Lu dans l\u2019autre sens\u00a0: aucun code couleur"),
        {QStringLiteral("c\u2019est la seule lecture"),
            QStringLiteral("se lit de la m\u00eame fa\u00e7on dans les deux sens"),
            QStringLiteral("probablement lu dans le bon sens"), QStringLiteral("probablement lu \u00e0 l\u2019envers"),
            QStringLiteral("les deux lectures sont des valeurs normalis\u00e9es\u00a0: rep\u00e9rer l\u2019\u00e9cart "
                           "plus large avant l\u2019anneau de tol\u00e9rance, ou mesurer"),
            QStringLiteral("aucune des deux lectures n\u2019est une valeur normalis\u00e9e")},
        QStringLiteral("%1\u00a0: %2"),
        {QStringLiteral("l\u2019autre lecture n\u2019est pas une valeur normalis\u00e9e"),
            QStringLiteral("l\u2019autre lecture d\u00e9passe 22\u00a0MOhm"),
            QStringLiteral("l\u2019autre lecture a une tol\u00e9rance de pr\u00e9cision rare")},
        {QStringLiteral("cette lecture n\u2019est pas une valeur normalis\u00e9e"),
            QStringLiteral("cette lecture d\u00e9passe 22\u00a0MOhm"),
            QStringLiteral("cette lecture a une tol\u00e9rance de pr\u00e9cision rare")},
        QStringLiteral("Retourner"), QStringLiteral("Ctrl+R"),
        QStringLiteral("Confusions possibles (corriger avec %1)\u00a0:"),
        QStringLiteral("Anneau %1 %2 et non %3\u00a0: %4"), QStringLiteral("Ctrl+"), QStringLiteral("ou"),
        QStringLiteral("%1\u00a0: lu comme %2 \u2013 le s\u00e9parateur d\u00e9cimal est %3"),
        QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb")},
};

const Texts& TextsFor(int language)
{
    return kTexts[language >= 0 && language < 3 ? language : 0];
}

// The unit a value is written in, as in the readout: ohms, kiloohms from 1000 ohms, megaohms from
// 1000000. Joined to the number by a no-break space.
struct Unit {
    QString text; // "\u00a0", "\u00a0k" or "\u00a0M"
    Hundredths size; // one unit in hundredths of an ohm
    int microOhmDigits; // one unit is 10^microOhmDigits millionths of an ohm
};

Unit UnitFor(Hundredths value)
{
    if (value >= 100000000)
        return {QStringLiteral("\u00a0M"), 100000000, 12};
    if (value >= 100000)
        return {QStringLiteral("\u00a0k"), 100000, 9};
    return {QStringLiteral("\u00a0"), 100, 6};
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

QString SeriesText(ESeries series)
{
    return QString::fromLatin1(SeriesName(series));
}

QString SeriesNames(const BuyableSeries& series)
{
    QString names = SeriesText(series.own);
    if (series.alsoE24)
        names += QStringLiteral(",\u00a0") + SeriesText(ESeries::E24);
    return names;
}

// A value of the tolerance's own series is simply standard; one that only E24 has is named as such, so
// that nobody takes a 220 ohm 1 % part for a misreading. A code that starts with black is no maker's,
// whatever its value.
QString StandardLine(const PartJudgement& part, const Texts& texts, QChar separator)
{
    const StandardValuePosition& position = part.standard;
    if (HasBlackFirstDigit(part.thisEnd.entries))
        return texts.blackFirst;
    if (position.memberOf && position.inOwnSeries)
        return texts.member.arg(SeriesText(*position.memberOf));
    if (position.memberOf)
        return texts.alsoFiner.arg(OhmsText(part.thisEnd.value, separator), SeriesText(*position.memberOf),
            ToleranceText(part.thisEnd.tolerance, separator));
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

// "Ctrl+1", "Ctrl+1 or Ctrl+2" or "Ctrl+1, Ctrl+2 or Ctrl+3": one key for each misreading.
QString TakeKeys(std::size_t count, const Texts& texts)
{
    QString keys = texts.takeKey + u'1';
    for (std::size_t key = 2; key <= count; ++key)
        keys += (key == count ? u' ' + texts.or_ + u' ' : QStringLiteral(", ")) + texts.takeKey + QString::number(key);
    return keys;
}

QString MisreadingLine(const Misreading& misreading, int language, const Texts& texts, QChar separator)
{
    const QString reading
        = ReadingText(misreading.reading, separator) + QStringLiteral("\u00a0(%1)").arg(SeriesText(misreading.series));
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

QString ColourName(int language, std::int32_t colourIndex)
{
    const std::optional<std::string_view> name
        = TResistanceModel::NameOfColor(static_cast<std::int8_t>(language), colourIndex);
    return name ? QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size())) : QString();
}

QString ForeignMarkHint(const QString& typed, Hundredths read, int language, QChar separator, const QString& mark)
{
    const Texts& texts = TextsFor(language);
    return texts.foreignMark.arg(typed, OhmsText(read, separator), mark.isEmpty() ? texts.quoted.arg(separator) : mark);
}

QString ForeignMarkHintOf(const QString& boxText, int language, QChar separator, const QString& mark)
{
    const QString typed = TrimControls(boxText);
    if (!ForeignDecimalMark(typed, separator))
        return {};
    const double read = ReadTypedValue(typed, separator).value_or(0.0);
    return ForeignMarkHint(typed, HundredthsOf(static_cast<float>(std::min(read, static_cast<double>(FLT_MAX)))),
        language, separator, mark);
}

QString ReadingText(const RingReading& reading, QChar separator)
{
    QString text = OhmsText(reading.value, separator) + QStringLiteral(" +-\u00a0")
        + ToleranceText(reading.tolerance, separator);
    if (reading.ringCount == 6)
        text += QStringLiteral("  %1\u00a0ppm").arg(reading.tempCoeff);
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

QString VerdictDescription(const PartJudgement& part, int language, bool withReason)
{
    const Texts& texts = TextsFor(language);
    return withReason ? VerdictText(part.ends, texts) : texts.verdicts[static_cast<std::size_t>(part.ends.verdict)];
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
