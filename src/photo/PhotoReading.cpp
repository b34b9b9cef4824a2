// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoReading.h"

#include "ColourJudge.h"
#include "RingDecoder.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The photo at working size, in CIELAB, and the factor back to the photo's pixels.
struct Working {
    cv::Mat lab; // CV_32FC3
    double scale; // working pixels per photo pixel
};

double Decoded(double level)
{
    return level <= 0.04045 ? level / 12.92 : std::pow((level + 0.055) / 1.055, 2.4);
}

double Encoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

// An underexposed photo brightened as a camera's exposure would have: a gain in linear light that brings
// its brightest parts near white. Differences of colour then mean the same in every photo.
cv::Mat Exposed(const cv::Mat& rgb8)
{
    std::vector<std::uint8_t> brightest;
    brightest.reserve(rgb8.total() / 4 + 1);
    for (int y = 0; y < rgb8.rows; y += 2)
        for (int x = 0; x < rgb8.cols; x += 2) {
            const cv::Vec3b& p = rgb8.at<cv::Vec3b>(y, x);
            brightest.push_back(std::max({p[0], p[1], p[2]}));
        }
    const auto at = brightest.begin() + static_cast<std::ptrdiff_t>(0.99 * static_cast<double>(brightest.size() - 1));
    std::nth_element(brightest.begin(), at, brightest.end());
    constexpr double kWhite = 0.9;
    const double gain = std::clamp(kWhite / std::max(Decoded(*at / 255.0), 1e-3), 1.0, 6.0);
    cv::Mat table(1, 256, CV_32FC1);
    for (int level = 0; level < 256; ++level)
        table.at<float>(0, level) = static_cast<float>(Encoded(std::min(1.0, gain * Decoded(level / 255.0))));
    cv::Mat floating;
    cv::LUT(rgb8, table, floating);
    return floating;
}

constexpr int kBodySide = 500;

