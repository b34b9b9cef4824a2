// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RenderedPhoto.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// sRGB of each colour index as lacquer on a resistor looks in neutral light: the middle of what real
// photos of more than one camera show of each ring colour, relative to the body (the reader's colour
// table), so that made photos ask of the reader what real ones do. Gold is a dull brownish yellow, brown
// a dark red-brown.
const cv::Vec3d kLacquer[] = {
    {63, 56, 51}, // black
    {137, 79, 63}, // brown
    {212, 51, 64}, // red
    {243, 110, 50}, // orange
    {227, 190, 56}, // yellow
    {65, 117, 86}, // green
    {49, 96, 150}, // blue
    {119, 84, 150}, // violet
    {145, 145, 145}, // grey
    {220, 218, 212}, // white
    {166, 120, 76}, // gold
    {173, 171, 167}, // silver
};
const cv::Vec3d kBeige{214, 184, 150};
const cv::Vec3d kBlue{110, 160, 205};
const cv::Vec3d kLead{170, 170, 175};

// The same lacquer on a blue body, as real photos show it there (the reader's table for blue bodies): the
// paint is thin, and the body shows through it, darker and less saturated than on beige.
const cv::Vec3d kLacquerOnBlue[] = {
    {73, 73, 68}, // black
    {99, 78, 68}, // brown
    {132, 68, 75}, // red
    {169, 93, 73}, // orange
    {121, 159, 46}, // yellow
    {67, 124, 73}, // green
    {61, 99, 160}, // blue
    {86, 91, 140}, // violet
    {102, 117, 119}, // grey
    {181, 239, 253}, // white
    {159, 129, 96}, // gold
    {133, 153, 158}, // silver
};

cv::Vec3d Lacquer(std::int32_t colour, bool blueBody)
{
    return (blueBody ? kLacquerOnBlue : kLacquer)[colour];
}

// Where the rings stand along the body, as part of its length: evenly, then a wider gap before the
// tolerance ring.
std::vector<double> RingPlaces(std::size_t count)
{
    switch (count) {
    case 4:
        return {0.24, 0.36, 0.48, 0.76};
    case 5:
        return {0.22, 0.32, 0.42, 0.52, 0.78};
    case 6:
        return {0.2, 0.29, 0.38, 0.47, 0.7, 0.8};
    default:
        break;
    }
    std::vector<double> places;
    for (std::size_t i = 0; i < count; ++i)
        places.push_back(0.25 + 0.5 * static_cast<double>(i) / std::max<std::size_t>(1, count - 1));
    return places;
}

} // namespace

Shot Vary(std::uint32_t seed, bool closeCrop, Light light)
{
    std::mt19937 random(seed);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    Shot shot;
    shot.width = 1280;
    shot.height = 720;
    const double paper = uniform(200, 250);
    shot.background = {paper * uniform(0.95, 1.02), paper * uniform(0.96, 1.02), paper * uniform(0.9, 1.02)};
    shot.angle = uniform(-35, 35);
    shot.bodyLength = closeCrop ? uniform(900, 1100) : uniform(300, 520);
    shot.centre = {shot.width / 2.0 + uniform(-120, 120) * (closeCrop ? 0.2 : 1),
        shot.height / 2.0 + uniform(-80, 80) * (closeCrop ? 0.2 : 1)};
    if (closeCrop)
        shot.angle = uniform(-6, 6);
    shot.ringOneRight = uniform(0, 1) < 0.5;
    if (light == Light::Even) {
        shot.exposure = uniform(0.8, 1.1);
        shot.cast = {uniform(0.92, 1.08), 1.0, uniform(0.85, 1.08)};
    } else {
        shot.exposure = uniform(0.3, 0.55);
        shot.cast = {uniform(0.8, 1.2), 1.0, uniform(0.7, 1.15)};
    }
    shot.highlight = uniform(0.1, 0.5);
    shot.blur = uniform(0.5, 2.0);
    shot.noise = uniform(1.0, 5.0);
    shot.noiseSeed = seed + 1;
    shot.closeCrop = closeCrop;
    // Makers' bodies: beige from pale to tan, blue from cyan to a violet blue, lighter or darker.
    const double lightness = uniform(0.85, 1.2), hue = uniform(-1, 1);
    shot.bodyShade = {lightness * (1 + 0.12 * hue), lightness * (1 - 0.06 * hue), lightness * (1 - 0.04 * hue)};
    return shot;
}

