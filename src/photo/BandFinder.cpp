// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BandFinder.h"

#include "WorkingPhoto.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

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
            section.push_back(LabAt(lab, p));
        }
        std::sort(section.begin(), section.end(), [](const Lab& x, const Lab& y) { return x.L < y.L; });
        section.resize(std::max<std::size_t>(1, section.size() * 7 / 10));
        profile.push_back(MedianLab(section));
    }
    return profile;
}

// How many points at each end of a profile lie on the body's rounded end caps, which hold no ring.
std::size_t EndCap(std::size_t n)
{
    return n * 6 / 100;
}

std::vector<double> DistancesTo(const std::vector<Lab>& colours, const Lab& to)
{
    std::vector<double> distances;
    for (const Lab& colour : colours)
        distances.push_back(Difference(colour, to));
    return distances;
}

// The body's own colour at each point of the profile. Light often falls off from one end of a body to the
// other, so the body is taken as a colour it shows (`seen`) and a straight trend along it, fitted to the
// points between the end caps within `near` of that colour.
std::vector<Lab> BodyColourAlong(const std::vector<Lab>& profile, std::size_t cap, const Lab& seen, double near)
{
    const std::size_t n = profile.size();
    double sumT = 0, sumTT = 0, count = 0;
    Lab sum{0, 0, 0}, sumWithT{0, 0, 0};
    for (std::size_t i = cap; i + cap < n; ++i) {
        if (Difference(profile[i], seen) > near)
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
        return std::vector<Lab>(n, seen);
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

// A band that runs into an end cap and is far wider than the rings is what lies beyond the body's end,
// a lead or the background, where the line found reaches past the body: a ring has body on both sides.
void LeaveOutWhatLiesBeyond(BodyBands& found, const std::vector<bool>& atCap)
{
    std::vector<double> thickness;
    for (const BandSighting& band : found.bands)
        thickness.push_back(band.thickness);
    if (thickness.size() < 4)
        return;
    const double typical = Median(thickness);
    for (std::size_t k = found.bands.size(); k-- > 0;)
        if (atCap[k] && thickness[k] > 2.5 * typical) {
            found.bands.erase(found.bands.begin() + static_cast<std::ptrdiff_t>(k));
            found.fits.erase(found.fits.begin() + static_cast<std::ptrdiff_t>(k));
        }
}

// Where the contrast stays at or above a threshold along the body: a band, from its first point to past its
// last.
struct Run {
    std::size_t first, end;
};

// Rings are printed evenly spaced: where a gap between bands is about twice the usual one, a ring stands in
// it whose colour lies close to the body's (violet, blue or grey on a blue body, yellow on beige), too faint
// for the threshold the others cross. It is looked for round the gap's middle, at a lower threshold; the
// reading may still take it for no ring.
void AddFaintRings(std::vector<Run>& runs, const std::vector<double>& contrast, double threshold, std::size_t minimum)
{
    if (runs.size() < 3)
        return;
    const auto middleOf = [](const Run& run) { return 0.5 * static_cast<double>(run.first + run.end); };
    std::vector<double> gaps;
    for (std::size_t k = 1; k < runs.size(); ++k)
        gaps.push_back(middleOf(runs[k]) - middleOf(runs[k - 1]));
    // The pitch of the rings is the narrowest gap: of four bands with one ring lost, the median is the gap
    // the lost ring leaves.
    const double usual = *std::min_element(gaps.begin(), gaps.end());
    constexpr double kRoomForOne = 1.7; // of the usual gap
    constexpr double kFaintShare = 0.45; // of the threshold
    std::vector<Run> added;
    for (std::size_t k = 1; k < runs.size(); ++k) {
        if (gaps[k - 1] < kRoomForOne * usual)
            continue;
        const double middle = 0.5 * (middleOf(runs[k - 1]) + middleOf(runs[k]));
        const auto from
            = static_cast<std::size_t>(std::max(static_cast<double>(runs[k - 1].end), middle - 0.3 * usual));
        const auto to = static_cast<std::size_t>(std::min(static_cast<double>(runs[k].first), middle + 0.3 * usual));
        if (to <= from)
            continue;
        const auto peak = std::max_element(
            contrast.begin() + static_cast<std::ptrdiff_t>(from), contrast.begin() + static_cast<std::ptrdiff_t>(to));
        const double faint = std::max(kFaintShare * threshold, 0.5 * *peak);
        if (*peak < kFaintShare * threshold)
            continue;
        std::size_t first = static_cast<std::size_t>(peak - contrast.begin()), end = first + 1;
        while (first > runs[k - 1].end && contrast[first - 1] >= faint)
            --first;
        while (end < runs[k].first && contrast[end] >= faint)
            ++end;
        if (end - first >= minimum)
            added.push_back({first, end});
    }
    runs.insert(runs.end(), added.begin(), added.end());
    std::sort(runs.begin(), runs.end(), [](const Run& x, const Run& y) { return x.first < y.first; });
}

// How many points a band's edges take to rise from a fifth of its peak contrast to four fifths, the mean
// of its edges, within the stretch [`least`, `most`) that contrast was measured on: a point or less for a
// sharp edge. Unlike the steepest step, where the level is crossed holds where noise rides on a soft edge.
std::optional<double> EdgeWidth(
    const std::vector<double>& contrast, const Run& run, std::size_t least, std::size_t most)
{
    const auto top
        = static_cast<std::ptrdiff_t>(std::max_element(contrast.begin() + static_cast<std::ptrdiff_t>(run.first),
                                          contrast.begin() + static_cast<std::ptrdiff_t>(run.end))
            - contrast.begin());
    const double peak = contrast[static_cast<std::size_t>(top)];
    // Where the contrast first falls below `level` going out from the top, between two points.
    const auto crossing = [&](double level, std::ptrdiff_t step) -> std::optional<double> {
        for (std::ptrdiff_t i = top + step;
             i >= static_cast<std::ptrdiff_t>(least) && i < static_cast<std::ptrdiff_t>(most); i += step) {
            const double here = contrast[static_cast<std::size_t>(i)];
            const double before = contrast[static_cast<std::size_t>(i - step)];
            if (here < level)
                return static_cast<double>(i - step) + static_cast<double>(step) * (before - level) / (before - here);
        }
        return std::nullopt;
    };
    std::vector<double> rises;
    for (const std::ptrdiff_t step : {-1, 1}) {
        const std::optional<double> high = crossing(0.8 * peak, step), low = crossing(0.2 * peak, step);
        if (high && low)
            rises.push_back(std::abs(*low - *high));
    }
    if (rises.empty())
        return std::nullopt;
    return std::accumulate(rises.begin(), rises.end(), 0.0) / static_cast<double>(rises.size());
}

// The bands along a body whose own colour at each point is `bodyColour`.
BodyBands BandsAgainst(const std::vector<Lab>& profile, const BodyLine& body, const std::optional<Lab>& surround,
    const std::vector<Lab>& bodyColour)
{
    const std::size_t n = profile.size();
    const std::size_t cap = EndCap(n);
    const BodyKind kind = KindOfBody(MedianLab(bodyColour), surround);
    // Contrast is judged in neutral light: an underexposed photo shows its rings faint.
    std::vector<double> contrast(n, 0);
    for (std::size_t i = cap; i + cap < n; ++i)
        contrast[i] = Difference(
            InNeutralLight(profile[i], bodyColour[i], kind), InNeutralLight(bodyColour[i], bodyColour[i], kind));
    std::vector<double> sorted(
        contrast.begin() + static_cast<std::ptrdiff_t>(cap), contrast.end() - static_cast<std::ptrdiff_t>(cap));
    std::sort(sorted.begin(), sorted.end());
    const double typical = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    const double high = sorted.empty() ? 0 : sorted[sorted.size() * 97 / 100];
    const double threshold = std::max(6.0, std::min(typical + 0.3 * (high - typical), typical + 6.0));

    BodyBands found;
    found.bodyColour = MedianLab(bodyColour);
    found.kind = kind;
    const std::size_t minimum = std::max<std::size_t>(2, n / 60);
    std::vector<Run> runs;
    std::size_t i = cap;
    while (i + cap < n) {
        if (contrast[i] < threshold) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + cap < n && contrast[end] >= threshold)
            ++end;
        if (end - i >= minimum)
            runs.push_back({i, end});
        i = end;
    }
    AddFaintRings(runs, contrast, threshold, minimum);
    // Every band's colour first: which camera's colours they fit is judged from all of them together.
    std::vector<Lab> colours, bodyAtBands;
    for (const auto& [first, end] : runs) {
        const std::size_t trim = (end - first) / 5;
        colours.push_back(MedianLab(std::vector<Lab>(profile.begin() + static_cast<std::ptrdiff_t>(first + trim),
            profile.begin() + static_cast<std::ptrdiff_t>(end - trim))));
        bodyAtBands.push_back(bodyColour[(first + end) / 2]);
    }
    const CameraWeights cameras = WeighCameras(colours, bodyAtBands, kind);
    std::vector<bool> atCap; // whether a band's run reaches an end cap
    std::vector<double> edgeWidths;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const auto [first, end] = runs[k];
        if (const std::optional<double> width = EdgeWidth(contrast, {first, end}, cap, n - cap))
            edgeWidths.push_back(*width);
        atCap.push_back(first == cap || end + cap >= n);
        const Lab& colour = colours[k];
        const double middle = (static_cast<double>(first + end) / 2.0) / static_cast<double>(n - 1);
        BandSighting band{};
        band.position = middle;
        band.thickness = static_cast<double>(end - first) / static_cast<double>(n);
        band.centre
            = {body.from.x + middle * (body.to.x - body.from.x), body.from.y + middle * (body.to.y - body.from.y)};
        const Lab& bodyHere = bodyAtBands[k];
        band.likelihoods = JudgeBandColour(colour, bodyHere, kind, cameras);
        found.fits.push_back(ColourFits(colour, bodyHere, kind, cameras));
        band.fit = *std::max_element(found.fits.back().begin(), found.fits.back().end());
        const Lab neutral = InNeutralLight(colour, bodyHere, kind);
        band.neutral = {neutral.L, neutral.a, neutral.b};
        band.contrast = std::accumulate(contrast.begin() + static_cast<std::ptrdiff_t>(first),
                            contrast.begin() + static_cast<std::ptrdiff_t>(end), 0.0)
            / static_cast<double>(end - first);
        band.colour = static_cast<std::int32_t>(
            std::max_element(band.likelihoods.begin(), band.likelihoods.end()) - band.likelihoods.begin());
        cv::Mat one(1, 1, CV_32FC3, cv::Scalar(colour.L, colour.a, colour.b)), rgb;
        cv::cvtColor(one, rgb, cv::COLOR_Lab2RGB);
        const cv::Vec3f measured = rgb.at<cv::Vec3f>(0, 0);
        for (int c = 0; c < 3; ++c)
            band.measured[static_cast<std::size_t>(c)] = cv::saturate_cast<std::uint8_t>(255.0 * measured[c]);
        found.bands.push_back(band);
    }
    if (!edgeWidths.empty())
        found.edgeWidth = Median(edgeWidths);
    LeaveOutWhatLiesBeyond(found, atCap);
    return found;
}

