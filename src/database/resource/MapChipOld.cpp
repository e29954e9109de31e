/*
 * Saves and loads the attributes of an old chip set and lists the images in its folder. Each list
 * is built anew from the file names: numberedChipsIn picks the usable images of one subfolder, and
 * the callers copy the parsed names and flags into their own records.
 */
#include "database/resource/MapChipOld.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "database/DeviceFiles.h"
#include "database/FileUtil.h"
#include "database/resource/ChipFileName.h"

namespace Tavek::Common::Resource {

namespace {

/// The images of a folder whose file names spell a number and a name, with their paths.
std::vector<std::pair<std::string, ChipFileName>> numberedChipsIn(const std::string& folder) {
    std::vector<std::pair<std::string, ChipFileName>> chips;
    for (const std::string& fileName : DeviceFiles::sCurrent.fileNames(folder)) {
        if (FileUtil::getExtension(fileName) != ".png")
            continue;
        const std::optional<ChipFileName> spelled = ChipFileName::parse(fileName);
        // The callers dereference the number without a test, so images that lack one must be
        // dropped here.
        if (spelled && spelled->number && !spelled->name.empty())
            chips.emplace_back(folder + '\\' + fileName, *spelled);
    }
    return chips;
}

} // namespace

void MapChipOld::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    writer.writeCounted(attributes);
}

void MapChipOld::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    const auto count = reader.read<int32_t>();
    // The array holds 40 * 40 = 1600 entries, and a larger count would write past its end. A
    // smaller one leaves the remaining entries as they were.
    if (count > countOf(attributes))
        throw FormatError("Too many chip attributes.");
    for (int32_t i = 0; i < count; ++i)
        reader(attributes[i]);
}

std::vector<ChipItemInfoOld> MapChipOld::getChipPathList() const {
    std::vector<ChipItemInfoOld> chips;
    // Terrain comes first with its numbers unchanged. An artifact file numbered 12 gets the index
    // ARTIFACT_INDEX_OFFSET + 12, the same shift that MapChip::getChipInfo applies.
    searchChips(chips, 0, path + "\\terrain", ChipTypeOld::TERRAIN);
    searchChips(chips, ChipFileName::ARTIFACT_INDEX_OFFSET, path + "\\artifact", ChipTypeOld::ARTIFACT);
    return chips;
}

void MapChipOld::searchChips(std::vector<ChipItemInfoOld>& ret, int indexOffset, const std::string& folder,
                             ChipTypeOld chipType) {
    for (const auto& [file, chip] : numberedChipsIn(folder)) {
        ret.push_back({.path = file,
                       .name = chip.name,
                       .index = Wrapping::add(indexOffset, *chip.number),
                       .squareShape = chip.squareShape,
                       .walkable = chip.walkable,
                       .liquid = chip.liquid,
                       .wave = chip.wave,
                       .type = chipType});
    }
}

std::vector<StairItemInfoOld> MapChipOld::getStairPathList() const {
    std::vector<StairItemInfoOld> stairs;
    // Stairs keep the number from their file name, with no offset.
    for (const auto& [file, chip] : numberedChipsIn(path + "\\stair"))
        stairs.push_back({.path = file, .name = chip.name, .index = *chip.number, .stair = chip.stair});
    return stairs;
}

} // namespace Tavek::Common::Resource
