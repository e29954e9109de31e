// The command-line switches and the keys of test play.

#include <fmt/format.h>

#include "battle/engine/BattleTestScene.h"
#include "core/Errors.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Map.h"
#include "host/Engine.h"
#include "map/scene/MapScene.h"
#include "platform/Entry.h"
#include "platform/input/Controller.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"
#include "shell/testplay/BattleTestArgument.h"
#include "shell/testplay/DebugDialog.h"

namespace Tavek::Engine {
namespace {

// Shared by F1 and F2, so a quick load brings back the last quick save.
constexpr int QUICK_SAVE_SLOT = 0;

// Adds one hero to the party as the switch describes it. A hero that the game lacks stops the
// start with an error instead of being left out.
void addTestMember(GameData::Party& party, Catalog& catalog, const BattleTestArgument::Member& member) {
    auto* rom = catalog.getItemFromGuid<Rom::Hero>(member.hero);
    if (!rom)
        throw FormatError(
            fmt::format("{}: the game has no hero {}", BattleTestArgument::SWITCH, member.hero.toString()));
    party.AddMember(rom);
    // Takes the last member to be the one just added.
    GameData::Hero& hero = *party.members.back();
    // Without a level in the switch, the hero keeps the one that AddMember gave.
    if (member.level)
        hero.SetLevel(*member.level, catalog);
    for (const auto& [slot, item] : member.equipment)
        hero.equipments[slot] = catalog.getItemFromGuid<Rom::Item>(item);
    // Comes after the loop, so that the effects are worked out once from the full set of
    // equipment.
    hero.refreshEquipmentEffect(true);
}

// An area that the map does not list falls back to the map's own setting. The result points into
// `map` and is good only as long as that record is.
Rom::Map::BattleSetting* battleSettingOf(Rom::Map& map, const Guid& area) {
    const auto found = std::ranges::find(map.areaBattleSettings, area, &Rom::RomItem::guId);
    return found == map.areaBattleSettings.end() ? &map.mapBattleSetting : &*found;
}

} // namespace

// Switches act in the order given, and a later one can override the scene that an earlier one
// chose. enterFirstScene calls this once the scenes exist, and enters whatever nowScene holds
// afterwards.
void GameMain::applyCommandLine() {
    for (const std::string& argument : Host::engine().options().gameArguments) {
        if (argument.starts_with("/SkipLogo")) {
            // Only names the scene; preparing the title is left to the ChangeScene that follows in
            // enterFirstScene.
            nowScene = Scenes::TITLE;
            mIsTestPlayMode = true;
        } else if (argument.starts_with("/SkipTitle")) {
            // The start map has to be entered before ChangeScene, which steps and draws the map
            // scene at once.
            DoReset(true, true);
            ChangeScene(Scenes::MAP);
            mIsTestPlayMode = true;
        } else if (argument.starts_with(BattleTestArgument::SWITCH)) {
            // Leaves mIsTestPlayMode as it is, so a battle test by itself does not turn on the
            // test play keys.
            startBattleTest(argument);
        }
    }
}

void GameMain::startBattleTest(std::string_view argument) {
    // Empty when the argument describes no test. The battle then takes place on the game's start
    // map, with party and monsters left as they are.
    const std::optional<BattleTestArgument> test = BattleTestArgument::parse(argument);
    // A map change would fall back to the first map, and the test would fight on a field that nobody asked for.
    if (test && !catalog->getItemFromGuid<Rom::Map>(test->map))
        throw FormatError(fmt::format("{}: the game has no map {}", BattleTestArgument::SWITCH, test->map.toString()));
    MapScene::ChangeMapParams params;
    params.guid = test ? test->map : catalog->getGameSettings()->startMap;
    // An earlier switch may have begun to load a map of its own.
    if (mapScene->map)
        DoReset(true, false);
    // The map is looked at directly below, so it must be set by the time this returns.
    mapScene->ChangeMap(std::move(params));
    if (!mapScene->map)
        throw FormatError(fmt::format("{}: the game has no map", BattleTestArgument::SWITCH));
    nowScene = Scenes::BATTLE_TEST;
    // Points into the current map's record, so it is taken only after the map change.
    battleTestScene->BattleSetting = battleSettingOf(*mapScene->map, test ? test->area : Guid{});
    if (!test)
        return;

    // The members in the switch replace the starting party rather than join it.
    data->party.members.clear();
    for (const BattleTestArgument::Member& member : test->party)
        addTestMember(data->party, *catalog, member);
    battleTestScene->BattleMonsters = test->monsters;
    // The layout is passed on only when the battle type is not the classic one.
    if (!IsBattle2D())
        battleTestScene->layout = test->layout;
    if (const auto& background = test->background)
        battleTestScene->battleBg = {catalog->getItemFromGuid(background->record), background->center.x,
                                     background->center.y};
}

// Runs after beginFrame has refreshed the input and before the scene is stepped. F3 works in every
// game, the rest only in test play.
bool GameMain::handleShellKeys() {
    if (controller->isUp("F3"))
        SharpQor::Entry::fullScreenMode(false);
    // Test play is switched on by applyCommandLine, after DoReset, so the keys below can count on
    // the scenes being there.
    if (!mIsTestPlayMode)
        return true;

    // The result is dropped: with no map loaded, F1 saves nothing.
    if (controller->isUp("F1"))
        DoSave(QUICK_SAVE_SLOT);
    if (controller->isUp("F2")) {
        DoLoad(QUICK_SAVE_SLOT);
        return false;
    }
    handleDebugDialog();
    const bool control = controller->isHold("ControlLeft") || controller->isHold("ControlRight");
    // ChangeScene has already run a title frame when it returns; the true below lets the outer
    // frame carry on with the title.
    if (control && controller->isUp("ReturnTitle") && nowScene != Scenes::TITLE)
        ChangeScene(Scenes::TITLE);
    return true;
}

void GameMain::handleDebugDialog() {
    if (controller->isUp("F5")) {
        SharpQor::Entry::fullScreenMode(false);
        // The dialog is made at the first F5 and kept. Later presses only refresh its party data.
        if (debugDialog) {
            debugDialog->UpdatePartyData();
        } else {
            debugDialog = std::make_unique<DebugDialog>();
            debugDialog->LoadGameData(debugSettings, *catalog, *data);
        }
    }
    // The visibility check also covers a dialog that was never made, so it must stay on the left.
    if (isDebugWindowVisible() && debugDialog->IsUpdatePartyData())
        mapScene->RefreshHeroMapChr();
}

bool GameMain::isDebugWindowVisible() const {
    return debugDialog && debugDialog->Visible;
}

} // namespace Tavek::Engine
