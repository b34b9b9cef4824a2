// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Real photos changed the way other cameras and other hands would have taken them: closer or farther,
// turned, dimmer, in a colour cast, blurred, stored at a low JPEG quality, on a busier surface. They make
// harder real sets from the real photos at hand; the part and its rings stay those of the photo.

#include "PhotoReading.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <string>
#include <vector>

enum class Variant {
    CloseCrop, ///< the body fills the photo, the leads cut off
    Smaller, ///< the whole photo at a third of its size: the part far away, or a camera of few pixels
    Larger, ///< the part and a little around it, at twice the size: taken from close by
    Turned, ///< turned by an angle of its own for each photo, the corners filled with the background
    Dimmer, ///< a fifth of the light, as a camera that did not open up
    WarmCast, ///< under a lamp's warm light, left uncorrected
    CoolCast, ///< in daylight's blue shade, left uncorrected
    Blurred, ///< out of focus
    LowQuality, ///< stored as a JPEG of quality 20
    BusyBackground, ///< the part cut out along its outline and laid on a patterned surface
    WhitePaper, ///< the part laid on white paper, the photo exposed for it
    GreyPaper, ///< on grey paper
    DarkCloth, ///< on dark cloth
    BlurredCloseCrop, ///< a close crop, out of focus
    Small, ///< the whole photo shrunk until the part is 60 pixels long, as a phone's photo of a desk scaled down
};

std::string NameOf(Variant variant);

/// `rgb` (8-bit) changed by `variant`; `body` is where the part lies in it, end to end, and `seed` makes
/// each photo's change its own (the angle, the pattern).
cv::Mat VariantOf(const cv::Mat& rgb, const BodyLine& body, Variant variant, std::uint32_t seed);

/// The photo as a JPEG of this quality stores it, decoded again.
cv::Mat AsJpeg(const cv::Mat& rgb, int quality);
