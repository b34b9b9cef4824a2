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
};

const Words kWords[] = {
    {QStringLiteral("Kiloohm"), QStringLiteral("Megaohm"), QStringLiteral("Ohm"), QStringLiteral("plus minus"),
        QStringLiteral("Prozent"), QStringLiteral("bis"), QStringLiteral("und"), QStringLiteral("keiner")},
    {QStringLiteral("kiloohms"), QStringLiteral("megaohms"), QStringLiteral("ohms"), QStringLiteral("plus or minus"),
        QStringLiteral("percent"), QStringLiteral("to"), QStringLiteral("and"), QStringLiteral("none")},
    {QStringLiteral("kiloohms"), QStringLiteral("m\u00e9gaohms"), QStringLiteral("ohms"),
        QStringLiteral("plus ou moins"), QStringLiteral("pour cent"), QStringLiteral("\u00e0"), QStringLiteral("et"),
        QStringLiteral("aucune")},
};

using Rule = std::pair<QRegularExpression, QString>;

// The rules in the order they apply: units and signs to words first, then the punctuation a screen
// reader would name to pauses.
std::vector<Rule> RulesFor(const Words& words)
{
    const auto rule = [](const char* pattern, const QString& replacement) {
        return Rule{QRegularExpression(QString::fromUtf8(pattern)), replacement};
    };
    // clang-format off
    return {
        rule("kOhm\\b", words.kiloohm),
        rule("MOhm\\b", words.megaohm),
        rule("\\bOhm\\b", words.ohm),
        rule("(?<![\\d.,])1 (ohm|kiloohm|megaohm|m\u00e9gaohm)s\\b", QStringLiteral("1 \\1")), // one ohm, not ohms
        rule(" \\+- ", QStringLiteral(", ") + words.plusMinus + u' '),
        rule("^\\+- ", words.plusMinus + u' '),
        rule("%", u' ' + words.percent),
        rule("  ", QStringLiteral(", ")), // before the coefficient
        rule(" \u2026 ", u' ' + words.to + u' '),
        rule("\u2013(?= / )", words.none), // no standard value below
        rule("(?<= / )\u2013", words.none), // nor above
        rule(" \u2013 ", QStringLiteral(". ")),
        rule(" / ", u' ' + words.and_ + u' '),
        rule(" \\(", QStringLiteral(", ")),
        rule("\\)", QString()),
        rule(" ?:$", QString()),
        rule(" ?: ", QStringLiteral(", ")),
        rule(",\\s*$", QString()), // the readout of four or five rings ends in blanks
    };
    // clang-format on
}

const std::vector<Rule>& CachedRulesFor(int language)
{
    static const std::array<std::vector<Rule>, 3> rules
        = {RulesFor(kWords[0]), RulesFor(kWords[1]), RulesFor(kWords[2])};
    return rules[static_cast<std::size_t>(language >= 0 && language < 3 ? language : 0)];
}

} // namespace

QString ForSpeech(const QString& text, int language)
{
    QString spoken = text;
    for (const auto& [pattern, replacement] : CachedRulesFor(language))
        spoken.replace(pattern, replacement);
    return spoken;
}

QString SpokenReading(const RingReading& reading, int language, QChar separator)
{
    return ForSpeech(ReadingText(reading, separator), language);
}

QString SpokenDescription(const PartJudgement& part, int language, QChar separator)
{
    QStringList sentences{SpokenReading(part.thisEnd, language, separator)};
    const QStringList lines = PartDescription(part, language, separator);
    for (qsizetype line = 1; line < lines.size(); ++line) // the range is left out: the tooltip has it
        sentences << ForSpeech(lines[line], language);
    return sentences.join(QStringLiteral(". "));
}
