// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

#include <opencv2/core.hpp>

#include <vector>

/// A place where a resistor's body may lie: the thick part of something that stands out from the
/// background, long rather than round. Which of them is a resistor the rings on it tell.
struct BodyCandidate {
    BodyLine line; ///< in working pixels, end to end
    PhotoPoint core; ///< the middle of its thick core, in working pixels: surely on the body
    double elongation; ///< length over width
    double leadEvidence; ///< 0 to 1: how much a thin lead goes on from its ends, as from a resistor's
};

struct BodySearch {
    std::vector<BodyCandidate> candidates; ///< the thickest first
    PhotoProblem problem; ///< why there are none
    std::string reason;
};

/// Looks for bodies in the working photo (CIELAB, CV_32FC3): against one background colour (right for
/// close crops, whose body may fill all but the border), against the background as it varies across the
/// photo (right for uneven light and patterned surfaces), and, where little stands out, with any contrast
/// above what the background shows.
BodySearch FindBodyCandidates(const cv::Mat& workingLab);

/// The body's ends found again at the working size, where the outline found at a coarser size may have
/// taken in a lead, a glint or a shadow by an end, or left out an end cap: the body is where the colour
/// across it differs from that beside it, and the thin lead is not.
BodyLine RefinedEnds(const cv::Mat& workingLab, const BodyLine& line, PhotoPoint inside);

/// How thick what stands out in `mask` is across the axis at `centre`, within `reach` either side.
double Thickness(const cv::Mat& mask, cv::Point2d centre, cv::Point2d across, double reach);
