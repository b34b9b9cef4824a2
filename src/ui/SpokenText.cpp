// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenText.h"

#include "PartJudgement.h"
#include "ValueDescription.h"

#include <QRegularExpression>

#include <array>
#include <utility>
#include <vector>

namespace {

struct Words {
    QString kiloohm, megaohm, ohm; // the units, as words
    QString plusMinus;
    QString percent;
    QString to; // between the bounds of a range
    QString and_; // between two values
    QString none; // where there is no value
    QString rings;
    QString turned;
    QString noSuggestion;
    QString position; // %1 of %2
    QString comma, fullStop; // a decimal mark, named
};

const Words kWords[] = {
    {QStringLiteral("Kiloohm"), QStringLiteral("Megaohm"), QStringLiteral("Ohm"), QStringLiteral("plus minus"),
        QStringLiteral("Prozent"), QStringLiteral("bis"), QStringLiteral("und"), QStringLiteral("keiner"),
        QStringLiteral("Ringe"), QStringLiteral("Umgedreht"), QStringLiteral("Kein Vorschlag"),
        QStringLiteral("%1 von %2"), QStringLiteral("ein Komma"), QStringLiteral("ein Punkt")},
    {QStringLiteral("kilohms"), QStringLiteral("megohms"), QStringLiteral("ohms"), QStringLiteral("plus or minus"),
        QStringLiteral("percent"), QStringLiteral("to"), QStringLiteral("and"), QStringLiteral("none"),
        QStringLiteral("Rings"), QStringLiteral("Turned round"), QStringLiteral("No suggestion"),
        QStringLiteral("%1 of %2"), QStringLiteral("a comma"), QStringLiteral("a full stop")},
    {QStringLiteral("kiloohms"), QStringLiteral("m\u00e9gaohms"), QStringLiteral("ohms"),
        QStringLiteral("plus ou moins"), QStringLiteral("pour cent"), QStringLiteral("\u00e0"), QStringLiteral("et"),
        QStringLiteral("aucune"), QStringLiteral("Anneaux"), QStringLiteral("Retourn\u00e9e"),
        QStringLiteral("Aucune suggestion"), QStringLiteral("%1 sur %2"), QStringLiteral("une virgule"),
        QStringLiteral("un point")},
};

using Replacement = std::pair<QString, QString>;

// The replacements in the order they apply: units and signs to words first, then the punctuation a screen
// reader would name to pauses. Plain text, not patterns: they run at every keystroke in the value box.
std::vector<Replacement> ReplacementsFor(const Words& words)
{
    // clang-format off
    return {
        {QStringLiteral("kOhm"), words.kiloohm},
        {QStringLiteral("MOhm"), words.megaohm},
        {QStringLiteral("Ohm"), words.ohm},
        {QStringLiteral(" +- "), QStringLiteral(", ") + words.plusMinus + u' '},
        {QStringLiteral("(+- "), u'(' + words.plusMinus + u' '}, // a tolerance in brackets
        {QStringLiteral("%"), u' ' + words.percent},
        {QStringLiteral("  "), QStringLiteral(", ")}, // before the coefficient
        {QStringLiteral(" \u2026 "), u' ' + words.to + u' '},
        {QStringLiteral("\u2013 / "), words.none + QStringLiteral(" / ")}, // no standard value below
        {QStringLiteral(" / \u2013"), QStringLiteral(" / ") + words.none}, // nor above
        {QStringLiteral(" / "), u' ' + words.and_ + u' '},
        {QStringLiteral(" ("), QStringLiteral(", ")},
        {QStringLiteral(")"), QString()},
        {QStringLiteral(" : "), QStringLiteral(", ")},
        {QStringLiteral(": "), QStringLiteral(", ")},
        {QStringLiteral(" ; "), QStringLiteral(", ")},
        {QStringLiteral("; "), QStringLiteral(", ")},
    };
    // clang-format on
}

const std::vector<Replacement>& CachedReplacementsFor(int language)
{
    static const std::array<std::vector<Replacement>, 3> replacements
        = {ReplacementsFor(kWords[0]), ReplacementsFor(kWords[1]), ReplacementsFor(kWords[2])};
    return replacements[static_cast<std::size_t>(language >= 0 && language < 3 ? language : 0)];
}

// One ohm, not one ohms; in French the singular holds below two, "0,47 ohm" and "1,5 kiloohm".
void Singular(QString& text, int language)
{
    static const QRegularExpression one(QStringLiteral("(?<![\\d.,])1 (ohm|kilohm|megohm)s\\b"));
    static const QRegularExpression belowTwo(
        QStringLiteral("(?<![\\d.,])([01](?:[.,]\\d+)?) (ohm|kiloohm|m\u00e9gaohm)s\\b"));
    if (language == 2)
        text.replace(belowTwo, QStringLiteral("\\1 \\2"));
    else if (text.contains(QStringLiteral("1 ")))
        text.replace(one, QStringLiteral("1 \\1"));
}

const Words& WordsFor(int language)
{
    return kWords[language >= 0 && language < 3 ? language : 0];
}

} // namespace

