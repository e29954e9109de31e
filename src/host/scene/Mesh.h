#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Color.h"
#include "host/scene/Bounds.h"

namespace Tavek::Host {

struct Vertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector2 texCoord{0, 0};
    Color color = Colors::White;

    bool operator==(const Vertex&) const = default;
};

/// The joints that move one vertex.
struct SkinWeights {
    static constexpr size_t COUNT = 4;

    std::array<uint8_t, COUNT> joints{};
    std::array<float, COUNT> weights{};

    bool operator==(const SkinWeights&) const = default;
};

/// Triangles whose fronts run clockwise. Shared by the surfaces that show it, and not changed once it is shared.
struct Mesh {
    static constexpr size_t MAX_JOINTS = 256;

    /// One node that a skinned mesh follows.
    struct Joint {
        /// From the mesh's space to the joint's.
        Matrix inverseBind;
        /// Of the vertices that it moves, in the joint's space.
        Bounds bounds;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// One for each vertex of a skinned mesh, else empty.
    std::vector<SkinWeights> skin;
    std::vector<Joint> joints;
    Bounds bounds;
    /// Shown for a frame or so, which makes a lasting copy on the GPU pointless.
    bool transient = false;

    /// A mesh of one triangle for every three vertices, with flat normals. Vertices left over are not drawn.
    static std::shared_ptr<Mesh> fromTriangles(std::vector<Vertex> vertices);

    /// Lets triangles share the vertices that they have in common, each of which is then shaded only once. Equal
    /// vertices that lie far apart in the list may stay apart.
    void weld();
    /// Sets the bounds of the mesh and of its joints from the vertices.
    void recalculateBounds();
};

} // namespace Tavek::Host
