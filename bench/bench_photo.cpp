// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Photo harness: the time to read the resistor in a 1920 x 1080 and a 12-megapixel JPEG, loading
// included, against decoding the same file whole with Qt, in the same run. Prints per size, in
// milliseconds: the median load and read, and the median whole decode.
//   bench_photo [RUNS]
#include "PhotoFile.h"
#include "PhotoReading.h"
#include "RenderedPhoto.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <class F> double Milliseconds(F&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    QTemporaryDir folder;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{4000, 3000}}) {
        Shot shot = Vary(42, false);
        shot.width = width;
        shot.height = height;
        shot.centre = {width / 2.0, height / 2.0};
        shot.bodyLength = width / 3.0;
        const cv::Mat rgb = RenderPhoto({{4, 7, 2, 10}, false}, shot);
        const QString path = folder.filePath(QStringLiteral("%1.jpg").arg(width));
        QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888)
            .save(path, "JPG", 90);
        std::vector<double> reads, decodes;
        for (int run = 0; run < runs; ++run) {
            decodes.push_back(Milliseconds([&] { static_cast<void>(QImage(path).width()); }));
            reads.push_back(Milliseconds([&] {
                const LoadedPhoto photo = LoadPhoto(path);
                static_cast<void>(ReadResistorPhoto({photo.image.constBits(), photo.image.width(), photo.image.height(),
                    static_cast<int>(photo.image.bytesPerLine())}));
            }));
        }
        std::printf("%d %d %.1f %.1f\n", width, height, Median(reads), Median(decodes));
    }
    return 0;
}
