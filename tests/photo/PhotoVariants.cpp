// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoVariants.h"

#include <QBuffer>
#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Halfway between the two ends. The cuts, turns and masks below are centred on it, so the body has
// to be given in the pixels of the photo it is used with.
cv::Point2d Middle(const BodyLine& body)
{
    return {(body.from.x + body.to.x) / 2, (body.from.y + body.to.y) / 2};
}

double Length(const BodyLine& body)
{
    return std::hypot(body.to.x - body.from.x, body.to.y - body.from.y);
}

// In degrees from the `from` end to the `to` end. As y grows downwards, a positive angle is
// clockwise to the eye: from (0, 0) to (100, 100) gives 45. Swapping the ends changes the angle by
// 180 degrees, which decides which end lies left once the body is level.
double AngleOf(const BodyLine& body)
{
    return std::atan2(body.to.y - body.from.y, body.to.x - body.from.x) * 180.0 / CV_PI;
}

// The median of the top and bottom rows, taken channel by channel, so a lead or a shadow crossing
// a small part of them does not shift it as it would a mean. The result may be a colour that no
// single pixel has. The photo must have at least one pixel, with three 8-bit channels.
cv::Scalar BorderColour(const cv::Mat& rgb)
{
    std::vector<cv::Vec3b> border;
    for (int x = 0; x < rgb.cols; ++x) {
        border.push_back(rgb.at<cv::Vec3b>(0, x));
        border.push_back(rgb.at<cv::Vec3b>(rgb.rows - 1, x));
    }
    cv::Scalar median;
    for (int c = 0; c < 3; ++c) {
        std::vector<int> channel;
        for (const cv::Vec3b& p : border)
            channel.push_back(p[c]);
        // A full sort is not needed: this puts the right value at the middle index, the one read
        // next. The count is even, two pixels a column, so it is the upper of the two middle
        // values.
        std::nth_element(
            channel.begin(), channel.begin() + static_cast<std::ptrdiff_t>(channel.size() / 2), channel.end());
        median[c] = channel[channel.size() / 2];
    }
    return median;
}

// The photo turned about the body's middle so that the body lies level, then the box `size` around it.
cv::Mat LevelBox(const cv::Mat& rgb, const BodyLine& body, cv::Size size)
{
    // OpenCV turns counter-clockwise for a positive angle while AngleOf measures clockwise, so the
    // same number undoes the slope and leaves the `from` end on the left.
    cv::Mat turn = cv::getRotationMatrix2D(Middle(body), AngleOf(body), 1.0);
    // The turn keeps the body's middle where it was in the photo. These two shifts carry it to the
    // middle of the box, which warpAffine fills from its own top left corner.
    turn.at<double>(0, 2) += size.width / 2.0 - Middle(body).x;
    turn.at<double>(1, 2) += size.height / 2.0 - Middle(body).y;
    cv::Mat out;
    cv::warpAffine(rgb, out, turn, size, cv::INTER_CUBIC, cv::BORDER_REPLICATE);
    return out;
}

// Scales by one factor, so the shape is kept: 4000 by 3000 with `longest` 1600 gives 1600 by 1200.
// Shrinking averages the pixels that fall together, which keeps fine detail from turning into
// false patterns; enlarging interpolates.
cv::Mat ScaledTo(const cv::Mat& rgb, int longest)
{
    const double factor = static_cast<double>(longest) / std::max(rgb.cols, rgb.rows);
    cv::Mat out;
    cv::resize(rgb, out, cv::Size(), factor, factor, factor < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    return out;
}

// The sRGB curve, from a level of 0 to 255 to linear light of 0 to 1. ToLevel is its inverse.
double ToLinear(double level)
{
    const double v = level / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Light beyond 1, as a gain above 1 can give, is cut off at 255, the way a bright area clips in a
// camera.
double ToLevel(double linear)
{
    const double v = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return std::clamp(255.0 * v, 0.0, 255.0);
}

// Each channel scaled in linear light, as a camera's exposure and white balance act, with a little noise.
cv::Mat Lit(const cv::Mat& rgb, cv::Vec3d gains, double noise, std::uint32_t seed)
{
    cv::Mat out(rgb.size(), CV_8UC3);
    std::mt19937 random(seed);
    std::normal_distribution<double> grain(0.0, noise);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            // The gain acts on light, not on the stored level: white at a gain of 0.2 comes out
            // near 124, not 51. The noise is added after that, in levels, and the sum is clamped
            // again because it could leave the range of a byte.
            const cv::Vec3b& p = rgb.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                out.at<cv::Vec3b>(y, x)[c] = static_cast<std::uint8_t>(
                    std::clamp(ToLevel(gains[c] * ToLinear(p[c])) + (noise > 0 ? grain(random) : 0.0), 0.0, 255.0));
        }
    return out;
}

enum class Kind { Cloth, Wood, Board, Print, WhitePaper, GreyPaper };

// A plain paper with its fine grain and light falling off towards one corner.
cv::Mat Paper(cv::Size size, cv::Scalar colour, std::uint32_t seed)
{
    cv::Mat paper(size, CV_8UC3);
    cv::randn(paper, colour, cv::Scalar(3, 3, 3));
    cv::theRNG().state = seed;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            // Full brightness at the top left, about 12 % less at the bottom right: a level of 240
            // falls to about 211 there.
            const double falloff = 1.0 - 0.12 * (x + y) / static_cast<double>(size.width + size.height);
            cv::Vec3b& p = paper.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(p[c] * falloff);
        }
    return paper;
}

