/*
 * Decides where files, shaders and textures are searched for. Two resource servers hold the search
 * paths: svr for the game, which is rebuilt by ClearResourceServer, and commonSvr, which is filled
 * once by SetCommonResourceDir. ClearResourceServer has to run before folders are added, because
 * the adding methods do nothing while svr is empty. When a model is loaded, setCurrentResourceDir
 * moves the texture folder beside it to the front of the matching server.
 */
#include <algorithm>

#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/FileUtil.h"
#include "platform/StdResourceServer.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using Common::Catalog;
using Common::FileUtil;
using SharpQor::StdResourceServer;

// Both folder names are joined to a prefix without a separator, so the prefix has to end in one.
constexpr const char* SHADER_FOLDER = "shd";
constexpr const char* SPRITE_FOLDER = "res\\character\\2D";

/// The game's server and the common folder's.
std::optional<StdResourceServer> svr;
std::optional<StdResourceServer> commonSvr;
// The prefix of commonSvr as it was passed in. setCurrentResourceDir compares paths with it.
std::string sCommonPath;

std::vector<std::string> textureFoldersBelow(const std::string& prefix) {
    return FileUtil::getDirectories(prefix, "texture", Common::SearchOption::AllDirectories);
}

// Emptying commonSvr is what lets SetCommonResourceDir work again in the next run, since it
// returns early while that server exists.
const RunReset reset(RunReset::Layer::Platform, [] {
    commonSvr.reset();
    sCommonPath.clear();
    Graphics::sAddedTexturePath.clear();
});

} // namespace

// The folders handed to svr so far, in order. It is cleared whenever svr is rebuilt, or
// searchTexturePath would skip folders that the new server does not know.
std::vector<std::string> Graphics::sAddedTexturePath;

// Tries the name as given, then below the resource folder, then below the common one, and the
// first hit wins. When none exists the name comes back unchanged, so a result does not prove that
// there is a file; getFileStream checks again for that reason.
std::string Graphics::getAvailablePath(const std::string& fileName) {
    for (const std::string& path : {fileName, Catalog::sResourceDir + fileName, Catalog::sCommonResourceDir + fileName})
        if (FileUtil::exists(path))
            return path;
    return fileName;
}

std::optional<std::vector<uint8_t>> Graphics::getFileStream(const std::string& fileName) {
    const std::string path = getAvailablePath(fileName);
    if (!FileUtil::exists(path))
        return std::nullopt;
    return FileUtil::getFileStream(path);
}

void Graphics::releaseResourceServer() {
    if (svr)
        svr->Release();
    svr.reset();
}

void Graphics::ClearResourceServer() {
    sAddedTexturePath.clear();
    releaseResourceServer();
    svr.emplace();
}

// Adds the shader folder, the sprite folder and then the texture folders found at any depth.
void Graphics::AddResourceDir(const std::string& prefix) {
    if (!svr)
        return;
    const std::string full = FileUtil::GetFullPath(prefix);
    svr->addShaderPath(full + SHADER_FOLDER);
    AddTextureDir(full + SPRITE_FOLDER);
    searchTexturePath(full);
}

void Graphics::searchTexturePath(const std::string& prefix) {
    for (const std::string& folder : textureFoldersBelow(prefix))
        if (std::ranges::find(sAddedTexturePath, folder) == sAddedTexturePath.end())
            AddTextureDir(folder);
}

// Does not look for duplicates itself; searchTexturePath does that before it calls here.
void Graphics::AddTextureDir(const std::string& path) {
    if (!svr)
        return;
    sAddedTexturePath.push_back(path);
    svr->addTexturePath(path);
}

// The first prefix wins, and later calls change nothing while commonSvr exists.
void Graphics::SetCommonResourceDir(const std::string& prefix) {
    if (commonSvr)
        return;
    sCommonPath = prefix;
    commonSvr.emplace();
    commonSvr->addShaderPath(prefix + SHADER_FOLDER);
    commonSvr->addTexturePath(prefix + SPRITE_FOLDER);
    for (const std::string& folder : textureFoldersBelow(prefix))
        commonSvr->addTexturePath(folder);
}

void Graphics::setCurrentResourceDir(const std::string& path) {
    // The match is on plain text, so the path must be written in the same form as sCommonPath.
    // With a common path of "common/", the folder "common/tree" goes to commonSvr, and "game/tree"
    // goes to svr. The optional is bound by reference so that the real server is reordered.
    auto& server = commonSvr && path.starts_with(sCommonPath) ? commonSvr : svr;
    if (server)
        server->bringToFront(path + "/texture");
}

} // namespace Tavek::Engine
