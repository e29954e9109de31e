#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/OrderedMap.h"
#include "database/Forward.h"
#include "database/rom/CameraSettings.h"
#include "database/rom/RomItem.h"

namespace SharpQorGfx {
struct VertexPositionNormalTexture2Color;
}

namespace Tavek::Common::Rom {

/// One map: its grid of cells, what stands on it, its look, camera, music and encounters. Owned by the catalog; the 3D
/// battle view makes a private one with `copyFrom`.
class Map : public RomItem {
public:
    /// The version of the map's own payload.
    static constexpr int32_t nowVersion = 8;
    static constexpr int32_t MAXMAPSIZE = 256;
    static constexpr int32_t TERRAIN_DEFAULT_WIDTH = 30;
    static constexpr int32_t TERRAIN_DEFAULT_HEIGHT = 30;
    static constexpr int32_t DEFAULT_WIDTH = 20;
    static constexpr int32_t DEFAULT_HEIGHT = 12;
    /// The state of a stair from before stairs stored one.
    static constexpr int32_t ILLEGAL_STAIR_STAT = -100;
    static constexpr const char* READ_ONLY_CATEGORY = "!ReadOnly";
    static constexpr size_t MAX_CACHE_NUM = 512;

    static constexpr int32_t minEncountSteps = 1;
    static constexpr int32_t maxEncountSteps = 100;
    static constexpr int32_t defaultEncountSteps = 20;
    static constexpr int32_t defaultEncountMinStepPercent = 75;
    static constexpr int32_t defaultEncountMaxStepPercent = 125;
    static constexpr int32_t defaultEncountMinSteps = defaultEncountSteps * defaultEncountMinStepPercent / 100;
    static constexpr int32_t defaultEncountMaxSteps = defaultEncountSteps * defaultEncountMaxStepPercent / 100;
    static constexpr int32_t defaultEncountPercent = 100;
    static constexpr int32_t defaultMaxMonsters = 3;
    static constexpr int32_t defaultEncountWeight = 10;
    static constexpr int32_t maxAreaBattleSettings = 999;
    static constexpr int32_t maxEncounts = 999;

    /// The built-in battlefield of a 3D battle without a usable background.
    static constexpr Guid DEFAULT_3D_BATTLEBG = "bc5b2bff-f36d-44d2-a306-fafa11ef8a77"_guid;

    /// NORMAL is the third-person view, VIEW the first-person one.
    enum class CameraControlMode : int32_t { UNKNOWN = -1, NORMAL, VIEW, NUM };
    enum class OutsideType : int32_t { NOTHING, REPEAT, MAPCHIP };
    enum class BgType : int32_t { COLOR, MODEL };
    enum class EnvironmentEffectType : int32_t { NONE, RAIN, SNOW, STORM, MIST, COLD_WIND, CONFETTI };

    /// A cell; `y` runs along the world's z axis. A stored placement may lie outside the grid.
    struct MapObjectBase {
        int32_t x = 0;
        int32_t y = 0;
    };

    struct EventRef : MapObjectBase {
        Guid guId;
        int32_t prevX = 0;
        int32_t prevY = 0;
    };

    struct MapObjectRef : MapObjectBase {
        /// Quarter turns.
        int32_t r = 0;
        Guid guId;
    };

    struct StairRef : MapObjectBase {
        /// A key of `stairList`.
        int32_t gfxId = 0;
        int32_t stat = 0;
    };

    struct Encount {
        int32_t weight = defaultEncountWeight;
        Guid enemy;
    };

    /// The random encounters of a map, or the setting of one scripted battle.
    class BattleSetting : public RomItem {
    public:
        int32_t encountMinSteps = defaultEncountMinSteps;
        int32_t encountMaxSteps = defaultEncountMaxSteps;
        /// The chance of a battle when the steps have run out.
        int32_t encountPercent = defaultEncountPercent;
        std::vector<Encount> encounts;
        int32_t maxMonsters = defaultMaxMonsters;
        /// A background image in a game with 2D battles, a map in one with 3D battles.
        Guid battleBg;
        int32_t battleBgCenterX = 0;
        int32_t battleBgCenterY = 0;
        bool useDefaultBattleBgm = true;
        Guid battleBgm, battleBgs;

        /// The shared setting under which no battle ever starts.
        static BattleSetting& Empty();

        /// The entries that name a monster which the catalog has.
        std::vector<Encount> getAvailableEncounts(const Catalog& catalog) const;
        int32_t getAvailableMonsterCount(const Catalog& catalog) const;

        /// Reads the fields alone, without the record head.
        virtual void Load(BinaryReader& reader);

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    /// The random encounters of a rectangle of cells.
    class AreaBattleSetting : public BattleSetting {
    public:
        bool enable = true;
        Rectangle areaRect;

        void save(BinaryWriter& writer) const override;
        void Load(BinaryReader& reader) override;
    };

    /// Placements that the authoring tool moves as one. They are the very objects of the map's `mapobjects`.
    struct ObjectGroup {
        std::vector<std::shared_ptr<MapObjectRef>> mapobjects;
    };

    /// Red, green, blue and alpha in 0..1.
    using FloatColor = std::array<float, 4>;
    using ChipTable = OrderedMap<int32_t, Guid>;
    using ChipIndexTable = OrderedMap<Guid, int32_t>;
    /// A built terrain cluster, shared by its builder and the mesh cache.
    using Mesh = std::shared_ptr<std::vector<SharpQorGfx::VertexPositionNormalTexture2Color>>;

