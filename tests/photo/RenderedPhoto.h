// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Photos of resistors made for the tests: a body with its rings and leads on a background, lit and taken
// with a camera whose light, colour cast, highlight, blur, noise and angle vary with a seed. The ring
// colours are those of real lacquer as a camera sees it in neutral light; every other colour follows.

#include <opencv2/core.hpp>

#include <cstdint>
#include <optional>
#include <vector>

struct RenderedPart {
    std::vector<std::int32_t> colours; ///< colour indices, ring 1 first
    bool blueBody = false;
};

/// How the photo is taken; `Vary` draws them from a seed.
struct Shot {
    int width = 1280;
    int height = 720;
    cv::Vec3d background{235, 235, 230}; ///< RGB
    double angle = 0; ///< of the body's axis, in degrees
    double bodyLength = 420; ///< pixels; none is drawn at 0
    cv::Point2d centre{640, 360};
    bool ringOneRight = false; ///< ring 1 at the right end of the body, as it lies before turning by `angle`
    cv::Vec3d bodyShade{1, 1, 1}; ///< the maker's body colour against the usual beige or blue, per channel
    double exposure = 1.0;
    cv::Vec3d cast{1, 1, 1}; ///< of the light, per channel
    double highlight = 0.35; ///< the reflection along the body, 0 to 1
    double blur = 1.0; ///< sigma in pixels
    double noise = 3.0; ///< sigma in levels
    std::uint64_t noiseSeed = 1;
    bool closeCrop = false; ///< the body fills the photo, the leads are cut off
    std::optional<cv::Point2d> second; ///< where a second resistor lies, alike
    /// A reflection across the glossy body, of an edge nearby: a thin light stripe where no ring is, at this
    /// place along the body from its ring-1 end.
    std::optional<double> reflection;
    /// How much of the last ring's paint shows, 1 for all of it: below, a faint ring, as a dull gold one by
    /// an end cap.
    double lastRingStrength = 1.0;
    /// Where a lamp's glint, a clipped white disc, lies.
    std::optional<cv::Point2d> glint;
    /// Where a thing of a body's shape and colour lies that bears no rings, as a capsule or an eraser.
    std::optional<cv::Point2d> decoy;
};

/// How the light falls: as a lamp over a desk gives it, or dim and tinted, as a USB microscope's own LEDs
/// or a room's light give it, the camera leaving the photo underexposed.
enum class Light { Even, DimTinted };

Shot Vary(std::uint32_t seed, bool closeCrop, Light light = Light::Even);

/// 8-bit RGB.
cv::Mat RenderPhoto(const RenderedPart& part, const Shot& shot);
