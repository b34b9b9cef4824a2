// SPDX-FileCopyrightText: 2027 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shrinks a real photo until the part the reader finds in it is LENGTH pixels long, as a phone's photo of a
// desk scaled down shows a part, and stores it as a JPEG of quality 90.
//   shrink_photo IN OUT LENGTH
// Exit code 0 when shrunk, 1 when no part was read in the photo or it cannot be read or written, 2 for a
// usage error. A photo whose part is no longer than LENGTH already is stored unchanged in size.
#include "PhotoReading.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: shrink_photo IN OUT LENGTH\n");
        return 2;
    }
    const double length = std::atof(argv[3]);
    if (!(length > 0)) {
        std::fprintf(stderr, "shrink_photo: LENGTH must be a number of pixels\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) {
        std::fprintf(stderr, "shrink_photo: %s cannot be read\n", argv[1]);
        return 1;
    }
    const cv::Mat rgb(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
        static_cast<std::size_t>(image.bytesPerLine()));
    const PhotoReading reading = ReadResistorPhoto({rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step)});
    if (reading.status != PhotoStatus::Read || !reading.body) {
        std::fprintf(stderr, "shrink_photo: no part read in %s\n", argv[1]);
        return 1;
    }
    const double found
        = std::hypot(reading.body->to.x - reading.body->from.x, reading.body->to.y - reading.body->from.y);
    const double factor = std::min(1.0, length / found);
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(), factor, factor, cv::INTER_AREA);
    const QImage out(small.data, small.cols, small.rows, static_cast<qsizetype>(small.step), QImage::Format_RGB888);
    return out.save(QString::fromLocal8Bit(argv[2]), "JPG", 90) ? 0 : 1;
}
