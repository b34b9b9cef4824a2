// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo reader on real photos, and on real photos changed as other cameras and other hands would have
// taken them (PhotoVariants), scored as a reader of real photos is: each set says how many of its photos
// must read right (the value, and ring 1 at the right end) and how many readings it calls "sure" may be
// wrong. A photo the reader does not read, or reads and asks to check, is a miss, not a misread.
//
// The fixed camera's parts are split in two: what the reader was tuned on, and the parts held out of it
// (real/fixed-camera/held-out.csv), which say how it does on parts it has never seen. A part is in two or
// four photos, so the split goes by part, never by photo.
#include "PhotoReading.h"
#include "PhotoVariants.h"
#include "RingDecoder.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

const QString kFolder = QStringLiteral(ZINTABEL_REAL_PHOTOS);

const char* const kColourWords[]
    = {"black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver"};

struct Labelled {
    QString path;
    QString rings; ///< as labels.csv has them
    std::vector<std::int32_t> colours;
    std::optional<BodyLine> body; ///< where the part lies, for the changed photos
    bool heldOut = false;
};

std::vector<QStringList> CsvRows(const QString& path)
{
    std::vector<QStringList> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&file);
    in.readLine(); // the header
    while (!in.atEnd())
        if (const QString line = in.readLine().trimmed(); !line.isEmpty() && !line.startsWith(u'#'))
            rows.push_back(line.split(u','));
    return rows;
}

std::vector<std::int32_t> ColoursOf(const QString& rings)
{
    std::vector<std::int32_t> colours;
    for (const QString& word : rings.split(u' ', Qt::SkipEmptyParts))
        colours.push_back(static_cast<std::int32_t>(std::find_if(std::begin(kColourWords), std::end(kColourWords),
                                                        [&](const char* w) { return word == QLatin1String(w); })
            - std::begin(kColourWords)));
    return colours;
}

std::vector<Labelled> PhotosIn(const QString& folder)
{
    std::map<QString, BodyLine> bodies;
    for (const QStringList& row : CsvRows(folder + QStringLiteral("/bodies.csv")))
        bodies[row[0]]
            = {{row[1].toDouble(), row[2].toDouble()}, {row[3].toDouble(), row[4].toDouble()}, row[5].toDouble()};
    std::set<QString> heldOut;
    for (const QStringList& row : CsvRows(folder + QStringLiteral("/held-out.csv")))
        heldOut.insert(row[0]);
    std::vector<Labelled> photos;
    for (const QStringList& row : CsvRows(folder + QStringLiteral("/labels.csv"))) {
        Labelled photo{folder + u'/' + row[0], row[1], ColoursOf(row[1]), std::nullopt, heldOut.count(row[1]) > 0};
        if (const auto body = bodies.find(row[0]); body != bodies.end())
            photo.body = body->second;
        photos.push_back(photo);
    }
    return photos;
}

// What a photo's changes are drawn from: its file name, not its path, so that every clone of the project
// reads the same changed photos.
std::uint32_t SeedOf(const Labelled& photo)
{
    return static_cast<std::uint32_t>(qHash(photo.path.section(u'/', -1)));
}

cv::Mat Loaded(const QString& path)
{
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB888);
    return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
        static_cast<std::size_t>(image.bytesPerLine()))
        .clone();
}

// The value and ring 1 as labelled.
bool ValueRight(const PhotoReading& reading, const std::vector<std::int32_t>& labelled)
{
    if (reading.status != PhotoStatus::Read)
        return false;
    const PhotoCandidate& read = reading.readings.front();
    const std::optional<PhotoCandidate> truth = CandidateOf(labelled, false);
    return truth && read.colours.front() == labelled.front() && read.value == truth->value;
}

enum class Part { Tuned, HeldOut, Any };

struct RealSet {
    const char* name;
    const char* folder; ///< under real/
    Part part;
    std::vector<Variant> variants; ///< each photo changed in each of these ways; none: as taken
    bool onePerPart; ///< the first photo of each part that can be changed only
    int mustRead; ///< right, of the photos the set has
    int sureMisreads; ///< wrong readings called sure that are tolerated
};

