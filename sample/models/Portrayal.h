#pragma once

#include "sample/models/Model.h"

namespace Tavek::Sample {

/// How a model is seen in a picture. There is no perspective.
struct View {
    int width, height;
    double pixelsPerUnit;
    /// Degrees that the model is turned to the picture's right, and that the eye looks down.
    double turn = 0, tilt = 12;
    /// Pixels between the model's origin and the bottom edge.
    int footroom = 6;
};

/// A model as pixel art: a few flat tones and a dark outline.
Canvas portray(const Model& model, const View& view, const Pose& pose = {});

} // namespace Tavek::Sample