// How well the bands fit ring colours, on average: near 0 where each looks like a printed ring.
double MeanFit(const BodyBands& found)
{
    if (found.fits.empty())
        return -1e9;
    double sum = 0;
    for (const ColourLikelihoods& fits : found.fits)
        sum += *std::max_element(fits.begin(), fits.end());
    return sum / static_cast<double>(found.fits.size());
}

// The bands along a body. Its colour is what most of it shows, but five wide rings packed close can cover
// more of it than the body does between them: then that median is a ring's colour, and the "bands" found
// against it are the body between the rings, which fit no ring colour. Where they fit poorly, the body is
// tried as the colour of what lay apart from that median, and taken so where its bands fit clearly better
// (of the microscope's photos, 597 read right so, 594 without).
BodyBands BandsOf(const std::vector<Lab>& profile, const BodyLine& body, const std::optional<Lab>& surround)
{
    const std::size_t n = profile.size(), cap = EndCap(n);
    const std::vector<Lab> middle(
        profile.begin() + static_cast<std::ptrdiff_t>(cap), profile.end() - static_cast<std::ptrdiff_t>(cap));
    // The body is the half of the points nearest the median.
    const Lab median = MedianLab(middle);
    const double near = Median(DistancesTo(middle, median));
    BodyBands found = BandsAgainst(profile, body, surround, BodyColourAlong(profile, cap, median, near));
    constexpr double kPoorFit = -8, kClearlyBetter = 4;
    constexpr std::size_t kLeastGaps = 3; // between four rings or more
    if (found.bands.size() < kLeastGaps || MeanFit(found) >= kPoorFit)
        return found;
    std::vector<Lab> apart;
    for (const Lab& colour : middle)
        if (Difference(colour, median) > near)
            apart.push_back(colour);
    if (apart.size() < 3)
        return found;
    // Or it is the half of the other points nearest their median.
    const Lab other = MedianLab(apart);
    BodyBands again = BandsAgainst(
        profile, body, surround, BodyColourAlong(profile, cap, other, Median(DistancesTo(apart, other))));
    return MeanFit(again) > MeanFit(found) + kClearlyBetter ? again : found;
}

