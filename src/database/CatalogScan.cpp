/*
 * Looks through the resource folders of a project and adds an item for what the catalog does not
 * know yet. addNewResources walks a fixed table of folders, and addNewResourcesType handles one
 * folder and calls itself for those below it. describe builds the item, which addItem or
 * addNewItem then registers. It has to run after the catalog files are loaded, because known
 * resources are recognised by their path.
 */
#include <algorithm>
#include <stdexcept>

#include "core/Errors.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/DeviceFiles.h"
#include "database/FileUtil.h"

namespace Tavek::Common {

using Resource::ErrorType;
using Resource::ResourceItem;

namespace {

using Extensions = std::vector<std::string>;

// Without extensions the entries of the folder that count as resources are its subfolders, not its
// files.
struct ScanRow {
    int16_t signature;
    const char* folder;
    std::optional<Extensions> extensions;
};

std::vector<ScanRow> scanTable() {
    const Extensions images{".PNG"};
    const Extensions sounds{".WAV", ".OGG"};
    const Extensions models{".FBX"};
    return {
        {Catalog::SIGNATURE_CHARACTER, R"(.\res\character\2D)", images},
        {Catalog::SIGNATURE_CHARACTER, R"(.\res\character\3D)", Extensions{".FBX", ".PTCL"}},
        {Catalog::SIGNATURE_BGM, R"(.\res\bgm)", sounds},
        {Catalog::SIGNATURE_SE, R"(.\res\se)", sounds},
        {Catalog::SIGNATURE_WINDOW, R"(.\res\window)", images},
        {Catalog::SIGNATURE_ICON, R"(.\res\icon)", images},
        {Catalog::SIGNATURE_SPRITE, R"(.\res\image)", images},
        {Catalog::SIGNATURE_MONSTER_IMG, R"(.\res\monster)", images},
        {Catalog::SIGNATURE_MAPCHIP, R"(.\res\map)", images},
        {Catalog::SIGNATURE_BUILDING, R"(.\res\mapobject)", models},
        {Catalog::SIGNATURE_MAP_BG, R"(.\res\map_bg)", models},
        {Catalog::SIGNATURE_FACE, R"(.\res\face)", std::nullopt},
        {Catalog::SIGNATURE_BGS, R"(.\res\bgs)", sounds},
        {Catalog::SIGNATURE_BATTLE_BG, R"(.\res\battle_bg)", images},
        {Catalog::SIGNATURE_ITEM_MODEL, R"(.\res\item)", models},
    };
}

// Case is ignored, so "hero.png" matches the ".PNG" of the table.
bool hasAnyExtension(const std::string& name, const Extensions& extensions) {
    const std::string own = FileUtil::getExtension(name);
    return std::ranges::any_of(extensions, [&](const auto& wanted) { return Text::equalsIgnoringCase(own, wanted); });
}

/// Null when the path is not among the packaged files.
std::unique_ptr<ResourceItem> describe(Catalog::RecordType type, std::string name, const std::string& path) {
    std::unique_ptr<Rom::RomItem> item = Catalog::createItem(type);
    // The class is checked before ownership is released, so the static_cast below is sound and
    // nothing leaks on the throw. A null item ends here too.
    if (!dynamic_cast<ResourceItem*>(item.get()))
        throw std::invalid_argument("not a resource class");
    std::unique_ptr<ResourceItem> resource(static_cast<ResourceItem*>(item.release()));
    resource->name = std::move(name);
    try {
        resource->setPath(path);
    } catch (const NotFound&) {
        return nullptr;
    }
    return resource;
}

} // namespace

void Catalog::addNewResources(const std::filesystem::path& projectDir) {
    // Passes false for removal, so a scan made while loading does not delete files.
    for (const ScanRow& row : scanTable())
        addNewResourcesType(projectDir, getTypeFromSignature(row.signature), row.folder, row.extensions, false);
}

// Returns the last error met here or in a subfolder, or NONE. An error does not end the scan.
ErrorType Catalog::addNewResourcesType(const std::filesystem::path& projectDir, RecordType type,
                                       const std::string& folder, const std::optional<Extensions>& extensions,
                                       bool removeInvalidResources) {
    // Counts one step for each folder visited, subfolders and absent folders included, so the
    // number of steps depends on the project.
    reportProgress(folder);
    const DeviceFiles project(projectDir);
    if (!project.dirExists(folder))
        return ErrorType::PATH_NOT_FOUND;

    ErrorType result = ErrorType::NONE;
    const auto failed = [&](ErrorType error) {
        if (error != ErrorType::NONE)
            result = error;
        return error != ErrorType::NONE;
    };
    for (const std::string& name : extensions ? project.fileNames(folder) : project.folderNames(folder)) {
        const std::string path = folder + '\\' + name;
        // Skipping paths that already have an item lets the scan be repeated without adding a
        // resource twice.
        if ((extensions && !hasAnyExtension(name, *extensions)) || getItemFromPath(path))
            continue;
        // The name ends at the first dot, so "hero.walk.png" becomes "hero", while a folder keeps
        // its full name.
        auto resource = describe(type, extensions ? name.substr(0, name.find('.')) : name, path);
        // A file that is merely not packaged yet is not invalid, and stays.
        if (!resource)
            failed(ErrorType::PATH_NOT_FOUND);
        else if (!extensions)
            addItem(std::move(resource));
        else if (failed(addNewItem(std::move(resource), false)) && removeInvalidResources)
            std::filesystem::remove(project.locate(path));
    }
    // Runs for both kinds of row, so where folders are the resources, a folder that was just added
    // is searched for more inside it. "motion" folders are not entered.
    for (const std::string& name : project.folderNames(folder)) {
        if (name != "motion")
            failed(addNewResourcesType(projectDir, type, folder + '/' + name, extensions, removeInvalidResources));
    }
    return result;
}

} // namespace Tavek::Common
