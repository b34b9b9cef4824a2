// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Misreadings.h"
#include "ReadingDirection.h"
#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <optional>
#include <vector>

/// Everything the tool tells about the part whose rings the resistor holds, in one answer: how it reads
/// from each end and how each reading ranks, which end is likelier and why, and where its value stands
/// among the values one can buy.
struct PartJudgement {
    RingReading thisEnd;
    std::optional<RingReading> otherEnd; ///< nothing when the other end gives no code
    EndJudgement ends;
    StandardValuePosition standard; ///< of this reading's value, at its own tolerance
    std::vector<Misreading> misreadings; ///< at most three, likeliest first
};

PartJudgement JudgePart(const TResistanceModel& resistor);
