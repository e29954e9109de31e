/*
 * Turns a list of nodes, panels and takes into glTF JSON and one binary buffer. `Document` gathers
 * both: each helper appends its elements and gets back their indices, which the elements that
 * refer to them then spell out. Parts are therefore added before whatever names them, such as
 * image, texture, material and mesh. `write` adds nodes first, then animations, and the buffer's
 * own entry last, when its size is final.
 */
#include "support/GltfBuilder.h"

#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "support/ByteBuilder.h"

namespace Tavek::Testing {
namespace {

using fmt::format;

constexpr int BYTE = 5121, FLOAT = 5126;

/// The file's top-level arrays, and the buffer that its accessors point into.
class Document {
public:
    /// Returns the element's index.
    size_t add(const std::string& array, std::string element) {
        // The array comes into being with its first element, so the JSON has no entry for kinds
        // that the model doesn't use.
        mArrays[array].push_back(std::move(element));
        return mArrays[array].size() - 1;
    }

    // Appends the values to the buffer and describes them by a view of their own. `count` is in
    // elements, not numbers: six VEC3 are 18 floats, so 72 bytes with a count of 6. The byte data
    // written here comes in blocks of 24, which keeps the floats after it on the multiple of four
    // that glTF requires.
    size_t accessor(std::string_view type, size_t count, const std::vector<float>& values, int component = FLOAT) {
        const size_t offset = buffer.bytes.size();
        for (const float value : values)
            component == FLOAT ? buffer.f32(value) : buffer.u8(toInt(value));
        const size_t view = add("bufferViews", format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", offset,
                                                      buffer.bytes.size() - offset));
        return add("accessors", format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"}})", view,
                                       component, count, type));
    }

    std::string json() const {
        std::string text = R"({"asset":{"version":"2.0"},"scene":0)";
        for (const auto& [name, elements] : mArrays)
            text += format(R"(,"{}":[{}])", name, fmt::join(elements, ","));
        return text + "}";
    }

    ByteBuilder buffer;

private:
    std::map<std::string, std::vector<std::string>> mArrays;
};

size_t addMaterial(Document& file, const GltfBuilder::Panel& panel) {
    // glTF takes colour factors from 0 to 1, so a channel of 51 becomes 0.2. The panel's alpha is
    // not used, and the factor is opaque.
    std::string look = format(R"("baseColorFactor":[{},{},{},1])", panel.color.r / 255.0, panel.color.g / 255.0,
                              panel.color.b / 255.0);
    if (!panel.texture.empty()) {
        const size_t image = file.add("images", format(R"({{"uri":"{}"}})", panel.texture));
        look +=
            format(R"(,"baseColorTexture":{{"index":{}}})", file.add("textures", format(R"({{"source":{}}})", image)));
    }
    return file.add("materials", format(R"({{"name":"{}","pbrMetallicRoughness":{{{}}}}})", panel.material, look));
}

size_t addMesh(Document& file, const GltfBuilder::Panel& panel) {
    constexpr size_t count = 6;
    // Two triangles that share the diagonal. Both run counter-clockwise as seen from +z, which
    // makes that side the front in glTF.
    const Vector2 corners[count] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    std::vector<float> positions, texCoords, joints, weights;
    for (const Vector2 corner : corners) {
        const Vector2 place = panel.min + (panel.max - panel.min) * corner;
        positions.insert(positions.end(), {place.x, place.y, 0});
        // Texture coordinates in glTF start at the top of the image, so the bottom edge gets 1 and
        // the top edge 0.
        texCoords.insert(texCoords.end(), {corner.x, 1 - corner.y});
        // The number is a position in the panel's `joints`, not a node index. With three joints,
        // the bottom corners get 0 and the top ones 2, each with full weight, so the middle joint
        // moves no corner directly.
        joints.insert(joints.end(), {corner.y * static_cast<float>(countOf(panel.joints) - 1), 0, 0, 0});
        weights.insert(weights.end(), {1, 0, 0, 0});
    }
    // C++ leaves open which of the two accessors is written first. Either order works, because
    // each call returns its own index.
    std::string attributes = format(R"("POSITION":{},"TEXCOORD_0":{})", file.accessor("VEC3", count, positions),
                                    file.accessor("VEC2", count, texCoords));
    if (!panel.joints.empty())
        attributes += format(R"(,"JOINTS_0":{},"WEIGHTS_0":{})", file.accessor("VEC4", count, joints, BYTE),
                             file.accessor("VEC4", count, weights));
    return file.add("meshes", format(R"({{"primitives":[{{"attributes":{{{}}},"material":{}}}]}})", attributes,
                                     addMaterial(file, panel)));
}