void PrintTo(const RealSet& set, std::ostream* os)
{
    *os << set.name;
}

PhotoReading Read(const cv::Mat& rgb, const PhotoOptions& options = {})
{
    return ReadResistorPhoto({rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step)}, options);
}

// How a set read: each photo counted, and each miss told by name. And how far the likelihood shown of the
// first reading lies from how often it was right, in points, on average over the readings: taken in groups
// of ten points shown (0 to 9%, 10 to 19%, ...), each group's mean shown against its share right.
struct Tally {
    int photos = 0, right = 0, sure = 0, sureAndWrong = 0, read = 0;
    std::map<int, std::pair<int, int>> shownAndRightByTens; ///< per group: the percents shown, summed; how many right

    void Count(const PhotoReading& reading, bool isRight, const std::string& name)
    {
        ++photos;
        right += isRight ? 1 : 0;
        sure += reading.sure ? 1 : 0;
        sureAndWrong += reading.sure && !isRight ? 1 : 0;
        if (reading.status == PhotoStatus::Read) {
            ++read;
            const int percent = PercentLikely(reading.readings.front().confidence);
            auto& [shown, rightThere] = shownAndRightByTens[percent / 10];
            shown += percent;
            rightThere += isRight ? 1 : 0;
        }
        if (!isRight)
            std::printf("  %s: %s\n", name.c_str(),
                reading.status == PhotoStatus::Read ? (reading.sure ? "misread, sure" : "misread")
                                                    : reading.reason.c_str());
    }

    double LikelihoodGap() const
    {
        double gap = 0;
        for (const auto& [tens, shownAndRight] : shownAndRightByTens)
            gap += std::abs(shownAndRight.first - 100.0 * shownAndRight.second);
        return read == 0 ? 0 : gap / read;
    }

    void Print(const char* set) const
    {
        std::printf("%s: %d of %d right, %d called sure, %d of them wrong; the likelihood shown %.1f points off\n", set,
            right, photos, sure, sureAndWrong, LikelihoodGap());
    }
};

// A reading shown as N% likely is right about N% of the time, in every set.
constexpr double kMostLikelihoodGap = 10; // points

class RealPhotos : public testing::TestWithParam<RealSet> { };

TEST_P(RealPhotos, ReadAsDemanded)
{
    const RealSet& set = GetParam();
    Tally tally;
    std::set<QString> partsSeen;
    for (const Labelled& photo : PhotosIn(kFolder + u'/' + QString::fromLatin1(set.folder))) {
        if ((set.part == Part::Tuned && photo.heldOut) || (set.part == Part::HeldOut && !photo.heldOut))
            continue;
        if (!set.variants.empty() && !photo.body)
            continue; // not placed, so not changed
        if (set.onePerPart && !partsSeen.insert(photo.rings).second)
            continue;
        const cv::Mat taken = Loaded(photo.path);
        ASSERT_FALSE(taken.empty()) << photo.path.toStdString();
        std::vector<std::pair<std::string, cv::Mat>> shots;
        if (set.variants.empty())
            shots.emplace_back("", taken);
        for (const Variant variant : set.variants)
            shots.emplace_back(NameOf(variant) + " ", VariantOf(taken, *photo.body, variant, SeedOf(photo)));
        for (const auto& [how, rgb] : shots) {
            const PhotoReading reading = Read(rgb);
            const bool isRight = ValueRight(reading, photo.colours);
            tally.Count(reading, isRight, how + qPrintable(photo.path.section(u'/', -1)));
            if (const QByteArray dump = qgetenv("ZINTABEL_PHOTO_DUMP"); !isRight && !dump.isEmpty())
                QImage(rgb.data, rgb.cols, rgb.rows, static_cast<qsizetype>(rgb.step), QImage::Format_RGB888)
                    .save(QStringLiteral("%1/%2%3.png")
                              .arg(QString::fromLocal8Bit(dump), QString::fromStdString(how),
                                  photo.path.section(u'/', -1)));
        }
    }
    tally.Print(set.name);
    EXPECT_GE(tally.right, set.mustRead);
    EXPECT_LE(tally.sureAndWrong, set.sureMisreads);
    EXPECT_LE(tally.LikelihoodGap(), kMostLikelihoodGap);
}