QString ForSpeech(const QString& text, int language)
{
    const Words& words = WordsFor(language);
    // The written texts join a number and its unit with a no-break space; a voice needs no such hint.
    QString spoken = text;
    spoken.replace(QChar(u'\u00a0'), u' ');
    if (spoken.startsWith(QStringLiteral("+- "))) // an entry of the tolerance list
        spoken.replace(0, 3, words.plusMinus + u' ');
    for (const auto& [written, said] : CachedReplacementsFor(language))
        spoken.replace(written, said);
    Singular(spoken, language);
    // A dash between two statements ends a sentence.
    if (spoken.contains(QStringLiteral(" \u2013 ")))
        spoken = Sentences(spoken.split(QStringLiteral(" \u2013 ")));
    // A heading's colon, and the blanks that end the readout of four or five rings.
    while (spoken.endsWith(u':') || spoken.endsWith(u',') || spoken.endsWith(u' '))
        spoken.chop(1);
    return spoken;
}

QString Sentences(const QStringList& sentences)
{
    QStringList capitalised;
    for (QString sentence : sentences) {
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        capitalised << sentence;
    }
    return capitalised.join(QStringLiteral(". "));
}

QString SpokenReading(const RingReading& reading, int language, QChar separator)
{
    return ForSpeech(ReadingText(reading, separator), language);
}

QString SpokenDescription(const RingReading& reading, const QStringList& description, int language, QChar separator)
{
    QStringList sentences{SpokenReading(reading, language, separator)};
    for (qsizetype line = 1; line < description.size(); ++line)
        sentences << ForSpeech(description[line], language);
    return Sentences(sentences);
}

QString SpokenRings(const RingReading& reading, int language)
{
    QStringList colours;
    for (const std::int32_t band : TResistanceModel::RingBands(reading.ringCount))
        colours << ColourName(
            language, TResistanceModel::ColorIndexOfEntry(band, reading.entries[static_cast<std::size_t>(band)]));
    return WordsFor(language).rings + QStringLiteral(", ") + colours.join(QStringLiteral(", "));
}

QString SpokenValueChange(const RingReading& reading, int language, QChar separator)
{
    return Sentences({SpokenReading(reading, language, separator), SpokenRings(reading, language)});
}

QString SpokenTurn(const PartJudgement& part, int language, QChar separator)
{
    return Sentences({WordsFor(language).turned, SpokenReading(part.thisEnd, language, separator),
        ForSpeech(VerdictDescription(part, language, false), language)});
}

QString SpokenValueBoxDescription(const PartJudgement& part, int language, QChar separator)
{
    return Sentences({SpokenReading(part.thisEnd, language, separator),
        ForSpeech(VerdictDescription(part, language, true), language)});
}

QString SpokenForeignMarkHint(const QString& boxText, int language, QChar separator)
{
    const Words& words = WordsFor(language);
    const QString hint
        = ForeignMarkHintOf(boxText, language, separator, separator == u',' ? words.comma : words.fullStop);
    return hint.isEmpty() ? hint : ForSpeech(hint, language);
}

QString SpokenNoSuggestion(int language)
{
    return WordsFor(language).noSuggestion;
}

QString SpokenPosition(int position, int count, int language)
{
    return WordsFor(language).position.arg(position).arg(count);
}
