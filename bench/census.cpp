// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tool says about every five-ring code at 1 %: how often each verdict on the ends is given,
// how often a common part (a standard value in the usual range) is told it was read from the wrong end,
// and how many readings that are no standard value are offered likely misreadings. Prints a table;
// takes no arguments.
#include "PartJudgement.h"

#include <array>
#include <cstdio>

namespace {

constexpr const char* kVerdictNames[] = {"only reading", "same both ways", "this end likelier",
    "probably the wrong end", "both standard", "neither standard"};

struct Census {
    std::array<int, 6> verdicts{};
    int codes = 0;
    int commonParts = 0; // standard value in the usual range
    int commonPartsWithOtherCode = 0;
    int commonPartsWarned = 0;
    int notStandard = 0;
    std::array<int, kMostMisreadings + 1> notStandardByMisreadings{}; // by their number
};

Census Count()
{
    Census census;
    TResistanceModel resistor;
    resistor.SetRingCount(5);
    resistor.SetBandIndex(4, 3); // brown, 1 %
    for (int d1 = 0; d1 < 10; ++d1)
        for (int d2 = 0; d2 < 10; ++d2)
            for (int d3 = 0; d3 < 10; ++d3)
                for (int multiplier = 0; multiplier < 10; ++multiplier) {
                    resistor.SetBandIndex(0, d1);
                    resistor.SetBandIndex(1, d2);
                    resistor.SetBandIndex(2, d3);
                    resistor.SetBandIndex(3, multiplier);
                    const PartJudgement part = JudgePart(resistor);
                    ++census.codes;
                    ++census.verdicts[static_cast<std::size_t>(part.ends.verdict)];
                    if (part.thisEnd.rank.isStandard && part.thisEnd.rank.isUsualRange) {
                        ++census.commonParts;
                        census.commonPartsWithOtherCode += part.otherEnd ? 1 : 0;
                        census.commonPartsWarned += part.ends.verdict == EndVerdict::ProbablyWrongEnd ? 1 : 0;
                    }
                    if (!part.thisEnd.rank.isStandard) {
                        ++census.notStandard;
                        ++census.notStandardByMisreadings[part.misreadings.size()];
                    }
                }
    return census;
}

} // namespace

int main()
{
    const Census census = Count();
    std::printf("All %d five-ring codes at 1 %% (every colour of the four value rings):\n", census.codes);
    for (std::size_t verdict = 0; verdict < census.verdicts.size(); ++verdict)
        std::printf("  %-24s %5d\n", kVerdictNames[verdict], census.verdicts[verdict]);
    std::printf("Standard values in the usual range: %d, of which %d read as a code from the other end;\n"
                "  told \"probably read from the wrong end\": %d\n",
        census.commonParts, census.commonPartsWithOtherCode, census.commonPartsWarned);
    const int withMisreadings = census.notStandard - census.notStandardByMisreadings[0];
    std::printf("No standard value: %d, of which %d are offered likely misreadings (one: %d, two: %d, three: %d)\n",
        census.notStandard, withMisreadings, census.notStandardByMisreadings[1], census.notStandardByMisreadings[2],
        census.notStandardByMisreadings[3]);
    return 0;
}