// A surface to lay a part on: cloth, wood, a perforated board, printed or plain paper.
cv::Mat Surface(cv::Size size, Kind kind, std::uint32_t seed)
{
    std::mt19937 random(seed);
    cv::Mat surface(size, CV_8UC3);
    switch (kind) {
    case Kind::WhitePaper:
        return Paper(size, cv::Scalar(240, 240, 236), seed);
    case Kind::GreyPaper:
        return Paper(size, cv::Scalar(150, 150, 148), seed);
    case Kind::Cloth: { // dark cloth: a fine weave with grain
        cv::randn(surface, cv::Scalar(45, 45, 50), cv::Scalar(18, 18, 18));
        // Noise drawn pixel by pixel is finer than any weave; the blur joins it into soft specks a
        // few pixels wide.
        cv::GaussianBlur(surface, surface, cv::Size(), 1.2);
        break;
    }
    case Kind::Wood: { // wood: warm, with a grain across the photo
        const double period = 6 + random() % 10;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                // The 0.3 y slants the stripes and the inner sine bends them. `grain` runs from 0
                // to 1, so red lies between 150 and 200, and the stripes repeat about every 2 pi
                // times `period` pixels along a row.
                const double grain = 0.5 + 0.5 * std::sin((x + 0.3 * y + 8 * std::sin(y / 40.0)) / period);
                surface.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<std::uint8_t>(150 + 50 * grain),
                    static_cast<std::uint8_t>(105 + 35 * grain), static_cast<std::uint8_t>(60 + 20 * grain));
            }
        break;
    }
    case Kind::Board: { // a green perforated board with silvery pads
        surface.setTo(cv::Scalar(30, 95, 45));
        // Follows the shorter side: 1280 by 720 gives a pitch of 40, pads of radius 13 and holes
        // of radius 5. The floor of 12 keeps the loops moving and the holes at least one pixel in
        // radius on small photos.
        const int pitch = std::max(12, std::min(size.width, size.height) / 18);
        for (int y = pitch / 2; y < size.height; y += pitch)
            for (int x = pitch / 2; x < size.width; x += pitch) {
                cv::circle(surface, {x, y}, pitch / 3, cv::Scalar(190, 190, 185), cv::FILLED, cv::LINE_AA);
                cv::circle(surface, {x, y}, pitch / 7, cv::Scalar(35, 35, 35), cv::FILLED, cv::LINE_AA);
            }
        break;
    }
    case Kind::Print: { // printed paper: light, with lines of dark text
        surface.setTo(cv::Scalar(232, 230, 222));
        const int line = std::max(10, size.height / 30);
        // The inner loop has no step of its own: x moves on by a word and a gap of 6, at least 14
        // pixels, and a word that would pass the right margin is cut there.
        for (int y = line; y < size.height; y += line)
            for (int x = 10; x < size.width - 10;) {
                const int word = 8 + static_cast<int>(random() % 40);
                cv::rectangle(surface, {x, y}, {std::min(size.width - 10, x + word), y + line / 3},
                    cv::Scalar(40, 40, 45), cv::FILLED);
                x += word + 6;
            }
        break;
    }
    }
    return surface;
}

