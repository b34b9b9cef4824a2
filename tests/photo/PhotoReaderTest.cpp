// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo reader on sets of photos, scored as a reader of real photos is: each set says how many of its
// photos must read right (the value, and ring 1 at the right end) and how many readings it calls "sure"
// may be wrong. A photo the reader does not read, or reads and asks to check, is a miss, not a misread.
#include "BandFinder.h"
#include "PhotoReading.h"
#include "RenderedPhoto.h"

#include "StandardSeries.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

using enum TResistanceModel::ColorIndex;

// A part one can buy, drawn from a seed: E24 on four rings at 5 % (gold), or E96 on five at 1 % (brown),
// between 10 ohms and 1 megaohm.
RenderedPart RandomPart(std::mt19937& random, int ringCount)
{
    const ESeries series = ringCount == 4 ? ESeries::E24 : ESeries::E96;
    const std::span<const std::uint16_t> decade = SeriesDecade(series);
    const auto member = decade[std::uniform_int_distribution<std::size_t>(0, decade.size() - 1)(random)];
    const int multiplier = std::uniform_int_distribution<int>(0, 4)(random); // x1 to x10k
    std::vector<std::int32_t> colours;
    const int digits = ringCount == 4 ? 2 : 3;
    for (int d = digits - 1; d >= 0; --d)
        colours.push_back(static_cast<std::int32_t>(member / static_cast<int>(std::pow(10, d)) % 10));
    colours.push_back(multiplier); // black for x1
    colours.push_back(ringCount == 4 ? Gold : Brown);
    return {colours, ringCount == 5 && std::uniform_int_distribution<int>(0, 1)(random) == 1};
}

// The photo as a camera stores it: a JPEG of middling quality.
QImage AsJpeg(const cv::Mat& rgb, int quality)
{
    const QImage image(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG").convertToFormat(QImage::Format_RGB888);
}

struct Score {
    int right = 0;
    int sureAndWrong = 0;
    int sure = 0;
};

Score ReadSet(int ringCount, bool closeCrop, Light light, bool reflection, int photos, std::uint32_t firstSeed)
{
    Score score;
    std::mt19937 random(firstSeed);
    for (int photo = 0; photo < photos; ++photo) {
        const RenderedPart part = RandomPart(random, ringCount);
        Shot shot = Vary(firstSeed + static_cast<std::uint32_t>(photo), closeCrop, light);
        if (reflection) // somewhere in the wide gap before the tolerance ring
            shot.reflection = 0.58 + 0.03 * (photo % 5);
        const QImage image = AsJpeg(RenderPhoto(part, shot), 80);
        const PhotoReading reading = ReadResistorPhoto(
            {image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())});
        if (const QByteArray dump = qgetenv("ZINTABEL_PHOTO_DUMP"); !dump.isEmpty()) {
            QImage marked = image.copy();
            if (reading.body)
                for (int i = 0; i <= 200; ++i) {
                    const double t = i / 200.0;
                    const int x
                        = static_cast<int>(reading.body->from.x + t * (reading.body->to.x - reading.body->from.x));
                    const int y
                        = static_cast<int>(reading.body->from.y + t * (reading.body->to.y - reading.body->from.y));
                    if (marked.valid(x, y))
                        marked.setPixelColor(x, y, Qt::magenta);
                }
            marked.save(QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(dump)).arg(firstSeed).arg(photo));
        }
        const bool right = reading.status == PhotoStatus::Read && reading.readings.front().colours == part.colours;
        if (!right && !qEnvironmentVariableIsEmpty("ZINTABEL_PHOTO_DUMP")) {
            std::string truth, read;
            for (const std::int32_t c : part.colours)
                truth += std::to_string(c) + ' ';
            if (reading.status == PhotoStatus::Read)
                for (const std::int32_t c : reading.readings.front().colours)
                    read += std::to_string(c) + ' ';
            std::printf("  photo %d: %s read as %s(%s%s), bands:", photo, truth.c_str(), read.c_str(),
                reading.sure ? "sure" : "", reading.reason.c_str());
            for (const BandSighting& band : reading.bands)
                std::printf(" %d@%.2f(%.0f,%.0f,%.0f)", band.colour, band.position, band.neutral[0], band.neutral[1],
                    band.neutral[2]);
            std::printf("\n");
        }
        if (reading.status != PhotoStatus::Read)
            continue;
        score.right += right ? 1 : 0;
        score.sure += reading.sure ? 1 : 0;
        score.sureAndWrong += reading.sure && !right ? 1 : 0;
    }
    return score;
}