Working Prepare(const ImageView& photo)
{
    const cv::Mat rgb(photo.height, photo.width, CV_8UC3, const_cast<std::uint8_t*>(photo.pixels),
        static_cast<std::size_t>(photo.bytesPerLine));
    const double scale = std::min(1.0, static_cast<double>(kWorkingSide) / std::max(photo.width, photo.height));
    cv::Mat small;
    if (scale < 1.0)
        cv::resize(rgb, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = rgb.clone();
    cv::Mat lab;
    cv::cvtColor(Exposed(small), lab, cv::COLOR_RGB2Lab);
    return {lab, scale};
}

Lab At(const cv::Mat& lab, int x, int y)
{
    const cv::Vec3f& pixel = lab.at<cv::Vec3f>(std::clamp(y, 0, lab.rows - 1), std::clamp(x, 0, lab.cols - 1));
    return {pixel[0], pixel[1], pixel[2]};
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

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
    return std::sqrt(0.5 * (x.L - y.L) * (x.L - y.L) + (x.a - y.a) * (x.a - y.a) + (x.b - y.b) * (x.b - y.b));
}

// ---- the body ----

// The background is what the photo's border shows most.
Lab BackgroundColour(const cv::Mat& lab)
{
    std::vector<Lab> border;
    const int margin = std::max(2, std::min(lab.cols, lab.rows) / 20);
    for (int y = 0; y < lab.rows; y += 2)
        for (int x = 0; x < lab.cols; x += 2)
            if (x < margin || y < margin || x >= lab.cols - margin || y >= lab.rows - margin)
                border.push_back(At(lab, x, y));
    return MedianLab(border);
}

// How far each pixel lies from the background colour, as 8-bit.
cv::Mat DifferenceFrom(const cv::Mat& lab, const cv::Mat& backgroundLab)
{
    cv::Mat difference(lab.size(), CV_8UC1);
    for (int y = 0; y < lab.rows; ++y)
        for (int x = 0; x < lab.cols; ++x) {
            const cv::Vec3f& b = backgroundLab.at<cv::Vec3f>(y, x);
            difference.at<std::uint8_t>(y, x)
                = cv::saturate_cast<std::uint8_t>(2.0 * Difference(At(lab, x, y), {b[0], b[1], b[2]}));
        }
    return difference;
}

// One background colour for the whole photo: what its border shows most. Right for a close crop, whose
// body may fill all but the border.
cv::Mat UniformBackground(const cv::Mat& lab)
{
    const Lab colour = BackgroundColour(lab);
    return cv::Mat(lab.size(), CV_32FC3, cv::Scalar(colour.L, colour.a, colour.b));
}

// The background as it varies across the photo: each point the median of a neighbourhood much larger than
// a body. Right where the light falls off across the photo or the surface has a pattern, as long as the
// part covers a small share of the photo.
cv::Mat SurroundingBackground(const cv::Mat& lab)
{
    constexpr int kCoarseSide = 120;
    const double factor = static_cast<double>(kCoarseSide) / std::max(lab.cols, lab.rows);
    cv::Mat rgb, coarse;
    cv::cvtColor(lab, rgb, cv::COLOR_Lab2RGB);
    cv::resize(rgb, coarse, cv::Size(), factor, factor, cv::INTER_AREA);
    coarse.convertTo(coarse, CV_8UC3, 255.0);
    cv::medianBlur(coarse, coarse, (kCoarseSide * 2 / 5) | 1);
    cv::Mat smooth, background;
    coarse.convertTo(smooth, CV_32FC3, 1.0 / 255.0);
    cv::resize(smooth, smooth, lab.size(), 0, 0, cv::INTER_LINEAR);
    cv::cvtColor(smooth, background, cv::COLOR_RGB2Lab);
    return background;
}

// How far the border of the difference image reaches at its `share` quantile: what the background itself
// shows of texture, grain and pattern.
double BorderQuantile(const cv::Mat& difference, double share)
{
    std::vector<double> border;
    const int margin = std::max(2, std::min(difference.cols, difference.rows) / 20);
    for (int y = 0; y < difference.rows; y += 2)
        for (int x = 0; x < difference.cols; x += 2)
            if (x < margin || y < margin || x >= difference.cols - margin || y >= difference.rows - margin)
                border.push_back(difference.at<std::uint8_t>(y, x));
    if (border.empty())
        return 0;
    const auto at = border.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(border.size() - 1));
    std::nth_element(border.begin(), at, border.end());
    return *at;
}

// The photo with fine texture (cloth, paper grain) smoothed away, for telling the part from its background.
cv::Mat Smoothed(const cv::Mat& lab)
{
    cv::Mat rgb, smoothed;
    cv::cvtColor(lab, rgb, cv::COLOR_Lab2RGB);
    rgb.convertTo(rgb, CV_8UC3, 255.0);
    cv::medianBlur(rgb, rgb, std::max(5, std::min(rgb.cols, rgb.rows) / 60) | 1);
    rgb.convertTo(smoothed, CV_32FC3, 1.0 / 255.0);
    cv::cvtColor(smoothed, smoothed, cv::COLOR_RGB2Lab);
    return smoothed;
}

// How much a part must stand out from its background to be seen. A body of nearly the background's
// colour, seen close up, stands out less than its rings: the contrast that tells rings from the rest
// would leave the body out and see its rings as parts of their own. For such a photo, anything that
// stands out clearly above what the background's own border shows counts.
enum class Sensitivity { Usual, Faint };

// What stands out from the background in the smoothed photo, cleaned of specks. What the background's own
// border shows of pattern does not count as standing out.
cv::Mat ForegroundMask(const cv::Mat& smoothed, const cv::Mat& background, Sensitivity sensitivity)
{
    const cv::Mat difference = DifferenceFrom(smoothed, background);
    cv::Mat mask;
    double threshold = 0;
    if (sensitivity == Sensitivity::Usual) {
        const double otsu = cv::threshold(difference, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        constexpr double kBackgroundShare = 0.9;
        threshold = std::max({otsu, 24.0, BorderQuantile(difference, kBackgroundShare)});
    } else {
        constexpr double kBackgroundShare = 0.98;
        threshold = std::max(12.0, 1.5 * BorderQuantile(difference, kBackgroundShare));
    }
    cv::threshold(difference, mask, threshold, 255, cv::THRESH_BINARY);
    // Closed over a highlight or a ring as light as the background, which would cut the body apart.
    const int bridge = std::max(5, std::min(smoothed.cols, smoothed.rows) / 40) | 1;
    cv::morphologyEx(
        mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(bridge, bridge)));
    // Specks of a coarse texture go, and with them the thin leads.
    const int speck = std::max(5, std::min(smoothed.cols, smoothed.rows) / 80) | 1;
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(speck, speck)));
    return mask;
}

