#pragma once

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include "host/scene/import/ModelImporter.h"

namespace Tavek::Host::Import {

/// Parses a model file, which can reach no other file than those that its source hands out. `importer` owns the
/// result. Throws FormatError.
const aiScene& readScene(Assimp::Importer& importer, const ModelSource& source);

// From a file's right-handed space to the host's: mirrored in x, and scaled by MODEL_IMPORT_SCALE.

inline Vector3 toHostDirection(const aiVector3D& v) {
    return {-v.x, v.y, v.z};
}

inline Vector3 toHostPoint(const aiVector3D& v) {
    return toHostDirection(v) * MODEL_IMPORT_SCALE;
}

Matrix toHostMatrix(const aiMatrix4x4& m);

/// A placement in the file's space.
struct Pose {
    aiVector3D scale;
    aiQuaternion rotation;
    aiVector3D position;

    explicit Pose(const aiMatrix4x4& matrix) { matrix.Decompose(scale, rotation, position); }

    aiMatrix4x4 matrix() const { return {scale, rotation, position}; }
    Transform toHost() const;
};

} // namespace Tavek::Host::Import
