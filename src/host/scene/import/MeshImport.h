#pragma once

#include "host/scene/import/NodeTable.h"

namespace Tavek::Host::Import {

/// The mesh and the joints of a surface of node `owner`, without its material. Throws FormatError.
Model::Surface importMesh(const aiMesh& source, const NodeTable& nodes, size_t owner);

} // namespace Tavek::Host::Import
