// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoFile.h"

#include "JpegCompleteness.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A JPEG cut short would be decoded with the rest of it painted grey. Whether it is whole is told by its own
// segments, never by what follows its end: phones store their own data there, up to a whole video.
bool IsCutShortJpeg(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as not cut short, so `LoadPhoto` goes on to decode it
    // and reports whatever the decoder says.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The mapping lasts as long as `file`, so the check has to finish before this function
    // returns. An empty file, or one that cannot be mapped, is read into memory below instead.
    if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
        return CheckJpeg({mapped, static_cast<std::size_t>(file.size())}) == JpegCompleteness::CutShort;
    const QByteArray bytes = file.readAll();
    // Only `CutShort` refuses the photo. `Malformed` gives false here, which leaves the decision
    // to the decoder.
    return CheckJpeg({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())})
        == JpegCompleteness::CutShort;
}

LoadedPhoto Refused(PhotoFileProblem problem, const QString& error, QSize size = {})
{
    return {{}, error, problem, size};
}

LoadedPhoto Loaded(const QImage& image)
{
    // The scale keeps its default of 1.0 here; a caller that shrank the image sets it afterwards.
    return {image.convertToFormat(QImage::Format_RGB888), {}, PhotoFileProblem::None, {}};
}

} // namespace

LoadedPhoto LoadPhoto(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return Refused(PhotoFileProblem::Missing, QStringLiteral("%1: no such file").arg(path));
    if (!file.isFile() || !file.isReadable())
        return Refused(PhotoFileProblem::NotReadable, QStringLiteral("%1: not a file that can be read").arg(path));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // This is the size stored in the file, before the orientation is applied, and it is asked for
    // before decoding so that an oversized image is refused without its pixels being unpacked.
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return Refused(
            PhotoFileProblem::NotAnImage, QStringLiteral("%1: not an image that can be read (JPEG or PNG)").arg(path));
    // Both limits count: 30000 x 6000 is 180 million pixels and passes, 30000 x 7000 is 210
    // million and is refused though neither side is too long.
    if (size.width() > kLongestSide || size.height() > kLongestSide
        || static_cast<qint64>(size.width()) * size.height() > kMostPixels)
        return Refused(PhotoFileProblem::TooLarge,
            QStringLiteral("%1: the image is %2 x %3 pixels; at most 200 megapixels and 30,000 pixels a side "
                           "are read")
                .arg(path)
                .arg(size.width())
                .arg(size.height()),
            size);
    // Scaled alike both ways, so that the orientation applied afterwards does not matter.
    if (std::max(size.width(), size.height()) > kLongestDecodedSide)
        reader.setScaledSize(size.scaled(kLongestDecodedSide, kLongestDecodedSide, Qt::KeepAspectRatio));
    if (reader.format() == "jpeg" && IsCutShortJpeg(path))
        return Refused(PhotoFileProblem::CutShort, QStringLiteral("%1: the JPEG file is incomplete").arg(path));
    const QImage image = reader.read();
    if (image.isNull())
        return Refused(PhotoFileProblem::Undecodable,
            QStringLiteral("%1: the image cannot be read (%2)").arg(path, reader.errorString()));
    LoadedPhoto loaded = Loaded(image);
    // Comparing the longest sides holds even when the orientation has swapped width and height: a
    // 4000 x 3000 file decoded to 1500 x 2000 gives 2000 / 4000 = 0.5.
    loaded.scale = static_cast<double>(std::max(image.width(), image.height())) / std::max(size.width(), size.height());
    return loaded;
}

LoadedPhoto PreparePhoto(const QImage& image)
{
    if (image.isNull())
        return Refused(PhotoFileProblem::NotAnImage, QStringLiteral("the image is empty"));
    const int longest = std::max(image.width(), image.height());
    if (longest <= kLongestDecodedSide)
        return Loaded(image);
    LoadedPhoto loaded
        = Loaded(image.scaled(kLongestDecodedSide, kLongestDecodedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Taken from the size really reached: 8000 x 6000 becomes 2000 x 1500, a scale of 0.25.
    loaded.scale = static_cast<double>(std::max(loaded.image.width(), loaded.image.height())) / longest;
    return loaded;
}
