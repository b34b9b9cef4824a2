// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// First-photo harness: a photo loaded and read as the photo window does it, once as the first photo of
// the run (the photo reader, and OpenCV with it, loaded on the way) and once more as a later photo.
// Prints both, in milliseconds.
//   bench_first_photo PHOTO
#include "PhotoFile.h"
#include "PhotoReader.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

namespace {

double ReadMs(const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    const LoadedPhoto photo = LoadPhoto(path);
    if (photo.problem != PhotoFileProblem::None)
        return -1;
    const QImage& image = photo.image;
    static_cast<void>(
        ReadPhoto({image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())}, {}));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const double first = ReadMs(path);
    const double later = ReadMs(path);
    std::printf("%.1f %.1f\n", first, later);
    return first < 0 ? 1 : 0;
}