// The figure each set demands stands beside it with what read right when it was set.
constexpr Variant kEveryVariant[] = {Variant::CloseCrop, Variant::Smaller, Variant::Larger, Variant::Turned,
    Variant::Dimmer, Variant::WarmCast, Variant::CoolCast, Variant::Blurred, Variant::LowQuality,
    Variant::BusyBackground, Variant::WhitePaper, Variant::GreyPaper, Variant::DarkCloth, Variant::BlurredCloseCrop};

// The figure each set demands stands beside it, with what reads right now. The fixed camera's
// sets, as taken, demand what the reader is to do on a stranger's photos: 95 %. No reading called sure may
// be wrong in any set. The likelihood shown is at most 10 points off in any (the microscope's parts 4.1 and
// its changed photos 3.0 points now, 10.3 and 11.1 with the likelihoods as the rings give them).
const RealSet kSets[] = {
    {"FixedCameraTuned", "fixed-camera", Part::Tuned, {}, false, 65, 0}, // 68 of 68
    {"FixedCameraHeldOut", "fixed-camera", Part::HeldOut, {}, false, 57, 0}, // 60 of 60
    {"Microscope", ".", Part::Any, {}, false, 6, 0}, // 6 of 6
    // One photo of each of the microscope's 64 parts (real/microscope), on wood, papers, card and foil: the
    // camera the reader is least tuned to, though its blue-bodied parts taught it how rings look on blue.
    {"MicroscopeParts", "microscope", Part::Any, {}, false, 54, 0}, // 58 of 64
    // One photo of each of the fixed camera's 60 parts, changed as other cameras would have taken it.
    {"CloseCrop", "fixed-camera", Part::Any, {Variant::CloseCrop}, true, 56, 0}, // 59
    {"Smaller", "fixed-camera", Part::Any, {Variant::Smaller}, true, 56, 0}, // 60
    {"Larger", "fixed-camera", Part::Any, {Variant::Larger}, true, 56, 0}, // 60
    {"Turned", "fixed-camera", Part::Any, {Variant::Turned}, true, 56, 0}, // 60
    {"Dimmer", "fixed-camera", Part::Any, {Variant::Dimmer}, true, 55, 0}, // 60
    {"WarmCast", "fixed-camera", Part::Any, {Variant::WarmCast}, true, 55, 0}, // 59
    {"CoolCast", "fixed-camera", Part::Any, {Variant::CoolCast}, true, 56, 0}, // 60
    {"Blurred", "fixed-camera", Part::Any, {Variant::Blurred}, true, 55, 0}, // 59
    {"LowQuality", "fixed-camera", Part::Any, {Variant::LowQuality}, true, 55, 0}, // 58
    {"BusyBackground", "fixed-camera", Part::Any, {Variant::BusyBackground}, true, 55, 0}, // 58
    {"WhitePaper", "fixed-camera", Part::Any, {Variant::WhitePaper}, true, 56, 0}, // 60
    {"GreyPaper", "fixed-camera", Part::Any, {Variant::GreyPaper}, true, 55, 0}, // 60
    {"DarkCloth", "fixed-camera", Part::Any, {Variant::DarkCloth}, true, 54, 0}, // 60
    {"BlurredCloseCrop", "fixed-camera", Part::Any, {Variant::BlurredCloseCrop}, true, 56, 0}, // 60
    {"Small", "fixed-camera", Part::Any, {Variant::Small}, true, 50, 0}, // 60
    // The six microscope photos, each changed in every way: 83 of 84.
    {"MicroscopeChanged", ".", Part::Any, {std::begin(kEveryVariant), std::end(kEveryVariant)}, false, 72, 0},
};

INSTANTIATE_TEST_SUITE_P(
    Sets, RealPhotos, testing::ValuesIn(kSets), [](const auto& row) { return std::string(row.param.name); });

