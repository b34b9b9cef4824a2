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

Lab ExpectedBodyColour(const Lab& body)
{
    return body.b >= 0 || body.a > 10 ? kBeigeBody : kBlueBody;
}

ColourLikelihoods JudgeBandColour(const Lab& band, const Lab& body)
{
    // Undo the light's shift as the body shows it: its cast most of the way, its exposure within bounds.
    const Lab expected = ExpectedBodyColour(body);
    const double exposure = std::clamp(expected.L / std::max(body.L, 1.0), 0.7, 1.5);
    constexpr double kCastCorrection = 0.7;
    const Lab corrected{std::min(100.0, band.L * exposure), band.a + kCastCorrection * (expected.a - body.a),
        band.b + kCastCorrection * (expected.b - body.b)};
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
