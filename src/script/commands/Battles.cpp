// Starting battles from the map.

#include <algorithm>

#include "battle/engine/BattleSequenceManager.h"
#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/rom/Monster.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/HostUtil.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using Result = BattleSequenceManager::BattleResultState;

constexpr int32_t CENTER_TAG = 1000;
constexpr int32_t LAYOUT_TAG = 1001;

/// Where a boss battle is fought.
struct Arena {
    Rom::Map::BattleSetting setting;
    /// Empty, or a position for each monster that the line lists.
    std::vector<Point> layout;
};

/// From `position`: the background, then either the centre alone or tagged groups of centre and layout.
Arena readArena(const Command& line, int32_t position, int32_t monsterCount, Catalog& catalog,
                const Rom::Map::BattleSetting& mapSetting) {
    const auto nextPoint = [&] { return Point{line.attr(position++).GetInt(), line.attr(position++).GetInt()}; };
    Arena arena;

    Guid background = line.attr(position++).GetGuid();
    if (background != Guid())
        background = Rom::Map::doConvertBattleBg(catalog, background);
    arena.setting.battleBg = background != Guid() ? background : mapSetting.battleBg;

    Point center{mapSetting.battleBgCenterX, mapSetting.battleBgCenterY};
    if (line.attrCount() == position + 2)
        center = nextPoint();
    while (line.hasAttr(position)) {
        const int32_t tag = line.attr(position++).GetInt();
        if (tag == CENTER_TAG) {
            center = nextPoint();
        } else if (tag == LAYOUT_TAG) {
            arena.layout.resize(static_cast<size_t>(monsterCount));
            std::ranges::generate(arena.layout, nextPoint);
        }
    }
    arena.setting.battleBgCenterX = center.x;
    arena.setting.battleBgCenterY = center.y;
    return arena;
}

std::vector<Guid> readMonsters(const Command& line, int32_t count) {
    std::vector<Guid> monsters;
    for (int32_t position = 1; position <= count; ++position)
        monsters.push_back(line.attr(position).GetGuid());
    return monsters;
}

} // namespace

/// BATTLE: count, the monsters, [0 to allow escape, [music]].
Routine ScriptRunner::startBattle() {
    if (scene->isBattle || scene->isGameOver)
        co_return;
    const int32_t count = countAt(0);
    const bool mayEscape = hasOperand(count + 1) && !flagAt(count + 1);
    announceBattle(guidAt(count + 2));
    scene->StartBattleMode(shared_from_this());
    scene->battleSequenceManager->BattleStart(party(), readMonsters(*curCommand, count), *scene->battleSetting,
                                              mayEscape, true, {});
    co_await awaitBattleEnd();
    co_await awaitGameOver();
}

/// BOSSBATTLE: count, the monsters, go on after a defeat, forbid escape, unused, music, arena. The lines after its
/// ELSE run after a defeat or an escape.
Routine ScriptRunner::startBossBattle() {
    if (scene->isBattle || scene->isGameOver || scene->isMapChangeReserved())
        co_return;
    const int32_t count = countAt(0);
    std::vector<Guid> monsters = readMonsters(*curCommand, count);
    std::erase_if(monsters, [this](const Guid& guid) { return !catalog().getItemFromGuid<Rom::Monster>(guid); });
    if (monsters.empty())
        co_return;

    Arena arena = readArena(*curCommand, count + 5, count, catalog(), *scene->battleSetting);
    BattleSequenceManager& battle = *scene->battleSequenceManager;
    announceBattle(guidAt(count + 4));
    hideDialogueCharacters();
    ScriptMutexLock(scene->excludedScript);

    const bool needsOwnField = battle.isWrongFromCurrentBg(arena.setting.battleBg);
    if (needsOwnField)
        co_await prepareBattleField(arena.setting.battleBg);
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, true);
    scene->StartBattleMode(shared_from_this());
    battle.BattleStart(party(), monsters, arena.setting, !flagAt(count + 2), !flagAt(count + 1), arena.layout);

    co_await awaitBattleEnd();
    if (battle.isContinuable())
        takeElseBranch();
    if (needsOwnField)
        co_await prepareBattleField(std::nullopt);
    ScriptMutexUnlock(scene->excludedScript);
    co_await awaitGameOver();
}

void ScriptRunner::announceBattle(const Guid& music) {
    const auto* ownMusic = catalog().getItemFromGuid<Resource::Bgm>(music);
    scene->mapEngine->RegisterBattleEvents();
    scene->mapEngine->PlayBattleBGM(ownMusic ? ownMusic : scene->getMapBattleBgm(), scene->getMapBattleBgs());
}

Routine ScriptRunner::prepareBattleField(std::optional<Guid> background) {
    // Or, beside a parallel script, the player could walk into a battle on a field that is half loaded.
    const FinalizerId unlock = lockControl();
    BattleSequenceManager& battle = *scene->battleSequenceManager;
    Routine preparation = background ? battle.prepare(*background) : battle.prepare();
    co_await waitWhile([&] {
        HostUtil::changeScene(HostUtil::SceneType::BATTLE, true);
        return preparation.step();
    });
    executeFinalizer(unlock);
}

Routine ScriptRunner::awaitBattleEnd() {
    const BattleSequenceManager& battle = *scene->battleSequenceManager;
    co_await waitWhile([&] { return battle.BattleResult == Result::NonFinish || battle.IsPlayingBattleEffect; });
    // The player's step may have ended it already.
    if (scene->isBattle) {
        scene->mapEngine->ResumeMapBGM();
        scene->EndBattleMode();
    }
}

Routine ScriptRunner::awaitGameOver() {
    const BattleSequenceManager& battle = *scene->battleSequenceManager;
    while (battle.BattleResult == Result::Lose_GameOver)
        co_await Routine::nextFrame();
}

/// BTL_SW_CAMERA: a flag for each situation in turn.
void ScriptRunner::allowBattleCameras() {
    auto& enabled = system().BattleCameraEnabled;
    for (int32_t situation = 0; situation < std::min(operandCount(), countOf(enabled)); ++situation)
        enabled[static_cast<size_t>(situation)] = flagAt(situation);
}

} // namespace Tavek::Engine
