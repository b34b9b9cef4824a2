// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JpegCompleteness.h"

#include <cstring>

namespace {

constexpr std::uint8_t kMarker = 0xff;
constexpr std::uint8_t kStartOfImage = 0xd8, kEndOfImage = 0xd9, kStartOfScan = 0xda, kTemporary = 0x01;

bool IsRestart(std::uint8_t code)
{
    return code >= 0xd0 && code <= 0xd7;
}

// Where the entropy-coded data that starts at `at` ends: at the next marker that is neither a stuffed
// 0xff byte nor a restart. Nothing when the file ends first.
const std::uint8_t* EndOfScanData(const std::uint8_t* at, const std::uint8_t* end)
{
    while (at < end) {
        at = static_cast<const std::uint8_t*>(std::memchr(at, kMarker, static_cast<std::size_t>(end - at)));
        if (!at || at + 1 >= end)
            return nullptr;
        const std::uint8_t code = at[1];
        if (code == 0x00 || IsRestart(code))
            at += 2;
        else if (code == kMarker)
            at += 1; // a fill byte before a marker
        else
            return at;
    }
    return nullptr;
}

} // namespace

JpegCompleteness CheckJpeg(std::span<const std::uint8_t> file)
{
    const std::uint8_t* at = file.data();
    const std::uint8_t* const end = file.data() + file.size();
    if (file.size() < 2 || at[0] != kMarker || at[1] != kStartOfImage)
        return JpegCompleteness::Malformed;
    at += 2;
    while (true) {
        if (at >= end)
            return JpegCompleteness::CutShort;
        if (*at != kMarker)
            return JpegCompleteness::Malformed;
        while (at < end && *at == kMarker)
            ++at; // fill bytes may stand before any marker
        if (at >= end)
            return JpegCompleteness::CutShort;
        const std::uint8_t code = *at++;
        if (code == kEndOfImage)
            return JpegCompleteness::Whole;
        if (code == kStartOfImage || code == 0x00)
            return JpegCompleteness::Malformed;
        if (IsRestart(code) || code == kTemporary)
            continue; // markers without a segment
        if (end - at < 2)
            return JpegCompleteness::CutShort;
        const std::size_t length = static_cast<std::size_t>(at[0]) << 8 | at[1];
        if (length < 2)
            return JpegCompleteness::Malformed;
        if (static_cast<std::size_t>(end - at) < length)
            return JpegCompleteness::CutShort;
        at += length;
        if (code == kStartOfScan) {
            at = EndOfScanData(at, end);
            if (!at)
                return JpegCompleteness::CutShort;
        }
    }
}