struct PhotoSet {
    const char* name;
    int ringCount;
    bool closeCrop;
    Light light;
    bool reflection;
    int photos;
    int mustRead; // right, of `photos`
    int sureMisreads; // wrong readings called sure that are tolerated
};

void PrintTo(const PhotoSet& set, std::ostream* os)
{
    *os << set.name;
}

class RenderedPhotos : public testing::TestWithParam<PhotoSet> { };

TEST_P(RenderedPhotos, ReadAsDemanded)
{
    const PhotoSet& set = GetParam();
    const Score score = ReadSet(set.ringCount, set.closeCrop, set.light, set.reflection, set.photos,
        1000 * static_cast<std::uint32_t>(set.ringCount) + (set.closeCrop ? 500 : 0)
            + (set.light == Light::DimTinted ? 250 : 0) + (set.reflection ? 125 : 0));
    std::printf("%s: %d of %d right, %d called sure, %d of them wrong\n", set.name, score.right, set.photos, score.sure,
        score.sureAndWrong);
    EXPECT_GE(score.right, set.mustRead);
    EXPECT_LE(score.sureAndWrong, set.sureMisreads);
}

// The figure each set demands stands beside it.
const PhotoSet kSets[] = {
    {"PlainBackgroundFourRings", 4, false, Light::Even, false, 40, 37, 0}, // 40 read right when this was set
    {"PlainBackgroundFiveRings", 5, false, Light::Even, false, 40, 37, 0}, // 40
    {"CloseCropFourRings", 4, true, Light::Even, false, 20, 18, 0}, // 20
    {"DimTintedLightFourRings", 4, false, Light::DimTinted, false, 30, 27, 0}, // 30
    {"DimTintedLightFiveRings", 5, false, Light::DimTinted, false, 30, 26, 0}, // 29
    {"ReflectionAcrossFourRings", 4, false, Light::Even, true, 30, 26, 0}, // 29
    {"ReflectionAcrossFiveRings", 5, false, Light::Even, true, 30, 27, 0}, // 29
};

INSTANTIATE_TEST_SUITE_P(
    Sets, RenderedPhotos, testing::ValuesIn(kSets), [](const auto& row) { return std::string(row.param.name); });

// Made photos of parts drawn from `seed`, each shot as `Vary` gives it and then changed by `change`, read and
// counted; `check` looks at each reading with the part and the shot it was made of.
template <class Change, class Check>
Score ReadChangedShots(int ringCount, int photos, std::uint32_t seed, Change change, Check check)
{
    Score score;
    std::mt19937 random(seed);
    for (int photo = 0; photo < photos; ++photo) {
        const RenderedPart part = RandomPart(random, ringCount);
        Shot shot = Vary(100 * seed + static_cast<std::uint32_t>(photo), false);
        change(shot);
        const QImage image = AsJpeg(RenderPhoto(part, shot), 85);
        const PhotoReading reading = ReadResistorPhoto(
            {image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())});
        const bool right = reading.status == PhotoStatus::Read && reading.readings.front().colours == part.colours;
        score.right += right ? 1 : 0;
        score.sure += reading.sure ? 1 : 0;
        score.sureAndWrong += reading.sure && !right ? 1 : 0;
        check(reading, right, shot);
    }
    return score;
}

