// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PartJudgement.h"

// Gathers the answer from the model's current rings; only the reading from this end is searched
// for misreadings, never the other one.
PartJudgement JudgePart(const TResistanceModel& resistor)
{
    const RingReading thisEnd = ThisReading(resistor);
    const std::optional<RingReading> otherEnd = OtherReading(resistor);
    return {thisEnd, otherEnd, JudgeEnds(thisEnd, otherEnd), LocateStandardValue(resistor), LikelyMisreadings(thisEnd)};
}
