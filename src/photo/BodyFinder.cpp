// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BodyFinder.h"

#include "WorkingPhoto.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The body is found at this size, which is plenty for its outline; the rings are read at the working size.
constexpr int kBodySide = 400;
// Of each way of telling the part from its background, the thickest few things that stand out.
constexpr int kCandidatesPerMask = 6;
// Of each region of one colour, the thickest: a body is the thickest thing of its colour.
constexpr int kCandidatesPerRegion = 2;
constexpr std::size_t kMostRegionCandidates = 8;
constexpr double kLeastElongation = 1.6;
constexpr double kMostElongation = 7.0;

// Every other pixel of the photo's border, a twentieth of its shorter side deep.
template <class Visit> void ForEachBorderPixel(const cv::Mat& image, const Visit& visit)
{
    const int margin = std::max(2, std::min(image.cols, image.rows) / 20);
    for (int y = 0; y < image.rows; y += 2)
        for (int x = 0; x < image.cols; x += 2)
            if (x < margin || y < margin || x >= image.cols - margin || y >= image.rows - margin)
                visit(x, y);
}

// The background is what the photo's border shows most.
Lab BorderColour(const cv::Mat& lab)
{
    std::vector<Lab> border;
    ForEachBorderPixel(lab, [&](int x, int y) { border.push_back(LabAt(lab, x, y)); });
    return MedianLab(border);
}

// How far each pixel lies from the background colour, as 8-bit: twice `Difference`, worked out on whole
// planes at once.
cv::Mat DifferenceFrom(const cv::Mat& lab, const cv::Mat& backgroundLab)
{
    cv::Mat delta = lab - backgroundLab;
    cv::Mat squared;
    cv::multiply(delta, delta, squared);
    cv::Mat planes[3];
    cv::split(squared, planes);
    cv::Mat sum = 0.5 * planes[0] + planes[1] + planes[2], distance;
    cv::sqrt(sum, distance);
    cv::Mat difference;
    distance.convertTo(difference, CV_8UC1, 2.0);
    return difference;
}

// One background colour for the whole photo: what its border shows most. Right for a close crop, whose
// body may fill all but the border.
cv::Mat UniformBackground(const cv::Mat& lab)
{
    const Lab colour = BorderColour(lab);
    return cv::Mat(lab.size(), CV_32FC3, cv::Scalar(colour.L, colour.a, colour.b));
}

struct CommonColour {
    Lab colour;
    double share; ///< of the photo
};

// The colours the photo shows, as `count` clusters of its pixels, each with the share of the photo it
// covers. The same photo always gives the same clusters.
std::vector<CommonColour> CommonColours(const cv::Mat& lab, int count)
{
    constexpr int kSide = 100;
    const double factor = std::min(1.0, static_cast<double>(kSide) / std::max(lab.cols, lab.rows));
    cv::Mat small;
    cv::resize(lab, small, cv::Size(), factor, factor, cv::INTER_AREA);
    cv::Mat samples = small.reshape(1, static_cast<int>(small.total()));
    cv::Mat labels, centres;
    cv::setRNGSeed(1);
    cv::kmeans(samples, count, labels, cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.5), 2,
        cv::KMEANS_PP_CENTERS, centres);
    std::vector<CommonColour> colours;
    for (int cluster = 0; cluster < count; ++cluster)
        colours.push_back(
            {{centres.at<float>(cluster, 0), centres.at<float>(cluster, 1), centres.at<float>(cluster, 2)},
                static_cast<double>(cv::countNonZero(labels == cluster)) / labels.rows});
    return colours;
}

cv::Mat Filled(const cv::Mat& like, const Lab& colour)
{
    return cv::Mat(like.size(), CV_32FC3, cv::Scalar(colour.L, colour.a, colour.b));
}

// How far each pixel lies from the nearest of the colours that most of the photo shows, as 8-bit. Right
// where the part lies on a surface of more than one colour (a perforated board, printed paper, cloth) or on
// a surface that does not reach the photo's border, as a board in a frame on a desk: a part covers too
// little of the photo to be one of those colours.
cv::Mat DifferenceFromPalette(const cv::Mat& lab)
{
    constexpr double kLeastShare = 0.12;
    cv::Mat difference(lab.size(), CV_8UC1, cv::Scalar(255));
    for (const CommonColour& common : CommonColours(lab, 4))
        if (common.share >= kLeastShare)
            cv::min(difference, DifferenceFrom(lab, Filled(lab, common.colour)), difference);
    return difference;
}

