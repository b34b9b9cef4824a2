// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zintabel-photo: reads the resistor in a photo and prints the reading, in English, for scripts and tests.
//   zintabel-photo FILE [--along X1,Y1,X2,Y2] [--json]   (and --help, --version)
// Exit code 0 with a reading, 3 when no resistor or no part the tool can show was found, 2 for a usage
// error or a file that cannot be read as an image; the reason on stderr.

#include "PhotoFile.h"
#include "PhotoReading.h"
#include "RingDecoder.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// `kRead` is also the exit code of --help and --version, which end the program inside `Parse`.
constexpr int kRead = 0, kUsage = 2, kNothingRead = 3;

// Indexed by colour index, 0 for black to 11 for silver, in the order of
// `TResistanceModel::ColorIndex`. Both the text and the JSON take their words from here, so
// reordering or renaming an entry changes what scripts read.
const char* const kColourWords[]
    = {"black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white", "gold", "silver"};

// What `Parse` hands to `main`. `options.along` stays empty unless --along was given, and is still
// in pixels of the upright photo until `main` scales it.
struct Arguments {
    QString file;
    PhotoOptions options;
    bool json = false;
};

// Hands the code back so that `main` can print the reason and return in one statement.
int Fail(int code, const QString& message)
{
    std::fprintf(stderr, "zintabel-photo: %s\n", qPrintable(message));
    return code;
}

// Takes exactly four numbers, with spaces around each allowed: "10, 20, 300, 20" gives a line from
// (10, 20) to (300, 20). Nothing comes back for a missing or extra number, a negative one, or two
// ends that coincide, since such a line has no direction.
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
    // The last member is the width, which the command line does not give, so it is 0.
    return BodyLine{{values[0], values[1]}, {values[2], values[3]}, 0};
}

// The colour words and exit codes are written out by hand here; keep them in step with
// `kColourWords` and the exit constants.
const char* const kDescription
    = R"(Reads the resistor in a photo (JPEG or PNG) and prints the reading in English: the likeliest
code, ring 1 first, with its value, tolerance and coefficient, "sure" or "please check", and up to
three other readings with how likely each is; then, where the photo stands in the way of a sure
reading, what to do: "come closer" or "hold still". The colour words are those of the JSON: black brown red
orange yellow green blue violet grey white gold silver.

Exit codes: 0 with a reading; 3 if no resistor is found, more than one is found, or the part cannot
be shown; 2 for a usage error or a file that cannot be read as an image. The reason goes to stderr.)";

const QString kUsageLine = QStringLiteral("usage: zintabel-photo FILE [--along X1,Y1,X2,Y2] [--json]");
const QString kAlongError = QStringLiteral("--along takes the two ends of the body, X1,Y1,X2,Y2, in pixels");

// An option as it is typed: one letter after one dash, a word after two.
QString AsTyped(const QString& name)
{
    // So "x" is shown as "-x" and "colour" as "--colour" in the error message.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// --help and --version print their text and end the program, as a console tool does.
std::optional<Arguments> Parse(const QStringList& arguments, QString& error)
{
    // `parse` is used below rather than `process`, which would print its own message and exit by
    // itself; this way a usage error returns to `main` and leaves with `kUsage`.
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(kDescription));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption along(QStringLiteral("along"),
        QStringLiteral("The two ends of the body, in pixels of the upright photo, where the reader does not find "
                       "it itself. The line says where the body is, not which end is ring 1."),
        QStringLiteral("X1,Y1,X2,Y2"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print one JSON object instead of text."));
    parser.addOption(along);
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The photo."));
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // With no unknown name to report, the message is about --along, the only option declared
        // with a value.
        error = unknown.isEmpty() ? kAlongError : QStringLiteral("unknown option '%1'").arg(AsTyped(unknown.front()));
        return std::nullopt;
    }
    // Help and version are handled before the file is looked for, so they work without a FILE.
    // With both given, help wins.
    if (parser.isSet(help)) {
        // Under the name it is known by, wherever it was started from.
        QString text = parser.helpText();
        text.replace(QCoreApplication::arguments().constFirst(), QStringLiteral("zintabel-photo"));
        std::printf("%s", qPrintable(text));
        std::exit(kRead);
    }
    if (parser.isSet(version)) {
        std::printf("zintabel-photo %s\n", ZINTABEL_VERSION);
        std::exit(kRead);
    }
    Arguments parsed;
    parsed.json = parser.isSet(json);
    // The assignment inside the condition stores the line and tests it at once: an --along that
    // cannot be parsed is an error, not silently treated as absent.
    if (parser.isSet(along) && !(parsed.options.along = ParseLine(parser.value(along)))) {
        error = kAlongError;
        return std::nullopt;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = QStringLiteral("only one FILE may be given");
        return std::nullopt;
    }
    if (files.isEmpty()) {
        error = kUsageLine;
        return std::nullopt;
    }
    parsed.file = files.front();
    return parsed;
}

// Each colour is used as an index without a check, so it must lie in 0 to 11.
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

// What a person can do for a sure reading, in words; empty where nothing stands in the way.
QString AdviceWords(PhotoAdvice advice)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a new kind of advice that has no words yet.
    switch (advice) {
    case PhotoAdvice::ComeCloser:
        return QStringLiteral("come closer: the resistor is small in the photo, its rings a few pixels wide");
    case PhotoAdvice::HoldStill:
        return QStringLiteral("hold still: the photo is blurred, the rings' edges soft");
    case PhotoAdvice::None:
        break;
    }
    return {};
}

