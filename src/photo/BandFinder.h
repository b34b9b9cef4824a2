// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColourJudge.h"

#include <opencv2/core.hpp>

#include <vector>

/// What lies along a body: its rings, and the body's own colour.
struct BodyBands {
    std::vector<BandSighting> bands; ///< from the body's `from` end to its `to` end
    std::vector<ColourLikelihoods> fits; ///< for each band, how well it fits each ring colour (`ColourFits`)
    Lab bodyColour; ///< its median, between the rings
    BodyKind kind; ///< beige, blue or green
    /// How many working pixels the rings' edges take to rise from a fifth of their contrast to four fifths,
    /// at the median: about one in a sharp photo, many in a blurred one.
    double edgeWidth = 0;
};

/// Finds the rings along a body placed in the working photo, in working pixels; the bands' centres are
/// given in the photo's pixels, `toPhoto` per working pixel.
BodyBands FindBands(const cv::Mat& workingLab, const BodyLine& body, double toPhoto);
