#pragma once

#include "sample/Project.h"
#include "sample/models/Model.h"

namespace Tavek::Sample {

enum class ClipStorage {
    /// One after another in the model's own animation, named by the definition file.
    OneTake,
    /// A file for each, in the folder "motion".
    MotionFiles,
};

/// A model as the game loads it: the FBX file at `path`, and its textures, definition file and motions beside it.
Files modelFiles(const Model& model, const std::string& path, ClipStorage storage = ClipStorage::OneTake);

} // namespace Tavek::Sample
