// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhotoReading.h"

#include "BandFinder.h"
#include "BodyFinder.h"
#include "ReadingDirection.h"
#include "RingDecoder.h"
#include "WorkingPhoto.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

std::string RingCountReason(std::size_t count)
{
    const std::string seen = count == 0 ? "no rings" : count == 1 ? "1 ring" : std::to_string(count) + " rings";
    return "the body shows " + seen + ": a part the tool can show has 4, 5 or 6";
}

/// One place a body may lie, read: what its rings give, and how well it reads as a resistor.
struct CandidateReading {
    BodyCandidate body;
    PhotoReading reading;
    double ringFit; ///< how much its rings look like printed rings: the mean fit of the colours read
    double bodyChroma; ///< how coloured its body is, in neutral light
    double spacing; ///< how evenly its rings are spaced: 0 for evenly, more the less so
    double ringContrast; ///< how far its rings stand out from the body, at the least, in neutral light
    double score; ///< the higher, the likelier this reads as a resistor at all
    double rank; ///< the higher, the likelier this is the resistor, of all that read as one
};

struct AlongTheBody {
    PhotoReading reading;
    BodyBands bands;
};

// Rings whose edges take more than this share of the body's length to rise are blurred together: of the
// fixed camera's photos, shrunk or blurred, 37% of such readings were right and 90% of the others; of the
// microscope's, which this was not tuned on, 25% and 58%, and none of its photos as taken that read right
// was so marked.
constexpr double kMostEdgeShare = 0.045;
// A body shorter than this, in the pixels read, has rings about three pixels wide: what softens them is its
// size, not the hand.
constexpr double kLeastSharpLength = 45;
// One shorter than this has rings of two pixels or so, whose edges can no longer be measured: of the fixed
// camera's photos shrunk that far, two in five read right.
constexpr double kLeastLength = 36;
// Edges this few pixels wide are as sharp as the pixels make them: rings soft against a short body so are
// soft for its size, not for the hand (the fixed camera's photos, sharp, shrunk until the part is 52 pixels
// long and stored as JPEGs, show their ring edges 2 to 3 pixels wide).
constexpr double kPixelEdge = 3.5;
// A reading of a part shorter than this in the photo's own pixels is not sure, though its rings can be told
// apart: thin rings take in the colour of the body beside them, and red is read brown. Of the microscope's
// photos shrunk until the part is 60 or 70 pixels long (scripts/shrink-photos), 4 of the 188 readings called
// sure were wrong with this at 60 pixels, none of 73 at 70.
constexpr double kLeastSureLength = 70;

// A body read at `scale` pixels to the photo's: enlarged, it has no more detail than the photo's own pixels.
PhotoAdvice AdviceFor(const BodyLine& body, const BodyBands& bands, double scale)
{
    const double length = LengthOf(body) / std::max(scale, 1.0);
    if (length < kLeastLength)
        return PhotoAdvice::ComeCloser;
    if (bands.edgeWidth <= kMostEdgeShare * LengthOf(body))
        return PhotoAdvice::None;
    const double edgeInPixels = bands.edgeWidth / std::max(scale, 1.0);
    return length < kLeastSharpLength || edgeInPixels <= kPixelEdge ? PhotoAdvice::ComeCloser : PhotoAdvice::HoldStill;
}

// Where the photo stands in the way, the likelihoods the rings give promise too much: of the fixed camera's
// photos shrunk or blurred that far, 37% of the first readings were right where they were shown 68% likely
// (on the microscope's, 25% for 59%). What they give up is the chance that the part is none of the readings.
constexpr double kHinderedTrust = 0.55;

// The likelihoods the rings give promise too little: a reading that clearly leads is right more often than
// they say. Raised to this power and made to add up again, with the readings not listed taken together as
// one more, they say what they promise. Chosen on the fixed camera's photos, whose readings were right
// within 1.2 points of how likely they were shown, on average, at powers from 1.7 to 2.5 (1.5 points at
// 1); on the microscope's, 3 points at 2 (9 at 1), and 3 read with the fixed camera's colours only (11).
constexpr double kLikelihoodPower = 2.0;

void Sharpen(std::vector<PhotoCandidate>& readings)
{
    double listed = 0;
    for (const PhotoCandidate& candidate : readings)
        listed += candidate.confidence;
    double sum = std::pow(std::max(0.0, 1.0 - listed), kLikelihoodPower);
    for (PhotoCandidate& candidate : readings)
        sum += candidate.confidence = std::pow(candidate.confidence, kLikelihoodPower);
    for (PhotoCandidate& candidate : readings)
        candidate.confidence /= std::max(sum, 1e-300);
}

// How likely each reading is, as shown: sharpened, then, where the photo stands in the way, trusted less.
PhotoReading AsShown(PhotoReading reading)
{
    Sharpen(reading.readings);
    if (reading.advice != PhotoAdvice::None)
        for (PhotoCandidate& candidate : reading.readings)
            candidate.confidence *= kHinderedTrust;
    return reading;
}