// Bodies the light makes nearly white: a white dome light over a white surface, the camera exposing for the
// surface, or a white or cream body of another maker. Such a body says little of how strong the light is,
// and the rings on it are as dark and as saturated as on any body: a clearly red ring stays red.
struct LightBody {
    const char* name;
    cv::Vec3d shade; ///< against the usual beige body
    double exposure;
    double background; ///< grey level of the surface
    int mustRead; ///< of 30
};

void PrintTo(const LightBody& set, std::ostream* os)
{
    *os << set.name;
}

class LightBodies : public testing::TestWithParam<LightBody> { };

TEST_P(LightBodies, ReadAsDemanded)
{
    const LightBody& set = GetParam();
    constexpr int kPhotos = 30;
    const auto lit = [&](Shot& shot) {
        shot.bodyShade = set.shade;
        shot.exposure = set.exposure;
        shot.background = {set.background, set.background, set.background};
    };
    const Score score = ReadChangedShots(4, kPhotos, 77, lit, [](const PhotoReading&, bool, const Shot&) {});
    std::printf("%s: %d of %d right, %d called sure, %d of them wrong\n", set.name, score.right, kPhotos, score.sure,
        score.sureAndWrong);
    EXPECT_GE(score.right, set.mustRead);
    EXPECT_EQ(score.sureAndWrong, 0);
}

// The figure each set demands stands beside it, with what reads right now; a white ring on a white body is
// hardly seen.
const LightBody kLightBodies[] = {
    {"CreamBody", {1.1, 1.22, 1.4}, 1.0, 245, 27}, // 29 of 30
    {"WhiteBody", {1.14, 1.33, 1.63}, 1.0, 200, 25}, // 28 (24 with every body taken as the maker's)
    {"WhiteBodyGreySurface", {1.14, 1.33, 1.63}, 1.0, 160, 25}, // 28 (24)
    {"BeigeBodyClippedByTheLight", {1.0, 1.0, 1.0}, 1.45, 245, 27}, // 30 (30)
};

INSTANTIATE_TEST_SUITE_P(NearlyWhite, LightBodies, testing::ValuesIn(kLightBodies),
    [](const auto& row) { return std::string(row.param.name); });

// Bodies of the colours some makers use instead of beige or blue, on a light surface. A green body tells
// nothing of the light's cast: taken as beige, its green undone as a cast turned brown and red rings orange.
// A teal body is taken as green where it is greener than any blue body of the shared photos, else as blue.
const LightBody kOtherColours[] = {
    {"GreenBody", {0.7, 1.03, 1.0}, 1.0, 235, 27}, // 30 (7 with every body beige or blue)
    {"LightGreenBody", {0.85, 1.15, 1.05}, 1.0, 235, 27}, // 30 (28)
    {"TealBody", {0.51, 0.92, 1.13}, 1.0, 235, 18}, // 22 (5)
    {"PinkBody", {1.07, 0.87, 1.13}, 1.0, 235, 26}, // 29 (29)
    {"GreyBody", {0.79, 0.92, 1.13}, 1.0, 235, 22}, // 25 (25)
};

INSTANTIATE_TEST_SUITE_P(OtherColours, LightBodies, testing::ValuesIn(kOtherColours),
    [](const auto& row) { return std::string(row.param.name); });

// A phone's photo of a part on the desk: 12 megapixels, the part a few hundred of them long. The copy the
// reader searches, 1000 pixels a side, shows its rings a few pixels wide; the photo itself, many.
struct LargePhoto {
    const char* name;
    int ringCount;
    double bodyLength; ///< in the photo's pixels
    int mustRead; ///< of 20
};

void PrintTo(const LargePhoto& set, std::ostream* os)
{
    *os << set.name;
}

class LargePhotos : public testing::TestWithParam<LargePhoto> { };

