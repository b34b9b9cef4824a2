// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a made photo of a resistor for the command-line tests.
//   render_photo OUT.(png|jpg) SEED [--blue] [--crop] [--two] [--grey] [--empty] [--reflection] [--upscale N]
//                [--shrink N] COLOUR...
// Colours are indices, ring 1 first (any number of rings, one for a single ring); --empty shows the
// background alone; --reflection adds a light stripe across the body in the gap before the last ring;
// --upscale makes the photo N times as large, as a camera of more pixels would take it; --shrink N times as
// small, as from further away.
#include "RenderedPhoto.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: render_photo OUT SEED [--blue] [--crop] [--two] [--grey] [--empty] [--reflection] "
            "[--upscale N] [--shrink N] COLOUR...\n");
        return 2;
    }
    RenderedPart part;
    bool crop = false, two = false, grey = false, empty = false, reflection = false;
    int upscale = 1, shrink = 1;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--blue")
            part.blueBody = true;
        else if (argument == "--crop")
            crop = true;
        else if (argument == "--two")
            two = true;
        else if (argument == "--grey")
            grey = true;
        else if (argument == "--empty")
            empty = true;
        else if (argument == "--reflection")
            reflection = true;
        else if (argument == "--upscale" && i + 1 < argc)
            upscale = std::stoi(argv[++i]);
        else if (argument == "--shrink" && i + 1 < argc)
            shrink = std::stoi(argv[++i]);
        else
            part.colours.push_back(std::stoi(argument));
    }
    Shot shot = Vary(static_cast<std::uint32_t>(std::stoul(argv[2])), crop);
    if (two) {
        shot.bodyLength = 260;
        shot.centre = {360, 200};
        shot.second = cv::Point2d{900, 520};
    }
    if (empty)
        shot.bodyLength = 0;
    if (reflection)
        shot.reflection = 0.66;
    cv::Mat rgb = RenderPhoto(part, shot);
    if (upscale > 1)
        cv::resize(rgb, rgb, cv::Size(), upscale, upscale, cv::INTER_CUBIC);
    if (shrink > 1)
        cv::resize(rgb, rgb, cv::Size(), 1.0 / shrink, 1.0 / shrink, cv::INTER_AREA);
    QImage image(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    if (grey)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