AlongTheBody ReadBands(const WorkingPhoto& working, const BodyLine& body)
{
    AlongTheBody along;
    PhotoReading& reading = along.reading;
    // Where the working copy is a region of the photo, its corner is where the region lies.
    const auto inPhoto = [&working](PhotoPoint at) {
        return PhotoPoint{at.x + working.origin.x, at.y + working.origin.y};
    };
    const BodyLine scaled = Scaled(body, 1.0 / working.scale);
    reading.body = BodyLine{inPhoto(scaled.from), inPhoto(scaled.to), scaled.width};
    along.bands = FindBands(working.lab, body, 1.0 / working.scale);
    for (BandSighting& band : along.bands.bands)
        band.centre = inPhoto(band.centre);
    reading.bands = along.bands.bands;
    if (reading.bands.size() < 3 || reading.bands.size() > 8) {
        reading.status = PhotoStatus::NotAPart;
        reading.problem = PhotoProblem::RingCount;
        reading.reason = RingCountReason(reading.bands.size());
        return along;
    }
    reading.readings = DecodeRings(reading.bands);
    if (reading.readings.empty()) {
        reading.status = PhotoStatus::NotAPart;
        reading.problem = PhotoProblem::NoCode;
        reading.reason = "the rings give no colour code";
        return along;
    }
    reading.status = PhotoStatus::Read;
    reading.advice = AdviceFor(body, along.bands, working.scale);
    // A tolerance not seen is never sure, nor rings too soft to tell apart, nor those of a short part.
    reading.sure = reading.readings.front().confidence >= kSureConfidence && reading.readings.front().toleranceSeen
        && reading.advice == PhotoAdvice::None && LengthOf(body) / working.scale >= kLeastSureLength;
    return along;
}

// The mean fit of the colours the likeliest reading gives its rings.
double RingFit(const PhotoReading& reading, const BodyBands& bands)
{
    if (reading.status != PhotoStatus::Read)
        return -10;
    const PhotoCandidate& best = reading.readings.front();
    const std::vector<std::size_t> bandOfRing = BandsOfRings(best, bands.bands.size());
    double sum = 0;
    for (std::size_t ring = 0; ring < bandOfRing.size(); ++ring)
        sum += bands.fits[bandOfRing[ring]][static_cast<std::size_t>(best.colours[ring])];
    return bandOfRing.empty() ? -10 : sum / static_cast<double>(bandOfRing.size());
}

// How far the rings of the likeliest reading stand out from the body: the least of them, since printed
// rings all stand out clearly, and the stripes of a surface's texture hardly.
double RingContrast(const PhotoReading& reading)
{
    if (reading.status != PhotoStatus::Read)
        return 0;
    double least = 1e9;
    for (const std::size_t band : BandsOfRings(reading.readings.front(), reading.bands.size()))
        least = std::min(least, reading.bands[band].contrast);
    return least;
}

// How unevenly the rings of the likeliest reading are spaced: the spread of the gaps between neighbours,
// the widest left out (makers leave a wider gap before the tolerance ring), against their median.
double Spacing(const PhotoReading& reading)
{
    if (reading.status != PhotoStatus::Read)
        return 1;
    std::vector<std::size_t> rings = BandsOfRings(reading.readings.front(), reading.bands.size());
    if (rings.size() < 3)
        return 1;
    std::sort(rings.begin(), rings.end());
    std::vector<double> gaps;
    for (std::size_t i = 1; i < rings.size(); ++i)
        gaps.push_back(reading.bands[rings[i]].position - reading.bands[rings[i - 1]].position);
    std::sort(gaps.begin(), gaps.end());
    gaps.pop_back();
    const double median = gaps[gaps.size() / 2];
    double spread = 0;
    for (const double gap : gaps)
        spread = std::max(spread, std::abs(gap - median) / std::max(median, 1e-6));
    return spread;
}

// Printed rings stand out from the body by at least this, in neutral light; a surface's texture less.
constexpr double kClearContrast = 12;

// Three rings seen are weaker evidence of a resistor than four: stripes of a surface can show three.
constexpr double kToleranceUnseenCost = 1.5;

// How well a candidate reads as a resistor, in log-odds: a reading before none; then how much its rings
// look like printed rings, how sure the reading is, the shape of a body with a lead at each end, rings
// spaced evenly and a coloured body (a reflection or the surface beside a part is grey or white).
double ScoreOf(const CandidateReading& c)
{
    const double shape = ShapeScore(c.body);
    if (c.reading.status != PhotoStatus::Read)
        return -100 + shape;
    const PhotoCandidate& best = c.reading.readings.front();
    return std::max(c.ringFit, -8.0) + 0.5 * best.confidence + shape - 1.5 * std::max(0.0, c.spacing - 0.3)
        - 0.2 * std::max(0.0, 10.0 - c.bodyChroma) - 0.25 * std::max(0.0, kClearContrast - c.ringContrast)
        - (best.toleranceSeen ? 0.0 : kToleranceUnseenCost);
}