// The part cut out along its outline, with its leads for a while, and laid on a surface.
cv::Mat OnSurface(const cv::Mat& rgb, const BodyLine& body, Kind kind, std::uint32_t seed)
{
    // The mask is the union of two ellipses, one a little larger than the body and one long and
    // thin for the leads, which reaches 1.1 body lengths from the middle. RotatedRect counts its
    // angle clockwise, as AngleOf does, so the angle is passed unchanged.
    cv::Mat mask(rgb.size(), CV_8UC1, cv::Scalar(0));
    const cv::Point2d middle = Middle(body);
    const double length = Length(body), angle = AngleOf(body);
    cv::ellipse(mask,
        cv::RotatedRect(middle, cv::Size2f(static_cast<float>(1.06 * length), static_cast<float>(1.1 * body.width)),
            static_cast<float>(angle)),
        cv::Scalar(255), cv::FILLED);
    cv::ellipse(mask,
        cv::RotatedRect(middle, cv::Size2f(static_cast<float>(2.2 * length), static_cast<float>(0.18 * body.width)),
            static_cast<float>(angle)),
        cv::Scalar(255), cv::FILLED);
    cv::Mat soft;
    mask.convertTo(soft, CV_32F, 1.0 / 255);
    // Softens the edge of the mask so the part fades into the surface over a few pixels; a hard
    // cut would leave an outline the photo never had. At a weight of 0.5, a level of 200 over
    // paper of 240 gives 220.
    cv::GaussianBlur(soft, soft, cv::Size(), 1.5);
    const cv::Mat surface = Surface(rgb.size(), kind, seed);
    cv::Mat out(rgb.size(), CV_8UC3);
    for (int y = 0; y < rgb.rows; ++y)
        for (int x = 0; x < rgb.cols; ++x) {
            const float a = soft.at<float>(y, x);
            for (int c = 0; c < 3; ++c)
                out.at<cv::Vec3b>(y, x)[c] = static_cast<std::uint8_t>(
                    a * rgb.at<cv::Vec3b>(y, x)[c] + (1 - a) * surface.at<cv::Vec3b>(y, x)[c]);
        }
    return out;
}

} // namespace

std::string NameOf(Variant variant)
{
    switch (variant) {
    case Variant::CloseCrop:
        return "CloseCrop";
    case Variant::Smaller:
        return "Smaller";
    case Variant::Larger:
        return "Larger";
    case Variant::Turned:
        return "Turned";
    case Variant::Dimmer:
        return "Dimmer";
    case Variant::WarmCast:
        return "WarmCast";
    case Variant::CoolCast:
        return "CoolCast";
    case Variant::Blurred:
        return "Blurred";
    case Variant::LowQuality:
        return "LowQuality";
    case Variant::BusyBackground:
        return "BusyBackground";
    case Variant::WhitePaper:
        return "WhitePaper";
    case Variant::GreyPaper:
        return "GreyPaper";
    case Variant::DarkCloth:
        return "DarkCloth";
    case Variant::BlurredCloseCrop:
        return "BlurredCloseCrop";
    case Variant::Small:
        return "Small";
    }
    // Reached by a value without a case above. A new variant needs a case here and in VariantOf,
    // or it has an empty name and gives back the photo unchanged.
    return {};
}

// Stores and decodes the photo to give it real compression losses. It must hold 8-bit channels in
// the order red, green, blue. The QImage only wraps its pixels, so the row step is passed on for
// photos whose rows are padded or part of a larger one.
cv::Mat AsJpeg(const cv::Mat& rgb, int quality)
{
    const QImage image(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    const QImage decoded = QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB888);
    // The Mat borrows the memory of `decoded`, which ends with this function, so the clone is what
    // makes the result own its pixels. The const_cast only suits the constructor; nothing writes
    // through it.
    return cv::Mat(decoded.height(), decoded.width(), CV_8UC3, const_cast<uchar*>(decoded.constBits()),
        static_cast<std::size_t>(decoded.bytesPerLine()))
        .clone();
}