// Straight lines through the middle of a square `side` wide, one every 45 degrees.
std::vector<cv::Mat> LinesAcross(int side)
{
    std::vector<cv::Mat> lines;
    const double half = side / 2.0;
    for (const double angle : {0.0, 0.25 * CV_PI, 0.5 * CV_PI, 0.75 * CV_PI}) {
        cv::Mat line(side, side, CV_8UC1, cv::Scalar(0));
        const cv::Point2d reach(half * std::cos(angle), half * std::sin(angle));
        cv::line(line, cv::Point2d(half, half) - reach, cv::Point2d(half, half) + reach, cv::Scalar(1));
        lines.push_back(line);
    }
    return lines;
}

// Where each of the photo's colours lies, a mask a colour: a body's lacquer is one colour from cap to cap,
// however many colours the surface round it shows (foil, a glare, a print) that no background describes.
// The rings that cut the lacquer apart are bridged along the body, in four directions, one of which lies
// near its axis; bridged every way, the lacquer would join whatever lies near it.
std::vector<cv::Mat> ColourRegions(const cv::Mat& smoothed)
{
    // Ten: on foil its blues, whites, greys and blacks take eight colours, and the lacquer shared one with a
    // shade of the foil (of the microscope's photos, 491 of 640 read right with eight, 503 with ten).
    constexpr int kColours = 10;
    constexpr double kLeastShare = 0.005, kMostShare = 0.3; // a body is neither a speck nor the background
    constexpr double kApartFromBorder = 6; // a colour the background shows, shaded, is no body
    const std::vector<CommonColour> colours = CommonColours(smoothed, kColours);
    const Lab border = BorderColour(smoothed);
    std::vector<cv::Mat> distances;
    for (const CommonColour& common : colours)
        distances.push_back(DifferenceFrom(smoothed, Filled(smoothed, common.colour)));
    cv::Mat nearest = distances.front().clone();
    for (const cv::Mat& distance : distances)
        cv::min(nearest, distance, nearest);
    // Rings are up to a fourteenth of the photo's longer side wide, on a body that fills most of it.
    const int bridge = std::max(5, std::max(smoothed.cols, smoothed.rows) / 14) | 1;
    const int speck = std::max(5, std::min(smoothed.cols, smoothed.rows) / 60) | 1;
    const cv::Mat speckShape = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(speck, speck));
    std::vector<cv::Mat> regions;
    for (std::size_t colour = 0; colour < colours.size(); ++colour) {
        if (colours[colour].share < kLeastShare || colours[colour].share > kMostShare
            || Difference(colours[colour].colour, border) < kApartFromBorder)
            continue;
        const cv::Mat own = distances[colour] <= nearest;
        for (const cv::Mat& line : LinesAcross(bridge)) {
            cv::Mat region;
            cv::morphologyEx(own, region, cv::MORPH_CLOSE, line);
            cv::morphologyEx(region, region, cv::MORPH_OPEN, speckShape);
            regions.push_back(region);
        }
    }
    return regions;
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
    ForEachBorderPixel(difference, [&](int x, int y) { border.push_back(difference.at<std::uint8_t>(y, x)); });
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

// What stands out from the background in the smoothed photo, by its difference from it, cleaned of specks
// and of the thin leads.
cv::Mat ForegroundMask(const cv::Mat& smoothed, const cv::Mat& difference, const cv::Mat& glints, Contrast contrast)
{
    cv::Mat mask;
    double threshold = 0;
    if (contrast == Contrast::Usual) {
        const double otsu = cv::threshold(difference, mask, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
        constexpr double kBackgroundShare = 0.9;
        threshold = std::max({otsu, 24.0, BorderQuantile(difference, kBackgroundShare)});
    } else {
        constexpr double kBackgroundShare = 0.98;
        threshold = std::max(12.0, 1.5 * BorderQuantile(difference, kBackgroundShare));
    }
    cv::threshold(difference, mask, threshold, 255, cv::THRESH_BINARY);
    mask.setTo(0, glints);
    // Closed over a highlight or a ring as light as the background, which would cut the body apart.
    const int bridge = std::max(5, std::min(smoothed.cols, smoothed.rows) / 40) | 1;
    cv::morphologyEx(
        mask, mask, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(bridge, bridge)));
    // Specks of a coarse texture go, and with them the thin leads.
    const int speck = std::max(5, std::min(smoothed.cols, smoothed.rows) / 80) | 1;
    cv::morphologyEx(mask, mask, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(speck, speck)));
    return mask;
}

