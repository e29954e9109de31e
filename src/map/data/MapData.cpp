/*
 * Loads a map record into the drawable world over many frames, and frees it again. `setRom` keeps
 * the record alive and hands it to `setRomImpl`, which frees the previous world, waits for a
 * pre-built scene or else creates the scenery, then makes the clusters, objects, height tables and
 * geometry. Later steps read what earlier ones left in the members, so their order matters. With a
 * pre-built scene, the objects and geometry steps are left out.
 */
#include "map/data/MapData.h"

#include <fmt/format.h>

#include "core/RunReset.h"
#include "map/data/MapObjectInstance.h"
#include "map/data/scenery/EnvironmentEffect.h"
#include "map/data/scenery/SkyDrawer.h"
#include "map/data/terrain/MapClusterBuilder.h"
#include "map/data/terrain/WaterMesh.h"
#include "platform/Entry.h"
#include "platform/GameLink.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/Texture.h"

namespace Tavek::Engine {

MapData* MapData::sInstance = nullptr;
SharpQorGfx::Render* MapData::pickupscene = nullptr;
float MapData::fognear = 1;
float MapData::fogfar = 1;
SharpQorGfx::Color MapData::fogColor;

namespace {

const RunReset reset(RunReset::Layer::Game, [] {
    MapData::sInstance = nullptr;
    MapData::pickupscene = nullptr;
    MapData::fognear = MapData::fogfar = 1;
    MapData::fogColor = {};
});

// Rounds up, so that a partly filled cluster counts: 33 cells give (33 + 15) / 16 = 3 clusters.
int clustersAcross(int cellCount) {
    return (cellCount + MapData::TIPS_IN_CLUSTER - 1) / MapData::TIPS_IN_CLUSTER;
}

} // namespace

MapData::MapData()
    : masktexture(std::make_shared<SharpQorGfx::Texture>()),
      terrainShader(SharpQorGfx::Shader::load("terrain")),
      waterShader(SharpQorGfx::Shader::load("map")) {
    if (buildsFromData())
        di = std::make_unique<SharpQorGfx::DrawInfo>();
    masktexture->create(MASKMAPSIZE, MASKMAPSIZE);
    clearTerrainSelection();
    sInstance = this;
}

MapData::~MapData() {
    Destroy();
}

bool MapData::buildsFromData() {
    return !GameLink::current().isDivideMapScene() || GameLink::current().isImportMapScene();
}

Routine MapData::setRom(std::shared_ptr<Rom::Map> map, bool isForcedUpdate) {
    if (!isEditor && map.get() == currentrom && !isForcedUpdate)
        co_return;
    // `mapRom` may point to the record that the next assignment releases, so it is cleared first;
    // `setRomImpl` sets it again after any wait for a pre-built scene.
    if (mapRom == privateRom.get())
        mapRom = nullptr;
    privateRom = map;
    co_await setRomImpl(*map);
    // Set only once the load has run to its end, so that an unfinished load is not mistaken for a
    // shown map.
    currentrom = map.get();
}

Routine MapData::setRomImpl(Rom::Map& map, bool /*isChangeScene*/) {
    progress = 0;
    reportProgress("");
    const bool fromData = buildsFromData();
    Reset();
    SharpQor::Entry::gfxMemoryCleanup();
    if (!fromData)
        co_await loadPrebuiltScene(map);

    mapRom = &map;
    mHcount = clustersAcross(map.Width());
    mDcount = clustersAcross(map.Height());
    // Built from data, each cluster reports twice, as terrain and as geometry. A map of 40 by 20
    // cells has 3 * 2 clusters and thus 12 steps, which follow the empty report 0.
    maxProgress = 2 * mHcount * mDcount;
    isShown = true;
    // The background chip must be in the map's table before the atlas is packed from it.
    if (const Resource::MapChip* bgChip = getBgChip(); bgChip && fromData)
        registerChip(*bgChip);
    buildAtlas();
    if (fromData)
        createScenery();

    co_await createClusters();
    if (fromData)
        co_await createObjects();
    // The stair states that `buildClusters` works out depend on these heights.
    updateMapHeightAndWalkableState();
    if (fromData)
        co_await buildClusters();
}

Routine MapData::loadPrebuiltScene(const Rom::Map& map) {
    HostUtil::unloadSceneAsync();
    do
        co_await Routine::nextFrame();
    while (!HostUtil::isUnloadScene());

    HostUtil::loadSceneAsync(map);
    do
        co_await Routine::nextFrame();
    while (!HostUtil::isLoadScene());
}

void MapData::createScenery() {
    light = SharpQorGfx::Light::createDirection(getLightColor(), 1, getLightMatrix(), 30, 0, 60, 1024);
    const auto [red, green, blue, alpha] = mapRom->fogColor;
    fogColor = {red, green, blue, alpha};
    waterMesh = std::make_unique<WaterMesh>(*this);
    sky = std::make_unique<SkyDrawer>(*this);
    envEffect = std::make_unique<EnvironmentEffect>(*this);
}

Routine MapData::createClusters() {
    for (int x = 0; x < mHcount; ++x) {
        for (int z = 0; z < mDcount; ++z) {
            // Cluster (x, z) ends up at index x * mDcount + z; with mDcount 2, (1, 0) is at 2.
            mClusters.push_back(std::make_unique<MapClusterBuilder>(x, z, *this, *mapRom));
            reportProgress(fmt::format("Terrain {}/{}", mClusters.size(), mHcount * mDcount));
            co_await Routine::nextFrame();
        }
    }
}

Routine MapData::createObjects() {
    for (const auto& placement : mapRom->mapobjects) {
        addMapObjectInstance(placement);
        co_await Routine::nextFrame();
    }
    recalcMapObjectInstanceMaxCount();
}

Routine MapData::buildClusters() {
    // A state outside the known range is replaced in the record itself, before the cluster
    // geometry is made.
    for (const auto& stair : mapRom->stairs)
        if (stair->stat < numberOf(STAIR_STAT::NONE) || stair->stat > numberOf(STAIR_STAT::VALLEY_POSZ_NEGX))
            stair->stat = getStairDirAuto(stair->x, stair->y);

    for (size_t i = 0; i < mClusters.size(); ++i) {
        mClusters[i]->updateGeometry();
        prebuildMeshes(*mClusters[i]);
        reportProgress(fmt::format("Geometry {}/{}", i + 1, mClusters.size()));
        co_await Routine::nextFrame();
    }
}

void MapData::reportProgress(const std::string& text) {
    if (progressListener)
        progressListener(progress++, maxProgress, text);
}

void MapData::Reset() {
    isShown = false;
    mClusters.clear();
    mapobjects.clear();
    chipSetInfo.Reset();
    maptexture.reset();
    if (di)
        di->setTexture(0, nullptr);
    waterMesh.reset();
    sky.reset();
    envEffect.reset();
    light.reset();
    heightMapCache.clear();
    // Makes the next `setRom` load even the same map again.
    currentrom = nullptr;
}

// Can run twice, once by hand and again from the destructor: `Reset` allows for a missing `di`,
// and resetting an empty pointer does nothing.
void MapData::Destroy() {
    Reset();
    di.reset();
    terrainShader.reset();
    waterShader.reset();
    masktexture.reset();
    mapRom = nullptr;
    privateRom.reset();
    // A game's next map scene, with its own MapData, may have been made already.
    if (sInstance == this)
        sInstance = nullptr;
}

} // namespace Tavek::Engine