TEST_P(LargePhotos, ReadAsDemanded)
{
    const LargePhoto& set = GetParam();
    constexpr int kPhotos = 20;
    const auto large = [&](Shot& shot) {
        shot.width = 4000;
        shot.height = 3000;
        shot.centre = {2000 + 4 * (shot.centre.x - 640), 1500 + 4 * (shot.centre.y - 360)};
        shot.bodyLength = set.bodyLength;
    };
    // Read from a region of the photo, the body and its rings are still told where they lie in the photo.
    const auto placed = [](const PhotoReading& reading, bool right, const Shot& shot) {
        if (!right)
            return;
        const BodyLine& body = *reading.body;
        const cv::Point2d middle(0.5 * (body.from.x + body.to.x), 0.5 * (body.from.y + body.to.y));
        EXPECT_LT(cv::norm(middle - shot.centre), 0.25 * shot.bodyLength);
        for (const BandSighting& band : reading.bands)
            EXPECT_LT(cv::norm(cv::Point2d(band.centre.x, band.centre.y) - shot.centre), 0.6 * shot.bodyLength);
    };
    const Score score = ReadChangedShots(set.ringCount, kPhotos, 123, large, placed);
    std::printf("%s: %d of %d right, %d called sure, %d of them wrong\n", set.name, score.right, kPhotos, score.sure,
        score.sureAndWrong);
    EXPECT_GE(score.right, set.mustRead);
    EXPECT_EQ(score.sureAndWrong, 0);
}

// Each set demands a little less than it reads now; beside it, what it read from the working copy alone.
// A part 120 pixels long is not found in that copy at all.
const LargePhoto kLargePhotos[] = {
    {"FourRings160", 4, 160, 17}, // 18 of 20 (14)
    {"FourRings240", 4, 240, 18}, // 20 (20)
    {"FiveRings160", 5, 160, 18}, // 20 (15)
    {"FiveRings240", 5, 240, 19}, // 20 (18)
    {"FiveRings400", 5, 400, 18}, // 20 (20)
};

INSTANTIATE_TEST_SUITE_P(TwelveMegapixels, LargePhotos, testing::ValuesIn(kLargePhotos),
    [](const auto& row) { return std::string(row.param.name); });

// Two parts in one photo, side by side or end to end: two, never one read with certainty, however near each
// other they lie.
struct TwoParts {
    const char* name;
    double across; ///< the second part's offset across the axis, in body diameters
    double along; ///< and along it, in body lengths
    int mustTell; ///< of 12, told as more than one resistor
};

void PrintTo(const TwoParts& set, std::ostream* os)
{
    *os << set.name;
}

class TwoPartsInAPhoto : public testing::TestWithParam<TwoParts> { };

TEST_P(TwoPartsInAPhoto, ReadAsDemanded)
{
    const TwoParts& set = GetParam();
    constexpr int kPhotos = 12;
    const auto twice = [&](Shot& shot) {
        shot.bodyLength = 300;
        const double radians = shot.angle * CV_PI / 180.0, diameter = shot.bodyLength / 2.9;
        const cv::Point2d axis(std::cos(radians), std::sin(radians)), across(-axis.y, axis.x);
        const cv::Point2d offset = set.across * diameter * across + set.along * shot.bodyLength * axis;
        shot.centre = cv::Point2d(640, 360) - 0.5 * offset;
        shot.second = shot.centre + offset;
    };
    int moreThanOne = 0;
    const auto told = [&](const PhotoReading& reading, bool, const Shot&) {
        moreThanOne += reading.problem == PhotoProblem::MoreThanOne ? 1 : 0;
    };
    const Score score = ReadChangedShots(4, kPhotos, 91, twice, told);
    std::printf("%s: %d of %d told as more than one, %d read sure\n", set.name, moreThanOne, kPhotos, score.sure);
    EXPECT_EQ(score.sure, 0);
    EXPECT_GE(moreThanOne, set.mustTell);
}

// Each set demands a little less than it tells now; beside it, what it told and how many read sure when two
// outlines counted as one body wherever their middles lay nearer than a body's length.
const TwoParts kTwoParts[] = {
    {"SideBySideTouching", 1.0, 0, 9}, // 10 of 12 (7 where a body found twice kept its first view; 0, and 6 read sure)
    {"SideBySideApart", 1.5, 0, 11}, // 12 (0, 9 sure)
    {"SideBySideFarApart", 3.0, 0, 11}, // 12 (11, 1 sure)
    {"SideBySideStaggered", 1.2, 0.4, 11}, // 12 (1, 10 sure)
    {"EndToEnd", 0, 1.3, 11}, // 12 (11, 1 sure)
};

