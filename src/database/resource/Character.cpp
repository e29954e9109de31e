/*
 * Loads, saves and completes a character's list of motion sheets. The file extension decides the
 * display type, and sheets alone take part in the search for motions. Loading reads the stored
 * list first and then searches the folder, while a later change of path searches at once.
 */
#include "database/resource/Character.h"

#include <algorithm>
#include <stdexcept>

#include "core/Errors.h"
#include "core/Log.h"
#include "database/FileUtil.h"

namespace Tavek::Common::Resource {

// An unknown extension counts as a sheet.
Character::DisplayType Character::getDisplayType() const {
    const std::string extension = FileUtil::getExtension(path);
    if (extension == ".fbx" || extension == ".gltf" || extension == ".glb")
        return DisplayType::MODEL;
    return extension == ".ptcl" ? DisplayType::PARTICLE : DisplayType::BILLBOARD;
}

void Character::save(BinaryWriter& writer) const {
    Character2DAnimSet::save(writer);
    // The lambda takes each motion by value, so the changed source reaches the record but not the
    // list in memory.
    writer.list(subItemList, [&](Character2DAnimSet motion) {
        if (source == ResourceSource::RES_SYSTEM_CUSTOMIZED)
            motion.source = source;
        writeChunk(writer, motion);
    });
}

void Character::load(BinaryReader& reader) {
    // The stored motions come first, so that the search adds only what they lack.
    loading = true;
    // A search started by `setPath` during this call would be wasted, as `loadMotions` clears the
    // list; the flag holds it back.
    Character2DAnimSet::load(reader);
    loading = false;
    try {
        loadMotions(reader);
    } catch (const EndOfData&) {
        // Older records end before the list.
    }
    searchSubItems();
}

void Character::loadMotions(BinaryReader& reader) {
    subItemList.clear();
    // A count of zero or less leaves the list empty.
    for (auto left = reader.read<int32_t>(); left > 0; --left) {
        reader.requireStoredBytes();
        // The handler sits inside the loop, so a motion that raises `NotFound` is logged and left
        // out while the rest are still read.
        try {
            Character2DAnimSet motion;
            readChunk(reader, motion);
            subItemList.push_back(std::move(motion));
        } catch (const NotFound& error) {
            Log::write(std::string("Not Found : ") + error.what());
        }
    }
}

void Character::setPath(std::string_view storedPath) {
    ResourceItem::setPath(storedPath);
    if (!loading)
        searchSubItems();
}

void Character::searchSubItems() {
    if (isSystemResource() || getDisplayType() != DisplayType::BILLBOARD)
        return;
    // For "hero.png" the prefix is "hero_"; cutting its five characters from "hero_walk" leaves
    // the motion name "walk".
    const std::string prefix = FileUtil::getFileNameWithoutExtension(path) + '_';
    for (const std::string& sheet : FileUtil::getFiles(FileUtil::getDirName(path), prefix + "*.png")) {
        // Sheets are compared by path key, so searching again does not add a listed sheet twice.
        const auto keyOf = [](const Character2DAnimSet& motion) { return FileUtil::pathKey(motion.path); };
        if (std::ranges::count(subItemList, FileUtil::pathKey(sheet), keyOf) == 0)
            addMotion(sheet, FileUtil::getFileNameWithoutExtension(sheet).erase(0, prefix.size()));
    }
}

// The new entry copies the character's own sheet settings, such as frames, speed and directions.
// It needs a fresh GUID because the copy would otherwise share the character's.
void Character::addMotion(const std::string& sheet, std::string motionName) {
    Character2DAnimSet& motion = subItemList.emplace_back(*this);
    motion.guId = Guid::newGuid();
    motion.name = std::move(motionName);
    motion.path = sheet;
    // Keeps the folder of the character's related path and swaps the file name; without a
    // separator, the file name alone remains.
    if (source == ResourceSource::RES_DLC)
        motion.relatedPath = relatedPath.substr(0, relatedPath.find_last_of("/\\") + 1) + FileUtil::getFileName(sheet);
}

bool Character::containsMotions(std::string_view) const {
    throw std::logic_error("Character::containsMotions is not implemented");
}

std::vector<std::string> Character::getPathList() const {
    std::vector<std::string> paths{path};
    for (const Character2DAnimSet& motion : subItemList)
        paths.push_back(motion.path);
    return paths;
}

std::vector<std::string> Character::getRelatedFiles() const {
    switch (getDisplayType()) {
    case DisplayType::MODEL: return {};
    case DisplayType::PARTICLE: return withFilesBeside({path}, "texture");
    default: return getPathList();
    }
}

} // namespace Tavek::Common::Resource
