// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BodyFinder.h"
#include "PhotoReading.h"
#include "WorkingPhoto.h"

#include <vector>

/// One place a body may lie, read: what its rings give, and how well it reads as a resistor.
struct CandidateReading {
    BodyCandidate body;
    PhotoReading reading;
    double ringFit; ///< how much its rings look like printed rings: the mean fit of the colours read
    double bodyChroma; ///< how coloured its body is, in neutral light
    double spacing; ///< how evenly its rings are spaced: 0 for evenly, more the less so
    double ringContrast; ///< how far its rings stand out from the body, at the least, in neutral light
    double score; ///< the higher, the likelier this is the resistor
};

/// Reads the rings along a body placed in the working photo, in working pixels.
PhotoReading ReadAlong(const WorkingPhoto& working, const BodyLine& body);

/// Every candidate read, in the order found.
std::vector<CandidateReading> ReadEveryCandidate(const WorkingPhoto& working, const BodySearch& search);