// The readings of the fixed camera's held-out photos and the six microscope photos, as recorded from the
// Linux build in real/readings.csv: every build reads each photo alike, the Windows one under Wine with its
// own compiler and its static OpenCV among them, down to the alternatives and how likely each is. Since
// the Linux build reads them as recorded, a build elsewhere that reads them so reads the scored sets as
// the Linux build does, without scoring them again. After a change to the reader,
// ZINTABEL_RECORD_READINGS=1 writes the file anew from the Linux build.
std::vector<Labelled> RecordedPhotos()
{
    std::vector<Labelled> photos;
    for (const Labelled& photo : PhotosIn(kFolder + QStringLiteral("/fixed-camera")))
        if (photo.heldOut)
            photos.push_back(photo);
    const std::vector<Labelled> microscope = PhotosIn(kFolder);
    photos.insert(photos.end(), microscope.begin(), microscope.end());
    return photos;
}

// One photo's reading as a line: the file, how it read, whether it is sure, then each reading's rings
// and how likely it is, to two places.
QString ReadingRecord(const QString& file, const PhotoReading& reading)
{
    QStringList fields{file, QString::number(static_cast<int>(reading.status)), reading.sure ? "sure" : "check"};
    for (const PhotoCandidate& candidate : reading.readings) {
        QStringList words;
        for (const std::int32_t colour : candidate.colours)
            words << QString::fromLatin1(kColourWords[colour]);
        fields << words.join(u' ') + u':' + QString::number(candidate.confidence, 'f', 2);
    }
    return fields.join(u',');
}

// Two records alike. Builds differ in the last bits of their arithmetic (another compiler, OpenCV with or
// without its vector code), so a photo whose best readings lie close together may tip either way: how it
// read and whether it is sure must agree on every photo; where the recorded reading was a clear one, at
// least this likely, also the reading, how likely it is within a few hundredths, and the alternatives
// worth showing, in any order, since two as likely as each other may swap.
constexpr double kClearReading = 0.6;
constexpr double kLikelihoodSlack = 0.05;

struct Record {
    QString status, sureness;
    std::vector<std::pair<QString, double>> readings; // rings, and how likely
};

Record Parsed(const QString& line)
{
    const QStringList fields = line.split(u',');
    Record record{fields.value(1), fields.value(2), {}};
    for (qsizetype field = 3; field < fields.size(); ++field)
        record.readings.emplace_back(fields[field].section(u':', 0, 0), fields[field].section(u':', 1).toDouble());
    return record;
}

std::set<QString> WorthShowing(const Record& record)
{
    std::set<QString> shown;
    for (std::size_t i = 1; i < record.readings.size(); ++i)
        if (record.readings[i].second >= kLikelihoodSlack)
            shown.insert(record.readings[i].first);
    return shown;
}

bool SameRecord(const QString& recordedLine, const QString& readLine)
{
    const Record recorded = Parsed(recordedLine), read = Parsed(readLine);
    if (recorded.status != read.status || recorded.sureness != read.sureness
        || recorded.readings.empty() != read.readings.empty())
        return false;
    if (recorded.readings.empty() || recorded.readings.front().second < kClearReading)
        return true;
    return recorded.readings.front().first == read.readings.front().first
        && std::abs(recorded.readings.front().second - read.readings.front().second) <= kLikelihoodSlack
        && WorthShowing(recorded) == WorthShowing(read);
}

TEST(RealPhotoReadings, AreReadAsRecorded)
{
    const QString path = kFolder + QStringLiteral("/readings.csv");
    std::map<QString, QString> recorded;
    for (const QStringList& row : CsvRows(path))
        recorded[row[0]] = row.join(u',');
    QStringList lines{QStringLiteral("file,status,sure,readings")};
    int differ = 0;
    for (const Labelled& photo : RecordedPhotos()) {
        const QString file = photo.path.mid(kFolder.size() + 1);
        const cv::Mat taken = Loaded(photo.path);
        ASSERT_FALSE(taken.empty()) << photo.path.toStdString();
        const QString read = ReadingRecord(file, Read(taken));
        lines << read;
        const auto it = recorded.find(file);
        if (it == recorded.end() || !SameRecord(it->second, read)) {
            ++differ;
            std::printf("  %s\n    recorded %s\n    read     %s\n", qPrintable(file),
                it == recorded.end() ? "nothing" : qPrintable(it->second), qPrintable(read));
        }
    }
    if (!qgetenv("ZINTABEL_RECORD_READINGS").isEmpty()) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        out.write((lines.join(u'\n') + u'\n').toUtf8());
        GTEST_SKIP() << "recorded anew in " << path.toStdString();
    }
    EXPECT_EQ(differ, 0) << "photos read otherwise than recorded (ZINTABEL_RECORD_READINGS=1 records them anew)";
    EXPECT_EQ(recorded.size(), static_cast<std::size_t>(lines.size() - 1)) << "recorded photos no longer read";
}

