// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingDecoder.h"

#include "ReadingDirection.h"
#include "StandardSeries.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>

namespace {

// The weight of each fact of the prior, in natural log units: a standard value is worth as much as a
// colour a dozen times likelier, the gap a few times.
constexpr double kStandardWeight = 2.5;
constexpr double kUsualRangeWeight = 1.0;
constexpr double kCommonToleranceWeight = 0.7;
constexpr double kGapWeight = 1.5;
// Four-ring parts are nearly all 5 % or 10 %: a gold or silver last ring. On a real part gold is a dull
// brownish yellow, easily taken for brown, and a four-ring 1 % part is rare: a last ring no more than about
// seven times likelier brown than gold reads gold (of the microscope's photos, 508 of 640 read right with
// this weight, 503 with half of it).
constexpr double kFourRingGoldSilverWeight = 2.0;
// Among four-ring parts the values of E6 and E12 are far commoner than those only E24 has (kits, drawers,
// parts lists): in doubt between 2.2 kOhm and 110 ohms a technician says 2.2 kOhm. Moderately: a ring
// that is clearly brown stays brown.
constexpr double kCommonValueWeight = 1.0;
// The same holds of five-ring parts, nearly all 1 %: kits and drawers hold the E12 values, a brown last ring
// is far commoner than a red one, and few parts are of 10 megaohms or more. Read from the wrong end, an
// ordinary five-ring part often gives such a value (150 ohms turned round is 10 megaohms, 2.2 kilohms 11
// kilohms at 2 %), where the rings alone cannot tell the ends apart.
constexpr double kOnePercentWeight = 0.7;
constexpr Hundredths kHugeValue = 10'000'000'00;
constexpr double kHugeValueCost = 1.0;
// Rings whose colours measured alike are painted alike: a reading that names them differently pays this
// for each such pair. Alike is either what the rings' likelihoods say, or colours nearly the same in neutral
// light: likelihoods split by a small difference where a ring lies between two colours, as a dull gold
// multiplier beside the gold tolerance ring, one read brown and the other gold. Of the pairs of rings under
// 6 apart in the shared photos, 606 are one colour and 11 two (black and brown on blue lie 7 apart and more).
constexpr double kAlikeWeight = 2.0;
constexpr double kAlike = 0.97; // Bhattacharyya overlap of two rings' likelihoods that counts as alike
constexpr double kAlikeDifference = 6; // difference of their colours in neutral light that counts as alike
// And rings whose colours measured clearly apart are painted apart, as a technician sees a bright red
// beside a darker red-brown, or a red multiplier beside two orange digits: a reading that names them alike
// pays this. A camera whose orange and red lie near each other puts a maker's red within its orange (of the
// microscope's photos, 557 read right at a difference of 18, 563 at 15; at 12, 567, and two misread "sure").
constexpr double kApartWeight = 1.5;
constexpr double kApart = 15; // difference of their colours in neutral light that counts as clearly apart
// A band may be no ring at all: a reflection or a mark on the lacquer, the shade by an end cap, a glint. A
// reading may leave out up to two, each at a cost that is the lower the fainter the band is and the less
// it looks like a printed ring.
constexpr std::size_t kMostLeftOut = 2;
constexpr double kLeftOutBase = 1.0;
constexpr double kLeftOutPerContrast = 2.5; // times its contrast against the typical band's, up to 1.2
constexpr double kLeftOutUnringlike = 1.0; // off for a band that fits no ring colour well
constexpr double kUnringlikeFit = -4.0;
// A tolerance ring can hide: faint gold by an end cap, under a highlight. Three rings are read as two
// digits and a multiplier, at this cost, rather than refused.
constexpr double kToleranceUnseenWeight = 2.0;
constexpr std::size_t kColoursTried = 3; // per ring, the likeliest that its band offers
constexpr std::size_t kMostReadings = 4;
constexpr double kFloor = 1e-6;

struct Scored {
    PhotoCandidate candidate;
    double score;
};

// The colours a ring's band offers, likeliest first.
std::vector<std::int32_t> LikeliestColours(const ColourLikelihoods& likelihoods, std::int32_t band)
{
    std::vector<std::int32_t> colours;
    for (std::int32_t colour = 0; colour < TResistanceModel::kColorCount; ++colour)
        if (TResistanceModel::EntryOfColorIndex(band, colour) >= 0)
            colours.push_back(colour);
    std::stable_sort(colours.begin(), colours.end(), [&](std::int32_t x, std::int32_t y) {
        return likelihoods[static_cast<std::size_t>(x)] > likelihoods[static_cast<std::size_t>(y)];
    });
    if (colours.size() > kColoursTried)
        colours.resize(kColoursTried);
    return colours;
}

// Makers leave a wider gap before the tolerance ring: for this order of the bands, +1 when the widest gap
// stands there and clearly so, -1 when it stands at the other end, else 0.
double GapEvidence(const std::vector<const BandSighting*>& rings, std::size_t toleranceRing)
{
    std::vector<double> gaps;
    for (std::size_t ring = 1; ring < rings.size(); ++ring)
        gaps.push_back(std::abs(rings[ring]->position - rings[ring - 1]->position));
    const double before = gaps[toleranceRing - 1];
    std::vector<double> others = gaps;
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(toleranceRing - 1));
    std::sort(others.begin(), others.end());
    const double typical = others[others.size() / 2];
    if (before > 1.3 * typical)
        return 1.0;
    // Makers never print the tolerance ring closer than the others.
    if (before < 0.7 * typical)
        return -1.0;
    if (gaps.front() > 1.3 * std::max(before, typical))
        return -1.0;
    return 0.0;
}

