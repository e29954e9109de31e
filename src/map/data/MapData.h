#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Routine.h"
#include "database/rom/Map.h"
#include "map/data/ChipSetInfo.h"
#include "map/data/HeightMapResult.h"
#include "map/data/MapDrawCallBack.h"
#include "map/data/MapObjectLIst.h"
#include "map/data/PerformanceOverlay.h"
#include "map/data/StairForm.h"
#include "map/data/ViewVolume.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/DrawTypes.h"
#include "platform/gfx/Drawable.h"

namespace SharpQorGfx {
class DrawInfo;
class Light;
class Shader;
class VertexBuffer;
} // namespace SharpQorGfx

namespace Tavek::Engine {

class EnvironmentEffect;
class MapClusterBuilder;
class MapObjectInstance;
class SkyDrawer;
class WaterMesh;

/// A map record as a world to stand on and to see: heights, walkability, terrain, objects, sky and weather. The map
/// scene owns one, and the 3D battle view another.
///
/// Cell (x, z) covers x..x+1 and z..z+1. Every query answers for any position, also before a map is loaded.
class MapData : public SharpQorGfx::Drawable {
public:
    using STAIR_STAT = StairStat;
    using HeightMapResult = Engine::HeightMapResult;
    /// Which objects the authoring tool's picking render shows.
    enum class PICKUP_DRAW_MAPOBJECT : int32_t { kALL, kBUILDING_ONLY, kNONE };

    static constexpr int TIPS_IN_CLUSTER = 16;
    static constexpr int MIN_HEIGHT = 1;
    static constexpr int MAX_HEIGHT = 20;
    /// The height of a point outside the map.
    static constexpr float OUT_OF_REACH = 10000;
    static constexpr int MASKMAPSIZE = 512;
    static constexpr uint32_t COLOR_CLEAR = 0xFF000000;
    static constexpr uint32_t COLOR_EVENT_RANGE = 0x89000088;

    /// The latest one made. Characters and scenery reach the current map through it.
    static MapData* sInstance;
    /// The authoring tool's picking render; null in a game.
    static SharpQorGfx::Render* pickupscene;
    /// The fog of everything in the scene, as depths of the last projection.
    static float fognear, fogfar;
    static SharpQorGfx::Color fogColor;
    static constexpr SharpQorGfx::Color fogDisabledColor{0, 0, 0, 0};

    /// The map being shown or loaded. It stays set after `Reset`.
    Rom::Map* mapRom = nullptr;
    /// Called at the end of each `draw`, for the characters.
    MapDrawCallBackList mapDrawCallBack;
    /// Set in the first-person view.
    bool isExpandViewRange = false;

    // The authoring tool's switches.
    bool isEditor = false;
    bool shadowUneditableArea = false;
    bool ShowPerformance = false;
    PICKUP_DRAW_MAPOBJECT drawMapObject = PICKUP_DRAW_MAPOBJECT::kALL;
    std::function<bool(int done, int total, const std::string& text)> progressListener;

    // Loading: MapData.cpp

    MapData();
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;
    ~MapData() override;

    void restoreStaticInstance() { sInstance = this; }
    /// Loads a map in steps that each take far less than a frame. The map must outlive its use here.
    Routine setRomImpl(Rom::Map& map, bool isChangeScene = false);
    /// The same for a private copy of a map, which is kept alive here. Does nothing when that copy is already shown.
    Routine setRom(std::shared_ptr<Rom::Map> map, bool isForcedUpdate);
    /// The map of the last completed `setRom`; null after `Reset`.
    Rom::Map* getRom() const { return currentrom; }
    /// Frees what is drawn. The tables stay until the next load.
    void Reset();
    /// Frees everything, as the destructor does.
    void Destroy();

    void reportProgress(const std::string& text);
    void reportMaxProgress(int max) { maxProgress = max; }

    // These four are null while a pre-built scene shows the map.
    SharpQorGfx::DrawInfo* GetDrawInfo() const { return di.get(); }
    SkyDrawer* GetSkyDrawer() const { return sky.get(); }
    EnvironmentEffect* GetEnvironmentEffect() const { return envEffect.get(); }
    SharpQorGfx::Light* getLight() const { return light.get(); }