// `body` is where the part lies in `rgb`. Variants that cut, turn or scale move it, and its new
// place is not told. The result owns its pixels, and `rgb` is left as it was.
cv::Mat VariantOf(const cv::Mat& rgb, const BodyLine& body, Variant variant, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const auto uniform
        = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const double length = Length(body);
    switch (variant) {
    case Variant::CloseCrop: {
        const cv::Size box(
            static_cast<int>(length * uniform(1.02, 1.15)), static_cast<int>(body.width * uniform(1.02, 1.3)));
        // Levelled first, so that a tight upright box holds little but the body: at a length of
        // 300 and a width of 100 it is 306 to 345 by 102 to 130 pixels.
        cv::Mat crop = LevelBox(rgb, body, box);
        if (seed % 2)
            cv::flip(crop, crop, 1); // ring 1 on either side
        return ScaledTo(crop, 700);
    }
    case Variant::Smaller:
        return ScaledTo(rgb, std::max(rgb.cols, rgb.rows) / 2);
    case Variant::Larger: {
        // A square two body lengths wide, so the body takes about half the side, some 800 of the
        // 1600 pixels.
        const int side = static_cast<int>(2.0 * length);
        const cv::Point2d middle = Middle(body);
        const cv::Rect around(
            static_cast<int>(middle.x - side / 2.0), static_cast<int>(middle.y - side / 2.0), side, side);
        cv::Mat padded;
        // The square may reach past the photo's edges. A border as wide as the square keeps it
        // inside the padded copy as long as the body's middle lies in the photo; the rectangle is
        // then shifted by that border.
        cv::copyMakeBorder(rgb, padded, side, side, side, side, cv::BORDER_REPLICATE);
        return ScaledTo(padded(around + cv::Point(side, side)).clone(), 1600);
    }
    case Variant::Turned: {
        const double angle = uniform(20, 340);
        const cv::Point2f centre(rgb.cols / 2.0F, rgb.rows / 2.0F);
        cv::Mat turn = cv::getRotationMatrix2D(centre, angle, 1.0);
        // The box that holds the whole turned photo, so no corner is lost. The shifts below move
        // the photo's middle to the middle of that box, and the empty corners take the border's
        // colour rather than black.
        const cv::Rect2f bounds
            = cv::RotatedRect(cv::Point2f(), rgb.size(), static_cast<float>(angle)).boundingRect2f();
        turn.at<double>(0, 2) += bounds.width / 2.0 - centre.x;
        turn.at<double>(1, 2) += bounds.height / 2.0 - centre.y;
        cv::Mat out;
        cv::warpAffine(rgb, out, turn, bounds.size(), cv::INTER_CUBIC, cv::BORDER_CONSTANT, BorderColour(rgb));
        return out;
    }
    case Variant::Dimmer:
        return Lit(rgb, {0.2, 0.2, 0.2}, 1.5, seed);
    case Variant::WarmCast:
        return Lit(rgb, {1.0, 0.8, 0.55}, 0, seed);
    case Variant::CoolCast:
        return Lit(rgb, {0.72, 0.88, 1.0}, 0, seed);
    case Variant::Blurred: {
        cv::Mat out;
        // The blur grows with the photo, 4 pixels at 1000 on the longer side, so it costs photos
        // of different sizes the same share of detail.
        cv::GaussianBlur(rgb, out, cv::Size(), 0.004 * std::max(rgb.cols, rgb.rows));
        return out;
    }
    case Variant::LowQuality:
        return AsJpeg(rgb, 20);
    case Variant::BusyBackground: {
        constexpr Kind kBusy[] = {Kind::Cloth, Kind::Wood, Kind::Board, Kind::Print};
        return OnSurface(rgb, body, kBusy[seed % 4], seed);
    }
    case Variant::WhitePaper:
        // A camera exposes for the white: the part comes out as bright as on a white board.
        return OnSurface(Lit(rgb, {1.6, 1.6, 1.6}, 0, seed), body, Kind::WhitePaper, seed);
    case Variant::GreyPaper:
        // Only the photo is brightened, before the part is laid down; the paper keeps its own
        // level. A level of 150 rises to about 169.
        return OnSurface(Lit(rgb, {1.3, 1.3, 1.3}, 0, seed), body, Kind::GreyPaper, seed);
    case Variant::DarkCloth:
        return OnSurface(rgb, body, Kind::Cloth, seed);
    case Variant::BlurredCloseCrop:
        // The crop no longer matches `body`, so an empty one is passed, which the blur does not
        // use.
        return VariantOf(VariantOf(rgb, body, Variant::CloseCrop, seed), {}, Variant::Blurred, seed);
    case Variant::Small: {
        // The length in pixels the part ends up with: a body of 300 in a photo 1200 wide gives a
        // photo 240 wide. The body's length must not be zero, as it is divided by.
        constexpr double kPartLength = 60;
        return ScaledTo(rgb, static_cast<int>(std::max(rgb.cols, rgb.rows) * kPartLength / length));
    }
    }
    return rgb.clone();
}