// Without the tolerance ring, the rings seen stand nearer ring 1's end of the body, the unseen ring's place
// left empty at the other: +1 when this order has ring 1 clearly the nearer its end, -1 when the last ring
// is, else 0.
double EndEvidence(const std::vector<const BandSighting*>& rings, bool fromTo)
{
    const auto toOwnEnd = [fromTo](double position) { return fromTo ? 1.0 - position : position; };
    const double first = toOwnEnd(rings.front()->position), last = 1.0 - toOwnEnd(rings.back()->position);
    constexpr double kClearly = 0.08;
    return last - first > kClearly ? 1.0 : first - last > kClearly ? -1.0 : 0.0;
}

double Overlap(const ColourLikelihoods& x, const ColourLikelihoods& y)
{
    double sum = 0;
    for (std::size_t colour = 0; colour < x.size(); ++colour)
        sum += std::sqrt(x[colour] * y[colour]);
    return sum;
}

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The pairs of rings, by position, whose colours measured alike, and those whose colours measured clearly
// apart.
std::pair<Pairs, Pairs> AlikeAndApart(const std::vector<const BandSighting*>& rings)
{
    Pairs alike, apart;
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (std::size_t j = i + 1; j < rings.size(); ++j) {
            if (Overlap(rings[i]->likelihoods, rings[j]->likelihoods) >= kAlike
                || NeutralDifference(*rings[i], *rings[j]) < kAlikeDifference)
                alike.emplace_back(i, j);
            else if (ClearlyApart(*rings[i], *rings[j]))
                apart.emplace_back(i, j);
        }
    return {alike, apart};
}

double PriorOf(const PhotoCandidate& candidate)
{
    const RingReading reading = ReadingOf(candidate.entries, candidate.ringCount);
    const std::int32_t last = candidate.colours.back();
    const bool goldOrSilverOnFour = candidate.ringCount == 4 && candidate.toleranceSeen
        && (last == TResistanceModel::ColorIndex::Gold || last == TResistanceModel::ColorIndex::Silver);
    const bool fiveRingOnePercent
        = candidate.ringCount == 5 && candidate.toleranceSeen && last == TResistanceModel::ColorIndex::Brown;
    const bool commonKind = candidate.leftOut == 0 && (candidate.ringCount == 4 || fiveRingOnePercent);
    return (reading.rank.isStandard ? kStandardWeight : 0) + (reading.rank.isUsualRange ? kUsualRangeWeight : 0)
        + (reading.rank.isCommonTolerance ? kCommonToleranceWeight : 0)
        + (goldOrSilverOnFour ? kFourRingGoldSilverWeight : 0) + (fiveRingOnePercent ? kOnePercentWeight : 0)
        + (commonKind && IsStandardValue(ESeries::E12, candidate.value, candidate.ringCount) ? kCommonValueWeight : 0)
        - (candidate.ringCount <= 5 && candidate.value >= kHugeValue ? kHugeValueCost : 0);
}

