/*
 * Rebuilds a map from its stored payload, whichever version wrote it. `Map::load` reads the record
 * head and hands the same reader to a `MapReader`, which takes the version first and then reads
 * section after section straight into the map. The sections carry no markers here, so their order
 * is the format, and each version test must consume exactly what that version wrote. Some sections
 * also rely on earlier ones: groups need the objects, and the camera settings need the camera
 * mode.
 */
#include <unordered_set>

#include "core/Errors.h"
#include "database/resource/ResourceItem.h"
#include "database/rom/Layout.h"
#include "database/rom/Map.h"

namespace Tavek::Common::Rom {
namespace {

/// The payload version that brought each change.
namespace Since {
constexpr int32_t OBJECT_ROTATION = 2;
constexpr int32_t STAIR_STATE = 3;
constexpr int32_t MODIFIED_TIME = 4;
constexpr int32_t WIDE_CELLS = 5;
constexpr int32_t CATEGORY = 6;
/// Before this, a map's one battle setting is scattered over the payload.
constexpr int32_t BATTLE_SETTINGS = 7;
constexpr int32_t BATTLE_SETTING_CHUNKS = 8;
} // namespace Since

/// An old payload with more encounters than this is damaged.
constexpr int32_t MAX_OLD_ENCOUNTS = 64;

/// The built-in sky models, which old maps name by position.
constexpr Guid MAPBG_DICT_ID_TO_GUID[] = {
    Guid(),
    "609eb589-9654-44b2-a1ad-697cf801e40c"_guid,
    "c9ffcd55-d068-4f9b-b8bc-abca51877db4"_guid,
    "01aee58b-c33d-463d-8a8b-c6bbeb2b8b54"_guid,
    "1144dcf8-8241-43cb-bb07-13cda28ec782"_guid,
    "b2886a53-ef64-4b75-bde4-52839bc894fc"_guid,
    "7b0c731e-dc34-4561-a765-a93b2257916a"_guid,
};

/// Reads a payload of any version into a map.
class MapReader {
public:
    MapReader(BinaryReader& source, Map& target) : reader(source), map(target), version(source.read<int32_t>()) {}

    void read() {
        readHeading();
        readEvents();
        // When the old encounters are rejected, reading ends here without an error, and the map
        // keeps its heading, events and step counts while the later sections are not read.
        if (version >= Since::BATTLE_SETTINGS)
            readBattleSettings();
        else if (!readOldEncounters())
            return;
        reader(map.outsideType);
        map.bgcolor = readFloatColor();
        reader(map.chipSet);
        readGrid();
        readObjects();
        readStairs();
        map.dirLightColor = readLight();
        map.ambLightColor = readLight();
        readMusicAndCameraLock();
        readChipTables();
        readAtmosphere();
        readCamera();
        // Has to follow `readHeading`, because it replaces the category read there.
        if (Resource::ResourceItem::sCurrentSourceMode == Resource::ResourceSource::RES_SYSTEM)
            map.setToReadOnly();
        readOld(map.mapBattleSetting.battleBgCenterX, map.mapBattleSetting.battleBgCenterY);
        readGroups();
        reader(map.bgType, map.skyModel, map.skyPos, map.skyFollowPlayer, map.mapSceneName, map.mapSceneNameModified);
    }

private:
    /// Fields of the battle setting, where an old payload has them.
    void readOld(auto&... fields) {
        if (version < Since::BATTLE_SETTINGS)
            reader(fields...);
    }

    void readHeading() {
        if (version >= Since::CATEGORY)
            reader(map.category);
        if (version >= Since::MODIFIED_TIME)
            map.loadedTime = map.modifiedTime = reader.read<int64_t>();
    }

    void readEvents() {
        map.events.clear();
        std::unordered_set<Guid> placed;
        readEntries(reader, [&] {
            auto event = std::make_shared<Map::EventRef>();
            reader(event->x, event->y, event->guId);
            // The first placement of a GUID wins. A repeated one is still read in full, so that
            // the reader stands at the next entry, and is then dropped.
            if (placed.insert(event->guId).second)
                map.addEvent(std::move(event));
        });
    }

    // Version 7 stores the fields alone, without a record head. `Load` is virtual, so an area's
    // rectangle and flag are read as well.
    void readBattleSetting(Map::BattleSetting& setting) {
        if (version >= Since::BATTLE_SETTING_CHUNKS)
            chunk(reader, setting);
        else
            setting.Load(reader);
    }

    void readBattleSettings() {
        readBattleSetting(map.mapBattleSetting);
        reader.list(map.areaBattleSettings, [&](Map::AreaBattleSetting& area) { readBattleSetting(area); });
    }

    /// False when the rest of the payload cannot be trusted.
    bool readOldEncounters() {
        Map::BattleSetting& setting = map.mapBattleSetting;
        const auto steps = reader.read<int32_t>();
        // Old payloads hold one step count, from which the range is derived: 20 gives 15 and 25,
        // and 7 gives 5 and 8, as the division drops the fraction.
        setting.encountMinSteps = Wrapping::multiply(steps, Map::defaultEncountMinStepPercent) / 100;
        setting.encountMaxSteps = Wrapping::multiply(steps, Map::defaultEncountMaxStepPercent) / 100;
        const auto count = reader.read<int32_t>();
        if (count > MAX_OLD_ENCOUNTS)
            return false;
        readEntries(reader, count, [&] {
            Map::Encount encount;
            reader(encount.weight);
            reserved<int32_t>(reader);
            reader(encount.enemy);
            setting.encounts.push_back(encount);
        });
        return true;
    }