INSTANTIATE_TEST_SUITE_P(Placed, TwoPartsInAPhoto, testing::ValuesIn(kTwoParts),
    [](const auto& row) { return std::string(row.param.name); });

// What real photos do that a reader of made ones would stumble on, one thing a photo.
struct Trap {
    const char* name;
    void (*set)(Shot& shot);
};

void PrintTo(const Trap& trap, std::ostream* os)
{
    *os << trap.name;
}

class Traps : public testing::TestWithParam<Trap> { };

TEST_P(Traps, TheResistorReadsAsItIs)
{
    const std::vector<std::int32_t> colours{Yellow, Violet, Red, Gold};
    Shot shot = Vary(17, false);
    shot.angle = 20;
    GetParam().set(shot);
    const QImage image = AsJpeg(RenderPhoto({colours, false}, shot), 85);
    const PhotoReading reading
        = ReadResistorPhoto({image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())});
    ASSERT_EQ(reading.status, PhotoStatus::Read) << reading.reason;
    EXPECT_EQ(reading.readings.front().colours, colours);
    EXPECT_TRUE(reading.readings.front().toleranceSeen);
}

// Where the body's ends lie in the photo, and a point beside it, for a shot turned by its angle.
cv::Point2d AlongTheBody(const Shot& shot, double along, double across)
{
    const double radians = shot.angle * CV_PI / 180.0, diameter = shot.bodyLength / 2.9;
    const cv::Point2d axis(std::cos(radians), std::sin(radians)), side(-axis.y, axis.x);
    return shot.centre + along * shot.bodyLength * axis + across * diameter * side;
}

const Trap kTraps[] = {
    // A dull gold ring by the end cap, a third as strong as the others: a fourth ring, not three.
    {"FaintToleranceRing", [](Shot& shot) { shot.lastRingStrength = 0.35; }},
    // A lamp's glint touching an end of the body: not part of it, nor a body of its own.
    {"GlintTouchingAnEnd", [](Shot& shot) { shot.glint = AlongTheBody(shot, 0.56, 0.2); }},
    // A thing of a body's shape and colour without rings, beside the part: only the part reads.
    {"RinglessThingBeside",
        [](Shot& shot) {
            shot.bodyLength = 300;
            shot.centre = {420, 330};
            shot.decoy = cv::Point2d{900, 480};
        }},
};