// Needs at least one reading and a body, as both are used unchecked; `main` calls it only once the
// status is `Read`. The first reading fills the main fields and the rest become the alternatives,
// so the order of `readings` matters.
QJsonObject Json(const PhotoReading& reading)
{
    const PhotoCandidate& best = reading.readings.front();
    QJsonArray alternatives;
    for (std::size_t i = 1; i < reading.readings.size(); ++i)
        alternatives.append(QJsonObject{{QStringLiteral("rings"), Words(reading.readings[i].colours)},
            {QStringLiteral("confidence"), reading.readings[i].confidence}});
    // Each band with the ring the reading takes it for, or none: a faint band may be a reflection.
    std::vector<QJsonValue> ringOfBand(reading.bands.size());
    // `BandsOfRings` gives a band for each ring, and the loop turns that round. With five bands
    // and rings on bands 0, 1, 3 and 4, the bands get rings 1, 2, null, 3 and 4: a band no ring
    // uses keeps the default `QJsonValue`, which is null.
    const std::vector<std::size_t> bandOfRing = BandsOfRings(best, reading.bands.size());
    for (std::size_t ring = 0; ring < bandOfRing.size(); ++ring)
        ringOfBand[bandOfRing[ring]] = static_cast<int>(ring + 1);
    QJsonArray bands;
    for (std::size_t i = 0; i < reading.bands.size(); ++i) {
        // The confidence of a band is the likelihood of the colour it was given, picked from its
        // likelihoods by colour index; it is separate from the confidence of the whole reading.
        const BandSighting& band = reading.bands[i];
        bands.append(QJsonObject{{QStringLiteral("colour"), QString::fromLatin1(kColourWords[band.colour])},
            {QStringLiteral("position"), band.position},
            {QStringLiteral("confidence"), band.likelihoods[static_cast<std::size_t>(band.colour)]},
            {QStringLiteral("ring"), ringOfBand[i]},
            {QStringLiteral("measured_rgb"), QJsonArray{band.measured[0], band.measured[1], band.measured[2]}},
            {QStringLiteral("neutral_lab"), QJsonArray{band.neutral[0], band.neutral[1], band.neutral[2]}}});
    }
    // The value is held in hundredths of an ohm, so 47000 is written as 470. A missing coefficient
    // or advice is written as null rather than left out, so a script finds the same keys in each
    // result. `QJsonObject` sorts its keys, so the order here is not the order printed.
    return {{QStringLiteral("rings"), Words(best.colours)},
        {QStringLiteral("value_ohm"), static_cast<double>(best.value) / 100.0},
        {QStringLiteral("tolerance_percent"), static_cast<double>(best.tolerance)},
        {QStringLiteral("coefficient_ppm"), best.coefficient ? QJsonValue(*best.coefficient) : QJsonValue()},
        {QStringLiteral("sure"), reading.sure}, {QStringLiteral("confidence"), best.confidence},
        {QStringLiteral("advice"),
            reading.advice == PhotoAdvice::None ? QJsonValue() : QJsonValue(AdviceWords(reading.advice))},
        {QStringLiteral("tolerance_seen"), best.toleranceSeen}, {QStringLiteral("alternatives"), alternatives},
        {QStringLiteral("body"),
            QJsonObject{{QStringLiteral("from"), Point(reading.body->from)},
                {QStringLiteral("to"), Point(reading.body->to)}, {QStringLiteral("width"), reading.body->width}}},
        {QStringLiteral("bands"), bands}};
}