// A lamp's glint on the fixed camera's board with a lead across it shows white, grey and black stripes on
// a lighter disc: no second resistor beside the part, in these two changed photos.
TEST(RealPhotoTraps, ALeadAcrossAGlintIsNoSecondResistor)
{
    const std::pair<const char*, Variant> photos[]
        = {{"blue-grey-orange-gold-87.jpg", Variant::Smaller}, {"brown-black-yellow-gold-97.jpg", Variant::Dimmer}};
    const std::vector<Labelled> all = PhotosIn(kFolder + QStringLiteral("/fixed-camera"));
    for (const auto& [file, variant] : photos) {
        SCOPED_TRACE(file);
        const auto photo = std::find_if(
            all.begin(), all.end(), [&](const Labelled& p) { return p.path.endsWith(QLatin1String(file)); });
        ASSERT_NE(photo, all.end());
        ASSERT_TRUE(photo->body);
        const cv::Mat rgb = VariantOf(Loaded(photo->path), *photo->body, variant, SeedOf(*photo));
        const PhotoReading reading = Read(rgb);
        EXPECT_NE(reading.problem, PhotoProblem::MoreThanOne);
        EXPECT_TRUE(ValueRight(reading, photo->colours)) << reading.reason;
    }
}

// Real photos whose reading other things in them once took over, each read as its part and no second one.
struct TrapPhoto {
    const char* name;
    const char* file; ///< under real/
    std::vector<std::int32_t> colours;
};

void PrintTo(const TrapPhoto& trap, std::ostream* os)
{
    *os << trap.name;
}

class TrapPhotos : public testing::TestWithParam<TrapPhoto> { };

TEST_P(TrapPhotos, ReadAsTheirPart)
{
    const PhotoReading reading = Read(Loaded(kFolder + u'/' + QString::fromLatin1(GetParam().file)));
    EXPECT_NE(reading.problem, PhotoProblem::MoreThanOne) << reading.reason;
    EXPECT_TRUE(ValueRight(reading, GetParam().colours)) << reading.reason;
}

using enum TResistanceModel::ColorIndex;

const TrapPhoto kTrapPhotos[] = {
    // Foil beside a part shows stripes that read as rings, of no value makers sell (violet, violet, silver
    // and silver, 0.77 ohm): no second resistor, where the part's own view shaped most like a body is read.
    {"StripesOfNoValueMakersSellAreNoSecondResistor", "traps/brown-green-black-red-brown-5B-15K-T1-9.jpg",
        {Brown, Green, Black, Red, Brown}},
    // A small part on wood: the photo read whole as a close crop gives brown, brown, gold and gold, and fits
    // printed rings better than the part's own view does, but it is no view of the part.
    {"ThePhotoReadWholeIsNoViewOfAPartInIt", "microscope/red-violet-yellow-gold-4B-270K-T5-1.jpg",
        {Red, Violet, Yellow, Gold}},
};

INSTANTIATE_TEST_SUITE_P(RealPhotoTraps, TrapPhotos, testing::ValuesIn(kTrapPhotos),
    [](const auto& row) { return std::string(row.param.name); });

// Where the photo itself stands in the way, the reader says what would mend it and is never sure: a part
// shrunk until its rings are a few pixels wide, or blurred past their edges. As taken it says nothing.
struct Hindrance {
    const char* name;
    double shrink; ///< the photo's new size, as a share of its own
    double blur; ///< the blur's sigma, as a share of the body's length
    PhotoAdvice advice;
};

