/*
 * Passes the platform layer's calls on to the game's own classes, so that layer needs only the
 * GameLink interface. Time, fog, the held frame, the resolution and the return to the title are
 * each handed to one function. padSituation instead gathers a fresh snapshot from the settings,
 * the current scene and the map.
 */
#include "shell/ShellLink.h"

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "map/data/MapData.h"
#include "map/scene/MapScene.h"
#include "platform/PadSituation.h"
#include "shell/GameMain.h"
#include "shell/HostEntry.h"
#include "shell/HostResolution.h"

namespace Tavek::Engine {
namespace {

// Any scene but the logo and the title counts as Other, the map included.
PadSituation::Scene padScene(GameMain::Scenes scene) {
    switch (scene) {
    case GameMain::Scenes::LOGO: return PadSituation::Scene::Logo;
    case GameMain::Scenes::TITLE: return PadSituation::Scene::Title;
    default: return PadSituation::Scene::Other;
    }
}

} // namespace

float ShellLink::getElapsedTime() const {
    return GameMain::getElapsedTime();
}

void ShellLink::drawCapturedFB() {
    HostEntry::drawCapturedFB();
}

void ShellLink::setFogParam(SharpQorGfx::DrawInfo& record) const {
    MapData::setFogParam(record);
}

void ShellLink::raiseResolution() {
    HostResolution::Up();
}

void ShellLink::returnToTitle() {
    HostEntry::game()->ChangeScene(GameMain::Scenes::TITLE);
}

PadSituation ShellLink::padSituation() const {
    PadSituation situation;
    const GameMain* game = HostEntry::game();
    // The platform may ask before the root task exists, and then gets the default situation.
    if (!game)
        return situation;
    const Rom::GameSettings& settings = *game->catalog->getGameSettings();
    situation.visibleVirtualPad = settings.exportSettings.host.visibleVirtualPad;
    situation.snapToGrid = settings.gridMode == Rom::GameSettings::GridMode::SNAP;
    situation.scene = padScene(game->getScenes());
    // Without a map scene the map part keeps its defaults.
    if (game->mapScene)
        situation.map = game->mapScene->padState();
    return situation;
}

} // namespace Tavek::Engine
