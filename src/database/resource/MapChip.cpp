/*
 * Saves and loads the walking and drawing flags of a map chip. The base class resolves the path
 * first, and that also sets the category. The flags then come from one stored byte or, when the
 * record ends before it, from the spelling of the file name. The type is not stored but derived
 * from the stair and slope flags.
 */
#include "database/resource/MapChip.h"

#include <array>

#include "core/Numbers.h"
#include "database/FileUtil.h"
#include "database/resource/ChipFileName.h"

namespace Tavek::Common::Resource {

namespace {

/// The stored flags byte, from its lowest bit.
constexpr std::array FLAG_BITS{&MapChip::walkable, &MapChip::squareShape, &MapChip::liquid, &MapChip::wave,
                               &MapChip::stair,    &MapChip::slope,       &MapChip::poison};

} // namespace

void MapChip::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    uint8_t flags = 0;
    for (size_t bit = 0; bit < FLAG_BITS.size(); ++bit)
        flags |= this->*FLAG_BITS[bit] << bit;
    writer(flags);
}

void MapChip::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    if (!reader.hasMore()) {
        getChipInfo();
        return;
    }
    // Bit 0 is walkable and bit 4 is stair, so 17 (16 + 1) gives a walkable stair and the type
    // STAIR_OR_SLOPE.
    const auto flags = reader.read<uint8_t>();
    for (size_t bit = 0; bit < FLAG_BITS.size(); ++bit)
        this->*FLAG_BITS[bit] = (flags >> bit & 1) != 0;
    updateType();
}

void MapChip::setPath(std::string_view storedPath) {
    ResourceItem::setPath(storedPath);
    category = folderCategory();
}

void MapChip::getChipInfo() {
    walkable = true;
    const std::optional<ChipFileName> spelled = ChipFileName::parse(FileUtil::getFileName(path));
    if (!spelled)
        return;
    // A name without a number counts as 0. The category must be set by now, because it decides
    // whether the artifact offset is added.
    _index = spelled->number.value_or(0);
    if (category == "artifact")
        _index = Wrapping::add(_index, ChipFileName::ARTIFACT_INDEX_OFFSET);
    if (spelled->name.empty())
        return;
    name = spelled->name;
    walkable = spelled->walkable;
    squareShape = spelled->squareShape;
    liquid = spelled->liquid;
    wave = spelled->wave;
    stair = spelled->stair;
    slope = spelled->slope;
    updateType();
}

void MapChip::updateType() {
    type = stair || slope ? ChipType::STAIR_OR_SLOPE : ChipType::TERRAIN;
}

} // namespace Tavek::Common::Resource