// The colour of the surface round the body, beside its middle, where the photo shows it there.
std::optional<Lab> SurroundOf(const cv::Mat& lab, const BodyLine& body)
{
    const cv::Point2d from(body.from.x, body.from.y), to(body.to.x, body.to.y);
    const double length = cv::norm(to - from);
    const cv::Point2d axis = (to - from) / std::max(length, 1.0), across(-axis.y, axis.x);
    std::vector<Lab> beside;
    for (double t = 0.2 * length; t <= 0.8 * length; t += std::max(1.0, 0.05 * length))
        for (const double side : {-1.0, 1.0})
            for (const double reach : {0.85, 1.0}) {
                const cv::Point2d at = from + t * axis + side * reach * body.width * across;
                if (at.x >= 0 && at.y >= 0 && at.x < lab.cols && at.y < lab.rows)
                    beside.push_back(LabAt(lab, at));
            }
    if (beside.size() < 8)
        return std::nullopt; // a close crop: nothing round the body
    return MedianLab(beside);
}

// The part of the profile on the body, where a line reaches past its ends onto the surface round it, as
// one dragged from lead to lead does: from each end, what is clearly nearer the surface's colour than the
// body's, where that reaches well in.
// The body's own colour is taken from the line's middle third, which lies on the body however the line
// overshoots.
std::pair<std::size_t, std::size_t> OnTheBody(const std::vector<Lab>& profile, const std::optional<Lab>& surround)
{
    const std::size_t n = profile.size();
    if (!surround || n < 30)
        return {0, n};
    const Lab body = MedianLab(std::vector<Lab>(
        profile.begin() + static_cast<std::ptrdiff_t>(n / 3), profile.end() - static_cast<std::ptrdiff_t>(n / 3)));
    constexpr double kSurfaceApart = 20; // a body hardly apart from the surface tells no end this way
    if (Difference(body, *surround) < kSurfaceApart)
        return {0, n};
    // Clearly nearer: a dark ring is about as far from a light surface as from the body.
    const auto beyond
        = [&](std::size_t i) { return Difference(profile[i], *surround) < 0.5 * Difference(profile[i], body); };
    std::size_t first = 0, last = n;
    while (first < n / 3 && beyond(first))
        ++first;
    while (last > n - n / 3 && beyond(last - 1))
        --last;
    // A short stretch is the edge of the body or a ring by its end, which the end caps' margin covers.
    const std::size_t least = n / 10;
    return {first >= least ? first : 0, n - last >= least ? last : n};
}

} // namespace

