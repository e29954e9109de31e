/*
 * Brings the game up on the host, advances it once a frame and keeps the still picture shown over
 * the scene. The game, its catalog, the platform link and the held frame are statics of this file,
 * so the static functions reach them without an entry object, and two RunReset hooks end them.
 * start puts the link and the renderer in place before the catalog is loaded, then makes the root
 * task from what was loaded. After that, update drives the root task, while capture, blackout and
 * the clearing routine replace or drop the held frame.
 */
#include "shell/HostEntry.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/FileUtil.h"
#include "database/rom/GameSettings.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"
#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/scene/World.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/SpriteBatch.h"
#include "shell/GameMain.h"
#include "shell/HostResolution.h"
#include "shell/ShellLink.h"
#include "shell/gamedata/SystemData.h"

using namespace Tavek;
using namespace Tavek::Engine;

namespace {

constexpr std::string_view RESOURCE_ROOT = "assets/resources";

// Set by start, and cleared by quit, by the destructor or by the reset of the game layer.
HostEntry* sSelf = nullptr;
std::unique_ptr<Catalog> sCatalog;
std::unique_ptr<GameMain> sGame;
std::unique_ptr<ShellLink> sLink;
std::shared_ptr<Host::Texture> sFrameBuffer;

// The game goes first, while the link and the catalog it may still use are there.
const RunReset endGame(RunReset::Layer::Game, [] {
    sGame.reset();
    sLink.reset();
    sFrameBuffer.reset();
    sSelf = nullptr;
});
// The platform layer points into the catalog, so that goes later.
const RunReset dropCatalog(RunReset::Layer::Database, [] { sCatalog.reset(); });

// Words the reason for a failed start. Files that loaded without damage lack the settings record;
// files that loaded beside damaged ones get the damaged ones named; and when nothing loaded, the
// message depends on where the list of files came from.
std::string whyNoGame(const Catalog& catalog) {
    const std::string folder = Host::engine().options().gameFolder.string();
    // A file that was refused, or not read to its end, may be the one that held them, so it is named rather than
    // counted among those without them.
    std::vector<std::string> damaged = catalog.refusedFiles();
    std::ranges::copy(catalog.stoppedFiles(), std::back_inserter(damaged));
    if (catalog.loadedFileCount() > 0 && damaged.empty())
        return fmt::format("{} holds no game settings: none of its {} files holds the game settings record", folder,
                           Catalog::ROM_EXTENSION);
    if (catalog.loadedFileCount() > 0)
        return fmt::format("{} holds no game settings: none of the {} files that were read holds the game settings "
                           "record; {}",
                           folder, Catalog::ROM_EXTENSION, fmt::join(damaged, "; "));
    // A list the asset store did not make itself was supplied with the assets, so the message
    // speaks of the names in it rather than of a search of the folder.
    const bool listed = !Host::engine().assets().madeItsList();
    return fmt::format("{} holds no game: no {} file {}", folder, Catalog::ROM_EXTENSION,
                       listed ? "named in its asset list was found" : "was found in the folder");
}

// The language and the folders are set before FileUtil and the catalog are initialized. The result
// refers to a record found in sCatalog, so it must not be used after the catalog is dropped.
const Rom::GameSettings& loadCatalog() {
    FileUtil::language = Host::engine().options().language;
    HostEntry::InitializeDir();
    FileUtil::initialize();
    Catalog::createDlcList(false);
    sCatalog = std::make_unique<Catalog>();
    sCatalog->load();
    // Not getGameSettings, whose defaults would start a game without a map or a word of text.
    const auto* settings = sCatalog->findFirstItem<Rom::GameSettings>();
    if (!settings)
        throw std::runtime_error(whyNoGame(*sCatalog));
    sCatalog->reportAuthorMistakes();
    return *settings;
}

} // namespace

// Leaves sSelf alone if another entry has started since and taken its place.
HostEntry::~HostEntry() {
    if (sSelf == this)
        sSelf = nullptr;
}

void HostEntry::start() {
    // sGame is filled only at the end of a start, so a start that threw while loading the catalog
    // does not block a later one.
    if (sGame)
        return;
    sLink = std::make_unique<ShellLink>();
    sLink->install();
    SharpQorGfx::Render::InitializeRender();
    HostUtil::Initialize();
    // Set ahead of the catalog, so self() already answers during the load. If the load throws, the
    // destructor clears it.
    sSelf = this;
    HostResolution::Start();

    const Rom::GameSettings& settings = loadCatalog();
    GameData::SystemData::sDefaultBgmVolume = settings.defaultBgmVolume;
    GameData::SystemData::sDefaultSeVolume = settings.defaultSeVolume;
    Host::engine().display().setTitle(settings.name);
    Host::engine().display().keepAwake();

    sGame = std::make_unique<GameMain>();
    // Runs only after sGame is set, so code called from here can find the root task through
    // game().
    sGame->initialize();
}

void HostEntry::update() {
    // With a count of 2, the first two calls return here, before the frame rate is sampled or the
    // game advances.
    if (mUpdateSkipCount > 0) {
        --mUpdateSkipCount;
        return;
    }
    const float frameTime = Host::engine().clock().frameTime();
    HostResolution::Update();
    sGame->update(frameTime);
    // A scene change leaves the time at 0, and components and routines are still to run.
    GameMain::setElapsedTime(frameTime);
}

void HostEntry::repaint() {
    SharpQorGfx::SpriteBatch::DrawAll();
}

// Only self() changes here. The game, the link and the held frame last until the game layer is
// reset.
void HostEntry::quit() {
    sSelf = nullptr;
}

GameMain* HostEntry::game() {
    return sGame.get();
}

HostEntry* HostEntry::self() {
    return sSelf;
}

// Each folder ends in a slash; the common one, for example, becomes
// "assets/resources/samples/common/".
void HostEntry::InitializeDir() {
    const std::string root(RESOURCE_ROOT);
    Catalog::sResourceDir = root + "/";
    Catalog::sCommonResourceDir = root + "/samples/common/";
    Catalog::sDlcDir = root + "/samples/";
}

// Without a main camera, a frame that was held before stays held.
void HostEntry::capture() {
    if (Host::engine().world().find("Main Camera"))
        sFrameBuffer = Host::engine().display().captureScene();
}

// One pixel is enough, because drawCapturedFB stretches the texture over the whole screen.
void HostEntry::blackout() {
    sFrameBuffer = std::make_shared<Host::Texture>(1, 1, Colors::Black);
}

void HostEntry::reserveClearFB() {
    startCoroutine(clearFB(false));
}

// The wait keeps the picture in place for the rest of the current frame. With immediate set there
// is no wait, and the first step drops it.
Routine HostEntry::clearFB(bool immediate) {
    if (!immediate)
        co_await Routine::endOfFrame();
    sFrameBuffer.reset();
}

bool HostEntry::isFBCaptured() {
    return sFrameBuffer != nullptr;
}

void HostEntry::drawCapturedFB() {
    if (!sFrameBuffer)
        return;
    Host::Display& display = Host::engine().display();
    const Vector2 size{display.screenWidth(), display.screenHeight()};
    display.canvas().draw(Host::Quad{sFrameBuffer, {0, 0, size.x, size.y}});
}

void HostEntry::startCoroutine(Routine routine, Host::RoutineScope* scope) {
    Host::engine().routines().start(std::move(routine), scope);
}