struct Found {
    std::optional<BodyLine> body;
    PhotoProblem problem;
    std::string reason;
};

// How thick the foreground is across the axis at `centre`, within `reach` either side.
double Thickness(const cv::Mat& mask, cv::Point2d centre, cv::Point2d across, double reach)
{
    int count = 0;
    for (double s = -reach; s <= reach; s += 1.0) {
        const cv::Point2d p = centre + s * across;
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
        if (x >= 0 && y >= 0 && x < mask.cols && y < mask.rows && mask.at<std::uint8_t>(y, x))
            ++count;
    }
    return count;
}

// Whether a part of what stands out, thickest at `radius`, has a core long enough for a body: a round
// blob or a short stub is clutter, not a second resistor.
bool IsLong(const cv::Mat& distance, const cv::Mat& part, double radius)
{
    std::vector<cv::Point> core;
    cv::findNonZero((distance > 0.45 * radius) & part, core);
    if (core.size() < 3)
        return false;
    const cv::RotatedRect extent = cv::minAreaRect(core);
    return std::max(extent.size.width, extent.size.height) + 0.9 * radius >= 1.8 * 2 * radius;
}

// The body is the thickest part of what stands out: the leads are thin. Its axis is the direction of its
// thick core, its ends where the thickness falls to that of a lead.
Found FindBody(const cv::Mat& lab, const cv::Mat& mask)
{
    cv::Mat distance;
    cv::distanceTransform(mask, distance, cv::DIST_L2, 5);
    double radius = 0;
    cv::Point centre;
    cv::minMaxLoc(distance, nullptr, &radius, nullptr, &centre);
    if (radius < 3)
        return {std::nullopt, PhotoProblem::NothingStandsOut,
            "no resistor was found: nothing in the photo stands out from the background"};

    // The thick core of the part that holds the thickest point: the body without its leads. Its ends may
    // bulge a little thicker than its middle.
    cv::Mat core = distance > 0.45 * radius;
    cv::Mat labels;
    cv::connectedComponents(core, labels, 8, CV_32S);
    const int own = labels.at<int>(centre);
    std::vector<cv::Point2d> points;
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x)
            if (labels.at<int>(y, x) == own)
                points.emplace_back(x, y);
    cv::Mat data(static_cast<int>(points.size()), 2, CV_64F);
    for (std::size_t i = 0; i < points.size(); ++i) {
        data.at<double>(static_cast<int>(i), 0) = points[i].x;
        data.at<double>(static_cast<int>(i), 1) = points[i].y;
    }
    const cv::PCA pca(data, cv::Mat(), cv::PCA::DATA_AS_ROW);
    cv::Point2d axis(pca.eigenvectors.at<double>(0, 0), pca.eigenvectors.at<double>(0, 1));
    const cv::Point2d across(-axis.y, axis.x);
    const cv::Point2d middle(pca.mean.at<double>(0, 0), pca.mean.at<double>(0, 1));
    const double width = 2 * radius;
    const double leadThickness = 0.45 * width;
    // A ring as light or dark as the background leaves a gap in what stands out: the walk to each end goes
    // on across gaps narrower than a ring can be.
    const int gapAllowed = std::max(3, static_cast<int>(0.35 * width));
    double ends[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1.0 : 1.0;
        double reached = 0;
        int gap = 0;
        for (double s = 1; s < std::max(lab.cols, lab.rows) && gap <= gapAllowed; s += 1) {
            if (Thickness(mask, middle + sign * s * axis, across, width) > leadThickness) {
                reached = s;
                gap = 0;
            } else {
                ++gap;
            }
        }
        ends[side] = sign * reached;
    }
    // A second part of what stands out, nearly as thick and not on this body's axis (a ring as light as the
    // background cuts a body in two), is another resistor.
    cv::Mat parts;
    const int partCount = cv::connectedComponents(mask, parts, 8, CV_32S);
    const int ownPart = parts.at<int>(centre);
    // The thickest point of every part, in one pass: a patterned background makes hundreds of parts.
    std::vector<float> thickest(static_cast<std::size_t>(partCount), 0.0F);
    std::vector<cv::Point> thickestAt(static_cast<std::size_t>(partCount));
    for (int y = 0; y < parts.rows; ++y)
        for (int x = 0; x < parts.cols; ++x) {
            const auto part = static_cast<std::size_t>(parts.at<int>(y, x));
            if (const float d = distance.at<float>(y, x); d > thickest[part]) {
                thickest[part] = d;
                thickestAt[part] = {x, y};
            }
        }
    for (int part = 1; part < partCount; ++part) {
        const auto index = static_cast<std::size_t>(part);
        if (part == ownPart || thickest[index] <= 0.7 * radius)
            continue;
        const cv::Point2d offset = cv::Point2d(thickestAt[index]) - middle;
        const double along = offset.dot(axis);
        const bool onThisBody
            = std::abs(offset.dot(across)) < width && along > ends[0] - width && along < ends[1] + width;
        if (!onThisBody && IsLong(distance, parts == part, thickest[index]))
            return {
                std::nullopt, PhotoProblem::MoreThanOne, "more than one resistor was found: the photo must show one"};
    }

    const double length = ends[1] - ends[0];
    if (length < 1.8 * width)
        return {std::nullopt, PhotoProblem::NoBodyShape,
            "no resistor was found: nothing long and round stands out from the background"};
    const cv::Point2d from = middle + ends[0] * axis, to = middle + ends[1] * axis;
    return {BodyLine{{from.x, from.y}, {to.x, to.y}, width}, PhotoProblem::None, {}};
}

