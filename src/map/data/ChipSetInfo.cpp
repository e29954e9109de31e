/*
 * Packs the tiles of a map's chip and stair images into one atlas texture, and answers lookups of
 * chips, colours and texture coordinates. `build` loads both tables before it creates the atlas,
 * whose height depends on their joint tile count, then paints the first frame of the tiles. The
 * corners it records in `uvlist`, counted from the atlas's top left, are where `advanceFrames`
 * later repaints, so that needs the atlas of the last `build`.
 */
#include "map/data/ChipSetInfo.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/resource/MapChip.h"
#include "database/rom/Map.h"
#include "platform/gfx/Texture.h"

namespace Tavek::Engine {

using SharpQorGfx::Texture;

namespace {

constexpr int TILE = ChipImage::TILE;
constexpr int ATLAS_WIDTH = 512;
constexpr int TILES_PER_ROW = ATLAS_WIDTH / TILE;
constexpr int ATLAS_HEIGHT_PER_ROW = 64;
constexpr int EMPTY_ATLAS_SIDE = 256;

/// Loads the chips of both tables, then lays their tiles out row by row.
class AtlasPacker {
public:
    std::vector<ChipInfo> load(const Rom::Map::ChipTable& table) {
        std::vector<ChipInfo> chips;
        for (const auto& [index, guid] : table) {
            const auto* chip = Catalog::sInstance->getItemFromGuid<Resource::MapChip>(guid);
            // A GUID without a catalogue entry is skipped, so a chip's position in the vector can
            // differ from its `index`.
            if (!chip)
                continue;
            const Texture& image = *images.emplace_back(Texture::load(chip->path));
            ChipInfo& added = chips.emplace_back();
            added.index = index;
            added.info = chip;
            added.imageSize = {image.getWidth(), image.getHeight()};
            tileCount += ChipImage{added.imageSize, {}}.tileCount();
        }
        return chips;
    }

    std::shared_ptr<Texture> createAtlas() const {
        auto atlas = std::make_shared<Texture>();
        // Rows are rounded up: TILES_PER_ROW + 1 tiles take two rows, which is 128 pixels of
        // height.
        if (tileCount == 0)
            atlas->create(EMPTY_ATLAS_SIDE, EMPTY_ATLAS_SIDE);
        else
            atlas->create(ATLAS_WIDTH, (tileCount + TILES_PER_ROW - 1) / TILES_PER_ROW * ATLAS_HEIGHT_PER_ROW);
        return atlas;
    }

