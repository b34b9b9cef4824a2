// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

/// The likeliest codes that the bands seen on a body can be, likeliest first, with how likely each is.
/// What was measured is weighed together with what an experienced eye knows of real parts, as a prior and
/// never as a rule: a value one can buy, in the usual range, at a common tolerance; gold and silver only
/// where they can stand; ring 1 not black; the wider gap before the tolerance ring; rings that measured
/// alike read alike, and rings that measured clearly apart read apart. Either end may be ring 1. Up to two
/// bands may be taken for no ring (`leftOut`): a reflection, a mark, a shade by an end cap, a glint; the
/// fainter the band, the cheaper. Three rings are read as two digits and a multiplier, the tolerance not
/// seen. Nothing for fewer than three bands or more than eight.
std::vector<PhotoCandidate> DecodeRings(const std::vector<BandSighting>& bands);

/// The code that colours make read ring 1 first, with no confidence yet; nothing when they are no code
/// (a colour its band does not offer, a black ring 1, fewer than 4 or more than 6 rings).
std::optional<PhotoCandidate> CandidateOf(const std::vector<std::int32_t>& colours, bool fromTo);

/// The same rings read from the other end, or nothing when that gives no code. Of a reading of three
/// rings, the three turn.
std::optional<PhotoCandidate> TurnedRound(const PhotoCandidate& candidate);

/// Whether two bands' colours measured clearly apart in neutral light, as a bright red and a darker
/// red-brown beside it: such rings are not the same colour.
bool ClearlyApart(const BandSighting& x, const BandSighting& y);
/// How far apart two bands' colours measured in neutral light, lightness weighed half: 15 is clearly apart.
double NeutralDifference(const BandSighting& x, const BandSighting& y);

/// For each ring of `candidate`, from ring 1, the band it was seen as, of `bandCount` from the body's `from`
/// end.
std::vector<std::size_t> BandsOfRings(const PhotoCandidate& candidate, std::size_t bandCount);