// ---- the rings ----

// The body's colour along its axis, a point a pixel, each the median of a cross-section over its middle
// part, highlights left out: the brightest pixels of the section are the lacquer's reflection.
std::vector<Lab> Profile(const cv::Mat& lab, const BodyLine& body)
{
    const cv::Point2d from(body.from.x, body.from.y), to(body.to.x, body.to.y);
    const double length = cv::norm(to - from);
    const cv::Point2d axis = (to - from) / std::max(length, 1.0);
    const cv::Point2d across(-axis.y, axis.x);
    const double reach = 0.3 * body.width;
    std::vector<Lab> profile;
    for (double t = 0; t <= length; t += 1.0) {
        std::vector<Lab> section;
        for (double s = -reach; s <= reach; s += 1.0) {
            const cv::Point2d p = from + t * axis + s * across;
            section.push_back(At(lab, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))));
        }
        std::sort(section.begin(), section.end(), [](const Lab& x, const Lab& y) { return x.L < y.L; });
        section.resize(std::max<std::size_t>(1, section.size() * 7 / 10));
        profile.push_back(MedianLab(section));
    }
    return profile;
}

// The body's own colour at each point of the profile. Light often falls off from one end of a body to the
// other, so the body is taken as its median colour and a straight trend along it, fitted to the points
// nearest that median: those are body, not ring, as long as rings cover less than half of it.
std::vector<Lab> BodyColourAlong(const std::vector<Lab>& profile, std::size_t cap)
{
    const std::size_t n = profile.size();
    const Lab median = MedianLab(std::vector<Lab>(
        profile.begin() + static_cast<std::ptrdiff_t>(cap), profile.end() - static_cast<std::ptrdiff_t>(cap)));
    std::vector<double> distances;
    for (std::size_t i = cap; i + cap < n; ++i)
        distances.push_back(Difference(profile[i], median));
    const double near = Median(distances);
    double sumT = 0, sumTT = 0, count = 0;
    Lab sum{0, 0, 0}, sumWithT{0, 0, 0};
    for (std::size_t i = cap; i + cap < n; ++i) {
        if (Difference(profile[i], median) > near)
            continue;
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const Lab& c = profile[i];
        sumT += t;
        sumTT += t * t;
        count += 1;
        sum = {sum.L + c.L, sum.a + c.a, sum.b + c.b};
        sumWithT = {sumWithT.L + t * c.L, sumWithT.a + t * c.a, sumWithT.b + t * c.b};
    }
    const double spread = count * sumTT - sumT * sumT;
    if (count < 3 || spread <= 1e-9)
        return std::vector<Lab>(n, median);
    const auto slope = [&](double s, double st) { return (count * st - sumT * s) / spread; };
    const Lab rise{slope(sum.L, sumWithT.L), slope(sum.a, sumWithT.a), slope(sum.b, sumWithT.b)};
    const double meanT = sumT / count;
    const Lab mean{sum.L / count, sum.a / count, sum.b / count};
    std::vector<Lab> along(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n) - meanT;
        along[i] = {mean.L + t * rise.L, mean.a + t * rise.a, mean.b + t * rise.b};
    }
    return along;
}