    int getClusterHCount() const { return mHcount; }
    int getClusterDCount() const { return mDcount; }

    // Queries: MapDataQueries.cpp. They wrap around a repeating map unless they say otherwise.

    Vector2 getSize() const;
    /// Tells whether the wrapped point lies inside the map.
    bool getAdjustedPosition(float x, float z, float& ax, float& az) const;
    /// The bare ground; 0 outside.
    float getTerrainHeight(int x, int z) const;
    /// The ground and the footholds on it; 1 outside. A character passes its level as `height`, and stays on that level
    /// over an object that was placed one below it.
    float getFurnitureHeight(int x, int z, int height = -1) const;
    /// The top of whatever occupies the cell; 0 outside.
    float getCollisionHeight(int x, int z) const;
    /// `getAdjustedHeight` at the cell's corner; 0 outside.
    float getCharacterHeight(int x, int z) const;
    /// The collision height with the ramp of a stair; OUT_OF_REACH outside.
    float getAdjustedHeight(float x, float z) const;
    /// The same for a character at level `y`, who may be under a roof.
    float getRoofAdjustedHeight(float x, float z, float y) const;
    bool getCellIsRoof(int x, int z) const;
    /// Does not wrap.
    bool isWalkable(int x, int z) const;

    // The first stair placed on a cell. These do not wrap.
    Rom::Map::StairRef* getStair(int x, int z) const;
    STAIR_STAT getStairStat(int x, int z) const { return static_cast<STAIR_STAT>(getStairDir(x, z)); }
    /// Leaves `sr` alone when there is no stair.
    STAIR_STAT getStairStat(int x, int z, Rom::Map::StairRef*& sr) const;
    int getStairDir(int x, int z) const;
    /// The state that fits the heights and the stairs around a cell.
    int getStairDirAuto(int x, int z) const;

    /// The ground under the shadow centre, where the weather follows the player.
    Vector3 GetEnvironmentEffectPos() const;
    MapClusterBuilder* getClusterByPosition(int x, int z) const;
    MapClusterBuilder* getClusterByClusterIndex(int ix, int iz) const;

    // Tables: MapDataTables.cpp

    /// Rebuilds the heights, walkability and roofs, and the indexes of objects and stairs, from the record.
    void updateMapHeightAndWalkableState(bool isEnableCalcBuildingObjectHeight = true);
    /// The occupied cells of an object turned by `angle` quarter turns. Valid until `Reset`.
    std::span<const FootprintCell> getFootprint(const Resource::MapObject& mo, int angle) const;
    /// The same as a whole grid.
    HeightMapResult heightMapRotate(const Resource::MapObject& mo, int angle) const;

    // Chips: MapDataChips.cpp. An `index` is a cell's attribute, or a stair's graphic id.

    /// Animates the chips.
    void Update(float elapsed);
    const ChipSetInfo& getChipSetInfo() const { return chipSetInfo; }
    const Resource::MapChip* getBgChip() const;
    /// -1 for null, and for a chip that the map lacks unless `autoAdd`, which adds it and rebuilds the terrain.
    int getChipIndex(const Resource::MapChip* parts, bool autoAdd);
    const Resource::MapChip* getTerrainInfo(int index) const;
    bool getTerrainWalkable(int index) const;
    bool getTerrainLiquidArea(int index) const;
    bool getTerrainSquareShape(int index) const;
    /// Steps rather than a slope.
    bool isStair(int index) const;
    static void copyImage(std::span<uint32_t> target, int tx, int ty, std::span<const uint32_t> source, int sx, int sy,
                          int w, int h, int stride);

    // Atlas coordinates: terrain/MapDataTexCoords.cpp. `height` is 0 for a chip's top, then counts its sides downward.