double TypicalContrast(const std::vector<BandSighting>& bands)
{
    std::vector<double> contrasts;
    for (const BandSighting& band : bands)
        contrasts.push_back(band.contrast);
    const auto middle = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() / 2);
    std::nth_element(contrasts.begin(), middle, contrasts.end());
    return *middle;
}

// What it costs to take a band for no ring.
double LeftOutCost(const BandSighting& band, double typicalContrast)
{
    const double strength = std::min(band.contrast / std::max(typicalContrast, 1e-6), 1.2);
    return kLeftOutBase + kLeftOutPerContrast * strength + (band.fit < kUnringlikeFit ? 0.0 : kLeftOutUnringlike);
}

// The readings of `rings` taken in this order, each scored from `base`. Three rings are read as the first
// three of four, the tolerance not seen.
void AddReadings(const std::vector<const BandSighting*>& rings, bool fromTo, std::uint32_t leftOut, double base,
    std::vector<Scored>& out)
{
    const bool toleranceSeen = rings.size() > 3;
    const auto ringCount = static_cast<std::int32_t>(toleranceSeen ? rings.size() : 4);
    const std::span<const std::int32_t> bands = TResistanceModel::RingBands(ringCount);
    std::vector<std::vector<std::int32_t>> choices;
    for (std::size_t ring = 0; ring < rings.size(); ++ring)
        choices.push_back(LikeliestColours(rings[ring]->likelihoods, bands[ring]));
    const auto toleranceRing = static_cast<std::size_t>(std::find(bands.begin(), bands.end(), 4) - bands.begin());
    const double start
        = base + kGapWeight * (toleranceSeen ? GapEvidence(rings, toleranceRing) : EndEvidence(rings, fromTo));
    const auto [alike, apart] = AlikeAndApart(rings);

    std::vector<std::size_t> pick(rings.size(), 0);
    while (true) {
        std::vector<std::int32_t> colours;
        double score = start;
        for (std::size_t ring = 0; ring < rings.size(); ++ring) {
            const std::int32_t colour = choices[ring][pick[ring]];
            colours.push_back(colour);
            score += std::log(std::max(rings[ring]->likelihoods[static_cast<std::size_t>(colour)], kFloor));
        }
        for (const auto& [i, j] : alike)
            if (colours[i] != colours[j])
                score -= kAlikeWeight;
        for (const auto& [i, j] : apart)
            if (colours[i] == colours[j])
                score -= kApartWeight;
        if (!toleranceSeen)
            colours.push_back(TResistanceModel::ColorIndex::Gold);
        if (std::optional<PhotoCandidate> candidate = CandidateOf(colours, fromTo)) {
            candidate->leftOut = leftOut;
            candidate->toleranceSeen = toleranceSeen;
            out.push_back({*candidate, score + PriorOf(*candidate)});
        }
        std::size_t ring = 0;
        while (ring < pick.size() && ++pick[ring] == choices[ring].size())
            pick[ring++] = 0;
        if (ring == pick.size())
            break;
    }
}

} // namespace