    std::string category;
    /// In ticks of 100 ns since the start of year 1.
    int64_t modifiedTime = 0;
    int64_t loadedTime = 0;
    /// The host scene that shows the map; when empty, the map's GUID names it.
    std::string mapSceneName;
    bool mapSceneNameModified = false;

    std::vector<std::shared_ptr<EventRef>> events;
    std::vector<std::shared_ptr<MapObjectRef>> mapobjects;
    std::vector<std::shared_ptr<StairRef>> stairs;
    std::vector<ObjectGroup> groups;

    // Which chip each terrain attribute and stair id stands for. Old maps name a chip set instead.
    ChipTable chipList, stairList;
    ChipIndexTable chipListRev, stairListRev;
    Guid chipSet;

    // Light and weather; the angles are in radians.
    Color dirLightColor{214, 202, 188, 255};
    Color ambLightColor{188, 174, 156, 255};
    bool lightOnForBuildings = false;
    float shadowRotateX = -1.2f;
    float shadowRotateY = -0.7f;
    FloatColor fogColor{};
    EnvironmentEffectType envEffect = EnvironmentEffectType::NONE;

    // What lies beyond the grid and above it.
    OutsideType outsideType = OutsideType::NOTHING;
    Guid bgChip;
    BgType bgType = BgType::COLOR;
    FloatColor bgcolor{};
    Guid skyModel;
    Vector3 skyPos;
    bool skyFollowPlayer = true;

    /// The player may not turn or tilt the camera.
    bool fixCamera = false;
    /// The player may not switch the view.
    bool fixCameraMode = false;
    CameraControlMode cameraMode = CameraControlMode::NORMAL;
    /// The authored mode, kept while play changes `cameraMode`.
    CameraControlMode origCameraMode = CameraControlMode::NORMAL;
    // Absent when the game's default applies.
    std::optional<ThirdPersonCameraSettings> tpCamera;
    std::optional<FirstPersonCameraSettings> fpCamera;

    Guid mapBgm, mapBgs;
    BattleSetting mapBattleSetting;
    std::vector<AreaBattleSetting> areaBattleSettings;

    Map();

    // The grid. Cells outside it read as 0 and ignore writes.
    int32_t Width() const { return mWidth; }
    int32_t Height() const { return mDepth; }
    bool outOfData(int32_t x, int32_t z) const { return x < 0 || z < 0 || x >= mWidth || z >= mDepth; }
    bool InnerOfData(int32_t x, int32_t z) const { return !outOfData(x, z); }
    int32_t getTerrainAttrib(int32_t x, int32_t z) const {
        return outOfData(x, z) ? 0 : mCells[cellIndex(x, z)].attrib;
    }
    int32_t getTerrainHeight(int32_t x, int32_t z) const {
        return outOfData(x, z) ? 0 : mCells[cellIndex(x, z)].height;
    }
    void setTerrain(int32_t x, int32_t z, int32_t attrib, int32_t height);
    void setTerrainAttrib(int32_t x, int32_t z, int32_t attrib);
    void setTerrainHeight(int32_t x, int32_t z, int32_t height);
    /// Keeps the cells that both sizes have. Each side is limited to 0..MAXMAPSIZE.
    void setSize(int32_t w, int32_t h);

    // Placements. They are removed by identity, and a lookup that finds nothing gives null.
    void addEvent(std::shared_ptr<EventRef> ev);
    void addMapObject(std::shared_ptr<MapObjectRef> mo);
    void addStair(std::shared_ptr<StairRef> s);
    void removeEvent(const EventRef* ev);
    void removeMapObject(const MapObjectRef* mo);
    void removeStair(const StairRef* s);
    EventRef* getEvent(int32_t idx) const;
    EventRef* getEvent(int32_t x, int32_t z) const;
    EventRef* getEvent(const Guid& evGuid) const;
    MapObjectRef* getMapObject(int32_t index) const;
    StairRef* getStair(int32_t index) const;
    std::vector<std::shared_ptr<EventRef>>& getEvents() { return events; }
    int32_t getMapObjectNum() const { return static_cast<int32_t>(mapobjects.size()); }

    // The chip tables themselves. An empty one is first filled from the chip set of an old map.
    ChipTable& getChipList();
    ChipTable& getStairList();
    ChipIndexTable& getChipListRev();
    ChipIndexTable& getStairListRev();
    // Enters a chip in a table and its reverse. In each, an entry that is already there stays.
    void addChip(int32_t index, const Guid& chip);
    void addStairChip(int32_t index, const Guid& chip);

    bool HasCategory() const { return !category.empty(); }
    /// True for the built-in maps.
    bool isReadOnly() const { return category == READ_ONLY_CATEGORY; }
    void setToReadOnly() { category = READ_ONLY_CATEGORY; }
    bool isOptionMatched(std::string_view option) const override { return category == option; }

    // The cache of built terrain clusters, shared by all maps. When full, it drops the mesh stored longest ago.
    void setCache(int32_t x, int32_t z, Mesh vertices) const;
    Mesh getCache(int32_t x, int32_t z) const;
    void clearCache() const;
    static void clearAllCaches();

    /// The background that stands for `battleBg` under the game's battle type.
    static Guid doConvertBattleBg(Catalog& catalog, const Guid& battleBg);
    /// Converts the setting's background in place, and returns it.
    static Guid getBattleBg(Catalog& catalog, BattleSetting& setting);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;

private:
    struct Cell {
        int32_t attrib = 0;
        int32_t height = 1;
    };

    size_t cellIndex(int32_t x, int32_t z) const { return static_cast<size_t>(z * mWidth + x); }

    int32_t mWidth = 0;
    int32_t mDepth = 0;
    std::vector<Cell> mCells;
};

} // namespace Tavek::Common::Rom