// Which of the candidates is the part: how clearly the rings stand out from the body tells the body from
// stripes of a surface (foil, grain, a print) better than how well their colours fit the ring colours,
// which a foil's stripes can fit as well as faded rings do.
constexpr double kContrastWeight = 0.06; // per unit of the least ring contrast, up to 40
constexpr double kFitShare = 0.3; // of the ring fit's weight in the score
// Hardly a part has every ring the same colour; a row of pads or holes in a board, read as rings, has.
constexpr double kAllAlikeCost = 3.0;
// Nearly every part is of a value makers sell, while the stripes of a foil or a print, read as rings, give
// any value (of the microscope's photos, 578 read right at this cost, 573 without).
constexpr double kUnsoldValueCost = 2.0;

bool AllRingsAlike(const PhotoReading& reading)
{
    if (reading.status != PhotoStatus::Read)
        return false;
    const std::vector<std::int32_t>& colours = reading.readings.front().colours;
    const std::size_t seen = reading.readings.front().toleranceSeen ? colours.size() : colours.size() - 1;
    return std::all_of(colours.begin(), colours.begin() + static_cast<std::ptrdiff_t>(seen),
        [&](std::int32_t colour) { return colour == colours.front(); });
}

// Whether the likeliest reading is of a value makers sell at its tolerance.
bool ReadsAStandardValue(const PhotoReading& reading)
{
    if (reading.status != PhotoStatus::Read)
        return false;
    const PhotoCandidate& best = reading.readings.front();
    return ReadingOf(best.entries, best.ringCount).rank.isStandard;
}

double RankOf(const CandidateReading& c)
{
    return c.score + kContrastWeight * std::min(c.ringContrast, 40.0) - (1 - kFitShare) * std::max(c.ringFit, -8.0)
        - (AllRingsAlike(c.reading) ? kAllAlikeCost : 0.0) - (ReadsAStandardValue(c.reading) ? 0.0 : kUnsoldValueCost);
}

bool RanksHigher(const CandidateReading& x, const CandidateReading& y)
{
    return x.rank > y.rank;
}

// How much lead evidence a candidate needs to count as having leads, and as showing them plainly.
constexpr double kLeadsSeen = 0.5, kLeadsPlain = 0.9;

// Two resistors are refused only where each reads as one, about as well: what else stands out, a glint,
// the edge of a board, a lead, never reads so.
constexpr double kSecondPartMargin = 1.5;

// Whether any ring has a hue: a glint crossed by a lead shows white, grey and black stripes only, which
// hardly any part's code is made of.
bool SomeRingHasAHue(const PhotoCandidate& reading)
{
    using enum TResistanceModel::ColorIndex;
    return std::any_of(reading.colours.begin(), reading.colours.end(),
        [](std::int32_t colour) { return colour != Black && colour != Grey && colour != White && colour != Silver; });
}

bool ReadsAsResistor(const CandidateReading& c)
{
    return c.reading.status == PhotoStatus::Read && c.reading.readings.front().toleranceSeen && c.ringFit > -2.0
        && c.ringContrast > 0.75 * kClearContrast && c.score > -1.0 && SomeRingHasAHue(c.reading.readings.front());
}

// Whether the likeliest reading names two rings alike whose colours measured apart, as a bright red and a
// darker red-brown beside it: less apart than the decoder holds against such a reading, since on a blue body
// red and brown lie close together, and a reading that may have named them alike is not certain.
constexpr double kApartForCertainty = 12;

bool NamesApartAlike(const PhotoReading& reading)
{
    const PhotoCandidate& best = reading.readings.front();
    const std::vector<std::size_t> bands = BandsOfRings(best, reading.bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i)
        for (std::size_t j = i + 1; j < bands.size(); ++j)
            if (best.colours[i] == best.colours[j]
                && NeutralDifference(reading.bands[bands[i]], reading.bands[bands[j]]) >= kApartForCertainty)
                return true;
    return false;
}

// Whether the likeliest reading is of the kind nearly every part is: a four-ring one ends in gold or
// silver, and no ring sits on an end cap, where a shade or the cap's edge looks like one.
bool UsualKind(const PhotoReading& reading)
{
    const PhotoCandidate& best = reading.readings.front();
    if (best.ringCount == 4 && best.colours.back() != TResistanceModel::ColorIndex::Gold
        && best.colours.back() != TResistanceModel::ColorIndex::Silver)
        return false;
    constexpr double kCap = 0.09; // of the body's length, at each end
    for (const std::size_t band : BandsOfRings(best, reading.bands.size()))
        if (reading.bands[band].position < kCap || reading.bands[band].position > 1 - kCap)
            return false;
    return true;
}

