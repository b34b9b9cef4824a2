// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ColourJudge.h"

#include <opencv2/core.hpp>

#include <vector>

/// The photo as the reader works on it: at most `kWorkingSide` pixels a side, underexposure undone, in
/// CIELAB (CV_32FC3), and the factor from the photo's pixels to these.
struct WorkingPhoto {
    cv::Mat lab;
    double scale; ///< working pixels per photo pixel
    double gain; ///< in linear light, that undid the photo's underexposure
    cv::Point2d origin; ///< where the working copy's corner lies in the photo, in its pixels
};

WorkingPhoto PrepareWorkingPhoto(const ImageView& photo);

/// A region of the photo as the reader works on it, at `scale` working pixels per photo pixel (at most one),
/// brightened as `whole` was, so that its colours mean what the whole photo's do.
WorkingPhoto PrepareDetail(const ImageView& photo, const WorkingPhoto& whole, cv::Rect region, double scale);

/// The colour at a pixel, the nearest one inside the image for a point outside it.
Lab LabAt(const cv::Mat& lab, int x, int y);
Lab LabAt(const cv::Mat& lab, cv::Point2d at);

double Median(std::vector<double> values);
Lab MedianLab(const std::vector<Lab>& colours);

/// How far apart two colours are for telling a part from what surrounds it: lightness counts half, since
/// light and gloss change it most.
double Difference(const Lab& x, const Lab& y);

BodyLine Scaled(const BodyLine& line, double factor);

/// A line's middle, its run from end to end, and its length.
cv::Point2d MiddleOf(const BodyLine& line);
cv::Point2d RunOf(const BodyLine& line);
double LengthOf(const BodyLine& line);
