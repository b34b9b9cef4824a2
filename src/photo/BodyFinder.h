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
    bool wholePhoto = false; ///< the photo taken as a close crop of a body, not found in it
};

struct BodySearch {
    std::vector<BodyCandidate> candidates; ///< the thickest first
    PhotoProblem problem; ///< why there are none
    std::string reason;
};

/// How much a part must stand out from its background to be seen. A body of nearly the background's
/// colour, seen close up, stands out less than its rings: the contrast that tells rings from the rest
/// would leave the body out and see its rings as parts of their own. For such a photo, anything that
/// stands out clearly above what the background's own border shows counts.
enum class Contrast { Usual, Faint };

/// Looks for bodies in the working photo (CIELAB, CV_32FC3): against one background colour (right for
/// close crops, whose body may fill all but the border), against the background as it varies across the
/// photo (right for uneven light), and against the few colours most of the photo shows (right for
/// patterned surfaces). The photo itself is a candidate too, as a close crop of a body.
class BodyFinder {
public:
    explicit BodyFinder(const cv::Mat& workingLab);

    /// The candidates that stand out by this much, the thickest first.
    BodySearch Find(Contrast contrast) const;
    /// The candidates among the regions of one colour the photo shows, the rings bridged: right on a surface
    /// of many colours, such as foil, glare or print, that no background describes. And the rows of short
    /// stripes alike that stand out as a body's rings where its lacquer is of the surface's colour.
    /// Those in `alreadyFound` are left out.
    BodySearch FindRegionsOfOneColour(const std::vector<BodyCandidate>& alreadyFound) const;

private:
    cv::Size FWorkingSize;
    double FCoarse; // the size the search works at, against the working size
    cv::Mat FLab, FSmoothed, FGlints;
    std::vector<cv::Mat> FDifferences; // from each kind of background
    std::vector<cv::Mat> FUsualMasks; // what stands out from each by the usual contrast
};

/// How much a candidate is shaped like a resistor's body: about three times as long as it is thick, with
/// a lead going on from each end. 0 at best, lower the less so.
double ShapeScore(const BodyCandidate& candidate);

/// The body's ends found again at the working size, where the outline found at a coarser size may have
/// taken in a lead, a glint or a shadow by an end, or left out an end cap: the body is where the colour
/// across it differs from that beside it, and the thin lead is not.
BodyLine RefinedEnds(const cv::Mat& workingLab, const BodyLine& line, PhotoPoint inside);
