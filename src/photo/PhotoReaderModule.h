// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

#include <cstdint>

/// The photo reader as a module of its own, which the window loads when the first photo comes: the
/// functions are looked up by these names.
inline constexpr const char* kReaderInterfaceFunction = "ZintabelPhotoReaderInterface";
inline constexpr const char* kReaderReadFunction = "ZintabelReadResistorPhoto";

/// Changes with the layout of what crosses the module's edge, so that a module built from other sources
/// than the window is told apart rather than called.
inline constexpr std::uint64_t kPhotoReaderInterface = std::uint64_t{1} << 48
    | std::uint64_t{sizeof(PhotoReading)} << 32 | std::uint64_t{sizeof(PhotoCandidate)} << 16
    | std::uint64_t{sizeof(BandSighting)};

extern "C" {
/// `kPhotoReaderInterface` as the module was built.
std::uint64_t ZintabelPhotoReaderInterface();
/// `ReadResistorPhoto`; false, with the reason in `reading.reason`, when the reader failed.
bool ZintabelReadResistorPhoto(const ImageView& photo, const PhotoOptions& options, PhotoReading& reading);
}
