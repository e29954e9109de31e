/*
 * Declares the chip set of an old map and the plain records in which it lists its images. The set
 * itself stores only attributes; chips and stairs are looked up below its path on each call, so
 * the path must be set first.
 */
#pragma once

#include <array>

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

// Tells which subfolder an image was found in, terrain or artifact.
enum class ChipTypeOld : int32_t { TERRAIN, ARTIFACT };

struct ChipItemInfoOld {
    std::string path;
    std::string name;
    // The number in the file name, plus ARTIFACT_INDEX_OFFSET for an artifact.
    int32_t index = 0;
    bool squareShape = false;
    bool walkable = true;
    bool liquid = false;
    bool wave = false;
    ChipTypeOld type = ChipTypeOld::TERRAIN;
};

struct StairItemInfoOld {
    std::string path;
    std::string name;
    int32_t index = 0;
    bool stair = false;
};

/// The chip set of an old map: a folder of chip images. Its lists come from `DeviceFiles::sCurrent`, and so are empty
/// in the player.
class MapChipOld : public ResourceItem {
public:
    static constexpr int MAPCHIP_NUM_X = 40;
    static constexpr int MAPCHIP_NUM_Y = 40;
    static constexpr int MAPCHIP_GRID_SIZE = 48;
    static constexpr int MAPCHIP_BANK_NUM_X = 8;
    static constexpr int MAPCHIP_COLLISION_ON = 15;
    static constexpr int MAPCHIP_DIRCOLLISION_ON = 16;

    // Stored with its count, which may be lower than the array's size but not higher.
    std::array<uint8_t, MAPCHIP_NUM_X * MAPCHIP_NUM_Y> attributes{};

    std::vector<ChipItemInfoOld> getChipPathList() const;
    std::vector<StairItemInfoOld> getStairPathList() const;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;

private:
    static void searchChips(std::vector<ChipItemInfoOld>& ret, int indexOffset, const std::string& folder,
                            ChipTypeOld chipType);
};

} // namespace Tavek::Common::Resource
