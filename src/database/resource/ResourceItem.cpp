/*
 * Turns the stored path of a resource into the path of a packaged file, and back again for saving.
 * Loading takes the source from the path's prefix or, without one, from the shared current source,
 * which must therefore be set beforehand. setPath then chooses the source's folder and looks the
 * file up. The source, the DLC id and the related path found on the way decide which form is
 * saved.
 */
#include "database/resource/ResourceItem.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/RecordTypes.h"
#include "database/Util.h"

namespace Tavek::Common::Resource {

namespace {

constexpr std::string_view RELATIVE_PREFIX = ".\\";

// Puts the shared source back to the user's, so that a source left from earlier loading does not
// mark later records.
const RunReset reset(RunReset::Layer::Database, [] {
    ResourceItem::sCurrentSourceMode = ResourceSource::RES_USER;
    ResourceItem::sCurrentSourceGuid = {};
});

} // namespace

void ResourceItem::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    writer(storedForm());
}

// Only DLC and customized system records carry a prefix, as in "sys:.\res\a.png"; the others write
// their path as it stands.
std::string ResourceItem::storedForm() const {
    switch (source) {
    case ResourceSource::RES_DLC:
        return fmt::format("{}{}{}{}", DLC_PREFIX, dlcGuid.toString(), DLC_SEPARATER, relatedPath);
    case ResourceSource::RES_SYSTEM_CUSTOMIZED: return fmt::format("{}{}", SYS_PREFIX, relatedPath);
    default: return path;
    }
}

void ResourceItem::load(BinaryReader& reader) {
    source = sCurrentSourceMode;
    RomItem::load(reader);
    std::string stored = reader.ReadString();
    if (stored.starts_with(DLC_PREFIX)) {
        source = ResourceSource::RES_DLC;
        // The prefix, the id and the separator take 4 + GUID_STR_SIZE + 1 characters. A shorter
        // text is refused before it is cut.
        const size_t pathStart = DLC_PREFIX.size() + Catalog::GUID_STR_SIZE + DLC_SEPARATER.size();
        if (stored.size() < pathStart)
            throw FormatError("Malformed DLC path: " + stored);
        dlcGuid = Guid::parse(stored.substr(DLC_PREFIX.size(), Catalog::GUID_STR_SIZE));
        stored.erase(0, pathStart);
    } else if (stored.starts_with(SYS_PREFIX)) {
        source = ResourceSource::RES_SYSTEM_CUSTOMIZED;
        stored.erase(0, SYS_PREFIX.size());
    }
    // The source and the DLC id must be settled by now, because they choose the folder. The call
    // is virtual, so subclasses derive their own fields from the path here.
    setPath(stored);
}

// Overrides call this first, as the path is final only when it returns. A stored "res\a.png" is
// logged and read as ".\res\a.png".
void ResourceItem::setPath(std::string_view storedPath) {
    std::string relativePath(storedPath);
    if (!relativePath.starts_with(RELATIVE_PREFIX)) {
        relativePath.insert(0, RELATIVE_PREFIX);
        Log::write(relativePath);
    }
    path = pathInSourceFolder(relativePath);
    if (!locateFile())
        throw NotFound(path);
}

std::string ResourceItem::pathInSourceFolder(const std::string& relativePath) {
    if (source == ResourceSource::RES_USER)
        return relativePath;
    relatedPath = relativePath;
    if (isSystemResource())
        return Catalog::sCommonResourceDir + relativePath;

    // A path without an id of its own belongs to the DLC being read.
    if (dlcGuid.empty())
        dlcGuid = sCurrentSourceGuid;
    // When the DLC is not in the dictionary, the record becomes a user resource, and from then on
    // it is saved without the prefix.
    if (const auto dlc = Catalog::sDlcDictionary.find(dlcGuid); dlc != Catalog::sDlcDictionary.end())
        return dlc->second.path + '/' + relativePath;
    // The game may carry its own copy of the file.
    source = ResourceSource::RES_USER;
    dlcGuid = {};
    return relativePath;
}

bool ResourceItem::locateFile() {
    const std::optional<std::string> normalized = FileUtil::tryNormalize(path);
    if (!normalized)
        return false;
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is the
    // name.
    const std::string fileName = FileUtil::toLower(normalized->substr(normalized->rfind('/') + 1));
    if (!FileUtil::isContainsFileName(fileName))
        return false;
    // Both cases keep the path as it is. The lookup by unchanged path is only for files outside
    // the user's own; those go through the full path below.
    if (Util::file.skipUnexistedFiles || (source != ResourceSource::RES_USER && FileUtil::findEntry(path)))
        return true;

    const std::string fullPath = FileUtil::GetFullPath(*normalized);
    if (const FileUtil::AssetEntry* entry = FileUtil::findEntry(fullPath)) {
        // The path takes the entry's own spelling, which may differ from the stored one.
        path = entry->path;
        return true;
    }
    // A file may have moved to a subfolder since its record was written.
    const std::string dir = FileUtil::getDirName(fullPath);
    if (std::optional<std::string> found = Util::searchFile(dir, fileName)) {
        path = std::move(*found);
        return true;
    }
    Log::write(fmt::format("{} / {} is not found.", RecordTypes::shortName(typeid(*this)), path));
    Log::write(fmt::format("Dir : {} / FileName : {}", dir, fileName));
    return false;
}

bool ResourceItem::isSystemResource() const {
    return source == ResourceSource::RES_SYSTEM || source == ResourceSource::RES_SYSTEM_CUSTOMIZED;
}

// Only a plain system resource changes; storedForm then writes it with the "sys:" prefix. User and
// DLC records stay as they are.
void ResourceItem::setToModified() {
    if (source == ResourceSource::RES_SYSTEM)
        source = ResourceSource::RES_SYSTEM_CUSTOMIZED;
}

// A file "res/grass/a.png" gives "grass", or "grass_sys" for a system resource.
std::string ResourceItem::folderCategory() const {
    const std::string dir = FileUtil::getDirName(path);
    return dir.substr(dir.rfind('/') + 1) + (isSystemResource() ? "_sys" : "");
}

std::vector<std::string> ResourceItem::modelFiles() const {
    return {path, FileUtil::changeExtension(path, ".def")};
}

std::vector<std::string> ResourceItem::withFilesBeside(std::vector<std::string> files,
                                                       std::string_view folderName) const {
    for (std::string& file : FileUtil::getFiles(fmt::format("{}/{}", FileUtil::getDirName(path), folderName)))
        files.push_back(std::move(file));
    return files;
}

} // namespace Tavek::Common::Resource
