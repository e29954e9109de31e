#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "support/TempFolder.h"

namespace Tavek::Testing {

/// Describes a small model, and writes it as a glTF file with a separate buffer. Its space is the file's own:
/// right-handed, one unit to a cell.
struct GltfBuilder {
    /// A rectangle in its node's x and y that faces +z and shows its whole texture.
    struct Panel {
        Vector2 min{-0.5f, 0};
        Vector2 max{0.5f, 1};
        Color color = Colors::White;
        std::string material = "Plain";
        /// An image file's name.
        std::string texture;
        /// For a skinned panel, the nodes that it follows: the bottom edge the first, the top edge the last.
        std::vector<int> joints;
    };

    struct Node {
        std::string name;
        /// An earlier node's index, or -1.
        int parent = -1;
        Vector3 position;
        std::optional<Panel> panel;
    };

    /// Moves a node through positions that are evenly spaced in time.
    struct Move {
        int node = 0;
        std::vector<Vector3> positions;
    };

    struct Take {
        std::string name;
        float seconds = 1;
        std::vector<Move> moves;
    };

    std::vector<Node> nodes;
    std::vector<Take> takes;

    /// Writes STEM.gltf and STEM.bin.
    void write(const TempFolder& folder, const std::filesystem::path& stem) const;
};

} // namespace Tavek::Testing
