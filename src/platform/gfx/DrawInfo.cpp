/*
 * Carries the state of a draw record over to the host objects that show it: a model's mesh, the
 * scene's fog, terrain meshes and a billboard. Colour, texture and transform are stored in the
 * record first, because terrain and billboard are built later and read them then. Terrain is kept
 * per vertex buffer, and the buffer is given this record as its owner.
 */
#include "platform/gfx/DrawInfo.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/scene/World.h"
#include "platform/gfx/ModelInstance.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/VertexBuffer.h"
#include "platform/gfx/VolatilePremitive.h"

namespace SharpQorGfx {

namespace Host = Tavek::Host;
using SharpQorMath::Vector3;

namespace {

/// The side of a terrain cluster and of a water tile, in cells.
constexpr int TILE_SIZE = 16;

Host::Fog& sceneFog() {
    return Host::engine().world().environment.fog;
}

} // namespace

ModelInstance* DrawInfo::model() const {
    return dynamic_cast<ModelInstance*>(drawable);
}

// Empty when the record has no model or the model has no mesh at that index, so callers can loop
// over the result without a check.
std::span<Host::Surface> DrawInfo::modelSurfaces() const {
    Host::MeshRenderer* mesh = model() ? model()->getMesh(indexCount) : nullptr;
    return mesh ? mesh->surfaces : std::span<Host::Surface>();
}

VolatilePremitive* DrawInfo::plane() const {
    return planeObject ? planeObject->getComponent<VolatilePremitive>() : nullptr;
}

// The colour is remembered with a flag, so that a billboard made later is tinted only if a colour
// was ever set.
void DrawInfo::setColor(Color col) {
    color = col;
    hasColor = true;
    if (VolatilePremitive* primitive = plane())
        primitive->setColor(col);
}

void DrawInfo::setTexture(int index, std::shared_ptr<Texture> value) {
    // The billboard must get its texture first, since the move below empties `value`.
    if (VolatilePremitive* primitive = plane())
        primitive->setTexture(value.get());
    if (index == 0)
        texture = std::move(value);
}

void DrawInfo::setDepthWrite(bool enabled) {
    depthWrite = enabled;
    for (Host::Surface& surface : modelSurfaces())
        surface.material.depthWrite = enabled;
}

void DrawInfo::setLayer(int value) {
    // Only a change of sign reaches the model: going from 0 to -1 makes it the background, while
    // -1 to -2 does nothing.
    const bool wasSky = std::exchange(layer, value) < 0, isSky = value < 0;
    if (isSky != wasSky && model())
        model()->setBackground(isSky);
}

void DrawInfo::setFPColor(std::string_view name, Color value) {
    if (name == "fogcolor" && blendType != BLENDTYPE::kADD)
        sceneFog().color = HostUtil::convertToHostColor(value);
}

void DrawInfo::setFPValue(std::string_view name, float value) {
    const Render* render = Render::getDefaultRender();
    if (render && name == "fognear")
        sceneFog().start = render->distanceOfDepth(value);
    else if (render && name == "fogfar")
        sceneFog().end = render->distanceOfDepth(value);
}

void DrawInfo::setVPMatrix(std::string_view name, const SharpQorMath::Matrix4& matrix) {
    if (const std::span<Host::Surface> surfaces = modelSurfaces(); name == "texcoord0" && !surfaces.empty())
        surfaces.front().material.textureOffset = {matrix.m30, matrix.m31};
}

void DrawInfo::setVertexBuffer(VertexBuffer& vb, int state, int hCount, int dCount) {
    // The lookup creates an empty list for a new buffer. Map entries stay in place, so `built` is
    // the same list that addTerrain extends.
    const std::vector<TerrainMesh>& built = terrains[&vb];
    const Vector3 offset = m_l2w.translation();
    const auto standsHere = [&](const TerrainMesh& mesh) { return mesh.standsAt(offset); };

    if (state == STATE_MAP && built.empty())
        addTerrain(vb, offset);
    else if (state == STATE_REPEATED_COPY && std::ranges::none_of(built, standsHere))
        addTerrain(vb, offset);
    else if (state == STATE_WATER_RING && built.empty())
        addWaterRing(vb, hCount, dCount);
}

// Lays tiles on the border just outside the map and leaves the inside free. For 2 by 1 clusters, x
// runs from -1 to 2 and z from -1 to 1, which gives 12 places less the 2 inside, so 10 tiles, with
// x offsets from -16 to 32.
void DrawInfo::addWaterRing(VertexBuffer& vb, int hCount, int dCount) {
    for (int x = -1; x <= hCount; ++x)
        for (int z = -1; z <= dCount; ++z)
            if (x == -1 || x == hCount || z == -1 || z == dCount)
                addTerrain(vb, Vector3(x, 0, z) * TILE_SIZE);
}

void DrawInfo::addTerrain(VertexBuffer& vb, Vector3 offset) {
    std::vector<TerrainMesh>& built = terrains[&vb];
    TerrainMesh mesh("MapTerrain_" + std::to_string(terrainCount() + 1), texture);
    // The previous mesh of this buffer is passed along by pointer, which must be used before
    // push_back, as that may move the list's elements.
    mesh.makeTerrainMesh(vb, offset, color, built.empty() ? nullptr : &built.back());
    built.push_back(std::move(mesh));
    vb.owner = this;
}

size_t DrawInfo::terrainCount() const {
    size_t count = 0;
    for (const auto& [buffer, meshes] : terrains)
        count += meshes.size();
    return count;
}

void DrawInfo::removeVertexBuffer(const VertexBuffer& vb) {
    // Extracting takes the buffer out of the map before its meshes are released. An unknown buffer
    // gives an empty node and nothing happens.
    if (auto entry = terrains.extract(&vb))
        std::ranges::for_each(entry.mapped(), &TerrainMesh::release);
}

void DrawInfo::setVolatileVertex(std::span<const VertexPositionTextureColor> vertices) {
    // The billboard is made on first use and kept for later calls, which replace only its
    // vertices. The blend type is handed over here alone, so it has to be set before the first
    // call, or before the next one after Release.
    if (!planeObject) {
        planeObject = Host::OwnedNode(HostUtil::createObject(HostUtil::ParentType::OBJECT, "BillBoard"));
        auto& primitive = planeObject->addComponent<VolatilePremitive>();
        primitive.initialize(blendType);
        primitive.setTexture(texture.get());
        if (hasColor)
            primitive.setColor(color);
    }
    plane()->setVolatileVertex(vertices);
}

} // namespace SharpQorGfx
