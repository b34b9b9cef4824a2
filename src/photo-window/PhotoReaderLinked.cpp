// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader linked into the program, as where OpenCV is a static library: its code costs nothing until
// it runs.
#include "PhotoReader.h"

#include <exception>

PhotoReading ReadPhoto(const ImageView& photo, const PhotoOptions& options)
{
    try {
        return ReadResistorPhoto(photo, options);
    } catch (const std::exception& error) {
        throw PhotoReaderError(error.what());
    }
}
