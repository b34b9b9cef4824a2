// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts for the ear: signs, units and punctuation that a screen reader would name become words and
// pauses, in three languages.
#include "SpokenText.h"
#include "PartJudgement.h"
#include "ValueDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpokenCase {
    int language;
    const char* written;
    const char* spoken;
};

void PrintTo(const SpokenCase& c, std::ostream* os)
{
    *os << c.written;
}

const SpokenCase kCases[] = {
    {0, "4,7 kOhm +- 1%  15 ppm", "4,7 Kiloohm, plus minus 1 Prozent, 15 ppm"},
    {0, "+- 0,1%", "plus minus 0,1 Prozent"},
    {1, "+- 0.25%", "plus or minus 0.25 percent"},
    {2, "+- 0,5%", "plus ou moins 0,5 pour cent"},
    {1, "1 Ohm +- 10%", "1 ohm, plus or minus 10 percent"},
    {1, "0.1 Ohm +- 10%", "0.1 ohms, plus or minus 10 percent"},
    // French has the singular below two.
    {2, "1,5 MOhm +- 2%", "1,5 mégaohm, plus ou moins 2 pour cent"},
    {2, "0,47 Ohm +- 5%", "0,47 ohm, plus ou moins 5 pour cent"},
    {2, "2,2 kOhm +- 5%", "2,2 kiloohms, plus ou moins 5 pour cent"},
    {2, "10 Ohm +- 5%", "10 ohms, plus ou moins 5 pour cent"},
    {0, "Toleranzbereich: 4,465 \u2026 4,935 kOhm", "Toleranzbereich, 4,465 bis 4,935 Kiloohm"},
    {0, "Benachbarte Normwerte (E96, E24): \u2013 / 1 kOhm", "Benachbarte Normwerte, E96, E24, keiner und 1 Kiloohm"},
    {1, "Nearest standard values (E12): 820 Ohm / 1 kOhm", "Nearest standard values, E12, 820 ohms and 1 kilohm"},
    // A dash ends a sentence, and the next begins with a capital.
    {2, "Lu dans l\u2019autre sens : 120 Ohm +- 1% \u2013 les deux lectures sont normalis\u00e9es : l\u2019\u00e9cart",
        "Lu dans l\u2019autre sens, 120 ohms, plus ou moins 1 pour cent. Les deux lectures sont normalis\u00e9es, "
        "l\u2019\u00e9cart"},
    {1, "probably read from the wrong end: this reading is above 22 MOhm",
        "probably read from the wrong end, this reading is above 22 megohms"},
    {2, "Plage de tol\u00e9rance\u00a0: de 4,465 \u00e0 4,935\u00a0kOhm",
        "Plage de tol\u00e9rance, de 4,465 \u00e0 4,935 kiloohms"},
    {0, "Ring 2 Rot statt Braun: 8,2 kOhm +- 1% (E12)",
        "Ring 2 Rot statt Braun, 8,2 Kiloohm, plus minus 1 Prozent, E12"},
    {0, "M\u00f6gliche Verwechslungen (\u00fcbernehmen mit Strg+1 oder Strg+2):",
        "M\u00f6gliche Verwechslungen, \u00fcbernehmen mit Strg+1 oder Strg+2"},
    {2, "Confusions possibles (corriger avec Ctrl+1, Ctrl+2 ou Ctrl+3)\u00a0:",
        "Confusions possibles, corriger avec Ctrl+1, Ctrl+2 ou Ctrl+3"},
    {0, "Widerstand: 4,7 kOhm +- 5%  ", "Widerstand, 4,7 Kiloohm, plus minus 5 Prozent"},
    // The tooltips' no-break spaces.
    {2, "Anneau 2 rouge et non marron\u00a0: 8,2\u00a0kOhm +-\u00a01%\u00a0(E12)",
        "Anneau 2 rouge et non marron, 8,2 kiloohms, plus ou moins 1 pour cent, E12"},
    {1, "1\u00a0Ohm +-\u00a010%  15\u00a0ppm", "1 ohm, plus or minus 10 percent, 15 ppm"},
};

class ForSpeech : public testing::TestWithParam<SpokenCase> { };

