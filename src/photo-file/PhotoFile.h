// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

/// Why a photo could not be had, so that a window can say it in its own language.
enum class PhotoFileProblem { None, Missing, NotReadable, NotAnImage, TooLarge, CutShort, Undecodable };

/// A photo as the reader takes it: upright (its EXIF orientation applied), 8-bit RGB, and never larger
/// than `kLongestDecodedSide` a side, however large the file; or why it could not be had.
struct LoadedPhoto {
    QImage image;
    QString error; ///< in plain English; empty when the photo was read
    PhotoFileProblem problem = PhotoFileProblem::None;
    QSize size; ///< of the image in the file, when it is too large
    /// Pixels of `image` per pixel of the upright photo in the file: below 1 where it was decoded scaled down.
    double scale = 1.0;
};

/// Larger photos are decoded scaled down, never whole: the reader works at a thousand pixels a side.
constexpr int kLongestDecodedSide = 2000;
/// Files whose image is larger than this are refused before anything is decoded.
constexpr qint64 kMostPixels = 200'000'000;
constexpr int kLongestSide = 30000;

LoadedPhoto LoadPhoto(const QString& path);
/// An image already decoded (pasted, say) as the reader takes it, scaled down like a file's.
LoadedPhoto PreparePhoto(const QImage& image);