// The axis of a set of points: the direction in which they spread most, through their mean.
std::pair<cv::Point2d, cv::Point2d> AxisOf(const std::vector<cv::Point>& points)
{
    cv::Mat data(static_cast<int>(points.size()), 2, CV_64F);
    for (std::size_t i = 0; i < points.size(); ++i) {
        data.at<double>(static_cast<int>(i), 0) = points[i].x;
        data.at<double>(static_cast<int>(i), 1) = points[i].y;
    }
    const cv::PCA pca(data, cv::Mat(), cv::PCA::DATA_AS_ROW);
    return {{pca.mean.at<double>(0, 0), pca.mean.at<double>(0, 1)},
        {pca.eigenvectors.at<double>(0, 0), pca.eigenvectors.at<double>(0, 1)}};
}

// How thick what stands out in `mask` is across the axis at `centre`, within `reach` either side.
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

// How far a walk from `start`, a step at a time in the direction of `step`, finds what `holds`: where it
// last held, going on across gaps of up to `gapAllowed` steps, no farther than `limit` from the start.
template <class Holds>
double FarthestHolding(double start, double step, double limit, int gapAllowed, const Holds& holds)
{
    double reached = start;
    int gap = 0;
    for (double t = start; std::abs(t - start) <= limit && gap <= gapAllowed; t += step) {
        if (holds(t)) {
            reached = t;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return reached;
}

// From the middle of a core along its axis to where the thickness falls to that of a lead, each way. A ring
// as light or dark as the background leaves a gap in what stands out: the walk goes on across gaps
// narrower than a ring can be.
std::pair<double, double> EndsAlong(const cv::Mat& mask, cv::Point2d middle, cv::Point2d axis, double width)
{
    const cv::Point2d across(-axis.y, axis.x);
    const double leadThickness = 0.45 * width;
    const int gapAllowed = std::max(3, static_cast<int>(0.35 * width));
    const double limit = std::max(mask.cols, mask.rows) - 1;
    const auto thick = [&](double s) { return Thickness(mask, middle + s * axis, across, width) > leadThickness; };
    return {FarthestHolding(0, -1, limit, gapAllowed, thick), FarthestHolding(0, 1, limit, gapAllowed, thick)};
}

// Whether the edges of the photo show a thin line going on from `end` along `outward`, as a lead does:
// darker or lighter than what lies to either side of it, over a stretch as long as the body is wide.
double LeadEvidence(const cv::Mat& lab, cv::Point2d end, cv::Point2d outward, double width)
{
    const cv::Point2d across(-outward.y, outward.x);
    int steps = 0, seen = 0;
    for (double s = 0.3 * width; s <= 1.3 * width; s += std::max(1.0, 0.1 * width)) {
        const cv::Point2d centre = end + s * outward;
        if (centre.x < 0 || centre.y < 0 || centre.x >= lab.cols || centre.y >= lab.rows)
            break;
        ++steps;
        const Lab onAxis = LabAt(lab, centre);
        const Lab beside[] = {LabAt(lab, centre + 0.4 * width * across), LabAt(lab, centre - 0.4 * width * across)};
        if (Difference(onAxis, beside[0]) > 6 && Difference(onAxis, beside[1]) > 6
            && Difference(beside[0], beside[1]) < Difference(onAxis, beside[0]))
            ++seen;
    }
    return steps == 0 ? 0.0 : static_cast<double>(seen) / steps;
}

// The thickest few things in the mask, each as a body: its thick core's axis, its ends where the thickness
// falls to that of a lead. A core found is left out of the search for the next.
void AddCandidates(
    const cv::Mat& mask, const cv::Mat& lab, std::vector<BodyCandidate>& out, int most = kCandidatesPerMask)
{
    cv::Mat distance;
    cv::distanceTransform(mask, distance, cv::DIST_L2, 5);
    cv::Mat remaining = distance.clone();
    // Each search is made within the part of what stands out that holds the point: a patterned background
    // makes hundreds of small parts, and the photo is large beside most of them.
    cv::Mat parts, stats, centroids;
    cv::connectedComponentsWithStats(mask, parts, stats, centroids, 8, CV_32S);
    double thickest = 0;
    for (int found = 0; found < most; ++found) {
        double radius = 0;
        cv::Point centre;
        cv::minMaxLoc(remaining, nullptr, &radius, nullptr, &centre);
        if (radius < 3 || radius < 0.3 * thickest)
            return;
        thickest = std::max(thickest, radius);
        const int part = parts.at<int>(centre);
        const cv::Rect box(stats.at<int>(part, cv::CC_STAT_LEFT), stats.at<int>(part, cv::CC_STAT_TOP),
            stats.at<int>(part, cv::CC_STAT_WIDTH), stats.at<int>(part, cv::CC_STAT_HEIGHT));
        // The thick core that holds this point: the body without its leads. Its ends may bulge a little
        // thicker than its middle.
        const cv::Mat core = (distance(box) > 0.6 * radius) & (remaining(box) > 0) & (parts(box) == part);
        cv::Mat labels;
        cv::connectedComponents(core, labels, 8, CV_32S);
        const cv::Mat own = labels == labels.at<int>(centre - box.tl());
        std::vector<cv::Point> points;
        cv::findNonZero(own, points);
        for (cv::Point& point : points)
            point += box.tl();
        // Everything within the radius of this core is left out, worked out near the core only.
        const int reach = static_cast<int>(radius) + 2;
        const cv::Rect near = (cv::boundingRect(points) + cv::Size(2 * reach, 2 * reach) - cv::Point(reach, reach))
            & cv::Rect(0, 0, mask.cols, mask.rows);
        cv::Mat ownNear(near.size(), CV_8UC1, cv::Scalar(0));
        for (const cv::Point& point : points)
            ownNear.at<std::uint8_t>(point - near.tl()) = 255;
        cv::Mat awayFromCore;
        cv::distanceTransform(~ownNear, awayFromCore, cv::DIST_L2, 3);
        remaining(near).setTo(0, awayFromCore <= radius);
        if (points.size() < 3)
            continue;
        const auto [middle, axis] = AxisOf(points);
        const double width = 2 * radius;
        const auto [back, ahead] = EndsAlong(mask, middle, axis, width);
        const double elongation = (ahead - back) / width;
        if (elongation < kLeastElongation || elongation > kMostElongation)
            continue;
        const cv::Point2d from = middle + back * axis, to = middle + ahead * axis;
        const double leads = 0.5 * (LeadEvidence(lab, from, -axis, width) + LeadEvidence(lab, to, axis, width));
        out.push_back({BodyLine{{from.x, from.y}, {to.x, to.y}, width}, {middle.x, middle.y}, elongation, leads});
    }
}

// A short stripe of what stands out: its middle, its direction and its size, from its second moments.
struct Stripe {
    cv::Point2d centre, along;
    double length, thickness;
};

std::vector<Stripe> StripesOf(const cv::Mat& mask)
{
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(mask, labels, stats, centroids, 8, CV_32S);
    const int most = static_cast<int>(mask.total() / 50);
    std::vector<Stripe> stripes;
    for (int part = 1; part < count; ++part) {
        const int area = stats.at<int>(part, cv::CC_STAT_AREA);
        if (area < 8 || area > most)
            continue;
        const cv::Rect box(stats.at<int>(part, cv::CC_STAT_LEFT), stats.at<int>(part, cv::CC_STAT_TOP),
            stats.at<int>(part, cv::CC_STAT_WIDTH), stats.at<int>(part, cv::CC_STAT_HEIGHT));
        const cv::Moments m = cv::moments(labels(box) == part, true);
        if (m.m00 <= 0)
            continue;
        const double xx = m.mu20 / m.m00, yy = m.mu02 / m.m00, xy = m.mu11 / m.m00;
        const double mean = 0.5 * (xx + yy), spread = std::sqrt(0.25 * (xx - yy) * (xx - yy) + xy * xy);
        const double major = mean + spread, minor = std::max(0.0, mean - spread);
        const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
        const Stripe stripe{cv::Point2d(box.x + m.m10 / m.m00, box.y + m.m01 / m.m00),
            cv::Point2d(std::cos(angle), std::sin(angle)), 4 * std::sqrt(major), 4 * std::sqrt(minor)};
        if (stripe.length >= 6 && stripe.length >= 1.8 * stripe.thickness)
            stripes.push_back(stripe);
    }
    return stripes;
}

// A body whose lacquer is of the surface's colour, a blue body on blue foil or a beige one on wood, may stand
// out by its rings alone: a row of three or more short stripes alike in length and direction, side by side
// across their length, closer together than they are long. The row is taken as a body as wide as its
// stripes are long, reaching most of a ring's pitch past the outer ones (of the microscope's photos, 563
// read right without such rows, 573 with them; of the fixed camera's, 127 and 128).
void AddRowsOfRings(const cv::Mat& mask, const cv::Mat& lab, std::vector<BodyCandidate>& out)
{
    const std::vector<Stripe> stripes = StripesOf(mask);
    if (stripes.size() > 400)
        return; // a texture, not rings
    for (const Stripe& seed : stripes) {
        const cv::Point2d across(-seed.along.y, seed.along.x);
        // The stripes beside the seed, by how far across it they lie, the seed itself at 0.
        std::vector<std::pair<double, double>> row{{0.0, seed.length}}; // offset, length
        for (const Stripe& other : stripes) {
            const cv::Point2d offset = other.centre - seed.centre;
            if (&other != &seed && std::abs(other.along.dot(seed.along)) > 0.94 && other.length > 0.67 * seed.length
                && other.length < 1.5 * seed.length && std::abs(offset.dot(seed.along)) < 0.3 * seed.length
                && std::abs(offset.dot(across)) < 4 * seed.length)
                row.emplace_back(offset.dot(across), other.length);
        }
        if (row.size() < 3)
            continue;
        std::sort(row.begin(), row.end());
        // The run of stripes round the seed whose gaps are shorter than a stripe is long.
        const auto seedAt = std::find(row.begin(), row.end(), std::pair(0.0, seed.length));
        auto first = seedAt, last = seedAt;
        while (first != row.begin() && first->first - (first - 1)->first < 1.2 * seed.length)
            --first;
        while (last + 1 != row.end() && (last + 1)->first - last->first < 1.2 * seed.length)
            ++last;
        if (last - first < 2)
            continue;
        const double pitch = (last->first - first->first) / static_cast<double>(last - first);
        std::vector<double> lengths;
        for (auto stripe = first; stripe != last + 1; ++stripe)
            lengths.push_back(stripe->second);
        const double width = Median(lengths);
        const cv::Point2d from = seed.centre + (first->first - 0.8 * pitch) * across,
                          to = seed.centre + (last->first + 0.8 * pitch) * across;
        const double length = cv::norm(to - from);
        const double elongation = length / width;
        if (elongation < kLeastElongation || elongation > kMostElongation)
            continue;
        const cv::Point2d middle = 0.5 * (from + to), axis = (to - from) / length;
        const double leads = 0.5 * (LeadEvidence(lab, from, -axis, width) + LeadEvidence(lab, to, axis, width));
        out.push_back({BodyLine{{from.x, from.y}, {to.x, to.y}, width}, {middle.x, middle.y}, elongation, leads});
    }
}

// Whether two candidates are the same body, found twice.
bool SameBody(const BodyCandidate& x, const BodyCandidate& y)
{
    const double xLength = LengthOf(x.line), yLength = LengthOf(y.line), length = std::max(xLength, yLength);
    const double cosine = std::abs(RunOf(x.line).dot(RunOf(y.line))) / std::max(xLength * yLength, 1e-9);
    return cv::norm(MiddleOf(x.line) - MiddleOf(y.line)) < 0.15 * length && cosine > 0.97
        && std::abs(xLength - yLength) < 0.2 * length;
}

} // namespace

double ShapeScore(const BodyCandidate& candidate)
{
    return -std::pow(std::log(candidate.elongation / 3.0), 2) + 0.7 * candidate.leadEvidence;
}

BodyLine RefinedEnds(const cv::Mat& workingLab, const BodyLine& line, PhotoPoint inside)
{
    const cv::Point2d from(line.from.x, line.from.y), to(line.to.x, line.to.y);
    const double length = cv::norm(to - from);
    if (length < 8 || line.width < 4)
        return line;
    const cv::Point2d axis = (to - from) / length, across(-axis.y, axis.x);
    const double w = line.width;
    const auto within
        = [&](double t, double side) { return LabAt(workingLab, from + t * axis + side * 0.3 * w * across); };
    const auto beside
        = [&](double t, double side) { return LabAt(workingLab, from + t * axis + side * 0.85 * w * across); };
    // The body's own colour: what its middle shows most, off the axis where the highlight runs.
    // Round a point surely on the body: the line found may reach well beyond it on one side.
    const double start = std::clamp((cv::Point2d(inside.x, inside.y) - from).dot(axis), 0.0, length);
    const double first = std::max(0.0, start - 0.6 * w), last = std::min(length, start + 0.6 * w);
    std::vector<Lab> middle;
    for (double t = first; t <= last; t += 1.0)
        for (const double side : {-1.0, 1.0})
            middle.push_back(within(t, side));
    const Lab body = MedianLab(middle);
    std::vector<double> contrasts;
    for (double t = first; t <= last; t += 1.0)
        for (const double side : {-1.0, 1.0})
            contrasts.push_back(Difference(beside(t, side), body));
    const double contrast = Median(contrasts);
    if (contrast < 8)
        return line; // too little stands out to tell the body's ends: the outline found stays
    // The body goes on where, on both sides, the colour a third of the way out is nearer the body's own
    // than what lies beside it, and clearly different from that.
    const auto isBody = [&](double t) {
        for (const double side : {-1.0, 1.0}) {
            const Lab in = within(t, side), out = beside(t, side);
            if (in.L > 96 && std::hypot(in.a, in.b) < 10)
                return false; // a clipped highlight or glint
            if (Difference(in, body) >= Difference(in, out) || Difference(in, out) < 0.4 * contrast)
                return false;
        }
        return true;
    };
    const int gapAllowed = std::max(3, static_cast<int>(0.35 * w));
    const double ends[2] = {FarthestHolding(start, -1, 0.8 * length, gapAllowed, isBody),
        FarthestHolding(start, 1, 0.8 * length, gapAllowed, isBody)};
    if (ends[1] - ends[0] < kLeastElongation * w)
        return line;
    const cv::Point2d refinedFrom = from + ends[0] * axis, refinedTo = from + ends[1] * axis;
    return {{refinedFrom.x, refinedFrom.y}, {refinedTo.x, refinedTo.y}, line.width};
}

BodyFinder::BodyFinder(const cv::Mat& workingLab)
    : FWorkingSize(workingLab.size())
    , FCoarse(std::min(1.0, static_cast<double>(kBodySide) / std::max(workingLab.cols, workingLab.rows)))
{
    cv::resize(workingLab, FLab, cv::Size(), FCoarse, FCoarse, cv::INTER_AREA);
    FSmoothed = Smoothed(FLab);
    // A glint, the round reflection of a lamp, is clipped white: it is not what a part is made of, and left
    // in, it would join a body that it touches and pull its axis askew.
    cv::Mat planes[3];
    cv::split(FSmoothed, planes);
    cv::Mat chroma;
    cv::magnitude(planes[1], planes[2], chroma);
    FGlints = (planes[0] > 95) & (chroma < 12);
    FDifferences = {DifferenceFrom(FSmoothed, UniformBackground(FSmoothed)),
        DifferenceFrom(FSmoothed, SurroundingBackground(FSmoothed)), DifferenceFromPalette(FSmoothed)};
    for (const cv::Mat& difference : FDifferences)
        FUsualMasks.push_back(ForegroundMask(FSmoothed, difference, FGlints, Contrast::Usual));
}

BodySearch BodyFinder::FindRegionsOfOneColour(const std::vector<BodyCandidate>& alreadyFound) const
{
    std::vector<BodyCandidate> found;
    for (const cv::Mat& region : ColourRegions(FSmoothed))
        AddCandidates(region, FLab, found, kCandidatesPerRegion);
    for (const cv::Mat& mask : FUsualMasks)
        AddRowsOfRings(mask, FLab, found);
    // Those already found the usual way are not read again; of the rest, the few shaped most like a body
    // with its leads, since reading each costs as much as a photo's usual search. Of a body found twice, the
    // view shaped more like one is kept: a region of the surface's colour may take in the body and more,
    // where its rings alone outline it (of the microscope's photos, 602 read right so, 597 with the first
    // view found kept).
    std::vector<BodyCandidate> unseen;
    for (BodyCandidate candidate : found) {
        candidate.line = Scaled(candidate.line, 1.0 / FCoarse);
        candidate.core = {candidate.core.x / FCoarse, candidate.core.y / FCoarse};
        const auto same = [&](const BodyCandidate& kept) { return SameBody(kept, candidate); };
        if (std::any_of(alreadyFound.begin(), alreadyFound.end(), same))
            continue;
        const auto twice = std::find_if(unseen.begin(), unseen.end(), same);
        if (twice == unseen.end())
            unseen.push_back(candidate);
        else if (ShapeScore(candidate) > ShapeScore(*twice))
            *twice = candidate;
    }
    std::stable_sort(unseen.begin(), unseen.end(),
        [](const BodyCandidate& x, const BodyCandidate& y) { return ShapeScore(x) > ShapeScore(y); });
    if (unseen.size() > kMostRegionCandidates)
        unseen.resize(kMostRegionCandidates);
    BodySearch search;
    search.candidates = std::move(unseen);
    search.problem = search.candidates.empty() ? PhotoProblem::NoBodyShape : PhotoProblem::None;
    return search;
}

BodySearch BodyFinder::Find(Contrast contrast) const
{
    std::vector<BodyCandidate> found;
    bool anything = false;
    for (std::size_t kind = 0; kind < FDifferences.size(); ++kind) {
        const cv::Mat mask = contrast == Contrast::Usual
            ? FUsualMasks[kind]
            : ForegroundMask(FSmoothed, FDifferences[kind], FGlints, contrast);
        anything = anything || cv::countNonZero(mask) > 0;
        AddCandidates(mask, FLab, found);
    }
    // A close crop: the body fills the photo, with no background to stand out from but in its corners.
    const double longest = std::max(FWorkingSize.width, FWorkingSize.height),
                 shortest = std::min(FWorkingSize.width, FWorkingSize.height);
    if (contrast == Contrast::Usual && longest >= kLeastElongation * shortest) {
        const double width = FWorkingSize.width, height = FWorkingSize.height;
        const BodyLine whole = width >= height ? BodyLine{{0, height / 2}, {width - 1, height / 2}, 0.9 * shortest}
                                               : BodyLine{{width / 2, 0}, {width / 2, height - 1}, 0.9 * shortest};
        found.push_back(
            {Scaled(whole, FCoarse), {width / 2 * FCoarse, height / 2 * FCoarse}, longest / shortest, 0, true});
    }
    BodySearch search;
    for (const BodyCandidate& candidate : found)
        if (std::none_of(search.candidates.begin(), search.candidates.end(),
                [&](const BodyCandidate& kept) { return SameBody(kept, candidate); })) {
            BodyCandidate atWorkingSize = candidate;
            atWorkingSize.line = Scaled(candidate.line, 1.0 / FCoarse);
            atWorkingSize.core = {candidate.core.x / FCoarse, candidate.core.y / FCoarse};
            search.candidates.push_back(atWorkingSize);
        }
    std::stable_sort(search.candidates.begin(), search.candidates.end(),
        [](const BodyCandidate& x, const BodyCandidate& y) { return x.line.width > y.line.width; });
    const bool onlyTheWholePhoto = search.candidates.size() == 1 && search.candidates.front().wholePhoto;
    if (search.candidates.empty() || onlyTheWholePhoto) {
        search.problem = anything ? PhotoProblem::NoBodyShape : PhotoProblem::NothingStandsOut;
        search.reason = anything ? "no resistor was found: nothing long and round stands out from the background"
                                 : "no resistor was found: nothing in the photo stands out from the background";
    } else {
        search.problem = PhotoProblem::None;
    }
    return search;
}