std::vector<PhotoCandidate> DecodeRings(const std::vector<BandSighting>& bands)
{
    if (bands.size() < 3 || bands.size() > 6 + kMostLeftOut)
        return {};
    const double typical = TypicalContrast(bands);
    std::vector<Scored> scored;
    // Every way to take up to two bands for no ring that leaves three to six rings.
    const std::uint32_t all = (1U << bands.size()) - 1;
    for (std::uint32_t leftOut = 0; leftOut <= all; ++leftOut) {
        const auto outCount = static_cast<std::size_t>(std::popcount(leftOut));
        const std::size_t ringCount = bands.size() - outCount;
        if (outCount > kMostLeftOut || ringCount < 3 || ringCount > 6)
            continue;
        double base = ringCount == 3 ? -kToleranceUnseenWeight : 0.0;
        std::vector<const BandSighting*> forward;
        for (std::size_t band = 0; band < bands.size(); ++band) {
            if (leftOut & (1U << band))
                base -= LeftOutCost(bands[band], typical);
            else
                forward.push_back(&bands[band]);
        }
        AddReadings(forward, false, leftOut, base, scored);
        AddReadings({forward.rbegin(), forward.rend()}, true, leftOut, base, scored);
    }

    // A code read more than one way is one reading: from either end, with a band left out or not, with
    // its tolerance ring seen or taken.
    std::map<std::vector<std::int32_t>, Scored> unique;
    for (Scored& s : scored) {
        auto [at, added] = unique.try_emplace(s.candidate.colours, s);
        if (!added && s.score > at->second.score)
            at->second = s;
    }
    std::vector<Scored> readings;
    for (auto& [colours, s] : unique)
        readings.push_back(s);
    std::sort(readings.begin(), readings.end(), [](const Scored& x, const Scored& y) { return x.score > y.score; });
    const double best = readings.empty() ? 0 : readings.front().score;
    const double total = std::accumulate(readings.begin(), readings.end(), 0.0,
        [best](double sum, const Scored& s) { return sum + std::exp(s.score - best); });
    std::vector<PhotoCandidate> likeliest;
    for (std::size_t i = 0; i < readings.size() && i < kMostReadings; ++i) {
        PhotoCandidate candidate = readings[i].candidate;
        candidate.confidence = std::exp(readings[i].score - best) / total;
        likeliest.push_back(candidate);
    }
    return likeliest;
}

std::optional<PhotoCandidate> CandidateOf(const std::vector<std::int32_t>& colours, bool fromTo)
{
    const auto ringCount = static_cast<std::int32_t>(colours.size());
    if (ringCount < 4 || ringCount > 6)
        return std::nullopt;
    const std::span<const std::int32_t> bands = TResistanceModel::RingBands(ringCount);
    TResistanceModel::BandEntries entries{0, 0, 0, 0, 0, 0};
    for (std::size_t ring = 0; ring < colours.size(); ++ring) {
        const std::int32_t entry = TResistanceModel::EntryOfColorIndex(bands[ring], colours[ring]);
        if (entry < 0)
            return std::nullopt;
        entries[static_cast<std::size_t>(bands[ring])] = entry;
    }
    if (HasBlackFirstDigit(entries))
        return std::nullopt;
    const RingReading reading = ReadingOf(entries, ringCount);
    std::optional<std::int32_t> coefficient;
    if (ringCount == 6)
        coefficient = reading.tempCoeff;
    return PhotoCandidate{
        colours, entries, ringCount, reading.value, reading.tolerance, coefficient, 0, fromTo, 0, true};
}

std::optional<PhotoCandidate> TurnedRound(const PhotoCandidate& candidate)
{
    // Three rings read as four turn the rings seen; the tolerance the reading took stays last.
    std::vector<std::int32_t> colours(candidate.colours.rbegin(), candidate.colours.rend());
    if (!candidate.toleranceSeen) {
        colours.erase(colours.begin());
        colours.push_back(candidate.colours.back());
    }
    std::optional<PhotoCandidate> turned = CandidateOf(colours, !candidate.fromTo);
    if (turned) {
        turned->leftOut = candidate.leftOut;
        turned->toleranceSeen = candidate.toleranceSeen;
    }
    return turned;
}

std::vector<std::size_t> BandsOfRings(const PhotoCandidate& candidate, std::size_t bandCount)
{
    std::vector<std::size_t> bands;
    for (std::size_t band = 0; band < bandCount; ++band)
        if (!(candidate.leftOut & (1U << band)))
            bands.push_back(band);
    if (candidate.fromTo)
        std::reverse(bands.begin(), bands.end());
    bands.resize(std::min(bands.size(), candidate.colours.size()));
    return bands;
}

double NeutralDifference(const BandSighting& x, const BandSighting& y)
{
    const double dL = x.neutral[0] - y.neutral[0], da = x.neutral[1] - y.neutral[1], db = x.neutral[2] - y.neutral[2];
    return std::sqrt(0.5 * dL * dL + da * da + db * db);
}

bool ClearlyApart(const BandSighting& x, const BandSighting& y)
{
    return NeutralDifference(x, y) >= kApart;
}