std::vector<BandSighting> FindBands(const std::vector<Lab>& profile, const BodyLine& body)
{
    const std::size_t n = profile.size();
    const std::size_t cap = n * 6 / 100; // the rounded end caps hold no ring
    const std::vector<Lab> bodyColour = BodyColourAlong(profile, cap);
    // Contrast is judged in neutral light: an underexposed photo shows its rings faint.
    std::vector<double> contrast(n, 0);
    for (std::size_t i = cap; i + cap < n; ++i)
        contrast[i]
            = Difference(InNeutralLight(profile[i], bodyColour[i]), InNeutralLight(bodyColour[i], bodyColour[i]));
    std::vector<double> sorted(
        contrast.begin() + static_cast<std::ptrdiff_t>(cap), contrast.end() - static_cast<std::ptrdiff_t>(cap));
    std::sort(sorted.begin(), sorted.end());
    const double typical = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double high = sorted.empty() ? 0 : sorted[sorted.size() * 97 / 100];
    const double threshold = std::max(6.0, std::min(typical + 0.3 * (high - typical), typical + 6.0));

    std::vector<BandSighting> bands;
    const std::size_t minimum = std::max<std::size_t>(2, n / 60);
    std::size_t i = cap;
    while (i + cap < n) {
        if (contrast[i] < threshold) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + cap < n && contrast[end] >= threshold)
            ++end;
        if (end - i >= minimum) {
            const std::size_t trim = (end - i) / 5;
            const Lab colour = MedianLab(std::vector<Lab>(profile.begin() + static_cast<std::ptrdiff_t>(i + trim),
                profile.begin() + static_cast<std::ptrdiff_t>(end - trim)));
            const double middle = (static_cast<double>(i + end) / 2.0) / static_cast<double>(n - 1);
            BandSighting band{};
            band.position = middle;
            band.thickness = static_cast<double>(end - i) / static_cast<double>(n);
            band.centre
                = {body.from.x + middle * (body.to.x - body.from.x), body.from.y + middle * (body.to.y - body.from.y)};
            band.likelihoods = JudgeBandColour(colour, bodyColour[(i + end) / 2]);
            band.contrast = std::accumulate(contrast.begin() + static_cast<std::ptrdiff_t>(i),
                                contrast.begin() + static_cast<std::ptrdiff_t>(end), 0.0)
                / static_cast<double>(end - i);
            band.colour = static_cast<std::int32_t>(
                std::max_element(band.likelihoods.begin(), band.likelihoods.end()) - band.likelihoods.begin());
            cv::Mat one(1, 1, CV_32FC3, cv::Scalar(colour.L, colour.a, colour.b)), rgb;
            cv::cvtColor(one, rgb, cv::COLOR_Lab2RGB);
            const cv::Vec3f measured = rgb.at<cv::Vec3f>(0, 0);
            for (int c = 0; c < 3; ++c)
                band.measured[static_cast<std::size_t>(c)] = cv::saturate_cast<std::uint8_t>(255.0 * measured[c]);
            bands.push_back(band);
        }
        i = end;
    }
    return bands;
}

