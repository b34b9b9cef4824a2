// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoReaderModule.h"

#include <exception>

std::uint64_t ZintabelPhotoReaderInterface()
{
    return kPhotoReaderInterface;
}

// Nothing is thrown across the module's edge.
bool ZintabelReadResistorPhoto(const ImageView& photo, const PhotoOptions& options, PhotoReading& reading)
{
    try {
        reading = ReadResistorPhoto(photo, options);
        return true;
    } catch (const std::exception& error) {
        reading = {};
        reading.reason = error.what();
        return false;
    }
}
