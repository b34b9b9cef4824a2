// SPDX-FileCopyrightText: 2026 Zintabel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PhotoReading.h"

#include <optional>
#include <vector>

/// A colour in CIELAB: lightness 0 to 100, a* green to red, b* blue to yellow.
struct Lab {
    double L;
    double a;
    double b;
};

/// The two kinds of body whose colour makers keep to, and from which the light is read; and green bodies,
/// whose colour tells nothing of the light but its strength.
enum class BodyKind { Beige, Blue, Green };

/// Which kind a body of this colour is: clearly green or blue, or so beside what surrounds it where the photo
/// shows a surface round it (`surround`), since a cast turns both alike; else beige.
BodyKind KindOfBody(const Lab& body, const std::optional<Lab>& surround);

/// How much a photo is of each camera whose way of showing ring colours the reader knows, a sound camera's
/// first, then each one learnt from; then the same cameras again, with a nearly white body taken as the
/// light's doing rather than the maker's; then all of those with the rings as a harsh light shows them.
/// They add up to 1. Empty: each as likely as it is before the rings are looked at.
using CameraWeights = std::vector<double>;

/// Which camera's way of showing ring colours the bands of one body fit, taken together: each band alone
/// may fit another camera's colour, while all the rings of a photo went through the same camera.
/// `bodyAtBands` is the body's colour beside each band.
CameraWeights WeighCameras(const std::vector<Lab>& bands, const std::vector<Lab>& bodyAtBands, BodyKind kind);

/// How likely a band of colour `band` is each of the twelve colours, judged against the body it sits on
/// rather than absolutely: the light and the camera shift every colour of a photo alike, and the body,
/// beige or blue, is a colour of known kind that the shift can be read from (a green one, of its strength only).
ColourLikelihoods JudgeBandColour(const Lab& band, const Lab& body, BodyKind kind, const CameraWeights& cameras = {});

/// How well a band of colour `band` fits each of the twelve ring colours, as a log-likelihood without its
/// norm: near 0 for a colour as printed rings show it, far below for something no ring looks like (a shade,
/// a glint, the background).
ColourLikelihoods ColourFits(const Lab& band, const Lab& body, BodyKind kind, const CameraWeights& cameras = {});

/// How `colour` would look in neutral light and a sound exposure, judged from how the body looks.
Lab InNeutralLight(const Lab& colour, const Lab& body, BodyKind kind);

/// What the body's colour would be in neutral light.
Lab ExpectedBodyColour(BodyKind kind);
