// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourJudge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using enum TResistanceModel::ColorIndex;

// How printed rings look in neutral light, relative to the body, with how much that varies: the middle
// and the spread of what real photos from more than one camera show (a fixed USB camera over a lit board,
// a USB microscope) and what lacquer looks like to a sound camera. Cameras differ most in how saturated
// and how light they show a colour: one shows brown nearly as light as red, another much darker, while
// red is the more saturated in both; so brown and red are told apart by a* more than by lightness. They
// differ in hue as well: one shows red and orange nearly as yellow as paint looks, another turns both
// toward magenta (a red with b* of 17 rather than 35, an orange with 37 rather than 53), so b* spreads
// wide for those two, and lightness tells them apart.
struct RingColour {
    Lab middle;
    Lab spread; ///< one standard deviation of each
};

constexpr RingColour kRingColours[TResistanceModel::kColorCount] = {
    {{24, 2, 4}, {11, 5, 6}}, // black
    {{40, 23, 20}, {9, 10, 7}}, // brown
    {{48, 62, 25}, {8, 11, 12}}, // red
    {{62, 48, 50}, {7, 11, 10}}, // orange
    {{78, 0, 68}, {7, 8, 9}}, // yellow
    {{45, -25, 12}, {9, 10, 16}}, // green
    {{40, 2, -34}, {9, 8, 8}}, // blue
    {{42, 28, -31}, {8, 9, 9}}, // violet
    {{60, 0, 0}, {9, 5, 6}}, // grey
    {{87, 0, 3}, {6, 4, 5}}, // white
    {{54, 13, 31}, {10, 6, 7}}, // gold
    {{70, 0, 2}, {9, 4, 5}}, // silver
};

constexpr Lab kBeigeBody{74, 8, 24};
constexpr Lab kBlueBody{62, -8, -26};

// How far a colour lies from a ring colour, in its spreads.
double Distance2(const Lab& x, const RingColour& ring)
{
    const double dL = (x.L - ring.middle.L) / ring.spread.L, da = (x.a - ring.middle.a) / ring.spread.a,
                 db = (x.b - ring.middle.b) / ring.spread.b;
    return dL * dL + da * da + db * db;
}

} // namespace

BodyKind KindOfBody(const Lab& body, const std::optional<Lab>& surround)
{
    // Paper and cloth are nearly grey: against such a surface the light's cast can be told from the body's
    // own colour, since a cast turns both alike. A coloured surface (wood, a board) tells nothing of the light.
    constexpr double kGreyish = 25;
    const bool greyishSurround = surround && std::hypot(surround->a, surround->b) < kGreyish;
    // No beige or blue body looks this green in any light of the shared photos (the greenest blue ones reach
    // a* -12 only with b* below -8): a green make, unless a greyish surface round it is as green.
    constexpr double kGreenFrom = -12; // a*
    if (body.a < kGreenFrom && body.b > -4 && (!greyishSurround || body.a - surround->a < kGreenFrom))
        return BodyKind::Green;
    if (body.b < -6 && body.a < 5)
        return BodyKind::Blue;
    // Where the body is much bluer than a greyish surface round it, the light is warm and the body blue.
    if (greyishSurround && body.b < 12 && body.b - surround->b < -10 && body.a - surround->a < 5)
        return BodyKind::Blue;
    return BodyKind::Beige;
}

Lab ExpectedBodyColour(BodyKind kind)
{
    return kind == BodyKind::Blue ? kBlueBody : kBeigeBody;
}