BodyLine Scaled(const BodyLine& line, double factor)
{
    return {
        {line.from.x * factor, line.from.y * factor}, {line.to.x * factor, line.to.y * factor}, line.width * factor};
}

// Reads the rings along a body already placed, in working pixels.
PhotoReading ReadAlong(const Working& working, const BodyLine& body)
{
    PhotoReading reading;
    reading.body = Scaled(body, 1.0 / working.scale);
    reading.bands = FindBands(Profile(working.lab, body), *reading.body);
    if (reading.bands.size() < 4 || reading.bands.size() > 6) {
        reading.status = PhotoStatus::NotAPart;
        reading.problem = PhotoProblem::RingCount;
        const std::size_t count = reading.bands.size();
        const std::string seen = count == 0 ? "no rings" : count == 1 ? "1 ring" : std::to_string(count) + " rings";
        reading.reason = "the body shows " + seen + ": a part the tool can show has 4, 5 or 6";
        return reading;
    }
    reading.readings = DecodeRings(reading.bands);
    if (reading.readings.empty()) {
        reading.status = PhotoStatus::NotAPart;
        reading.problem = PhotoProblem::NoCode;
        reading.reason = "the rings give no colour code";
        return reading;
    }
    reading.status = PhotoStatus::Read;
    reading.sure = reading.readings.front().confidence >= kSureConfidence;
    return reading;
}

// Whether `x` is a better account of the photo than `y`: a reading before a body without one, a body
// before nothing, and of two readings the more confident.
bool Better(const PhotoReading& x, const PhotoReading& y)
{
    const auto rank = [](const PhotoReading& r) { return r.status == PhotoStatus::Read ? 2 : r.body ? 1 : 0; };
    if (rank(x) != rank(y))
        return rank(x) > rank(y);
    return x.status == PhotoStatus::Read && x.readings.front().confidence > y.readings.front().confidence;
}

} // namespace

PhotoReading ReadResistorPhoto(const ImageView& photo, const PhotoOptions& options)
{
    if (photo.width < 8 || photo.height < 8) {
        PhotoReading reading;
        reading.problem = PhotoProblem::TooSmall;
        reading.reason = "no resistor was found: the image is too small";
        return reading;
    }
    const Working working = Prepare(photo);
    if (options.along) {
        BodyLine body = Scaled(*options.along, working.scale);
        if (body.width <= 0) {
            // A line drawn along the body says nothing of its width: about a third of its length is usual.
            body.width = 0.3 * std::hypot(body.to.x - body.from.x, body.to.y - body.from.y);
        }
        return ReadAlong(working, body);
    }
    // The background is judged two ways, and the body found against each: the better reading wins.
    PhotoReading best;
    // The body is found at half the working size, which is plenty for its outline; the rings are read at
    // the full working size.
    const double coarse = std::min(1.0, static_cast<double>(kBodySide) / std::max(working.lab.cols, working.lab.rows));
    cv::Mat coarseLab;
    cv::resize(working.lab, coarseLab, cv::Size(), coarse, coarse, cv::INTER_AREA);
    const cv::Mat smoothed = Smoothed(coarseLab);
    for (const cv::Mat& background : {UniformBackground(smoothed), SurroundingBackground(smoothed)}) {
        Found found = FindBody(coarseLab, ForegroundMask(smoothed, background, Sensitivity::Usual));
        if (!found.body) {
            const Found faint = FindBody(coarseLab, ForegroundMask(smoothed, background, Sensitivity::Faint));
            if (faint.body)
                found = faint;
        }
        PhotoReading reading;
        if (found.body) {
            reading = ReadAlong(working, Scaled(*found.body, 1.0 / coarse));
        } else {
            reading.problem = found.problem;
            reading.reason = found.reason;
        }
        if (Better(reading, best) || (!best.body && best.problem == PhotoProblem::None))
            best = reading;
    }
    return best;
}