// A line dragged along the body by hand, on a dark surface: past both ends, far past one, or short of one.
// What lies beyond the body, however wide, is no ring, a ring just beyond the line's end is one, and the
// bands are told along the line as drawn.
TEST(LineAlongTheBody, ReadsTheRingsWhereverTheHandStopped)
{
    const std::vector<std::int32_t> colours{Yellow, Violet, Red, Gold};
    Shot shot = Vary(17, false);
    shot.angle = 20;
    shot.background = {40, 38, 42};
    const QImage image = AsJpeg(RenderPhoto({colours, false}, shot), 85);
    const std::pair<double, double> reaches[] = {{0.1, 0.1}, {0.45, 0.45}, {0.0, 0.6}, {0.6, 0.05}, {-0.05, 0.2}};
    for (const auto& [pastFrom, pastTo] : reaches) {
        SCOPED_TRACE(testing::Message() << "past the ends by " << pastFrom << " and " << pastTo);
        const cv::Point2d from = AlongTheBody(shot, -0.5 - pastFrom, 0), to = AlongTheBody(shot, 0.5 + pastTo, 0);
        PhotoOptions options;
        options.along = BodyLine{{from.x, from.y}, {to.x, to.y}, 0};
        const PhotoReading reading = ReadResistorPhoto(
            {image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())}, options);
        ASSERT_EQ(reading.status, PhotoStatus::Read) << reading.reason;
        EXPECT_EQ(reading.readings.front().colours, colours);
        ASSERT_TRUE(reading.body);
        EXPECT_NEAR(reading.body->from.x, from.x, 1);
        EXPECT_NEAR(reading.body->to.y, to.y, 1);
        for (std::size_t band = 0; band < reading.bands.size(); ++band) {
            EXPECT_GE(reading.bands[band].position, 0);
            EXPECT_LE(reading.bands[band].position, 1);
            if (band > 0) {
                EXPECT_GT(reading.bands[band].position, reading.bands[band - 1].position);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealPhotoTraps, Traps, testing::ValuesIn(kTraps), [](const auto& row) { return std::string(row.param.name); });

// A straight blue body filling a strip, in CIELAB, with dark rings at `rings` along it, each `ringWidth` of
// its length, and one faint mark, a ring of nearly the body's own colour, at `faint`.
cv::Mat StraightBlueBody(const std::vector<double>& rings, std::optional<double> faint, double ringWidth = 0.04)
{
    const Lab body{55, -12, -32}, dark{22, 2, 4}, violetShade{52, -9, -32};
    cv::Mat lab(60, 400, CV_32FC3, cv::Scalar(body.L, body.a, body.b));
    const auto paint = [&](double place, const Lab& colour) {
        const int middle = static_cast<int>(place * lab.cols), half = static_cast<int>(ringWidth * lab.cols / 2);
        lab.colRange(middle - half, middle + half).setTo(cv::Scalar(colour.L, colour.a, colour.b));
    };
    for (const double place : rings)
        paint(place, dark);
    if (faint)
        paint(*faint, violetShade);
    return lab;
}

struct FaintRing {
    const char* name;
    std::vector<double> rings;
    double faint;
    std::size_t bands; // found
};

void PrintTo(const FaintRing& row, std::ostream* os)
{
    *os << row.name;
}

class FaintRings : public testing::TestWithParam<FaintRing> { };

TEST_P(FaintRings, AreFoundWhereTheSpacingLeavesRoomForARing)
{
    const FaintRing& row = GetParam();
    const BodyBands found = FindBands(StraightBlueBody(row.rings, row.faint), {{0, 30}, {399, 30}, 40}, 1.0);
    ASSERT_EQ(found.bands.size(), row.bands);
    for (std::size_t band = 1; band < found.bands.size(); ++band)
        EXPECT_GT(found.bands[band].position, found.bands[band - 1].position);
}

const FaintRing kFaintRings[] = {
    // Ring 2 of five, where the others leave a gap twice the usual: found.
    {"InTheGapOfEvenRings", {0.2, 0.44, 0.56, 0.8}, 0.32, 5},
    // The same mark beside a ring, where evenly spaced rings leave no room for another: a mark, no ring.
    {"WhereEvenRingsLeaveNoRoom", {0.2, 0.32, 0.44, 0.56, 0.8}, 0.5, 5},
};

INSTANTIATE_TEST_SUITE_P(BandsAlongABody, FaintRings, testing::ValuesIn(kFaintRings),
    [](const auto& row) { return std::string(row.param.name); });

// Five wide dark rings packed close cover more of a body than it shows between them, so that what most of it
// shows is the rings' colour: the rings are still the bands on a blue body, not the gaps between them read as
// white rings on a dark one.
TEST(BandsAlongABody, RingsCoveringMostOfTheBodyAreTheBands)
{
    const BodyBands found
        = FindBands(StraightBlueBody({0.2, 0.34, 0.48, 0.62, 0.8}, std::nullopt, 0.12), {{0, 30}, {399, 30}, 40}, 1.0);
    EXPECT_EQ(found.kind, BodyKind::Blue);
    ASSERT_EQ(found.bands.size(), 5U);
    for (const BandSighting& band : found.bands)
        EXPECT_TRUE(band.colour == Black || band.colour == Brown) << band.position << ": " << band.colour;
}

} // namespace