namespace {

// Linear red, green and blue in sRGB primaries under D65 white, each 1 for white.
struct Linear {
    double r;
    double g;
    double b;
};

constexpr double kWhiteX = 0.95047, kWhiteZ = 1.08883;

double FromLabScale(double t)
{
    return t > 6.0 / 29.0 ? t * t * t : 3.0 * (6.0 / 29.0) * (6.0 / 29.0) * (t - 4.0 / 29.0);
}

double ToLabScale(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : t * 24389.0 / 27.0 / 116.0 + 4.0 / 29.0;
}

Linear ToLinear(const Lab& c)
{
    const double fy = (c.L + 16.0) / 116.0, fx = fy + c.a / 500.0, fz = fy - c.b / 200.0;
    const double x = kWhiteX * FromLabScale(fx), y = FromLabScale(fy), z = kWhiteZ * FromLabScale(fz);
    return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z, -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
        0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

double Luminance(const Linear& c)
{
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

Lab ToLab(const Linear& c)
{
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = Luminance(c);
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    const double fx = ToLabScale(x / kWhiteX), fy = ToLabScale(y), fz = ToLabScale(z / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The gain that turns `measured` into `expected` for one channel, of which `share` of the cast is undone,
// all of the exposure, within what a camera's light can have done.
double Gain(double expected, double measured, double exposure, double share)
{
    constexpr double kFloorLevel = 1e-3;
    // The cast and the exposure are bounded each on its own: a dim photo needs a large exposure and still
    // its whole cast undone.
    constexpr double kMostCast = 4.0;
    const double cast = (std::max(expected, kFloorLevel) / std::max(measured, kFloorLevel)) / exposure;
    return exposure * std::clamp(std::pow(cast, share), 1.0 / kMostCast, kMostCast);
}

} // namespace

// A body lighter than the usual one is more often a lighter make of body than a photo too bright: cameras
// rarely overexpose, while makers' beige and blue vary. Darkening goes no further than this.
constexpr double kLeastExposure = 0.7;
// A body darker than this many times the usual one is no body in any light a camera keeps.
constexpr double kMostExposure = 16.0;

namespace {

// How nearly white a body looks, 0 to 1: a white or cream make, or beige that strong light has clipped.
constexpr double kWhitishFrom = 80, kWhiteFrom = 90; // the body's L*
double WhiteShare(const Lab& body)
{
    return std::clamp((body.L - kWhitishFrom) / (kWhiteFrom - kWhitishFrom), 0.0, 1.0);
}

// The light undone as the body shows it, in linear light as a camera's gains act: all of its exposure, most
// of its cast. A body nearly white says little of either where the light, not the maker, made it so: its
// channels are clipped alike, and the rings on it were lit no more than as dark rings show. Taken as
// clipped, such a body darkens nothing and tells no cast.
Lab Neutralised(const Lab& colour, const Lab& body, BodyKind kind, bool takenAsClipped)
{
    const Linear expected = ToLinear(ExpectedBodyColour(kind)), seen = ToLinear(body), ring = ToLinear(colour);
    const double clipped = takenAsClipped ? WhiteShare(body) : 0.0;
    const double least = kLeastExposure + clipped * (1.0 - kLeastExposure);
    const double exposure = std::clamp(Luminance(expected) / std::max(Luminance(seen), 1e-3), least, kMostExposure);
    // Beige bodies differ little in hue from maker to maker, blue ones from cyan to nearly violet: a blue
    // body tells less of the light's cast, and a green one, of no usual colour, nothing but its exposure.
    const double makersCast = kind == BodyKind::Beige ? 0.7 : kind == BodyKind::Blue ? 0.3 : 0.0;
    const double castShare = makersCast * (1.0 - clipped);
    const Linear balanced{ring.r * Gain(expected.r, seen.r, exposure, castShare),
        ring.g * Gain(expected.g, seen.g, exposure, castShare), ring.b * Gain(expected.b, seen.b, exposure, castShare)};
    Lab corrected = ToLab({std::max(balanced.r, 0.0), std::max(balanced.g, 0.0), std::max(balanced.b, 0.0)});
    corrected.L = std::min(corrected.L, 100.0);
    return corrected;
}

} // namespace

Lab InNeutralLight(const Lab& colour, const Lab& body, BodyKind kind)
{
    return Neutralised(colour, body, kind, false);
}

namespace {

// How printed rings look on blue bodies, in neutral light: learnt from the USB microscope's 30 blue-bodied
// five-ring parts by scripts/learn-ring-colours, from all of them (learnt from either half of the parts,
// the other half reads as the README says). A ring on a blue body is darker and less saturated than on a
// beige one: black and brown, red and brown lie closer together. No spread is below 8, since one camera
// says little of how much another varies.
struct LearntRow {
    bool learnt;
    RingColour ring;
};

constexpr LearntRow kRingsOnBlue[TResistanceModel::kColorCount] = {
    {true, {{31, -1, 3}, {8, 8, 8}}}, // black
    {true, {{34, 7, 9}, {8, 8, 8}}}, // brown
    {true, {{37, 28, 8}, {8, 8, 8}}}, // red
    {true, {{48, 30, 26}, {8, 12, 8}}}, // orange
    {true, {{61, -30, 52}, {8, 8, 8}}}, // yellow
    {true, {{47, -30, 22}, {8, 8, 8}}}, // green
    {true, {{42, 6, -37}, {8, 8, 8}}}, // blue
    {true, {{41, 11, -28}, {8, 8, 8}}}, // violet
    {true, {{48, -4, -3}, {8, 8, 8}}}, // grey
    {true, {{93, -17, -13}, {8, 8, 8}}}, // white
    {true, {{57, 7, 22}, {8, 8, 8}}}, // gold
    {true, {{62, -6, -5}, {8, 8, 8}}}, // silver
};

// A ring colour as it looks on this kind of body. The paint is thin, and a little of the body shows through
// it and glows round it: on a blue body, yellow looks greenish and white bluish. Where no row was learnt for
// blue bodies, each colour of the beige table moves part of the way from beige to blue, and less is known
// of how far, so each spreads wider. Green bodies are too rare to have been learnt from: on them the rings
// are taken as on beige.
RingColour OnBody(const RingColour& ring, BodyKind kind, std::size_t colour)
{
    if (kind != BodyKind::Blue)
        return ring;
    if (kRingsOnBlue[colour].learnt)
        return kRingsOnBlue[colour].ring;
    constexpr double kShowThrough = 0.3, kWider = 1.3;
    const Lab shift{kBlueBody.L - kBeigeBody.L, kBlueBody.a - kBeigeBody.a, kBlueBody.b - kBeigeBody.b};
    return {{ring.middle.L + kShowThrough * shift.L, ring.middle.a + kShowThrough * shift.a,
                ring.middle.b + kShowThrough * shift.b},
        {kWider * ring.spread.L, kWider * ring.spread.a, kWider * ring.spread.b}};
}

// How printed rings look on beige bodies in neutral light through each camera that was learnt from, by
// scripts/learn-ring-colours --rings 4 from its four-ring parts. Cameras differ in their tone curve and in
// how they render hues far more than the body can undo: the USB microscope shows brown dull (a* 11) and
// gold nearly without red (a* 1), the fixed camera both much redder (33 and 15), and violet, green and grey
// apart as well. One row between them would spread wide enough to take in brown and gold alike; a row for
// each keeps each camera's colours apart, and a ring fits a colour that it fits through any of them.
constexpr LearntRow kRingsOnBeige[][TResistanceModel::kColorCount] = {
    // The USB microscope, from 340 photos of 34 parts.
    {
        {true, {{32, -4, 6}, {5, 5, 6}}}, // black
        {true, {{41, 11, 14}, {6, 6, 6}}}, // brown
        {true, {{48, 53, 17}, {5, 6, 5}}}, // red
        {true, {{61, 57, 40}, {8, 15, 10}}}, // orange
        {true, {{78, 12, 74}, {6, 9, 8}}}, // yellow
        {true, {{43, -23, 23}, {7, 5, 6}}}, // green
        {true, {{50, -3, -31}, {5, 5, 5}}}, // blue
        {true, {{46, 22, -9}, {5, 10, 11}}}, // violet
        {true, {{49, -7, 3}, {9, 5, 5}}}, // grey
        {true, {{98, -9, 8}, {5, 6, 5}}}, // white
        {true, {{54, 1, 28}, {8, 5, 5}}}, // gold
        {false, {}}, // silver: none among its parts
    },
    // The fixed camera over a lit board, from 128 photos of 60 parts.
    {
        {true, {{29, 4, 9}, {5, 5, 5}}}, // black
        {true, {{45, 33, 23}, {5, 5, 5}}}, // brown
        {true, {{47, 60, 35}, {5, 5, 5}}}, // red
        {true, {{66, 42, 53}, {5, 5, 5}}}, // orange
        {true, {{79, -3, 67}, {5, 5, 6}}}, // yellow
        {true, {{37, -15, -7}, {5, 5, 5}}}, // green
        {true, {{32, 1, -29}, {5, 5, 5}}}, // blue
        {true, {{42, 24, -36}, {5, 5, 5}}}, // violet
        {true, {{65, -1, -1}, {5, 5, 5}}}, // grey
        {false, {}}, // white: too few among its parts
        {true, {{48, 15, 29}, {5, 5, 5}}}, // gold
        {false, {}}, // silver: none among its parts
    },
};

constexpr std::size_t kCameras = 1 + std::size(kRingsOnBeige);
// Each camera four times: with a nearly white body as the body says, and as clipped by the light; each of
// those with the rings as they look, and as a harsh light shows them.
constexpr std::size_t kWays = 4 * kCameras;

std::size_t CameraOf(std::size_t way)
{
    return way % kCameras;
}

bool TakenAsClipped(std::size_t way)
{
    return (way / kCameras) % 2 == 1;
}

// Strong light off the surface, as a foil throws it, and a camera's tone curve can show rings with more
// contrast than the body undoes: on a blue body far more saturated than lacquer is (gold as orange, brown as
// red), on a beige one darker (orange as red). So each camera is also tried with the rings seen so, undone,
// a way that all the rings of a body must fit clearly better to be taken (of the microscope's photos, 594
// read right so, 578 without; with the fixed camera's colours only, 574 and 560).
constexpr double kLessSaturatedOnBlue = 0.7; // of a* and b*
constexpr double kLighterOnBeige = 8; // L*
constexpr double kHarshLightOdds = 0.1; // of such a way against the rings as they look, beforehand

bool InHarshLight(std::size_t way)
{
    return way >= 2 * kCameras;
}

// How likely a way is before the rings are looked at.
double OddsBeforehand(std::size_t way)
{
    return InHarshLight(way) ? kHarshLightOdds : 1.0;
}

// A colour seen in harsh light as it would look in a gentle one.
Lab AsInGentleLight(Lab colour, BodyKind kind)
{
    if (kind == BodyKind::Blue) {
        colour.a *= kLessSaturatedOnBlue;
        colour.b *= kLessSaturatedOnBlue;
    } else {
        colour.L = std::min(colour.L + kLighterOnBeige, 100.0);
    }
    return colour;
}

// How a ring of `colour` looks on this kind of body through each camera, a sound camera's first. Where a
// camera was not learnt from, or for blue bodies, its look is the sound camera's.
RingColour LookOf(std::size_t colour, BodyKind kind, std::size_t way)
{
    const std::size_t camera = CameraOf(way);
    if (camera > 0 && kind != BodyKind::Blue && kRingsOnBeige[camera - 1][colour].learnt)
        return kRingsOnBeige[camera - 1][colour].ring;
    return OnBody(kRingColours[colour], kind, colour);
}

double Density(const Lab& x, const RingColour& ring)
{
    return std::exp(-0.5 * Distance2(x, ring)) / (ring.spread.L * ring.spread.a * ring.spread.b);
}

CameraWeights WeightsOrEven(const CameraWeights& ways)
{
    if (ways.size() == kWays)
        return ways;
    CameraWeights even(kWays);
    double sum = 0;
    for (std::size_t way = 0; way < kWays; ++way)
        sum += even[way] = OddsBeforehand(way);
    for (double& weight : even)
        weight /= sum;
    return even;
}

// A band in neutral light each way the photo may have been taken.
std::array<Lab, kWays> NeutralEachWay(const Lab& band, const Lab& body, BodyKind kind)
{
    const Lab asTheBodySays = Neutralised(band, body, kind, false), asClipped = Neutralised(band, body, kind, true);
    std::array<Lab, kWays> neutral{};
    for (std::size_t way = 0; way < kWays; ++way) {
        neutral[way] = TakenAsClipped(way) ? asClipped : asTheBodySays;
        if (InHarshLight(way))
            neutral[way] = AsInGentleLight(neutral[way], kind);
    }
    return neutral;
}

} // namespace

CameraWeights WeighCameras(const std::vector<Lab>& bands, const std::vector<Lab>& bodyAtBands, BodyKind kind)
{
    // Each way's log-likelihood of all the bands, each band any ring colour as likely as another.
    std::vector<double> logLikelihood(kWays, 0.0);
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const std::array<Lab, kWays> neutral = NeutralEachWay(bands[band], bodyAtBands[band], kind);
        for (std::size_t way = 0; way < kWays; ++way) {
            double density = 0;
            for (std::size_t colour = 0; colour < TResistanceModel::kColorCount; ++colour)
                density += Density(neutral[way], LookOf(colour, kind, way));
            logLikelihood[way] += std::log(std::max(density, 1e-300));
        }
    }
    // On a body nowhere nearly white, taken as clipped is taken as it is, and weighs nothing of its own.
    const bool whitish
        = std::any_of(bodyAtBands.begin(), bodyAtBands.end(), [](const Lab& body) { return WhiteShare(body) > 0; });
    const auto possible = [&](std::size_t way) { return whitish || !TakenAsClipped(way); };
    double best = -1e300;
    for (std::size_t way = 0; way < kWays; ++way)
        if (possible(way))
            best = std::max(best, logLikelihood[way]);
    CameraWeights weights(kWays);
    double sum = 0;
    for (std::size_t way = 0; way < kWays; ++way)
        sum += weights[way] = possible(way) ? OddsBeforehand(way) * std::exp(logLikelihood[way] - best) : 0.0;
    for (double& weight : weights)
        weight /= sum;
    return weights;
}

ColourLikelihoods ColourFits(const Lab& band, const Lab& body, BodyKind kind, const CameraWeights& cameras)
{
    const std::array<Lab, kWays> neutral = NeutralEachWay(band, body, kind);
    const CameraWeights weights = WeightsOrEven(cameras);
    const double most = *std::max_element(weights.begin(), weights.end());
    ColourLikelihoods fits{};
    for (std::size_t colour = 0; colour < fits.size(); ++colour) {
        double best = -1e300;
        for (std::size_t way = 0; way < kWays; ++way)
            if (weights[way] > 0)
                best = std::max(
                    best, -0.5 * Distance2(neutral[way], LookOf(colour, kind, way)) + std::log(weights[way] / most));
        fits[colour] = best;
    }
    return fits;
}

ColourLikelihoods JudgeBandColour(const Lab& band, const Lab& body, BodyKind kind, const CameraWeights& cameras)
{
    const std::array<Lab, kWays> neutral = NeutralEachWay(band, body, kind);
    const CameraWeights weights = WeightsOrEven(cameras);
    ColourLikelihoods likelihoods{};
    double sum = 0;
    for (std::size_t colour = 0; colour < likelihoods.size(); ++colour) {
        double density = 0;
        for (std::size_t way = 0; way < kWays; ++way)
            density += weights[way] * Density(neutral[way], LookOf(colour, kind, way));
        likelihoods[colour] = density;
        sum += likelihoods[colour];
    }
    for (double& likelihood : likelihoods)
        likelihood = sum > 0 ? likelihood / sum : 1.0 / static_cast<double>(likelihoods.size());
    return likelihoods;
}