void PrintTo(const Hindrance& hindrance, std::ostream* os)
{
    *os << hindrance.name;
}

class PhotoHindrances : public testing::TestWithParam<Hindrance> { };

TEST_P(PhotoHindrances, AreSaidAndNeverSure)
{
    const Hindrance& hindrance = GetParam();
    const std::vector<Labelled> all = PhotosIn(kFolder + QStringLiteral("/fixed-camera"));
    for (const char* file :
        {"brown-red-red-gold-55.jpg", "orange-orange-black-gold-2.jpg", "green-brown-black-gold-28.jpg"}) {
        SCOPED_TRACE(file);
        const auto photo = std::find_if(
            all.begin(), all.end(), [&](const Labelled& p) { return p.path.endsWith(QLatin1String(file)); });
        ASSERT_NE(photo, all.end());
        ASSERT_TRUE(photo->body);
        cv::Mat rgb = Loaded(photo->path);
        if (hindrance.shrink < 1)
            cv::resize(rgb, rgb, cv::Size(), hindrance.shrink, hindrance.shrink, cv::INTER_AREA);
        if (hindrance.blur > 0) {
            const double length
                = std::hypot(photo->body->to.x - photo->body->from.x, photo->body->to.y - photo->body->from.y);
            cv::GaussianBlur(rgb, rgb, cv::Size(), hindrance.blur * length);
        }
        const PhotoReading reading = Read(rgb);
        ASSERT_EQ(reading.status, PhotoStatus::Read) << reading.reason;
        EXPECT_EQ(reading.advice, hindrance.advice);
        if (hindrance.advice == PhotoAdvice::None)
            EXPECT_TRUE(ValueRight(reading, photo->colours));
        else
            EXPECT_FALSE(reading.sure);
    }
}

const Hindrance kHindrances[] = {
    {"AsTaken", 1, 0, PhotoAdvice::None},
    {"ShrunkToAFifth", 0.2, 0, PhotoAdvice::ComeCloser},
    {"BlurredByAThirdOfARing", 1, 0.05, PhotoAdvice::HoldStill},
};

INSTANTIATE_TEST_SUITE_P(RealPhotos, PhotoHindrances, testing::ValuesIn(kHindrances),
    [](const auto& row) { return std::string(row.param.name); });

// A part some 50 or 60 pixels long in the photo, as a phone's photo of a desk scaled down shows it: its outline,
// found at the search's coarse size, runs askew or takes in a lead, and its thin rings take in the body's
// colour. It is read from a closer look round it, and never called sure.
struct ShortPart {
    const char* name;
    const char* file; ///< in real/fixed-camera
    double length; ///< the part's length once shrunk, in pixels
};

void PrintTo(const ShortPart& part, std::ostream* os)
{
    *os << part.name;
}

// One of the fixed camera's photos, by file name.
std::optional<Labelled> FixedCameraPhoto(const char* file)
{
    for (const Labelled& photo : PhotosIn(kFolder + QStringLiteral("/fixed-camera")))
        if (photo.path.endsWith(QLatin1String(file)) && photo.body)
            return photo;
    return std::nullopt;
}

// A photo shrunk until its part is `length` pixels long.
cv::Mat ShrunkTo(const Labelled& photo, double length)
{
    const double shrink
        = length / std::hypot(photo.body->to.x - photo.body->from.x, photo.body->to.y - photo.body->from.y);
    cv::Mat rgb;
    cv::resize(Loaded(photo.path), rgb, cv::Size(), shrink, shrink, cv::INTER_AREA);
    return rgb;
}

class ShortParts : public testing::TestWithParam<ShortPart> { };

TEST_P(ShortParts, AreReadFromACloserLookAndNeverSure)
{
    const ShortPart& part = GetParam();
    const std::optional<Labelled> photo = FixedCameraPhoto(part.file);
    ASSERT_TRUE(photo);
    const PhotoReading reading = Read(ShrunkTo(*photo, part.length));
    EXPECT_TRUE(ValueRight(reading, photo->colours));
    EXPECT_FALSE(reading.sure);
}

