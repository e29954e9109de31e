#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

enum class ChipType : int32_t { TERRAIN, STAIR_OR_SLOPE };

/// One kind of ground: its texture, and how it is walked on and drawn.
class MapChip : public ResourceItem {
public:
    static constexpr int MAPCHIP_GRID_SIZE = 48;

    ChipType type = ChipType::TERRAIN;
    std::string category;
    int32_t _index = 0;
    bool squareShape = false;
    bool walkable = true;
    bool liquid = false;
    bool wave = false;
    bool stair = false;
    bool slope = false;
    bool poison = false;

    /// Takes the name, number and flags from a file name such as "12_grass_sq.png", as older games spell them.
    void getChipInfo();

    bool isOptionMatched(std::string_view option) const override { return category == option; }
    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
    void setPath(std::string_view storedPath) override;

private:
    void updateType();
};

} // namespace Tavek::Common::Resource