// Whether the likeliest reading takes a band for no ring that stands out as clearly as a printed ring: a
// faint reflection or mark is left out with confidence, a clear band is perhaps a ring the reading lost.
bool LeavesOutAClearBand(const PhotoReading& reading)
{
    const std::uint32_t leftOut = reading.readings.front().leftOut;
    for (std::size_t band = 0; band < reading.bands.size(); ++band)
        if ((leftOut & (1U << band)) && reading.bands[band].contrast >= kClearContrast)
            return true;
    return false;
}

// A reading is sure only on a body that looks sound: rings evenly spaced, each clearly a ring, none named
// like another that looks clearly different, no clear band left out, and of the usual kind.
bool LooksSound(const CandidateReading& c)
{
    constexpr double kEvenSpacing = 0.35;
    return c.spacing <= kEvenSpacing && c.ringContrast >= kClearContrast && c.ringFit > -1.5
        && !NamesApartAlike(c.reading) && !LeavesOutAClearBand(c.reading) && UsualKind(c.reading);
}

// Whether a point lies within a body's outline.
bool Within(const BodyLine& body, const cv::Point2d& point)
{
    const double length = LengthOf(body);
    const cv::Point2d axis = RunOf(body) / std::max(length, 1e-9), across(-axis.y, axis.x);
    const cv::Point2d offset = point - MiddleOf(body);
    return std::abs(offset.dot(axis)) <= 0.5 * length && std::abs(offset.dot(across)) <= 0.5 * body.width;
}

// A body's outline: as long as its line, as wide as the body.
cv::RotatedRect OutlineOf(const BodyLine& line)
{
    const cv::Point2d middle = MiddleOf(line), run = RunOf(line);
    return cv::RotatedRect(cv::Point2f(static_cast<float>(middle.x), static_cast<float>(middle.y)),
        cv::Size2f(static_cast<float>(LengthOf(line)), static_cast<float>(line.width)),
        static_cast<float>(std::atan2(run.y, run.x) * 180.0 / CV_PI));
}

// How much of the smaller of two outlines the other covers.
double Overlap(const BodyLine& x, const BodyLine& y)
{
    std::vector<cv::Point2f> corners;
    if (cv::rotatedRectangleIntersection(OutlineOf(x), OutlineOf(y), corners) == cv::INTERSECT_NONE
        || corners.size() < 3)
        return 0;
    std::vector<cv::Point2f> hull;
    cv::convexHull(corners, hull);
    const double smaller = std::min(LengthOf(x) * x.width, LengthOf(y) * y.width);
    return cv::contourArea(hull) / std::max(smaller, 1e-9);
}

// Whether two candidates lie apart, not one on the other: neither's middle lies within the other, and their
// outlines hardly overlap. Two parts side by side, or end to end, lie apart however near each other.
bool Apart(const BodyCandidate& x, const BodyCandidate& y)
{
    constexpr double kMostOverlap = 0.25; // two views of one part, askew of each other, overlap more
    return !Within(x.line, MiddleOf(y.line)) && !Within(y.line, MiddleOf(x.line))
        && Overlap(x.line, y.line) < kMostOverlap;
}

// Whether, apart from the part read, another thing has rings like a part's, though it reads less well than a
// second part is told by: three rings only, or a short stretch of a body, as a second part side by side or
// touching shows where their outlines run together; the less well it reads, the more its body must look like
// the part's own. A reading of either is not certain.
bool AnotherPartMayLieApart(const std::vector<CandidateReading>& read)
{
    const CandidateReading& best = read.front();
    constexpr double kSameBodyChroma = 3;
    return std::any_of(read.begin() + 1, read.end(), [&](const CandidateReading& other) {
        if (!Apart(other.body, best.body))
            return false;
        const bool sameBody = std::abs(other.bodyChroma - best.bodyChroma) < kSameBodyChroma;
        // A body of the part's colour, shaped as one, with a lead at each end, whose rings are too few to read.
        constexpr double kBodyShape = 0.3;
        if (other.reading.status != PhotoStatus::Read)
            return sameBody && other.body.leadEvidence >= kLeadsPlain && ShapeScore(other.body) > kBodyShape;
        if (other.ringContrast <= 0.75 * kClearContrast || !SomeRingHasAHue(other.reading.readings.front())
            || AllRingsAlike(other.reading))
            return false;
        const bool readsWell = other.ringFit > -2.0 && other.score > -1.0;
        const bool likeThePart = sameBody && other.ringFit > -1.0 && other.score > -2.5;
        return readsWell || likeThePart;
    });
}