    Vector2 getTerrainTexCoordTopLeft(int index, int height) const;
    Vector2 getTerrainTexCoordBottomRight(int index, int height) const;
    Vector2 getWaveTexCoordTopLeft(int index) const;
    Vector2 getWaveTexCoordBottomRight(int index) const;
    std::vector<Vector2> getStairTexCoord(int index) const;
    std::vector<Vector2> getSlopeTexCoord(int index) const;
    std::vector<Vector2> getRidgeStairTexCoord(int index) const;
    std::vector<Vector2> getValleyStairTexCoord(int index) const;

    // Placed objects: MapDataObjects.cpp

    MapObjectInstance* getMapObjectInstance(int idx) const;
    MapObjectInstance* getMapObjectInstance(const Rom::Map::MapObjectRef& ref) const;
    /// Null when the placement names no object of the catalog.
    MapObjectInstance* addMapObjectInstance(std::shared_ptr<Rom::Map::MapObjectRef> ref);
    void recalcMapObjectInstanceMaxCount();

    // Drawing: MapDataDrawing.cpp

    /// The point around which the map is lit and drawn.
    void setShadowCenter(Vector3 point);
    /// To be called once the render has its matrices, before the map is drawn.
    void afterViewPositionFixProc(SharpQorGfx::Render& render);
    void draw(SharpQorGfx::Render& render) override;
    /// Draws the terrain moved by `flgx` map widths and `flgz` map depths.
    void DrawTerrain(int flgx, int flgz, float range, SharpQorGfx::Render& render);
    void updateFogParam(const SharpQorMath::Matrix4& projection);
    static void setFogParam(SharpQorGfx::DrawInfo& record);
    SharpQorMath::Matrix4 getLightMatrix() const;
    bool isShadowScene(const SharpQorGfx::Render& render) const;
    static float getAspect();

    void initializeVolumeCheck(const SharpQorMath::Matrix4& projection) { viewVolume = ViewVolume(projection); }
    bool viewVolumeCheck(const SharpQorMath::Matrix4& view, Vector3 centre, float radius) const;
    /// The same for the middle of cluster (x, z) in the copy (flgx, flgz) of the map.
    bool viewVolumeCheckSub(int x, int z, int flgx, int flgz, const SharpQorMath::Matrix4& view) const;

    // Editing, for the authoring tool: MapDataEditing.cpp. An `add` by cell gives null when the cell has one already.

    void setTerrain(int x, int z, int height, int attrib);
    void setTerrainHeight(int x, int z, int height);
    void setTerrainAttr(int x, int z, int attr);
    Rom::Map::StairRef* addStair(int x, int z, int index);
    void addStair(std::shared_ptr<Rom::Map::StairRef> ref);
    void removeStair(const Rom::Map::StairRef* ref);
    Rom::Map::EventRef* addEvent(int x, int z);
    void addEvent(std::shared_ptr<Rom::Map::EventRef> ref);
    void removeEvent(const Rom::Map::EventRef* ref);
    Rom::Map::MapObjectRef* addMapObject(int x, int z, const Guid& guid);
    void addMapObject(std::shared_ptr<Rom::Map::MapObjectRef> ref);
    void removeMapObject(const Rom::Map::MapObjectRef* ref);

    /// While off, edits only mark their clusters; switching it on rebuilds them.
    void updateGeomEnable(bool flag);
    void callUpdateGeometry(MapClusterBuilder& cluster) const;
    /// Rebuilds every cluster and the surface around the map.
    void updateGeom();
    /// Catches up with an area of the record that was changed directly.
    void updateUndoGeometry(int x, int z, int w, int h);

    /// The file name of a map's pre-built scene.
    static std::string convertValidName(const Rom::Map& map);
    static bool isValidName(std::string_view name);
    static Guid getSeaGuid();

    // The authoring tool's selection mask: MapDataSelection.cpp. Areas are clipped.