INSTANTIATE_TEST_SUITE_P(RealPhotos, ShortParts,
    testing::Values(ShortPart{"TwelveKilohms", "brown-green-red-gold-61.jpg", 52},
        ShortPart{"TwentyTwoOhms", "red-red-black-gold-21.jpg", 52},
        ShortPart{"FiftySixKilohms", "green-blue-orange-gold-76.jpg", 52},
        ShortPart{"TenKilohms", "brown-black-orange-gold-72.jpg", 60},
        ShortPart{"FivePointOneOhms", "green-brown-gold-gold-123.jpg", 60}),
    [](const auto& row) { return std::string(row.param.name); });

// Ring edges two or three pixels wide on a part 52 pixels long, in a sharp photo stored as a JPEG: soft for
// the part's length, and as sharp as the pixels make them. The photo is too small, not blurred.
TEST(RealPhotos, AShortPartInASharpPhotoIsToldToComeCloserNotToHoldStill)
{
    for (const char* file :
        {"blue-grey-orange-gold-88.jpg", "brown-black-green-gold-112.jpg", "brown-green-brown-gold-14.jpg"}) {
        SCOPED_TRACE(file);
        const std::optional<Labelled> photo = FixedCameraPhoto(file);
        ASSERT_TRUE(photo);
        const PhotoReading reading = Read(AsJpeg(ShrunkTo(*photo, 52), 90));
        ASSERT_EQ(reading.status, PhotoStatus::Read) << reading.reason;
        EXPECT_EQ(reading.advice, PhotoAdvice::ComeCloser);
    }
}

// A line dragged along the body in the photo window, as a hand draws it: end to end, past the ends or short
// of one, with no width, on every photo whose body is placed.
struct DrawnLines {
    const char* name;
    const char* folder; ///< under real/
    double pastOne, pastOther; ///< how far the line reaches beyond each end, in body lengths; short of it below 0
    int mustRead; ///< right, of the placed photos
};

void PrintTo(const DrawnLines& lines, std::ostream* os)
{
    *os << lines.name;
}

class LinesDrawn : public testing::TestWithParam<DrawnLines> { };

TEST_P(LinesDrawn, ReadAsDemanded)
{
    const DrawnLines& lines = GetParam();
    Tally tally;
    for (const Labelled& photo : PhotosIn(kFolder + u'/' + QString::fromLatin1(lines.folder))) {
        if (!photo.body)
            continue;
        const cv::Mat rgb = Loaded(photo.path);
        const BodyLine& body = *photo.body;
        const double dx = body.to.x - body.from.x, dy = body.to.y - body.from.y;
        PhotoOptions options;
        options.along = BodyLine{{body.from.x - lines.pastOne * dx, body.from.y - lines.pastOne * dy},
            {body.to.x + lines.pastOther * dx, body.to.y + lines.pastOther * dy}, 0};
        const PhotoReading reading = Read(rgb, options);
        tally.Count(reading, ValueRight(reading, photo.colours), qPrintable(photo.path.section(u'/', -1)));
    }
    tally.Print(lines.name);
    EXPECT_GE(tally.right, lines.mustRead);
    EXPECT_EQ(tally.sureAndWrong, 0);
}

// Each demands 95 % of its photos, with what reads right now beside it.
const DrawnLines kDrawnLines[] = {
    {"FixedCameraEndToEnd", "fixed-camera", 0, 0, 119}, // 124 of 125
    {"FixedCameraPastBothEnds", "fixed-camera", 0.15, 0.15, 119}, // 125
    {"FixedCameraFarPastOneEnd", "fixed-camera", 0, 0.4, 119}, // 125
    {"FixedCameraShortOfOneEnd", "fixed-camera", -0.05, 0.2, 119}, // 124
    {"MicroscopeEndToEnd", ".", 0, 0, 6}, // 6 of 6
    {"MicroscopePastBothEnds", ".", 0.15, 0.15, 5}, // 5
    {"MicroscopeShortOfOneEnd", ".", -0.05, 0.2, 6}, // 6
};

INSTANTIATE_TEST_SUITE_P(RealPhotos, LinesDrawn, testing::ValuesIn(kDrawnLines),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