    void place(ChipInfo& chip, Texture& atlas, bool mayAnimate) {
        std::vector<uint32_t> pixels(static_cast<size_t>(chip.imageSize.x * chip.imageSize.y));
        Texture::getColor(chip.info->path, pixels);
        // The last pixel gives the colour for the whole image, made opaque whatever its own alpha.
        chip.repColor = Color::fromRgba(pixels.back()).withAlpha(255);

        const ChipImage image{chip.imageSize, pixels};
        // `placed` runs on across chips and stairs, so no two tiles get the same corner.
        for (int tile = 0; tile < image.tileCount(); ++tile, ++placed) {
            chip.uvlist.push_back({placed % TILES_PER_ROW * TILE, placed / TILES_PER_ROW * TILE});
            image.paint(atlas, chip.uvlist.back(), tile, 0);
        }
        // Kept pixels are what marks a chip as animated for `advanceFrames`, which does not visit
        // stairs.
        if (mayAnimate && image.frameCount() > 1)
            chip.srcdata = std::move(pixels);
    }

private:
    std::vector<std::shared_ptr<Texture>> images; ///< Held so that each file is decoded once.
    int tileCount = 0;
    int placed = 0;
};

} // namespace

// The corner counts y from the top, the atlas from the bottom, hence the flip. Frames lie side by
// side in the source and tiles are stacked in reverse: of 3 tiles, tile 0 starts at row 2 * TILE
// and tile 2 at row 0.
void ChipImage::paint(Texture& atlas, Point corner, int tile, int frame) const {
    atlas.storeSubPixel2D(corner.x, atlas.getHeight() - corner.y - TILE, TILE, TILE, pixels,
                          SharpQorGfx::TEXTUREFFORMAT::kRGBA, frame * TILE, (tileCount() - 1 - tile) * TILE, size.x);
}

std::shared_ptr<Texture> ChipSetInfo::build(Rom::Map& map) {
    Reset();
    AtlasPacker packer;
    chipVariations = packer.load(map.getChipList());
    stairVariations = packer.load(map.getStairList());
    indexChips(map);

    std::shared_ptr<Texture> atlas = packer.createAtlas();
    atlasSize = {atlas->getWidth(), atlas->getHeight()};
    for (ChipInfo& chip : chipVariations)
        packer.place(chip, *atlas, true);
    for (StairInfo& chip : stairVariations)
        packer.place(chip, *atlas, false);
    return atlas;
}

// The maps hold positions in the vectors, so reordering those means indexing again. Of several
// chips with one index, the first stays.
void ChipSetInfo::indexChips(Rom::Map& map) {
    for (size_t i = 0; i < chipVariations.size(); ++i) {
        const Resource::MapChip& chip = *chipVariations[i].info;
        (chip.wave ? wavesByIndex : terrainByIndex).try_emplace(indexInMap(map, chip), i);
    }
    for (size_t i = 0; i < stairVariations.size(); ++i)
        stairsByIndex.try_emplace(indexInMap(map, *stairVariations[i].info), i);
}

void ChipSetInfo::advanceFrames(Texture& atlas) {
    for (ChipInfo& chip : chipVariations) {
        if (chip.srcdata.empty())
            continue;
        const ChipImage image{chip.imageSize, chip.srcdata};
        // Wraps around: with 4 frames, frame 3 is followed by frame 0.
        chip.animIndex = (chip.animIndex + 1) % image.frameCount();
        for (int tile = 0; tile < image.tileCount(); ++tile)
            image.paint(atlas, chip.uvlist[tile], tile, chip.animIndex);
    }
}

int ChipSetInfo::indexInMap(Rom::Map& map, const Resource::MapChip& chip) {
    const bool isStair = chip.type == Resource::ChipType::STAIR_OR_SLOPE;
    const int32_t* index = (isStair ? map.getStairListRev() : map.getChipListRev()).find(chip.guId);
    return index ? *index : -1;
}

const ChipInfo* ChipSetInfo::find(const std::vector<ChipInfo>& chips, const Positions& positions, int index) {
    const auto found = positions.find(index);
    return found == positions.end() ? nullptr : &chips[found->second];
}

// Searches by the index from the chip table, wave chips included, without the position maps.
const Resource::MapChip* ChipSetInfo::getInfo(int attr) const {
    const auto found = std::ranges::find(chipVariations, attr, &ChipInfo::index);
    return found == chipVariations.end() ? nullptr : found->info;
}

// Gray where no terrain chip with this GUID was loaded; wave chips are passed over.
Color ChipSetInfo::getTerrainReplesentativeColor(const Guid& guid) const {
    const auto found = std::ranges::find_if(
        chipVariations, [&](const ChipInfo& chip) { return !chip.info->wave && chip.info->guId == guid; });
    return found == chipVariations.end() ? Colors::Gray : found->repColor;
}

// In a 512 by 128 atlas, corner (64, 64) with offset (32, 16) gives (0.1875, 0.375), as y is
// turned to count from the bottom.
Vector2 ChipSetInfo::toTexCoord(Point corner, Vector2 offset) const {
    const Vector2 fromTopLeft = (Vector2(corner.x, corner.y) + offset) / Vector2(atlasSize.x, atlasSize.y);
    return {fromTopLeft.x, 1 - fromTopLeft.y};
}

} // namespace Tavek::Engine