    void clearTerrainSelection();
    void clearTerrainSelectionColor(uint32_t color);
    uint32_t getTerrainSelectionColor(int x, int z) const;
    void setTerrainSelectionColor(int x, int z, int w, int h, uint32_t color);
    void deselectTerrain(int x, int z, int w, int h);
    void setEventRangeColor(std::span<const std::shared_ptr<Rom::Map::EventRef>> events);
    void setEventRangeColor(const Rom::Map::EventRef& event, uint32_t color);
    Rectangle GetDrawArea() const;
    const SharpQorGfx::Texture* getMaskTexture() const { return masktexture.get(); }

private:
    struct Cell {
        int furnitureHeight = 0;
        int collisionHeight = 0;
        bool walkable = false;
        bool roof = false;
    };

    static bool buildsFromData();
    static Routine loadPrebuiltScene(const Rom::Map& map);
    void createScenery();
    Routine createClusters();
    Routine createObjects();
    Routine buildClusters();

    bool repeats() const;
    /// The cell of the map that stands at a position, if any.
    std::optional<Point> wrapped(int x, int z) const;
    const Cell* cellAt(std::optional<Point> position) const;

    static const Resource::MapObject* findMapObject(const Rom::Map::MapObjectRef& placement);
    int getBaseHeight(const Rom::Map::MapObjectRef& placement, const Resource::MapObject& object) const;
    void fillCellsFromTerrain();
    void raiseCells(bool footholds);
    void createMapObjectsInfo();
    void indexStairs();

    void buildAtlas();
    bool registerChip(const Resource::MapChip& chip);

    SharpQorGfx::Color getLightColor() const;
    void applyLighting(SharpQorGfx::Render& render);
    void drawGround(SharpQorGfx::Render& render);
    void drawOutside(SharpQorGfx::Render& render);
    void prepareTerrainRecord(Point copy);
    void submitCluster(MapClusterBuilder& cluster, Point copy);
    void submitBuffer(SharpQorGfx::VertexBuffer& buffer, SharpQorGfx::BLENDTYPE blend, int copyState);
    void prebuildMeshes(MapClusterBuilder& cluster);
    std::span<const Point> terrainCopies() const;
    void drawObjects(SharpQorGfx::Render& render, std::optional<float> billboardAngle);
    bool isInRange(float x, float z, float range) const;

    void placeStair(const std::shared_ptr<Rom::Map::StairRef>& stair);
    void updateClustersAround(int x, int z);

    bool cornersHold(Rectangle area, uint32_t color) const;
    void paintMask(Rectangle area, uint32_t color);
    void recordMask(Rectangle area, uint32_t color);

    Rom::Map* currentrom = nullptr;
    std::shared_ptr<Rom::Map> privateRom;
    int progress = 0;
    int maxProgress = 100;

    Point tableSize;
    std::vector<Cell> cells; ///< Row by row along x.
    MapObjectLIst mapObjectList;
    CellMap<std::shared_ptr<Rom::Map::StairRef>> stairsByCell;
    mutable FootprintCache heightMapCache;

    ChipSetInfo chipSetInfo;
    std::shared_ptr<SharpQorGfx::Texture> maptexture;
    float elapsedTime = 0;

    std::shared_ptr<SharpQorGfx::Texture> masktexture;
    std::vector<uint32_t> maskColorMap;

    std::unique_ptr<SharpQorGfx::DrawInfo> di;
    std::shared_ptr<SharpQorGfx::Shader> terrainShader, waterShader;
    int mHcount = 0, mDcount = 0;
    std::vector<std::unique_ptr<MapClusterBuilder>> mClusters; ///< Column by column along z.
    bool isShown = false;                                      ///< From the start of a load until `Reset`.
    bool geomUpdatable = true;
    std::vector<std::unique_ptr<MapObjectInstance>> mapobjects;
    std::shared_ptr<SharpQorGfx::Light> light;
    std::unique_ptr<WaterMesh> waterMesh;
    std::unique_ptr<SkyDrawer> sky;
    std::unique_ptr<EnvironmentEffect> envEffect;

    Vector3 shadowcenter;
    float clusterviewrange = std::numeric_limits<float>::max();
    ViewVolume viewVolume;
    PerformanceOverlay performance;
};

} // namespace Tavek::Engine