// Whether another view of the same body, found another way and ranked nearly as high, reads another
// value: one of them has lost or gained a ring, as a body cut short before its tolerance ring does.
bool AnotherViewDisagrees(const std::vector<CandidateReading>& read)
{
    constexpr double kNearlyAsHigh = 1.0;
    const CandidateReading& best = read.front();
    const PhotoCandidate& reading = best.reading.readings.front();
    return std::any_of(read.begin() + 1, read.end(), [&](const CandidateReading& other) {
        return other.reading.status == PhotoStatus::Read && !Apart(other.body, best.body)
            && other.rank > best.rank - kNearlyAsHigh
            && (other.reading.readings.front().value != reading.value
                || other.reading.readings.front().colours.front() != reading.colours.front());
    });
}

// Of the views of the likeliest body, found other ways and ranked nearly as high, the one whose colours fit
// printed rings best comes first: what ranks the bodies weighs how clearly their rings stand out, which
// tells a body from a surface's stripes, and says nothing of which view of one body reads it right. A view
// of one body is not more than twice as long as another: the photo read whole as a close crop is no view of
// a part lying in it (of the microscope's photos, 603 read right so, 602 without).
void BestViewFirst(std::vector<CandidateReading>& read)
{
    constexpr double kNearlyAsHigh = 1.0;
    constexpr double kAlong = 0.95; // the cosine of about 18 degrees
    constexpr double kMostLonger = 2.0;
    if (read.empty() || read.front().reading.status != PhotoStatus::Read)
        return;
    const BodyLine& first = read.front().body.line;
    const auto viewOfTheFirst = [&](const CandidateReading& other) {
        const BodyLine& line = other.body.line;
        const double lengths = LengthOf(line) / std::max(LengthOf(first), 1e-9);
        return other.reading.status == PhotoStatus::Read && !Apart(other.body, read.front().body)
            && std::abs(RunOf(line).dot(RunOf(first))) > kAlong * LengthOf(line) * LengthOf(first)
            && lengths <= kMostLonger && lengths >= 1.0 / kMostLonger && other.rank > read.front().rank - kNearlyAsHigh;
    };
    auto best = read.begin();
    for (auto other = read.begin() + 1; other != read.end(); ++other)
        if (viewOfTheFirst(*other) && other->score > best->score)
            best = other;
    std::rotate(read.begin(), best, best + 1);
}

// Whether another body lies against this one along its length, as a second part side by side, touching it,
// that no search tells apart from it: just beyond one of its edges, along most of its length, a colour
// much nearer the body's own than the surface farther out shows. The width found may fall short of the
// body's, so the neighbour is looked for a little way out at a few distances.
bool AnotherBodyAlongside(const cv::Mat& lab, const BodyLine& line)
{
    constexpr double kNext[] = {1.0, 1.25, 1.5}, kBeyond = 3.5; // body widths from the axis
    constexpr double kMostAlongside = 0.4; // of the length: a neighbour's rings break up the rest
    const double length = LengthOf(line);
    if (length < 1 || line.width < 2)
        return false;
    const cv::Point2d from(line.from.x, line.from.y), run = RunOf(line);
    const cv::Point2d across = cv::Point2d(-run.y, run.x) / length;
    const auto at = [&](double t, double off) { return LabAt(lab, from + t * run + off * line.width * across); };
    std::vector<Lab> inside;
    for (double t = 0.3; t <= 0.7; t += 0.05)
        for (const double side : {-0.3, 0.3})
            inside.push_back(at(t, side));
    const Lab body = MedianLab(inside);
    for (const double side : {-1.0, 1.0}) {
        int alike = 0, steps = 0;
        for (double t = 0.15; t <= 0.85; t += 0.05, ++steps) {
            double nearest = 1e9;
            for (const double next : kNext)
                nearest = std::min(nearest, Difference(at(t, side * next), body));
            alike += nearest < 0.5 * Difference(at(t, side * kBeyond), body) ? 1 : 0;
        }
        if (alike > kMostAlongside * steps)
            return true;
    }
    return false;
}

// Whether a candidate is a ring of another that reads: it lies across that body, within it, and is no
// longer than that body is thick. A bright ring of a close or blurred part stands out as a short thick
// thing of its own. A ring has no leads and reads worse than its body; a part across the photo taken as a
// close crop is no ring of it (of the microscope's photos, 21 more read right so).
bool RingOf(const CandidateReading& ring, const CandidateReading& body)
{
    if (body.reading.status != PhotoStatus::Read || body.body.line.width < 1.5 * ring.body.line.width
        || ring.body.leadEvidence >= kLeadsSeen || ring.rank >= body.rank)
        return false;
    const BodyLine& outer = body.body.line;
    const BodyLine& across = ring.body.line;
    const double ringLength = LengthOf(across);
    const cv::Point2d axis = RunOf(outer) / std::max(LengthOf(outer), 1e-9);
    return Within(outer, MiddleOf(across)) && std::abs(RunOf(across).dot(axis)) < 0.5 * ringLength
        && ringLength <= 1.3 * outer.width;
}

