/*
 * Flattens the scene graph into a list where a parent comes before its children. Pivot helpers
 * gather in a chain until a real node closes it, and restPose multiplies that chain into one
 * transform. Entries point at the scene's nodes, which must outlive them.
 */
#include "host/scene/import/NodeTable.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Text.h"

namespace Tavek::Host::Import {
namespace {

/// The scene graph is walked recursively.
constexpr int MAX_DEPTH = 1000;

// A node with meshes is never a helper, as meshes() looks only at the chain's last link.
bool isPivotHelper(const aiNode& node) {
    return node.mNumMeshes == 0 && Text::contains(node.mName.C_Str(), "_$AssimpFbx$_");
}

/// A glTF file with a single top node has that node as its root, which must keep its name and its animation.
bool isMadeUpRoot(const aiNode& node) {
    const std::string_view name = node.mName.C_Str();
    return node.mNumMeshes == 0 && (name == "RootNode" || name == "ROOT");
}

} // namespace

Pose NodeTable::Entry::restPose() const {
    aiMatrix4x4 matrix;
    for (const aiNode* link : chain)
        matrix *= link->mTransformation;
    return Pose(matrix);
}

std::span<const unsigned> NodeTable::Entry::meshes() const {
    return chain.empty() ? std::span<const unsigned>{} : std::span{chain.back()->mMeshes, chain.back()->mNumMeshes};
}

NodeTable::NodeTable(const aiNode& root) {
    // The added root is entry 0, and the file's own nodes go below it.
    if (!isMadeUpRoot(root))
        mEntries.emplace_back();
    add(root, 0, {}, 0);
}

void NodeTable::add(const aiNode& node, size_t parent, std::vector<const aiNode*> chain, int depth) {
    if (depth > MAX_DEPTH)
        throw FormatError("the nodes are nested too deeply");
    chain.push_back(&node);
    if (!isPivotHelper(node)) {
        // Emptying the chain lets the children start afresh; those of a helper inherit its chain
        // and parent.
        mEntries.push_back({node.mName.C_Str(), parent, std::exchange(chain, {})});
        parent = mEntries.size() - 1;
    }
    for (const aiNode* child : std::span(node.mChildren, node.mNumChildren))
        add(*child, parent, chain, depth + 1);
}

std::optional<size_t> NodeTable::indexOf(const aiString& name) const {
    // Where nodes share a name, the first one wins.
    const auto found = std::ranges::find(mEntries, std::string_view(name.C_Str()), &Entry::name);
    return found == mEntries.end() ? std::nullopt : std::optional<size_t>(found - mEntries.begin());
}

} // namespace Tavek::Host::Import
