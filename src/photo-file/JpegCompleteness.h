// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

enum class JpegCompleteness {
    Whole, ///< every segment and scan is there, up to the end-of-image marker
    CutShort, ///< the file ends before the end-of-image marker
    Malformed, ///< not laid out as a JPEG; the decoder has the last word
};

/// Whether a JPEG file holds the whole of its image, found by walking its segments from the start, through
/// the entropy-coded data of every scan, to the end-of-image marker. What a camera stores after that marker
/// (its own data, a motion photo's video, a second JPEG) is never looked at, nor where the marker sits.
JpegCompleteness CheckJpeg(std::span<const std::uint8_t> file);