// Whether a candidate lies across a body that has a lead at each end, within its outline and askew of its
// axis: a region of the body's colour bridged the wrong way, whose "rings" are the body's edges. One much
// thinner than the body is so well askew; one about as thick, seen where the bridging ran some 15 degrees
// off the axis, is so where no lead of its own goes on from its ends. A body that gives no reading must show
// its leads plainly to leave out one that reads: a ring bridged across the body shows a little of a lead
// where the real lead runs past its ends.
bool CrossesABody(const BodyCandidate& cross, const CandidateReading& body)
{
    constexpr double kNoLeads = 0.25;
    const bool thinner = body.body.line.width >= 1.3 * cross.line.width;
    const double leadsNeeded = body.reading.status == PhotoStatus::Read ? kLeadsSeen : kLeadsPlain;
    if (body.body.leadEvidence < leadsNeeded || (!thinner && cross.leadEvidence >= kNoLeads))
        return false;
    const BodyLine& outer = body.body.line;
    const cv::Point2d axis = RunOf(outer) / std::max(LengthOf(outer), 1e-9);
    const double askew = thinner ? 0.85 : 0.97; // the cosines of about 30 and 14 degrees
    return Within(outer, MiddleOf(cross.line)) && std::abs(RunOf(cross.line).dot(axis)) < askew * LengthOf(cross.line);
}

void LeaveOutRings(std::vector<CandidateReading>& read)
{
    std::vector<CandidateReading> kept;
    for (const CandidateReading& c : read)
        if (std::none_of(read.begin(), read.end(), [&](const CandidateReading& other) {
                return &other != &c && (RingOf(c, other) || CrossesABody(c.body, other));
            }))
            kept.push_back(c);
    read = std::move(kept);
}

// Whether one reading of a body is better than another: read before not read, the tolerance ring seen
// before not seen, then the likelier.
bool ReadsBetter(const PhotoReading& x, const PhotoReading& y)
{
    const auto rank = [](const PhotoReading& r) {
        const bool read = r.status == PhotoStatus::Read;
        return std::tuple(read, read && r.readings.front().toleranceSeen, read ? r.readings.front().confidence : 0.0);
    };
    return rank(x) > rank(y);
}

// A hand stops short of an end as often as it overshoots one: the body's ends are looked for a little
// beyond the line drawn, the body read between them, and its bands told along the line as drawn.
PhotoReading ReadAlongDrawn(const WorkingPhoto& working, const BodyLine& drawn)
{
    constexpr double kBeyond = 0.1; // of the line's length, at each end
    const cv::Point2d from(drawn.from.x, drawn.from.y), to(drawn.to.x, drawn.to.y), run = RunOf(drawn);
    const double length = LengthOf(drawn);
    const cv::Point2d axis = run / std::max(length, 1e-9);
    const cv::Point2d before = from - kBeyond * run, after = to + kBeyond * run, middle = MiddleOf(drawn);
    const BodyLine found
        = RefinedEnds(working.lab, {{before.x, before.y}, {after.x, after.y}, drawn.width}, {middle.x, middle.y});
    const double foundLength = LengthOf(found);
    PhotoReading reading = ReadBands(working, drawn).reading;
    // The ends found may also fall short, at a dark ring on a dark surface: the line that reads better holds.
    bool endsFound = false;
    if (foundLength > 0.5 * length) {
        PhotoReading between = ReadBands(working, found).reading;
        endsFound = ReadsBetter(between, reading);
        if (endsFound)
            reading = std::move(between);
    }
    reading.body = Scaled(drawn, 1.0 / working.scale);
    if (endsFound)
        for (BandSighting& band : reading.bands) {
            const cv::Point2d centre = cv::Point2d(band.centre.x, band.centre.y) * working.scale;
            band.position = std::clamp((centre - from).dot(axis) / std::max(length, 1e-9), 0.0, 1.0);
            band.thickness *= foundLength / std::max(length, 1e-9);
        }
    return AsShown(std::move(reading));
}

// A candidate read along `line`, and how well it reads as a resistor.
CandidateReading ReadAlong(const WorkingPhoto& working, BodyCandidate candidate, const BodyLine& line)
{
    candidate.line = line;
    candidate.elongation = LengthOf(candidate.line) / candidate.line.width;
    AlongTheBody along = ReadBands(working, candidate.line);
    const Lab body = InNeutralLight(along.bands.bodyColour, along.bands.bodyColour, along.bands.kind);
    CandidateReading c{candidate, std::move(along.reading), 0, std::hypot(body.a, body.b), 0, 0, 0, 0};
    c.ringFit = RingFit(c.reading, along.bands);
    c.spacing = Spacing(c.reading);
    c.ringContrast = RingContrast(c.reading);
    c.score = ScoreOf(c);
    c.rank = RankOf(c);
    return c;
}

