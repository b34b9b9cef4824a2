// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkingPhoto.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Turns an sRGB level from 0 to 1 into linear light; `Encoded` is its inverse. A gain is a plain
// factor only in linear light, so `Exposed` decodes, multiplies, then encodes again.
double Decoded(double level)
{
    return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
}

double Encoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// The gain in linear light that brightens an underexposed photo as a camera's exposure would have: its
// brightest parts brought near white. Differences of colour then mean the same in every photo.
double ExposureGain(const cv::Mat& rgb8)
{
    std::vector<std::uint8_t> brightest;
    brightest.reserve(rgb8.total() / 4 + 1);
    // Every second row and column is enough for a percentile, at a quarter of the work.
    for (int y = 0; y < rgb8.rows; y += 2)
        for (int x = 0; x < rgb8.cols; x += 2) {
            const cv::Vec3b& p = rgb8.at<cv::Vec3b>(y, x);
            // The strongest channel counts, so a saturated colour is taken as bright and is less
            // likely to be pushed into clipping.
            brightest.push_back(std::max({p[0], p[1], p[2]}));
        }
    // The 99th percentile rather than the maximum, so that a few glints do not hide that the photo
    // is dark.
    const auto at = brightest.begin() + static_cast<std::ptrdiff_t>(0.99 * static_cast<double>(brightest.size() - 1));
    std::nth_element(brightest.begin(), at, brightest.end());
    constexpr double kWhite = 0.9;
    // A percentile level of 128 decodes to about 0.216, giving a gain of about 4.2. The gain never
    // darkens, and the floor of 1e-3 keeps the division finite for a black photo, which gets 6.
    return std::clamp(kWhite / std::max(Decoded(*at / 255.0), 1e-3), 1.0, 6.0);
}

cv::Mat Exposed(const cv::Mat& rgb8, double gain)
{
    // One entry per 8-bit level, applied to all three channels. The floats run from 0 to 1, the
    // range `cvtColor` expects of float RGB; light beyond white is clipped.
    cv::Mat table(1, 256, CV_32FC1);
    for (int level = 0; level < 256; ++level)
        table.at<float>(0, level) = static_cast<float>(Encoded(std::min(1.0, gain * Decoded(level / 255.0))));
    cv::Mat floating;
    cv::LUT(rgb8, table, floating);
    return floating;
}

// The result always owns its pixels: at scale 1 it is cloned, since `rgb` may only wrap the
// caller's buffer.
cv::Mat Resized(const cv::Mat& rgb, double scale)
{
    cv::Mat resized;
    if (scale < 1.0)
        cv::resize(rgb, resized, cv::Size(), scale, scale, cv::INTER_AREA);
    else if (scale > 1.0)
        cv::resize(rgb, resized, cv::Size(), scale, scale, cv::INTER_CUBIC);
    else
        resized = rgb.clone();
    return resized;
}

} // namespace

WorkingPhoto PrepareWorkingPhoto(const ImageView& photo)
{
    const cv::Mat rgb(photo.height, photo.width, CV_8UC3, const_cast<std::uint8_t*>(photo.pixels),
        static_cast<std::size_t>(photo.bytesPerLine));
    // A photo of 4000 by 3000 gets 0.25 and becomes 1000 by 750; a smaller one is never enlarged.
    const double scale = std::min(1.0, static_cast<double>(kWorkingSide) / std::max(photo.width, photo.height));
    const cv::Mat small = Resized(rgb, scale);
    const double gain = ExposureGain(small);
    cv::Mat lab;
    cv::cvtColor(Exposed(small, gain), lab, cv::COLOR_RGB2Lab);
    return {lab, scale, gain, {0, 0}};
}

WorkingPhoto PrepareDetail(const ImageView& photo, const WorkingPhoto& whole, cv::Rect region, double scale)
{
    // Clipped first, because taking a region beyond the image throws; `origin` below is therefore
    // the clipped corner.
    region &= cv::Rect(0, 0, photo.width, photo.height);
    const cv::Mat rgb(photo.height, photo.width, CV_8UC3, const_cast<std::uint8_t*>(photo.pixels),
        static_cast<std::size_t>(photo.bytesPerLine));
    cv::Mat lab;
    cv::cvtColor(Exposed(Resized(rgb(region), scale), whole.gain), lab, cv::COLOR_RGB2Lab);
    return {lab, scale, whole.gain, {static_cast<double>(region.x), static_cast<double>(region.y)}};
}

Lab LabAt(const cv::Mat& lab, int x, int y)
{
    const cv::Vec3f& pixel = lab.at<cv::Vec3f>(std::clamp(y, 0, lab.rows - 1), std::clamp(x, 0, lab.cols - 1));
    return {pixel[0], pixel[1], pixel[2]};
}

Lab LabAt(const cv::Mat& lab, cv::Point2d at)
{
    return LabAt(lab, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
}

// Taken by value, as `nth_element` reorders it. An even count gives the upper middle: 1, 2, 3, 4
// gives 3.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Each channel has its own median, so the result may be a colour that no input has.
Lab MedianLab(const std::vector<Lab>& colours)
{
    std::vector<double> L, a, b;
    for (const Lab& c : colours) {
        L.push_back(c.L);
        a.push_back(c.a);
        b.push_back(c.b);
    }
    return {Median(L), Median(a), Median(b)};
}

double Difference(const Lab& x, const Lab& y)
{
    // Ten apart in L alone gives about 7.1, ten apart in a alone gives 10.
    return std::sqrt(0.5 * (x.L - y.L) * (x.L - y.L) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

// Scales about the coordinate origin only; a working copy's `origin` is not applied here.
BodyLine Scaled(const BodyLine& line, double factor)
{
    return {
        {line.from.x * factor, line.from.y * factor}, {line.to.x * factor, line.to.y * factor}, line.width * factor};
}

cv::Point2d MiddleOf(const BodyLine& line)
{
    return {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
}

cv::Point2d RunOf(const BodyLine& line)
{
    return {line.to.x - line.from.x, line.to.y - line.from.y};
}

double LengthOf(const BodyLine& line)
{
    return cv::norm(RunOf(line));
}