// Tries the largest unit first and keeps four significant digits: 470000 hundredths are 4700 ohms,
// printed as "4.7 kOhm". In the kOhm and Ohm branches the number is at most about 1000, so the 'g'
// format does not switch to an exponent.
QString Ohms(Hundredths value)
{
    const double ohms = static_cast<double>(value) / 100.0;
    if (ohms >= 1e6)
        return QString::number(ohms / 1e6, 'g', 4) + QStringLiteral(" MOhm");
    if (ohms >= 1e3)
        return QString::number(ohms / 1e3, 'g', 4) + QStringLiteral(" kOhm");
    return QString::number(ohms, 'g', 4) + QStringLiteral(" Ohm");
}

// Gives one line for each reading in the order they come, the first with the verdict and the
// others led by "  or ", then a line of advice if there is any. The lines are joined without a
// final newline, which `main` adds.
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
        // A share that comes out as 0 is worded "under 1%", so that a listed reading is not called
        // impossible.
        const int percent = PercentLikely(candidate.confidence);
        // Both texts go in through one `arg` call, which fills the places in a single pass, so the
        // percent sign in the second text cannot be taken for a place marker.
        line += QStringLiteral(": %1 (%2 likely)")
                    .arg(words.join(u' '),
                        percent > 0 ? QStringLiteral("%1%").arg(percent) : QStringLiteral("under 1%"));
        if (!candidate.toleranceSeen)
            line += QStringLiteral(", tolerance ring not seen; gold (+- 5%) assumed");
        // The verdict belongs to the reading as a whole, so it is put on the first line only.
        if (first)
            line += reading.sure ? QStringLiteral(", sure") : QStringLiteral(", please check");
        else
            line.prepend(QStringLiteral("  or "));
        lines << line;
        first = false;
    }
    if (reading.advice != PhotoAdvice::None)
        lines << AdviceWords(reading.advice);
    return lines.join(u'\n');
}

// The photo may have been decoded scaled down; lines given and found are in pixels of the upright photo.
BodyLine Scaled(const BodyLine& line, double factor)
{
    // The width is a length in pixels too and scales with the ends. The same function serves both
    // directions: `main` passes the scale on the way in and its inverse on the way out.
    return {
        {line.from.x * factor, line.from.y * factor}, {line.to.x * factor, line.to.y * factor}, line.width * factor};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // for the image format plugins; no display
    QCoreApplication::setApplicationName(QStringLiteral("zintabel-photo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZINTABEL_VERSION));
    QString error;
    std::optional<Arguments> arguments = Parse(QCoreApplication::arguments(), error);
    if (!arguments)
        return Fail(kUsage, error);
    const LoadedPhoto photo = LoadPhoto(arguments->file);
    // The error text is the test for success: each refusal in `LoadPhoto` sets one, and a loaded
    // photo leaves it empty.
    if (!photo.error.isEmpty())
        return Fail(kUsage, photo.error);
    // The view is given a pointer to the pixels of `photo.image`, so `photo` must stay alive and
    // unchanged while it is in use. The row length is passed separately because `QImage` pads rows
    // to a multiple of four bytes: 501 RGB pixels take 1503 bytes but a row of 1504.
    const ImageView view{photo.image.constBits(), photo.image.width(), photo.image.height(),
        static_cast<int>(photo.image.bytesPerLine())};
    // The reader works on the decoded image, so the line has to be converted before the call: at a
    // scale of 0.5, x = 1200 in the photo becomes 600.
    if (arguments->options.along)
        arguments->options.along = Scaled(*arguments->options.along, photo.scale);
    PhotoReading reading = ReadResistorPhoto(view, arguments->options);
    if (reading.status != PhotoStatus::Read)
        return Fail(kNothingRead, QString::fromStdString(reading.reason));
    // Converts the body back before it is printed: at a scale of 0.5 the factor is 2, and x = 600
    // becomes 1200 again. The status check above has to come first, as the body is used here
    // without a test.
    reading.body = Scaled(*reading.body, 1.0 / photo.scale);
    // The compact form keeps the JSON object on one line, so a script can read the result as a
    // single line.
    const QByteArray out
        = arguments->json ? QJsonDocument(Json(reading)).toJson(QJsonDocument::Compact) : Text(reading).toUtf8();
    std::printf("%s\n", out.constData());
    return kRead;
}