size_t addSkin(Document& file, const std::vector<GltfBuilder::Node>& nodes, const std::vector<int>& joints) {
    std::vector<float> inverseBinds;
    for (const int joint : joints) {
        Vector3 at;
        // Adds up the translations to the root, which gives the joint's place in the model since
        // nodes have no rotation or scale. The walk ends because a parent comes earlier in the
        // list and a root has -1.
        for (int node = joint; node >= 0; node = nodes[node].parent)
            at += nodes[node].position;
        // The inverse of a plain translation, column by column as glTF stores matrices, so the
        // offset comes in the last four numbers. A joint at height 0.5 under a root at height 1
        // gives 0, -1.5, 0, 1.
        inverseBinds.insert(inverseBinds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -at.x, -at.y, -at.z, 1});
    }
    return file.add("skins", format(R"({{"joints":{},"inverseBindMatrices":{}}})", joints,
                                    file.accessor("MAT4", joints.size(), inverseBinds)));
}

std::vector<int> childrenOf(const std::vector<GltfBuilder::Node>& nodes, int parent) {
    std::vector<int> children;
    for (int i = 0; i < countOf(nodes); ++i)
        if (nodes[i].parent == parent)
            children.push_back(i);
    return children;
}

void addNode(Document& file, const std::vector<GltfBuilder::Node>& nodes, int index) {
    // A node's index in the file equals its index in `nodes`, because `write` adds them in order
    // and nothing else adds to that array. Children, joints and animation targets rely on this.
    const auto& [name, parent, at, panel] = nodes[index];
    std::string fields = format(R"("name":"{}","translation":[{},{},{}],"children":{})", name, at.x, at.y, at.z,
                                childrenOf(nodes, index));
    if (panel)
        fields += format(R"(,"mesh":{})", addMesh(file, *panel));
    if (panel && !panel->joints.empty())
        fields += format(R"(,"skin":{})", addSkin(file, nodes, panel->joints));
    file.add("nodes", "{" + fields + "}");
}

void addTake(Document& file, const GltfBuilder::Take& take) {
    std::vector<std::string> samplers, channels;
    for (const auto& [node, positions] : take.moves) {
        std::vector<float> times, values;
        for (const Vector3 at : positions) {
            // `times.size()` is still the index of the present position. Three positions over one
            // second fall at 0, 0.5 and 1.
            times.push_back(take.seconds * static_cast<float>(times.size()) / static_cast<float>(positions.size() - 1));
            values.insert(values.end(), {at.x, at.y, at.z});
        }
        // Must come before the sampler is added: until then, `samplers.size()` is the index that
        // the sampler is about to get.
        channels.push_back(
            format(R"({{"sampler":{},"target":{{"node":{},"path":"translation"}}}})", samplers.size(), node));
        samplers.push_back(format(R"({{"input":{},"output":{}}})", file.accessor("SCALAR", times.size(), times),
                                  file.accessor("VEC3", times.size(), values)));
    }
    file.add("animations", format(R"({{"name":"{}","samplers":[{}],"channels":[{}]}})", take.name,
                                  fmt::join(samplers, ","), fmt::join(channels, ",")));
}

} // namespace

void GltfBuilder::write(const TempFolder& folder, const std::filesystem::path& stem) const {
    Document file;
    for (int i = 0; i < countOf(nodes); ++i)
        addNode(file, nodes, i);
    for (const Take& take : takes)
        addTake(file, take);
    // Nodes without a parent are the children of -1, and they form the one scene that the JSON
    // header selects.
    file.add("scenes", format(R"({{"nodes":{}}})", childrenOf(nodes, -1)));
    if (!file.buffer.bytes.empty()) {
        // The address is relative to the .gltf file beside it, so it has no folder: the stem
        // "res/box" writes "res/box.bin" and refers to "box.bin".
        file.add("buffers",
                 format(R"({{"uri":"{}.bin","byteLength":{}}})", stem.filename().string(), file.buffer.bytes.size()));
        folder.write(stem.string() + ".bin", file.buffer.bytes);
    }
    folder.write(stem.string() + ".gltf", file.json());
}

} // namespace Tavek::Testing
