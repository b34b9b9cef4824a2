// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo reader on random images: the first two bytes give the width and height (8 to 263 pixels),
// the rest the pixels, repeated to fill them, and a third byte whether a line along the body is given.
// It must end with a reading or a reason, never crash, hang or read outside the pixels.
#include "PhotoReading.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const int width = 8 + data[0], height = 8 + data[1];
    const bool along = data[2] & 1;
    const std::uint8_t* pixels = data + 3;
    const std::size_t count = size - 3;
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width * height * 3));
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = pixels[i % count];
    PhotoOptions options;
    if (along)
        options.along = BodyLine{{pixels[0] % width * 1.0, pixels[count / 2] % height * 1.0},
            {pixels[count - 1] % width * 1.0, pixels[count / 3] % height * 1.0}, pixels[count / 4] % 40 * 1.0};
    const PhotoReading reading = ReadResistorPhoto({image.data(), width, height, width * 3}, options);
    if (reading.status == PhotoStatus::Read && reading.readings.empty())
        __builtin_trap(); // a reading without a code
    if (reading.status != PhotoStatus::Read && reading.reason.empty())
        __builtin_trap(); // nothing read, and no word why
    return 0;
}
