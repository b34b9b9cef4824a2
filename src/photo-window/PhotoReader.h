// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

#include <stdexcept>

/// The photo reader cannot be had, or failed on a photo.
class PhotoReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the resistor in a photo with the photo reader, which is had when the first photo comes: where
/// the program is built with the reader as a module, the module is loaded then, and a window that never
/// sees a photo never loads OpenCV. Safe to call from any one thread at a time; throws `PhotoReaderError`.
PhotoReading ReadPhoto(const ImageView& photo, const PhotoOptions& options);