// A candidate read, between its ends found again and between those of the outline found, whichever reads
// better and more as a resistor: the ends found again stop short at a ring of the surface's colour, a
// blue ring on a blue cloth, as often as they mend an outline that took in a glint (of the microscope's
// photos, 529 read right with the ends found again alone, 551 so).
CandidateReading ReadCandidate(const WorkingPhoto& working, const BodyCandidate& candidate)
{
    const BodyLine refined = RefinedEnds(working.lab, candidate.line, candidate.core);
    CandidateReading c = ReadAlong(working, candidate, refined);
    if (LengthOf(refined) == LengthOf(candidate.line))
        return c; // the ends stood as found
    CandidateReading asFound = ReadAlong(working, candidate, candidate.line);
    return ReadsBetter(asFound.reading, c.reading) && asFound.score > c.score ? asFound : c;
}

// Every candidate read, in the order found.
std::vector<CandidateReading> ReadEveryCandidate(const WorkingPhoto& working, const BodySearch& search)
{
    std::vector<CandidateReading> read;
    for (const BodyCandidate& candidate : search.candidates)
        read.push_back(ReadCandidate(working, candidate));
    return read;
}

// A part short in the working copy of a larger photo, as a phone's photo of a part on the desk is, has rings a
// few working pixels wide that the photo itself shows many pixels wide: it is read again from the photo's
// own pixels round it, at up to this many working pixels along the body, where that is clearly more.
constexpr double kDetailBelow = 240; // working pixels along the body
constexpr double kDetailLength = 480;
constexpr double kClearlyMoreDetail = 1.4;

// The region of the photo round a body, with `room` body lengths round it, and the scale it is read at: about
// `readLength` pixels along the body, the photo's own pixels enlarged at most `mostEnlarged` times.
struct Surroundings {
    cv::Rect region;
    double scale;
};

std::optional<Surroundings> DetailAround(
    const WorkingPhoto& working, const CandidateReading& chosen, double readLength, double mostEnlarged, double room)
{
    const double length = LengthOf(chosen.body.line);
    if (chosen.body.wholePhoto || length >= kDetailBelow || length <= 0)
        return std::nullopt;
    const double photoLength = length / working.scale;
    const double scale = std::min(mostEnlarged, readLength / photoLength);
    if (scale < kClearlyMoreDetail * working.scale)
        return std::nullopt;
    const BodyLine inPhoto = Scaled(chosen.body.line, 1.0 / working.scale);
    const double margin = room * photoLength + inPhoto.width;
    const double left = std::min(inPhoto.from.x, inPhoto.to.x) - margin,
                 top = std::min(inPhoto.from.y, inPhoto.to.y) - margin;
    const double right = std::max(inPhoto.from.x, inPhoto.to.x) + margin,
                 bottom = std::max(inPhoto.from.y, inPhoto.to.y) + margin;
    return Surroundings{cv::Rect(cv::Point(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top))),
                            cv::Point(static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom)))),
        scale};
}

std::optional<CandidateReading> ReadInDetail(
    const ImageView& photo, const WorkingPhoto& working, const CandidateReading& chosen)
{
    // The body with room round it for its ends to be found again and the surface beside it to be seen.
    const std::optional<Surroundings> around = DetailAround(working, chosen, kDetailLength, 1.0, 0.6);
    if (!around)
        return std::nullopt;
    const WorkingPhoto detail = PrepareDetail(photo, working, around->region, around->scale);
    const auto there = [&](PhotoPoint at) {
        return PhotoPoint{(at.x - detail.origin.x) * around->scale, (at.y - detail.origin.y) * around->scale};
    };
    const BodyLine inPhoto = Scaled(chosen.body.line, 1.0 / working.scale);
    BodyCandidate candidate = chosen.body;
    candidate.line = {there(inPhoto.from), there(inPhoto.to), inPhoto.width * around->scale};
    candidate.core = there({chosen.body.core.x / working.scale, chosen.body.core.y / working.scale});
    return ReadCandidate(detail, candidate);
}

// The search for bodies works at a coarse size, where a short part is a few pixels thick and its outline
// found askew or taken in with its lead or a line beside it: round a short part the search is made again,
// closer, at some 300 pixels along it, the photo's pixels enlarged up to three times where it is short in
// the photo itself (what finds the ends and the bands measures in pixels, and a ring two pixels wide is lost
// between them), and the body it finds there is read. Only where the part does not already read clearly,
// and taken only where it ranks higher: a clear reading is lost as often as mended. Of the microscope's
// photos shrunk until the part is 60 to 100 pixels long (scripts/shrink-photos), 21 to 25 in 640 more read
// right so, of the fixed camera's at 45 to 70 pixels, 0 to 5 in 128.
constexpr double kCloserLength = 300;
constexpr double kMostEnlarged = 3;