TEST_P(ForSpeech, SaysSignsAndUnitsInWords)
{
    const SpokenCase& c = GetParam();
    EXPECT_EQ(::ForSpeech(QString::fromUtf8(c.written), c.language).toStdString(), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Table, ForSpeech, testing::ValuesIn(kCases));

// Whatever the rings, the description a screen reader reads holds no sign it would name, in any language.
TEST(SpokenDescription, HoldsNoSignAScreenReaderWouldName)
{
    TResistanceModel resistor;
    resistor.SetRingCount(5);
    for (const int tolerance : {0, 3})
        for (int code = 0; code < 10000; code += 7) {
            resistor.SetBandIndex(0, code / 1000);
            resistor.SetBandIndex(1, code / 100 % 10);
            resistor.SetBandIndex(2, code / 10 % 10);
            resistor.SetBandIndex(3, code % 10);
            resistor.SetBandIndex(4, tolerance);
            const PartJudgement part = JudgePart(resistor);
            for (int language = 0; language < 3; ++language) {
                const QString spoken
                    = SpokenDescription(part.thisEnd, PartDescription(part, language, u','), language, u',');
                for (const char* sign : {"+-", "(", ")", ":", "\u2013", "\u2026", "/", "kOhm", "MOhm", "%"})
                    ASSERT_FALSE(spoken.contains(QString::fromUtf8(sign))) << spoken.toStdString();
            }
        }
}

// What is heard after a change and on a key that changes nothing, in the three languages.
TEST(SpokenText, ChangesAndKeysInEachLanguage)
{
    TResistanceModel resistor;
    resistor.SetRingCount(5);
    resistor.SetBandIndex(4, 3); // 1 %
    resistor.SetValue(4700.0F); // yellow violet black brown brown
    const RingReading reading = ThisReading(resistor);
    const struct {
        int language;
        const char* valueChange;
        const char* noSuggestion;
        const char* position;
    } cases[] = {
        {0, "4,7 Kiloohm, plus minus 1 Prozent. Ringe, Gelb, Violett, Schwarz, Braun, Braun", "Kein Vorschlag",
            "2 von 10"},
        {1, "4,7 kilohms, plus or minus 1 percent. Rings, yellow, magenta, black, brown, brown", "No suggestion",
            "2 of 10"},
        {2, "4,7 kiloohms, plus ou moins 1 pour cent. Anneaux, jaune, violet, noir, brun, brun", "Aucune suggestion",
            "2 sur 10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenValueChange(reading, c.language, u',').toStdString(), c.valueChange);
        EXPECT_EQ(SpokenNoSuggestion(c.language).toStdString(), c.noSuggestion);
        EXPECT_EQ(SpokenPosition(2, 10, c.language).toStdString(), c.position);
    }
}

// Turned round: that it turned, the new reading, and the verdict without its reason.
TEST(SpokenText, TurnSaysItTurnedAndTheVerdict)
{
    TResistanceModel resistor;
    resistor.SetRingCount(5);
    resistor.SetBandIndex(4, 3);
    resistor.SetValue(121.0F); // brown red brown black brown: from the other end 10,1 kOhm, no standard value
    const PartJudgement part = JudgePart(resistor);
    EXPECT_EQ(SpokenTurn(part, 0, u',').toStdString(),
        "Umgedreht. 121 Ohm, plus minus 1 Prozent. Wahrscheinlich richtig herum gelesen");
    EXPECT_EQ(SpokenTurn(part, 1, u'.').toStdString(),
        "Turned round. 121 ohms, plus or minus 1 percent. Probably read the right way round");
    EXPECT_EQ(SpokenTurn(part, 2, u',').toStdString(),
        "Retourn\u00e9e. 121 ohms, plus ou moins 1 pour cent. Probablement lu dans le bon sens");
    // The value box: the reading and the verdict with its reason, short enough to hear at every focus.
    EXPECT_EQ(SpokenValueBoxDescription(part, 1, u'.').toStdString(),
        "121 ohms, plus or minus 1 percent. Probably read the right way round, the other reading is not a standard "
        "value");
}

} // namespace
