/*
 * Ties the chips of a map to its texture atlas: gives chips an index in the map's tables, packs
 * the atlas from the map, animates it and answers questions about a chip by index. A newly
 * registered chip changes the tables, so the atlas is packed again before the terrain is rebuilt.
 * Cached meshes are dropped when the same map returns with other tables.
 */
#include <algorithm>

#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/resource/MapChip.h"
#include "map/data/MapData.h"
#include "platform/gfx/Light.h"

namespace Tavek::Engine {

namespace {

constexpr int MAX_CHIP_INDEX = 32766;

/// The chip tables with which each map's cached meshes were built.
using AtlasLayout = std::vector<Rom::Map::ChipTable::Entry>;
std::unordered_map<Guid, AtlasLayout> cachedLayouts;
const RunReset reset(RunReset::Layer::Game, [] { cachedLayouts.clear(); });

/// A battle's copy of a map shares its GUID, and so its cached meshes, but lacks the chips that no cell uses: its tiles
/// then lie elsewhere in the atlas.
void dropMeshesOfOtherLayout(Rom::Map& map) {
    AtlasLayout layout(map.getChipList().begin(), map.getChipList().end());
    layout.insert(layout.end(), map.getStairList().begin(), map.getStairList().end());
    // The first sight of a map only records its layout. Later, `exchange` stores the new layout
    // and returns the old one for the comparison, so the cache is cleared just when they differ.
    const auto [cached, isNew] = cachedLayouts.try_emplace(map.guId, layout);
    if (!isNew && std::exchange(cached->second, layout) != layout)
        map.clearCache();
}

} // namespace

void MapData::buildAtlas() {
    dropMeshesOfOtherLayout(*mapRom);
    maptexture = chipSetInfo.build(*mapRom);
}

void MapData::Update(float elapsed) {
    elapsedTime += elapsed;
    // Shows at most one new frame per call and carries the rest over: 0.30 + 0.05 s leaves 0.02 s,
    // and a single step of 1 s leaves 0.67 s for later calls.
    if (elapsedTime >= ChipImage::FRAME_SECONDS) {
        if (maptexture)
            chipSetInfo.advanceFrames(*maptexture);
        elapsedTime -= ChipImage::FRAME_SECONDS;
    }
    if (light)
        light->addShadowMapDrawable(*this);
}

const Resource::MapChip* MapData::getBgChip() const {
    return mapRom ? Catalog::sInstance->getItemFromGuid<Resource::MapChip>(mapRom->bgChip) : nullptr;
}

int MapData::getChipIndex(const Resource::MapChip* parts, bool autoAdd) {
    if (!parts || !mapRom)
        return -1;
    if (autoAdd && registerChip(*parts)) {
        buildAtlas();
        updateGeom();
    }
    return ChipSetInfo::indexInMap(*mapRom, *parts);
}

/// Gives a chip that the map lacks the lowest free index, and tells whether it did.
bool MapData::registerChip(const Resource::MapChip& chip) {
    // Terrain and stairs are numbered separately, so both tables can use the same index.
    const bool isStairChip = chip.type == Resource::ChipType::STAIR_OR_SLOPE;
    Rom::Map::ChipTable& guids = isStairChip ? mapRom->getStairList() : mapRom->getChipList();
    Rom::Map::ChipIndexTable& indexes = isStairChip ? mapRom->getStairListRev() : mapRom->getChipListRev();
    if (indexes.contains(chip.guId))
        return false;
    // With 0, 1 and 3 taken, the new chip gets 2.
    for (int index = 0; index <= MAX_CHIP_INDEX; ++index)
        if (guids.add(index, chip.guId))
            return indexes.add(chip.guId, index);
    return false;
}

const Resource::MapChip* MapData::getTerrainInfo(int index) const {
    const ChipInfo* chip = chipSetInfo.findTerrain(index);
    return chip ? chip->info : nullptr;
}

bool MapData::getTerrainWalkable(int index) const {
    const Resource::MapChip* chip = getTerrainInfo(index);
    // An index without a chip counts as walkable, but as neither liquid nor square below.
    return !chip || chip->walkable;
}

bool MapData::getTerrainLiquidArea(int index) const {
    const Resource::MapChip* chip = getTerrainInfo(index);
    return chip && chip->liquid;
}

bool MapData::getTerrainSquareShape(int index) const {
    const Resource::MapChip* chip = getTerrainInfo(index);
    return chip && chip->squareShape;
}

bool MapData::isStair(int index) const {
    const std::vector<StairInfo>& chips = chipSetInfo.stairChips();
    const auto found = std::ranges::find(chips, index, &StairInfo::index);
    return found != chips.end() && found->info->stair;
}

void MapData::copyImage(std::span<uint32_t> target, int tx, int ty, std::span<const uint32_t> source, int sx, int sy,
                        int w, int h, int stride) {
    // Whatever the stride, the corners are found as in a 512-pixel atlas.
    constexpr int64_t CORNER_STRIDE = 512;
    // Pixels are skipped only when they fall outside a whole span, so a rectangle that passes the
    // end of a row runs on into the next. With tx 3, ty 2 and stride 256, the target rows start at
    // 1027, 1283 and so on.
    for (int64_t row = 0; row < h; ++row) {
        for (int64_t column = 0; column < w; ++column) {
            const int64_t to = tx + CORNER_STRIDE * ty + column + row * stride;
            const int64_t from = sx + CORNER_STRIDE * sy + column + row * stride;
            if (isIndexOf(to, target) && isIndexOf(from, source))
                target[to] = source[from];
        }
    }
}

} // namespace Tavek::Engine