bool ReadsClearly(const PhotoReading& reading)
{
    return reading.status == PhotoStatus::Read && reading.readings.front().toleranceSeen
        && reading.readings.front().confidence >= kSureConfidence;
}

std::optional<CandidateReading> ReadCloser(
    const ImageView& photo, const WorkingPhoto& working, const CandidateReading& chosen)
{
    if (ReadsClearly(chosen.reading))
        return std::nullopt;
    // Room enough for the whole body where the outline found was askew or short of it.
    const std::optional<Surroundings> around = DetailAround(working, chosen, kCloserLength, kMostEnlarged, 1.0);
    if (!around)
        return std::nullopt;
    const WorkingPhoto closer = PrepareDetail(photo, working, around->region, around->scale);
    std::vector<CandidateReading> read = ReadEveryCandidate(closer, BodyFinder(closer.lab).Find(Contrast::Usual));
    if (read.empty())
        return std::nullopt;
    std::stable_sort(read.begin(), read.end(), RanksHigher);
    BestViewFirst(read);
    return read.front();
}

} // namespace

PhotoReading ReadResistorPhoto(const ImageView& photo, const PhotoOptions& options)
{
    if (photo.width < 8 || photo.height < 8) {
        PhotoReading reading;
        reading.problem = PhotoProblem::TooSmall;
        reading.reason = "no resistor was found: the image is too small";
        return reading;
    }
    const WorkingPhoto working = PrepareWorkingPhoto(photo);
    if (options.along) {
        BodyLine body = Scaled(*options.along, working.scale);
        if (body.width <= 0) {
            // A line drawn along the body says nothing of its width: about a third of its length is usual.
            body.width = 0.3 * LengthOf(body);
        }
        return ReadAlongDrawn(working, body);
    }
    // The faint search only where the usual one finds nothing that reads as a resistor: it sees more, and
    // costs as much again.
    const BodyFinder finder(working.lab);
    BodySearch search = finder.Find(Contrast::Usual);
    std::vector<CandidateReading> read = ReadEveryCandidate(working, search);
    std::stable_sort(read.begin(), read.end(), RanksHigher);
    // Regions of one colour only where the usual search gives no reading that is sure and looks sound: they
    // find bodies on foil, glare and print, and reading what they find costs as much again.
    if (read.empty() || !read.front().reading.sure || !LooksSound(read.front())) {
        for (CandidateReading& more : ReadEveryCandidate(working, finder.FindRegionsOfOneColour(search.candidates)))
            read.push_back(std::move(more));
        std::stable_sort(read.begin(), read.end(), RanksHigher);
    }
    if (read.empty() || !ReadsAsResistor(read.front())) {
        const BodySearch faint = finder.Find(Contrast::Faint);
        for (CandidateReading& more : ReadEveryCandidate(working, faint))
            read.push_back(std::move(more));
        std::stable_sort(read.begin(), read.end(), RanksHigher);
        if (!faint.candidates.empty())
            search.problem = PhotoProblem::None;
    }
    const auto nothingFound = [&search] {
        PhotoReading reading;
        reading.problem = search.problem;
        reading.reason = search.reason;
        return reading;
    };
    LeaveOutRings(read);
    if (read.empty())
        return nothingFound();
    // A second part reads as a value makers sell: stripes of foil beside the part read as rings of any value.
    const auto second = std::find_if(read.begin() + 1, read.end(), [&](const CandidateReading& other) {
        return ReadsAsResistor(other) && ReadsAStandardValue(other.reading) && !AllRingsAlike(other.reading)
            && Apart(other.body, read.front().body);
    });
    if (ReadsAsResistor(read.front()) && second != read.end()
        && second->score > read.front().score - kSecondPartMargin) {
        PhotoReading reading;
        reading.status = PhotoStatus::NoResistor;
        reading.problem = PhotoProblem::MoreThanOne;
        reading.reason = "more than one resistor was found: the photo must show only one";
        return reading;
    }
    // Where nothing was found in the photo and the photo read as a close crop gives no part either, what
    // the search found is the reason.
    if (read.front().reading.status != PhotoStatus::Read && search.problem != PhotoProblem::None)
        return nothingFound();
    BestViewFirst(read);
    CandidateReading chosen = read.front();
    if (std::optional<CandidateReading> detail = ReadInDetail(photo, working, chosen);
        detail && ReadsBetter(detail->reading, chosen.reading))
        chosen = std::move(*detail);
    if (std::optional<CandidateReading> closer = ReadCloser(photo, working, chosen);
        closer && ReadsBetter(closer->reading, chosen.reading) && closer->rank > chosen.rank)
        chosen = std::move(*closer);
    PhotoReading reading = chosen.reading;
    reading.sure = reading.sure && LooksSound(chosen) && !AnotherViewDisagrees(read) && !AnotherPartMayLieApart(read)
        && !AnotherBodyAlongside(working.lab, read.front().body.line);
    return AsShown(std::move(reading));
}
