// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourJudge.h"

#include <algorithm>
#include <cmath>

namespace {

using enum TResistanceModel::ColorIndex;

// The colours of printed rings in neutral light, as a camera with a sound exposure sees them on a body of
// the usual lightness. Rings are lacquer, not textbook swatches: red is dark and warm, gold a brownish
// yellow, silver a light grey.
constexpr Lab kRingColours[TResistanceModel::kColorCount] = {
    {22, 0, 2}, // black
    {36, 16, 18}, // brown
    {45, 46, 28}, // red
    {60, 42, 55}, // orange
    {78, 4, 70}, // yellow
    {50, -38, 22}, // green
    {45, 2, -40}, // blue
    {42, 32, -30}, // violet
    {56, 0, 0}, // grey
    {88, 0, 4}, // white
    {62, 10, 38}, // gold
    {72, 0, 2}, // silver
};

constexpr Lab kBeigeBody{74, 8, 24};
constexpr Lab kBlueBody{62, -8, -26};

// How far apart two colours look for naming them: hue and saturation count more than lightness, which
// light and gloss change most.
double Distance2(const Lab& x, const Lab& y)
{
    constexpr double kLightness = 14, kChroma = 12;
    const double dL = (x.L - y.L) / kLightness, da = (x.a - y.a) / kChroma, db = (x.b - y.b) / kChroma;
    return dL * dL + da * da + db * db;
}

} // namespace

namespace {

bool IsBlue(const Lab& body)
{
    return !(body.b >= 0 || body.a > 10);
}

} // namespace

Lab ExpectedBodyColour(const Lab& body)
{
    return IsBlue(body) ? kBlueBody : kBeigeBody;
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
    const double cast = (std::max(expected, kFloorLevel) / std::max(measured, kFloorLevel)) / exposure;
    return std::clamp(exposure * std::pow(cast, share), 1.0 / 8.0, 8.0);
}

} // namespace

// A body lighter than the usual one is more often a lighter make of body than a photo too bright: cameras
// rarely overexpose, while makers' beige and blue vary. Darkening goes no further than this.
constexpr double kLeastExposure = 0.7;

Lab InNeutralLight(const Lab& colour, const Lab& body)
{
    // Undo the light as the body shows it, in linear light as a camera's gains act: all of its exposure,
    // most of its cast.
    const Linear expected = ToLinear(ExpectedBodyColour(body)), seen = ToLinear(body), ring = ToLinear(colour);
    const double exposure = std::clamp(Luminance(expected) / std::max(Luminance(seen), 1e-3), kLeastExposure, 8.0);
    // Beige bodies differ little in hue from maker to maker, blue ones from cyan to nearly violet: a blue
    // body tells less of the light's cast.
    const double castShare = IsBlue(body) ? 0.3 : 0.7;
    const Linear balanced{ring.r * Gain(expected.r, seen.r, exposure, castShare),
        ring.g * Gain(expected.g, seen.g, exposure, castShare), ring.b * Gain(expected.b, seen.b, exposure, castShare)};
    Lab corrected = ToLab({std::max(balanced.r, 0.0), std::max(balanced.g, 0.0), std::max(balanced.b, 0.0)});
    corrected.L = std::min(corrected.L, 100.0);
    return corrected;
}

ColourLikelihoods JudgeBandColour(const Lab& band, const Lab& body)
{
    const Lab corrected = InNeutralLight(band, body);
    ColourLikelihoods likelihoods{};
    double sum = 0;
    for (std::size_t colour = 0; colour < likelihoods.size(); ++colour) {
        likelihoods[colour] = std::exp(-0.5 * Distance2(corrected, kRingColours[colour]));
        sum += likelihoods[colour];
    }
    for (double& likelihood : likelihoods)
        likelihood = sum > 0 ? likelihood / sum : 1.0 / static_cast<double>(likelihoods.size());
    return likelihoods;
}
