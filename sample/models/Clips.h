#pragma once

#include "sample/models/Model.h"

namespace Tavek::Sample {

/// What sets one creature's movements apart.
struct Manner {
    /// How much the body swells as it breathes.
    double squash = 0.02;
    /// How far it bobs in the air.
    double hover = 0;
    /// Degrees that its wings beat.
    double wingBeat = 0;
};

/// Every motion that maps and battles ask of a character, "wait" first.
std::vector<Clip> characterClips(Manner manner = {});

/// "wait" in the first pose, a clip that changes over, and one that stays in the second pose.
/// `set` is given how far the change has gone, from 0 to 1.
std::vector<Clip> twoStateClips(std::string changing, std::string changed, std::function<void(Pose&, double)> set);

} // namespace Tavek::Sample