BodyBands FindBands(const cv::Mat& workingLab, const BodyLine& body, double toPhoto)
{
    const std::vector<Lab> profile = Profile(workingLab, body);
    const std::optional<Lab> surround = SurroundOf(workingLab, body);
    const auto [first, last] = OnTheBody(profile, surround);
    if (first == 0 && last == profile.size())
        return BandsOf(profile, Scaled(body, toPhoto), surround);
    // Read along the part on the body, and tell where each band lies along the whole line.
    const std::size_t n = profile.size();
    const auto at = [&, run = RunOf(body)](std::size_t i) {
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        return PhotoPoint{body.from.x + t * run.x, body.from.y + t * run.y};
    };
    const BodyLine onBody{at(first), at(last - 1), body.width};
    BodyBands found = BandsOf(std::vector<Lab>(profile.begin() + static_cast<std::ptrdiff_t>(first),
                                  profile.begin() + static_cast<std::ptrdiff_t>(last)),
        Scaled(onBody, toPhoto), surround);
    const double share = static_cast<double>(last - 1 - first) / static_cast<double>(n - 1);
    const double offset = static_cast<double>(first) / static_cast<double>(n - 1);
    for (BandSighting& band : found.bands) {
        band.position = offset + share * band.position;
        band.thickness *= static_cast<double>(last - first) / static_cast<double>(n);
    }
    return found;
}
