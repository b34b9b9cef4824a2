// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zintabel-photo: reads the resistor in a photo and prints the reading, in English, for scripts and tests.
//   zintabel-photo FILE [--along X1,Y1,X2,Y2] [--json]
// Exit code 0 with a reading, 3 when no resistor or no part the tool can show was found, 2 for a usage
// error or a file that cannot be read as an image; the reason on stderr.

#include "PhotoFile.h"
#include "PhotoReading.h"
#include "RingDecoder.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kRead = 0, kUsage = 2, kNothingRead = 3;

const char* const kColourWords[]
    = {"black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver"};

struct Arguments {
    QString file;
    PhotoOptions options;
    bool json = false;
};

int Fail(int code, const QString& message)
{
    std::fprintf(stderr, "zintabel-photo: %s\n", qPrintable(message));
    return code;
}

std::optional<BodyLine> ParseLine(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || values[i] < 0)
            return std::nullopt;
    }
    if (values[0] == values[2] && values[1] == values[3])
        return std::nullopt;
    return BodyLine{{values[0], values[1]}, {values[2], values[3]}, 0};
}

std::optional<Arguments> Parse(const QStringList& arguments, QString& error)
{
    Arguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--json") {
            parsed.json = true;
        } else if (argument == u"--along") {
            if (++i == arguments.size() || !(parsed.options.along = ParseLine(arguments[i]))) {
                error = QStringLiteral("--along takes the two ends of the body, X1,Y1,X2,Y2, in pixels");
                return std::nullopt;
            }
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else if (parsed.file.isEmpty()) {
            parsed.file = argument;
        } else {
            error = QStringLiteral("one photo at a time");
            return std::nullopt;
        }
    }
    if (parsed.file.isEmpty()) {
        error = QStringLiteral("usage: zintabel-photo FILE [--along X1,Y1,X2,Y2] [--json]");
        return std::nullopt;
    }
    return parsed;
}

QJsonArray Words(const std::vector<std::int32_t>& colours)
{
    QJsonArray words;
    for (const std::int32_t colour : colours)
        words.append(QString::fromLatin1(kColourWords[colour]));
    return words;
}

QJsonObject Point(const PhotoPoint& point)
{
    return {{QStringLiteral("x"), point.x}, {QStringLiteral("y"), point.y}};
}

QJsonObject Json(const PhotoReading& reading)
{
    const PhotoCandidate& best = reading.readings.front();
    QJsonArray alternatives;
    for (std::size_t i = 1; i < reading.readings.size(); ++i)
        alternatives.append(QJsonObject{{QStringLiteral("rings"), Words(reading.readings[i].colours)},
            {QStringLiteral("confidence"), reading.readings[i].confidence}});
    // Each band with the ring the reading takes it for, or none: a faint band may be a reflection.
    std::vector<QJsonValue> ringOfBand(reading.bands.size());
    const std::vector<std::size_t> bandOfRing = BandsOfRings(best, reading.bands.size());
    for (std::size_t ring = 0; ring < bandOfRing.size(); ++ring)
        ringOfBand[bandOfRing[ring]] = static_cast<int>(ring + 1);
    QJsonArray bands;
    for (std::size_t i = 0; i < reading.bands.size(); ++i) {
        const BandSighting& band = reading.bands[i];
        bands.append(QJsonObject{{QStringLiteral("colour"), QString::fromLatin1(kColourWords[band.colour])},
            {QStringLiteral("position"), band.position},
            {QStringLiteral("confidence"), band.likelihoods[static_cast<std::size_t>(band.colour)]},
            {QStringLiteral("ring"), ringOfBand[i]}});
    }
    return {{QStringLiteral("rings"), Words(best.colours)},
        {QStringLiteral("value_ohm"), static_cast<double>(best.value) / 100.0},
        {QStringLiteral("tolerance_percent"), static_cast<double>(best.tolerance)},
        {QStringLiteral("coefficient_ppm"), best.coefficient ? QJsonValue(*best.coefficient) : QJsonValue()},
        {QStringLiteral("sure"), reading.sure}, {QStringLiteral("confidence"), best.confidence},
        {QStringLiteral("alternatives"), alternatives},
        {QStringLiteral("body"),
            QJsonObject{{QStringLiteral("from"), Point(reading.body->from)},
                {QStringLiteral("to"), Point(reading.body->to)}, {QStringLiteral("width"), reading.body->width}}},
        {QStringLiteral("bands"), bands}};
}

QString Ohms(Hundredths value)
{
    const double ohms = static_cast<double>(value) / 100.0;
    if (ohms >= 1e6)
        return QString::number(ohms / 1e6, 'g', 4) + QStringLiteral(" MOhm");
    if (ohms >= 1e3)
        return QString::number(ohms / 1e3, 'g', 4) + QStringLiteral(" kOhm");
    return QString::number(ohms, 'g', 4) + QStringLiteral(" Ohm");
}

QString Text(const PhotoReading& reading)
{
    QStringList lines;
    bool first = true;
    for (const PhotoCandidate& candidate : reading.readings) {
        QStringList words;
        for (const std::int32_t colour : candidate.colours)
            words << QString::fromLatin1(kColourWords[colour]);
        QString line = QStringLiteral("%1 +- %2%").arg(Ohms(candidate.value)).arg(candidate.tolerance);
        if (candidate.coefficient)
            line += QStringLiteral(", %1 ppm").arg(*candidate.coefficient);
        line += QStringLiteral(": %1 (%2 %)").arg(words.join(u' ')).arg(qRound(100 * candidate.confidence));
        if (first)
            line += reading.sure ? QStringLiteral(", sure") : QStringLiteral(", please check");
        else
            line.prepend(QStringLiteral("  or "));
        lines << line;
        first = false;
    }
    return lines.join(u'\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // for the image format plugins; no display
    QString error;
    const std::optional<Arguments> arguments = Parse(QCoreApplication::arguments(), error);
    if (!arguments)
        return Fail(kUsage, error);
    const LoadedPhoto photo = LoadPhoto(arguments->file);
    if (!photo.error.isEmpty())
        return Fail(kUsage, photo.error);
    const ImageView view{photo.image.constBits(), photo.image.width(), photo.image.height(),
        static_cast<int>(photo.image.bytesPerLine())};
    const PhotoReading reading = ReadResistorPhoto(view, arguments->options);
    if (reading.status != PhotoStatus::Read)
        return Fail(kNothingRead, QString::fromStdString(reading.reason));
    const QByteArray out
        = arguments->json ? QJsonDocument(Json(reading)).toJson(QJsonDocument::Compact) : Text(reading).toUtf8();
    std::printf("%s\n", out.constData());
    return kRead;
}