cv::Mat RenderPhoto(const RenderedPart& part, const Shot& shot)
{
    cv::Mat photo(
        shot.height, shot.width, CV_64FC3, cv::Scalar(shot.background[0], shot.background[1], shot.background[2]));
    const double radians = shot.angle * CV_PI / 180.0;
    const cv::Point2d axis(std::cos(radians), std::sin(radians));
    const cv::Point2d across(-axis.y, axis.x);
    const double length = shot.bodyLength, diameter = shot.bodyLength / 2.9;
    const std::vector<double> places = RingPlaces(part.colours.size());
    const cv::Vec3d usual = part.blueBody ? kBlue : kBeige;
    const cv::Vec3d body{std::min(255.0, usual[0] * shot.bodyShade[0]), std::min(255.0, usual[1] * shot.bodyShade[1]),
        std::min(255.0, usual[2] * shot.bodyShade[2])};
    const double ringWidth = 0.055 * length;

    // Only the pixels near a body and its leads are worked out one by one.
    const auto draw = [&](cv::Point2d centre, bool withRings) {
        const double reach = 0.5 * length + diameter;
        const int left = std::max(0, static_cast<int>(centre.x - reach)),
                  right = std::min(photo.cols - 1, static_cast<int>(centre.x + reach));
        const int top = std::max(0, static_cast<int>(centre.y - reach)),
                  bottom = std::min(photo.rows - 1, static_cast<int>(centre.y + reach));
        if (!shot.closeCrop) {
            const cv::Point2d end = centre + 2.0 * shot.width * axis;
            const cv::Point2d start = centre - 2.0 * shot.width * axis;
            cv::line(photo, start, end, cv::Scalar(kLead[0] * 0.8, kLead[1] * 0.8, kLead[2] * 0.8),
                std::max(2, static_cast<int>(diameter * 0.12)), cv::LINE_AA);
        }
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const cv::Point2d d = cv::Point2d(x, y) - centre;
                const double along = d.dot(axis) / length + 0.5; // 0 to 1 over the body
                const double off = d.dot(across);
                // A slightly bulging body with rounded ends, the leads beyond it.
                const double bulge = (along < 0.22 || along > 0.78) ? 1.0 : 0.9;
                const double half = 0.5 * diameter * bulge;
                const double endRound = std::min(along, 1 - along) * length;
                const bool inBody = along >= 0 && along <= 1 && std::abs(off) <= half
                    && (endRound >= half * 0.4 || std::hypot(half * 0.4 - endRound, off) <= half * 1.0);
                if (!inBody)
                    continue;
                cv::Vec3d colour = body;
                const double ring1At = shot.ringOneRight ? 1 - along : along;
                for (std::size_t ring = 0; withRings && ring < places.size(); ++ring)
                    if (std::abs(ring1At * length - places[ring] * length) <= ringWidth / 2) {
                        const double strength = ring + 1 == places.size() ? shot.lastRingStrength : 1.0;
                        colour = body + strength * (Lacquer(part.colours[ring], part.blueBody) - body);
                    }
                if (shot.reflection && std::abs(ring1At - *shot.reflection) * length <= 0.01 * length)
                    colour = 0.5 * colour + 0.5 * cv::Vec3d(215, 218, 225);
                // Round: darker towards the edges, and a reflection along the top.
                const double u = std::clamp(off / half, -1.0, 1.0);
                const double shade = 0.55 + 0.45 * std::sqrt(std::max(0.0, 1 - u * u));
                const double shine = shot.highlight * std::exp(-std::pow((u + 0.35) / 0.18, 2));
                photo.at<cv::Vec3d>(y, x) = colour * shade * (1 - shine) + cv::Vec3d(255, 255, 255) * shine;
            }
    };
    if (shot.bodyLength > 0)
        draw(shot.centre, true);
    if (shot.second)
        draw(*shot.second, true);
    if (shot.decoy)
        draw(*shot.decoy, false);
    // The light: its brightness and colour, falling off a little towards the corners.
    cv::Mat vignette(photo.size(), CV_64FC1);
    for (int y = 0; y < photo.rows; ++y)
        for (int x = 0; x < photo.cols; ++x)
            vignette.at<double>(y, x)
                = shot.exposure * (1.0 - 0.12 * std::hypot(x - shot.width / 2.0, y - shot.height / 2.0) / shot.width);
    cv::Mat lit;
    cv::multiply(photo, cv::Scalar(shot.cast[0], shot.cast[1], shot.cast[2]), lit);
    std::vector<cv::Mat> channels;
    cv::split(lit, channels);
    for (cv::Mat& channel : channels)
        channel = channel.mul(vignette);
    cv::merge(channels, lit);
    if (shot.glint)
        cv::circle(lit, *shot.glint, static_cast<int>(0.5 * diameter), cv::Scalar::all(300), cv::FILLED, cv::LINE_AA);
    if (shot.blur > 0)
        cv::GaussianBlur(lit, lit, cv::Size(), shot.blur);
    cv::Mat noise(lit.size(), CV_64FC3);
    cv::RNG(shot.noiseSeed).fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(shot.noise));
    lit += noise;
    cv::Mat out;
    lit.convertTo(out, CV_8UC3);
    return out;
}
