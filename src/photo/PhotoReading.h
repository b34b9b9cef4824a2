// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StandardSeries.h"
#include "TResistanceModel.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The pixels of an upright photo, not owned: rows of 8-bit red, green and blue.
struct ImageView {
    const std::uint8_t* pixels;
    int width;
    int height;
    int bytesPerLine;
};

struct PhotoPoint {
    double x;
    double y;
};

/// Where the body lies: from one end to the other along its axis, and how thick it is, in pixels of the
/// photo. It says nothing of which end is ring 1.
struct BodyLine {
    PhotoPoint from;
    PhotoPoint to;
    double width;
};

/// What the reader may be told besides the photo.
struct PhotoOptions {
    /// The body as the user drew it, end to end; found in the photo when not given.
    std::optional<BodyLine> along;
};

/// How likely each of the twelve colours is, by colour index; they add up to 1.
using ColourLikelihoods = std::array<double, TResistanceModel::kColorCount>;

/// One ring found on the body.
struct BandSighting {
    double position; ///< along the body, 0 at `from`, 1 at `to`
    double thickness; ///< along the body, as part of its length
    PhotoPoint centre;
    std::array<std::uint8_t, 3> measured; ///< red, green, blue, as measured
    ColourLikelihoods likelihoods;
    std::int32_t colour; ///< the likeliest
    double contrast; ///< how far it stands out from the body, in neutral light
    std::array<double, 3> neutral; ///< its colour in neutral light, CIELAB
    double fit; ///< how much it looks like any printed ring: near 0 for much, far below 0 for not at all
};

/// One way to read the rings: a code the resistor can show, ring 1 first.
struct PhotoCandidate {
    std::vector<std::int32_t> colours; ///< colour indices, ring 1 first
    TResistanceModel::BandEntries entries;
    std::int32_t ringCount;
    Hundredths value;
    float tolerance; ///< percent
    std::optional<std::int32_t> coefficient; ///< ppm per kelvin, with six rings
    double confidence; ///< 0 to 1
    bool fromTo; ///< ring 1 lies at the body's `to` end
    /// The bands that this reading takes for no ring (a reflection, a mark, a shade), a bit each by their
    /// place from `from`.
    std::uint32_t leftOut = 0;
    /// Whether the tolerance ring was seen: read from three rings, two digits and a multiplier, the reading
    /// takes the tolerance of most four-ring parts, 5 % (gold).
    bool toleranceSeen = true;
};

enum class PhotoStatus {
    Read, ///< a reading, perhaps to be checked
    NoResistor, ///< no body found, or more than one
    NotAPart, ///< a body, but no code the tool can show (one or two bands, or too many)
};

/// Why nothing was read, so that a window can say it in its own language.
enum class PhotoProblem {
    None,
    TooSmall, ///< the image is too small to hold a resistor
    NothingStandsOut, ///< nothing in it stands out from the background
    MoreThanOne, ///< more than one resistor
    NoBodyShape, ///< what stands out is not long and round
    RingCount, ///< a body with fewer than 3 bands, or more than 8
    NoCode, ///< rings that give no colour code
};

/// What a person can do for a sure reading, where the photo itself stands in the way.
enum class PhotoAdvice {
    None,
    ComeCloser, ///< the part is so small in the photo that its rings are a few pixels wide
    HoldStill, ///< the photo is blurred: the rings' edges are soft
};

/// What the reader made of a photo: where the body is, the rings on it and the likeliest readings.
struct PhotoReading {
    PhotoStatus status = PhotoStatus::NoResistor;
    PhotoProblem problem = PhotoProblem::None;
    std::string reason; ///< in plain English, when nothing was read
    std::optional<BodyLine> body;
    std::vector<BandSighting> bands; ///< along the body from `from` to `to`
    std::vector<PhotoCandidate> readings; ///< the likeliest first; at most four
    bool sure = false; ///< the first reading needs no check
    PhotoAdvice advice = PhotoAdvice::None; ///< never sure where there is some
};

/// At least this confidence makes a reading sure.
constexpr double kSureConfidence = 0.9;

/// How likely a reading is, in whole percent as both the window and the command line tell it: rounded,
/// and never 100, since no reading of a photo is beyond doubt.
constexpr int PercentLikely(double confidence)
{
    return std::min(static_cast<int>(100 * confidence + 0.5), 99);
}

/// Reads the resistor in a photo. Any size is read scaled down to at most `kWorkingSide` pixels a side.
PhotoReading ReadResistorPhoto(const ImageView& photo, const PhotoOptions& options = {});

constexpr int kWorkingSide = 1000;