    Map::FloatColor readFloatColor() {
        Map::FloatColor color;
        // Stored channels are whole numbers in which 255 stands for 1, so 51 becomes 0.2.
        for (float& channel : color)
            channel = static_cast<float>(reader.read<int32_t>()) / 255;
        return color;
    }

    Color readLight() {
        // Alpha is stored first and not used, but it must be read to reach the colours.
        [[maybe_unused]] const auto [alpha, red, green, blue] = reader.read<std::array<int32_t, 4>>();
        return {red, green, blue};
    }

    void readGrid() {
        const auto [width, depth] = reader.read<std::array<int32_t, 2>>();
        // Must come before `setSize`, which would quietly cut a width of 300 to 256; the layers
        // would then read too few cells, and all later sections would start at the wrong place.
        if (width < 0 || depth < 0 || width > Map::MAXMAPSIZE || depth > Map::MAXMAPSIZE)
            throw FormatError("The size of a map is out of range.");
        map.setSize(width, depth);
        readLayer(&Map::setTerrainHeight);
        readLayer(&Map::setTerrainAttrib);
    }

    void readLayer(void (Map::*set)(int32_t x, int32_t z, int32_t value)) {
        // Cells are stored row by row, with x running fastest. A 20 by 12 map takes 240 bytes per
        // layer before version 5 and 480 from then on.
        for (int32_t z = 0; z < map.Height(); ++z) {
            for (int32_t x = 0; x < map.Width(); ++x)
                (map.*set)(x, z, version >= Since::WIDE_CELLS ? reader.read<int16_t>() : reader.read<uint8_t>());
        }
    }

    void readObjects() {
        reader.list(map.mapobjects, [&](auto& object) {
            object = std::make_shared<Map::MapObjectRef>();
            reader(object->x, object->y);
            if (version >= Since::OBJECT_ROTATION)
                reader(object->r);
            reader(object->guId);
        });
    }

    void readStairs() {
        reader.list(map.stairs, [&](auto& stair) {
            stair = std::make_shared<Map::StairRef>();
            reader(stair->x, stair->y, stair->gfxId);
            stair->stat = version >= Since::STAIR_STATE ? reader.read<int32_t>() : Map::ILLEGAL_STAIR_STAT;
        });
    }

    void readMusicAndCameraLock() {
        Map::BattleSetting& battle = map.mapBattleSetting;
        // The `readOld` calls follow the places where old payloads keep these fields, between the
        // music and the camera lock; from version 7 on they read nothing.
        readOld(battle.battleBg);
        reader(map.mapBgm, map.mapBgs);
        readOld(battle.battleBgm, battle.battleBgs, battle.maxMonsters);
        reader(map.fixCamera);
        readOld(battle.useDefaultBattleBgm);
    }

    void readChipTables() {
        for (const auto add : {&Map::addChip, &Map::addStairChip}) {
            readEntries(reader, [&] {
                // The index is read in its own statement because C++ does not fix the order in
                // which arguments are evaluated, and the GUID comes after it.
                const auto index = reader.read<int32_t>();
                (map.*add)(index, reader.readGuid());
            });
        }
    }

    void readAtmosphere() {
        reader(map.lightOnForBuildings, map.bgChip, map.envEffect);
        // A payload that is long enough names its sky again at its end.
        const auto sky = reader.read<int32_t>();
        map.skyModel = isIndexOf(sky, MAPBG_DICT_ID_TO_GUID) ? MAPBG_DICT_ID_TO_GUID[sky] : Guid();
        // Position 0 and positions outside the table give no model and so a plain colour; 1 to 6
        // give a model.
        map.bgType = map.skyModel.empty() ? Map::BgType::COLOR : Map::BgType::MODEL;
        reader(map.shadowRotateX, map.shadowRotateY);
        map.fogColor = readFloatColor();
    }

    void readCamera() {
        reader(map.fixCameraMode, map.cameraMode);
        map.origCameraMode = map.cameraMode;
        // Only the settings of the stored mode are in the payload, so the mode must be known
        // before this choice.
        if (map.cameraMode == Map::CameraControlMode::NORMAL)
            optionalChunk(reader, map.tpCamera);
        else
            optionalChunk(reader, map.fpCamera);
    }

    void readGroups() {
        reader.list(map.groups, [&](Map::ObjectGroup& group) {
            RomItem::readChunkWith(reader, [&](BinaryReader& body) { readGroup(body, group); });
        });
    }

    /// Members are stored as positions in the map's list of objects; a group without any has an empty body.
    void readGroup(BinaryReader& body, Map::ObjectGroup& group) {
        if (!body.hasMore())
            return;
        readEntries(body, [&] {
            // Positions count in stored order, so `mapobjects` must not be reordered between
            // `readObjects` and here. A position outside the list is skipped, and the group keeps
            // its other members.
            if (const auto position = body.read<int32_t>(); isIndexOf(position, map.mapobjects))
                group.mapobjects.push_back(map.mapobjects[position]);
        });
    }

    BinaryReader& reader;
    Map& map;
    const int32_t version;
};

} // namespace

void Map::load(BinaryReader& reader) {
    RomItem::load(reader);
    MapReader(reader, *this).read();
}

} // namespace Tavek::Common::Rom
