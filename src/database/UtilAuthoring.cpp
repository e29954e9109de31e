/*
 * Works out the authoring tool's folders from environment variables, with fallbacks below the home
 * folder, and computes relative paths and default resource folders. The application data and
 * documents functions both go through `GetFileSystemPath`, so asking for one of these paths also
 * creates it.
 */
#include <cstdlib>
#include <filesystem>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/Util.h"

namespace Tavek::Common::Util {

namespace fs = std::filesystem;

namespace {

// Characters have no row, since their folder also depends on the file extension;
// `getDefaultResourceFolderName` handles them before it searches here.
constexpr std::pair<int16_t, const char*> DEFAULT_FOLDERS[] = {
    {Catalog::SIGNATURE_BGM, "res\\bgm"},
    {Catalog::SIGNATURE_SE, "res\\se"},
    {Catalog::SIGNATURE_ICON, "res\\icon"},
    {Catalog::SIGNATURE_MONSTER_IMG, "res\\monster"},
    {Catalog::SIGNATURE_SPRITE, "res\\image"},
    {Catalog::SIGNATURE_WINDOW, "res\\window"},
    {Catalog::SIGNATURE_EFFECT_SOURCE, "res\\effect"},
    {Catalog::SIGNATURE_BUILDING, "res\\mapobject"},
    {Catalog::SIGNATURE_FACE, "res\\face"},
    {Catalog::SIGNATURE_BGS, "res\\bgs"},
    {Catalog::SIGNATURE_BATTLE_BG, "res\\battle_bg"},
    {Catalog::SIGNATURE_MAPCHIP, "res\\map"},
    {Catalog::SIGNATURE_ITEM_MODEL, "res\\item"},
    {Catalog::SIGNATURE_MAP_BG, "res\\map_bg"},
};

// A variable that is set but empty counts as unset; otherwise the folders would be built on an
// empty path.
fs::path environmentPath(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

// Without HOME, the fallbacks lie below the working directory.
fs::path specialFolderPath(SpecialFolder folder) {
    const fs::path home = environmentPath("HOME", ".");
    if (folder == SpecialFolder::ApplicationData)
        return environmentPath("XDG_CONFIG_HOME", home / ".config");
    return environmentPath("XDG_DOCUMENTS_DIR", home / "Documents");
}

std::vector<std::string> elementsOf(std::string_view path) {
    return Text::splitWords(FileUtil::removeRelativePathElement(path), "/");
}

} // namespace

// An existing folder is no error, but a folder that cannot be created makes `create_directories`
// throw.
std::string GetFileSystemPath(SpecialFolder folder, bool fullAppPath) {
    const fs::path path = specialFolderPath(folder) / "Halvex" / (fullAppPath ? "MORLAN RPG EDITION" : "mrl/rpg");
    fs::create_directories(path);
    return path.string();
}

std::string UserAppDataPath() {
    return GetFileSystemPath(SpecialFolder::ApplicationData, true);
}

std::string DocumentsPath() {
    return GetFileSystemPath(SpecialFolder::MyDocuments, false);
}

// This just names the folder; a caller must create it before writing there.
std::string TempDir() {
    return (fs::temp_directory_path() / "mrl_rpg").string();
}

// From "/game/map" to "/game/res/a.png" one element is shared, so one step up is followed by the
// rest: "..\res\a.png".
std::string getRelativePath(std::string_view baseDir, std::string_view targetPath) {
    if (targetPath.empty())
        return {};
    const std::vector<std::string> base = elementsOf(baseDir);
    const std::vector<std::string> target = elementsOf(targetPath);
    size_t shared = 0;
    // The last target element is never counted as shared, so the result keeps at least that name.
    // A target equal to the base "/game/res" gives "..\res".
    while (shared < base.size() && shared + 1 < target.size() && base[shared] == target[shared])
        ++shared;

    // No number of steps up leads to another drive, so the target then keeps all its elements,
    // drive included.
    const bool onAnotherDrive = shared == 0 && !target.empty() && target.front().ends_with(':');
    std::vector<std::string> steps(onAnotherDrive ? 0 : base.size() - shared, "..");
    steps.insert(steps.end(), target.begin() + shared, target.end());
    return Text::join(steps, "\\");
}

std::string getDefaultResourceFolderName(std::string_view path, std::type_index type) {
    const int16_t signature = Catalog::getSignatureFromType(type);
    if (signature == Catalog::SIGNATURE_CHARACTER)
        return FileUtil::getExtension(path) == ".png" ? "res\\character\\2D" : "res\\character\\3D";
    for (const auto& [rowSignature, folder] : DEFAULT_FOLDERS) {
        if (rowSignature == signature)
            return folder;
    }
    // A type with no default folder gives an empty text.
    return {};
}

std::string getDefaultResourceFolderName(std::string_view path, const Resource::ResourceItem& item) {
    return getDefaultResourceFolderName(path, typeid(item));
}

} // namespace Tavek::Common::Util
