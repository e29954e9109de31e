#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/scene/import/AssimpReader.h"

namespace Tavek::Host::Import {

/// The nodes of a file as its author sees them, depth first, below one root.
///
/// Assimp spreads an FBX node with pivots over a chain of helper nodes. Each chain is one entry here, because the game
/// addresses meshes by their place in the hierarchy.
class NodeTable {
public:
    struct Entry {
        std::string name;
        size_t parent = 0;
        /// Outermost first, ending in the node itself. Empty for a root that the file does not have.
        std::vector<const aiNode*> chain;

        Pose restPose() const;
        std::span<const unsigned> meshes() const;
    };

    /// Throws FormatError for a hierarchy that is too deep.
    explicit NodeTable(const aiNode& root);

    const std::vector<Entry>& entries() const { return mEntries; }
    std::optional<size_t> indexOf(const aiString& name) const;

private:
    void add(const aiNode& node, size_t parent, std::vector<const aiNode*> chain, int depth);

    std::vector<Entry> mEntries;
};

} // namespace Tavek::Host::Import
