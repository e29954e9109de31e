#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/AnimationClip.h"
#include "host/scene/Material.h"
#include "host/scene/Mesh.h"

namespace Tavek::Host {

class Node;

/// An imported model file: the pattern from which any number of node trees are made. Shared, and never changed.
struct Model {
    struct Surface {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        /// For each joint of the mesh, the index of its part.
        std::vector<size_t> joints;
    };

    /// What becomes one node.
    struct Part {
        std::string name;
        size_t parent = 0;
        Transform local;
        std::vector<Surface> surfaces;
    };

    /// Depth first. The first is the root, which is named after the file.
    std::vector<Part> parts;
    std::vector<AnimationClip> clips;

    /// Makes `root` the model's root, and builds the other parts below it.
    void instantiate(Node& root) const;
};

} // namespace Tavek::Host
