#pragma once

#include "host/scene/import/AssimpReader.h"

namespace Tavek::Host::Import {

/// The scene's materials in its own order: their names, diffuse colours and textures, and how they blend.
std::vector<Material> importMaterials(const aiScene& scene, const ModelSource& source);

} // namespace Tavek::Host::Import
