#include <algorithm>
#include <cmath>

#include "map/data/MapData.h"
#include "map/data/scenery/EnvironmentEffect.h"
#include "map/data/scenery/SkyDrawer.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "map/data/terrain/WaterMesh.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Render.h"

namespace Tavek::Engine {

using SharpQorGfx::BLENDTYPE;
using SharpQorGfx::DrawInfo;
using SharpQorGfx::Render;
using SharpQorMath::Matrix4;

namespace {

/// Distances ahead of the camera.
struct FogRange {
    float start, end;
};
constexpr FogRange THIRD_PERSON_FOG{75, 135};
constexpr FogRange FIRST_PERSON_FOG{20, 200};
constexpr FogRange EDITOR_FOG{100, 500};

// The light reaches this many times as far as the view does at the hero.
constexpr float LIGHT_RADIUS_PER_EXTENT = 3;
constexpr float MIN_FIRST_PERSON_EXTENT = 15;

constexpr float CLUSTER_TEST_RADIUS = 5.68f;
constexpr SharpQorGfx::Color UNEDITABLE_TINT{0.6f, 0.6f, 0.6f, 1};

// The map itself, then its copies when it repeats.
constexpr Point TERRAIN_COPIES[] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

Vector3 toUnitRange(Color color) {
    return Vector3(color.r, color.g, color.b) / 255;
}

float depthAt(const Matrix4& projection, float distance) {
    return project(projection, {0, 0, -distance}).z;
}

/// The turn that makes a model face the camera; none when the camera looks nearly straight down.
std::optional<float> angleFacing(const Matrix4& view) {
    const Matrix4 camera = Matrix4::inverse(view);
    const Vector2 heading(camera.m20, camera.m22);
    if (!(heading.length() > 0.1f))
        return std::nullopt;
    const float angle = std::acos(std::clamp(Vector2::normalize(heading).y, -1.0f, 1.0f)) + PI;
    return heading.x < 0 ? -angle : angle;
}

} // namespace

void MapData::setShadowCenter(Vector3 point) {
    shadowcenter = point;
    if (light)
        light->setPosture(getLightMatrix());
}

Matrix4 MapData::getLightMatrix() const {
    // The lower the light stands, the farther it lies from the centre.
    const float distance = -12 / mapRom->shadowRotateX + 10;
    return Matrix4::translate(shadowcenter.x, shadowcenter.y, shadowcenter.z) *
           Matrix4::rotateY(mapRom->shadowRotateY) * Matrix4::rotateX(mapRom->shadowRotateX) *
           Matrix4::translate(0, 0, distance);
}

SharpQorGfx::Color MapData::getLightColor() const {
    const Vector3 rgb = toUnitRange(mapRom->dirLightColor);
    return {rgb.x, rgb.y, rgb.z, 1};
}

bool MapData::isShadowScene(const Render& render) const {
    return light && Render::isSameScene(&render, light->getShadowMapRender());
}

float MapData::getAspect() {
    return static_cast<float>(Graphics::ScreenWidth()) / static_cast<float>(Graphics::ScreenHeight());
}

void MapData::afterViewPositionFixProc(Render& render) {
    clusterviewrange = isExpandViewRange ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::max();
    if (isShadowScene(render))
        return;
    Matrix4 projection, view;
    render.getViewMatrix(projection, view);
    updateFogParam(projection);
    if (!light)
        return;

    const Matrix4 camera = Matrix4::inverse(view);
    const float distance = (Vector3(camera.m30, camera.m31, camera.m32) - shadowcenter).length();
    const Vector3 corner = project(Matrix4::inverse(projection), {1, 1, depthAt(projection, distance)});
    const float extent = std::max(corner.x, corner.y);
    light->setRadius(LIGHT_RADIUS_PER_EXTENT *
                     (isExpandViewRange ? std::max(extent, MIN_FIRST_PERSON_EXTENT) : extent));
}

void MapData::updateFogParam(const Matrix4& projection) {
    if (!mapRom)
        return;
    FogRange range = THIRD_PERSON_FOG;
    if (isExpandViewRange)
        range = isEditor ? EDITOR_FOG : FIRST_PERSON_FOG;
    fognear = depthAt(projection, range.start);
    fogfar = depthAt(projection, range.end);
}

void MapData::setFogParam(DrawInfo& record) {
    record.setFPColor("fogcolor", record.getBlend() == BLENDTYPE::kADD ? fogDisabledColor : fogColor);
    record.setFPValue("fognear", fognear);
    record.setFPValue("fogfar", fogfar);
}

void MapData::draw(Render& render) {
    if (!isShown)
        return;
    const bool isPicking = pickupscene == &render;
    Matrix4 projection, view;
    render.getViewMatrix(projection, view);
    initializeVolumeCheck(projection);

    applyLighting(render);
    if (di)
        drawGround(render);
    if (sky && !isPicking)
        sky->Draw(render);
    drawObjects(render, isShadowScene(render) ? std::nullopt : angleFacing(view));
    if (envEffect && !isPicking)
        envEffect->Draw(render, GetEnvironmentEffectPos());
    mapDrawCallBack(render, isShadowScene(render));

    performance.countFrame();
    if (ShowPerformance)
        performance.draw(render);
}

void MapData::applyLighting(Render& render) {
    if (light) {
        light->setColor(getLightColor());
        render.setLight(light);
        render.setAmbientColor(toUnitRange(mapRom->ambLightColor));
    }
    const auto [red, green, blue, alpha] = mapRom->bgcolor;
    Render::setClearColor(red, green, blue, alpha);
}

void MapData::drawGround(Render& render) {
    setFogParam(*di);
    if (mapRom->outsideType == Rom::Map::OutsideType::MAPCHIP && waterMesh && waterMesh->vb)
        drawOutside(render);
    for (const Point copy : terrainCopies())
        DrawTerrain(copy.x, copy.y, clusterviewrange, render);
}

/// The record lays the whole ring of tiles around the map by itself.
void MapData::drawOutside(Render& render) {
    prepareTerrainRecord({});
    di->setShader(waterShader);
    submitBuffer(*waterMesh->vb, BLENDTYPE::kOPAQUE, DrawInfo::STATE_WATER_RING);
    render.draw(*di);
}

void MapData::DrawTerrain(int flgx, int flgz, float range, Render& render) {
    prepareTerrainRecord({flgx, flgz});
    const Vector2 origin = Vector2(flgx, flgz) * getSize();
    for (int i = 0; i < countOf(mClusters); ++i) {
        const Vector2 centre = origin + (Vector2(i / mDcount, i % mDcount) + 0.5f) * TIPS_IN_CLUSTER;
        if (!isInRange(centre.x, centre.y, range))
            continue;
        submitCluster(*mClusters[i], {flgx, flgz});
        render.draw(*di);
    }
}

/// Makes a cluster's host meshes as a step of loading; the first draw would have to make them all in one frame.
void MapData::prebuildMeshes(MapClusterBuilder& cluster) {
    for (const Point copy : terrainCopies()) {
        prepareTerrainRecord(copy);
        submitCluster(cluster, copy);
    }
}

std::span<const Point> MapData::terrainCopies() const {
    return std::span(TERRAIN_COPIES).first(repeats() ? std::size(TERRAIN_COPIES) : 1);
}

void MapData::prepareTerrainRecord(Point copy) {
    const Vector2 origin = Vector2(copy.x, copy.y) * getSize();
    di->setParam(0);
    di->setTexture(0, maptexture);
    di->setTexture(1, masktexture);
    di->setShader(terrainShader);
    di->setCull(SharpQorGfx::CULLTYPE::kNONE);
    di->setL2W(Matrix4::translate(origin.x, 0, origin.y));
    di->setColor(shadowUneditableArea && copy != Point{} ? UNEDITABLE_TINT : SharpQorGfx::Color::White);
}

void MapData::submitCluster(MapClusterBuilder& cluster, Point copy) {
    const int state = copy == Point{} ? DrawInfo::STATE_MAP : DrawInfo::STATE_REPEATED_COPY;
    submitBuffer(cluster.vb, BLENDTYPE::kOPAQUE, state);
    submitBuffer(cluster.avb, BLENDTYPE::kALPHA, state);
}

void MapData::submitBuffer(SharpQorGfx::VertexBuffer& buffer, BLENDTYPE blend, int copyState) {
    if (buffer.vtxcount == 0)
        return;
    di->setBlend(blend);
    di->setVertexBuffer(buffer, copyState, mHcount, mDcount);
    di->setIndexCount(buffer.vtxcount);
}

bool MapData::isInRange(float x, float z, float range) const {
    return !(std::abs(x - shadowcenter.x) > range || std::abs(z - shadowcenter.z) > range);
}

bool MapData::viewVolumeCheck(const Matrix4& view, Vector3 centre, float radius) const {
    return viewVolume.touches((view * centre).getXYZ(), radius);
}

bool MapData::viewVolumeCheckSub(int x, int z, int flgx, int flgz, const Matrix4& view) const {
    const Vector2 centre = (Vector2(x + flgx * mHcount, z + flgz * mDcount) + 0.5f) * TIPS_IN_CLUSTER;
    return viewVolumeCheck(view, {centre.x, 1, centre.y}, CLUSTER_TEST_RADIUS);
}

} // namespace Tavek::Engine
