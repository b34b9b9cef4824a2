// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The photo loader on JPEG files as phones write them: whole, with the phone's own data after the image
// (a few KiB of notes, a motion photo's video, a second JPEG), and cut short. Whether a file is whole is
// the JPEG's own business, not that of what follows it.
#include "PhotoFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// A photo with detail all over, so that its image data is long and a cut lands inside it.
QByteArray Jpeg(int width, int height, bool progressive)
{
    QImage image(width, height, QImage::Format_RGB888);
    std::mt19937 random(static_cast<std::uint32_t>(width));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x + y) % 360, 120 + static_cast<int>(random() % 100), 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QByteArray Noise(qsizetype size)
{
    std::mt19937 random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct FileCase {
    const char* name;
    bool progressive;
    double keptShare; ///< of the JPEG itself, before anything is appended
    qsizetype appendedNoise; ///< bytes of other data after its end
    bool appendedJpeg; ///< a second, smaller JPEG after its end, as in a phone's multi-picture file
    bool read; ///< else refused as incomplete
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.name;
}

class JpegFiles : public testing::TestWithParam<FileCase> {
protected:
    QTemporaryDir FFolder;
};

TEST_P(JpegFiles, AreReadWhenWholeAndRefusedWhenCutShort)
{
    const FileCase& c = GetParam();
    const QByteArray jpeg = Jpeg(640, 480, c.progressive);
    QByteArray file = jpeg.left(static_cast<qsizetype>(c.keptShare * static_cast<double>(jpeg.size())));
    file += Noise(c.appendedNoise);
    if (c.appendedJpeg)
        file += Jpeg(160, 120, false);
    const QString path = FFolder.filePath(QStringLiteral("photo.jpg"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    const LoadedPhoto photo = LoadPhoto(path);
    if (c.read) {
        EXPECT_EQ(photo.problem, PhotoFileProblem::None) << photo.error.toStdString();
        EXPECT_EQ(photo.image.size(), QSize(640, 480)); // the first picture, not the one after it
    } else {
        EXPECT_EQ(photo.problem, PhotoFileProblem::CutShort);
        EXPECT_TRUE(photo.error.endsWith(QStringLiteral(": the JPEG file is incomplete"))) << photo.error.toStdString();
        EXPECT_TRUE(photo.image.isNull());
    }
}

const FileCase kFiles[] = {
    {"Whole", false, 1.0, 0, false, true},
    {"PhoneDataAfterItsEnd", false, 1.0, 30 * 1024, false, true},
    {"VideoAfterItsEnd", false, 1.0, 3 * 1024 * 1024, false, true},
    {"SecondJpegAfterItsEnd", false, 1.0, 0, true, true},
    {"CutInItsImageData", false, 0.6, 0, false, false},
    {"CutJustBeforeItsEnd", false, 0.9999, 0, false, false},
    {"ProgressiveWhole", true, 1.0, 0, false, true},
    {"ProgressiveWithPhoneData", true, 1.0, 30 * 1024, false, true},
    {"ProgressiveCut", true, 0.6, 0, false, false},
};

INSTANTIATE_TEST_SUITE_P(
    LoadPhoto, JpegFiles, testing::ValuesIn(kFiles), [](const auto& row) { return std::string(row.param.name); });

} // namespace

// Qt's image format plugins are found through the application object.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
