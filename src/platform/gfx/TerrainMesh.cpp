/*
 * Turns a map buffer's vertices into a mesh on one host node. The constructor finds or creates the
 * node, makeTerrainMesh then builds or borrows the triangles and sets position and material, and
 * setTexture can change the picture later without touching the mesh. The tint is baked into the
 * vertices while the offset stays on the node, so copies in the same colour can share one mesh.
 */
#include "platform/gfx/TerrainMesh.h"

#include "host/scene/MeshRenderer.h"
#include "platform/GameLink.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/VertexBuffer.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;
using SharpQorMath::Vector3;

namespace {

Host::Node& findOrCreateObject(const std::string& name) {
    if (Tavek::Engine::GameLink::current().isImportMapScene()) {
        // The number after the first underscore picks the cluster: a_12 gives 12. Without an
        // underscore, find returns npos, npos + 1 wraps to 0 and the whole name is parsed; text
        // that is no number counts as cluster 0.
        const int cluster = Tavek::parseInt(name.substr(name.find('_') + 1)).value_or(0);
        if (Host::Node* placed = HostUtil::findTerrainObject(cluster))
            return *placed;
    }
    return HostUtil::createObject(HostUtil::ParentType::OBJECT, name);
}

template <class MapVertex>
std::shared_ptr<Host::Mesh> buildMesh(const std::vector<MapVertex>& source, Color tint) {
    std::vector<Host::Vertex> vertices;
    vertices.reserve(source.size());
    for (const MapVertex& vertex : source) {
        const Host::Rgba color = HostUtil::convertToHostColor(tint) * HostUtil::convertToHostColor(vertex.color);
        vertices.push_back({.position = HostUtil::mapToHost(vertex.pos),
                            .texCoord = vertex.tc,
                            .color = Tavek::Color::fromFloats(color.r, color.g, color.b, color.a)});
    }
    std::shared_ptr<Host::Mesh> mesh = Host::Mesh::fromTriangles(std::move(vertices));
    mesh->weld();
    return mesh;
}

} // namespace

TerrainMesh::TerrainMesh(const std::string& name, std::shared_ptr<Texture> texture)
    : tex(std::move(texture)), obj(findOrCreateObject(name)) {}

void TerrainMesh::makeTerrainMesh(const VertexBuffer& vb, Vector3 offset, Color color, const TerrainMesh* twin) {
    // When a mesh is built, buf takes precedence, and buf2 is read only if buf is empty.
    if (twin && twin->mColor == color)
        mMesh = twin->mMesh;
    else
        mMesh = vb.buf.empty() && vb.buf2 ? buildMesh(*vb.buf2, color) : buildMesh(vb.buf, color);
    mOffset = offset;
    mColor = color;

    obj->setLocalPosition(HostUtil::mapToHost(offset));
    auto& renderer = obj->getOrAddComponent<Host::MeshRenderer>();
    renderer.setMesh(mMesh);
    // The vertices' alpha is not opacity: it is 0 on tops and sides.
    renderer.material() = {.name = "MapMesh", .blend = Host::Material::Blend::Cutout, .twoSided = true};
    if (tex)
        tex->setMagFilter(TEXTUREFILTER::kNEAREST);
    // Must follow the material assignment, which replaces the texture along with the rest.
    setTexture(tex);
}

bool TerrainMesh::standsAt(Vector3 offset) const {
    return mOffset == offset;
}

void TerrainMesh::setTexture(std::shared_ptr<Texture> texture) {
    tex = std::move(texture);
    if (auto* renderer = obj ? obj->getComponent<Host::MeshRenderer>() : nullptr)
        renderer->material().texture = tex ? tex->obj() : nullptr;
}

void TerrainMesh::release() {
    HostUtil::destroyObject(obj);
}

} // namespace SharpQorGfx
