// Random battles: when they come, who comes, and the music that goes with any battle.

#include <algorithm>

#include "battle/engine/BattleSequenceManager.h"
#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Monster.h"
#include "host/Engine.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "map/scene/TimeSlicer.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "shell/HostEntry.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using Encount = Rom::Map::Encount;
using BattleResult = BattleSequenceManager::BattleResultState;

/// A monster's `encountType`.
enum class Company : int32_t { ALONE, ITS_OWN_KIND, MIXED };

/// Far more than a screen holds, and few enough that a damaged setting costs nothing.
constexpr int MAX_GROUP = 99;
/// Dims the map behind a 2D battle.
constexpr Color BATTLE_BACKDROP{0, 0, 0, 64};

int64_t weightOf(const Encount& entry) {
    // A negative weight counts as zero, as it would otherwise raise the roll in
    // ChoiceMonsterFromWeight. The 64-bit result keeps the sum of many weights from overflowing.
    return std::max(entry.weight, 0);
}

// After other results ResumeMapBGM stops the bgs and does not bring the map's music back.
bool returnsToMap(BattleResult result) {
    return result == BattleResult::Win || result == BattleResult::Lose_Continue || result == BattleResult::Escape ||
           result == BattleResult::Lose_Advanced_GameOver;
}

} // namespace

void MapEngine::genEncountStep() {
    restStep = MapScene::GetRandom(owner.battleSetting->encountMaxSteps, owner.battleSetting->encountMinSteps);
}

// A step is counted first, and a battle needs the count at 0, an available monster, a lucky roll
// and a group that is not empty. While encounters are switched off, steps do not count either.
bool MapEngine::procEncount() {
    const GameMain& game = *owner.owner;
    if (!game.data->system.encountAvailable || game.debugSettings.ignoreBattleEncount)
        return false;
    countEncountStep();
    // Read only now, because countEncountStep may have switched to another area's setting.
    const Rom::Map::BattleSetting& setting = *owner.battleSetting;
    if (restStep > 0 || setting.getAvailableMonsterCount(*game.catalog) <= 0)
        return false;
    // Drawn before the roll, so a failed roll also waits for a full new count.
    genEncountStep();
    if (MapScene::GetRandom(100) >= setting.encountPercent)
        return false;
    std::vector<Guid> enemies = GetEncountMonsters(setting);
    if (enemies.empty())
        return false;
    startRandomBattle(std::move(enemies));
    return true;
}

void MapEngine::countEncountStep() {
    const bool hadEncounters = !owner.battleSetting->encounts.empty();
    // Counts 5 down to 4, and 0 stays 0 instead of going negative.
    restStep = std::max(restStep, 1) - 1;
    if (!updateBattleSetting())
        return;
    // Crossing back and forth between two dangerous areas does not put the next battle off.
    const int carriedOver = restStep;
    genEncountStep();
    // With 3 steps left and 12 newly drawn, 3 remain; coming from an area without encounters, the
    // 12 stand.
    if (hadEncounters)
        restStep = std::min(restStep, carriedOver);
}

bool MapEngine::updateBattleSetting() {
    const Point cell = hero().getCell();
    auto& areas = owner.map->areaBattleSettings;
    const auto area = std::ranges::find_if(areas, [&](const auto& a) { return a.enable && a.areaRect.contains(cell); });
    // The first enabled area that holds the cell wins, else the map's own setting. The pointer
    // leads into the map's data, so the area list must not be reallocated while it is in use.
    Rom::Map::BattleSetting* setting = area == areas.end() ? &owner.map->mapBattleSetting : &*area;
    return std::exchange(owner.battleSetting, setting) != setting;
}

std::vector<Guid> MapEngine::GetEncountMonsters(const Rom::Map::BattleSetting& setting) {
    const Catalog& catalog = *owner.owner->catalog;
    const auto companyOf = [&](const Guid& monster) {
        return Company{catalog.getItemFromGuid<Rom::Monster>(monster)->encountType};
    };
    // A maxMonsters of 4 asks for GetRandom(5, 1), 0 for GetRandom(2, 1) and 500 for
    // GetRandom(100, 1).
    const auto count = static_cast<size_t>(MapScene::GetRandom(std::clamp(setting.maxMonsters, 1, MAX_GROUP) + 1, 1));
    std::vector<Encount> available = setting.getAvailableEncounts(catalog);
    const Guid first = ChoiceMonsterFromWeight(available);
    if (first.empty())
        return {};

    // The first monster decides the group: alone, as count copies of itself, or with others. An
    // unknown type gives no group and so no battle.
    switch (companyOf(first)) {
    case Company::ALONE: return {first};
    case Company::ITS_OWN_KIND: return std::vector(count, first);
    case Company::MIXED: break;
    default: return {};
    }
    // Loners may not join. The first monster is MIXED here and was drawn with a weight above zero,
    // so it stays in the list and the draws below have something to find.
    std::erase_if(available, [&](const Encount& entry) {
        return companyOf(entry.enemy) != Company::ITS_OWN_KIND && companyOf(entry.enemy) != Company::MIXED;
    });
    std::vector<Guid> group{first};
    while (group.size() < count)
        group.push_back(ChoiceMonsterFromWeight(available));
    return group;
}

Guid MapEngine::ChoiceMonsterFromWeight(std::span<const Encount> list) {
    int64_t total = 0;
    for (const Encount& entry : list)
        total += weightOf(entry);
    // With weights 3, 0 and 5 the total is 8; a roll of 4 goes to 1, 1 and -4, which picks the
    // third entry. A weight of 0 cannot be picked, and without a positive weight the result is
    // empty.
    int64_t roll = Host::engine().random().nextInRange(0, total);
    for (const Encount& entry : list) {
        roll -= weightOf(entry);
        if (roll < 0)
            return entry.enemy;
    }
    return {};
}

void MapEngine::startRandomBattle(std::vector<Guid> enemies) {
    hero().playMotion("wait");
    // Saved before the tint is overwritten; endFinishedBattle puts it back and empties it.
    nowScreenColor = owner.GetNowScreenColor();
    owner.SetScreenColor(owner.owner->IsBattle2D() ? BATTLE_BACKDROP : Colors::Transparent);
    PlayBattleBGM(owner.getMapBattleBgm(), owner.getMapBattleBgs());
    RegisterBattleEvents();

    // A character is shown only once it has been drawn in this frame, and the held frame must not lack them.
    HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    for (const auto& character : owner.mapCharList)
        character->draw(*SharpQorGfx::Render::getDefaultRender());
    HostEntry::capture();
    owner.isBattleLoading = true;
    HostEntry::startCoroutine(battleStartImpl(std::move(enemies)), &owner.routines);
}

// Takes the enemies by value, because the routine runs on after its caller has returned.
Routine MapEngine::battleStartImpl(std::vector<Guid> enemies) {
    GameMain& game = *owner.owner;
    BattleSequenceManager& battle = *owner.battleSequenceManager;
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
    const Guid background = Rom::Map::getBattleBg(*game.catalog, *owner.battleSetting);
    if (battle.isWrongFromCurrentBg(background))
        co_await battle.prepare(background);

    // The start runs on into the next frame only once it has taken a frame's time.
    TimeSlicer slicer;
    co_await slicer.run(battle.startInSteps(game.data->party, std::move(enemies), *owner.battleSetting));
    owner.StartBattleMode(nullptr);
    owner.isBattleLoading = false;
    HostEntry::reserveClearFB();
}

void MapEngine::endFinishedBattle() {
    if (!owner.isBattle)
        return;
    const BattleSequenceManager& battle = *owner.battleSequenceManager;
    // The result alone is not enough: the map returns only after the battle's effect has played
    // out.
    if (battle.BattleResult == BattleResult::NonFinish || battle.IsPlayingBattleEffect)
        return;
    ResumeMapBGM();
    // A script's battle leaves the tint alone.
    if (nowScreenColor)
        owner.SetScreenColor(*std::exchange(nowScreenColor, std::nullopt));
    owner.EndBattleMode();
}

void MapEngine::RegisterBattleEvents() {
    // Each call adds another set of handlers, and they hold this, so the engine must outlive them.
    BattleSequenceManager& battle = *owner.battleSequenceManager;
    battle.BattleStartEvents.push_back([this] { owner.ShowBattleStartMessage(); });
    battle.BattleResultWinEvents.push_back([this] { PlayBattleWinBGM(); });
    battle.BattleResultEscapeEvents.push_back([this] { owner.ShowBattleEscapeMessage(); });
}

void MapEngine::PlayBattleBGM(const Resource::Bgm* bgm, const Resource::Bgs* bgs) {
    mapMusic = MapMusic{Audio::GetNowBgm(), Audio::GetNowBgs()};
    // A battle with the map's own track lets it play on without a restart.
    const bool playsAlready = bgm && mapMusic->bgm && mapMusic->bgm->rom == bgm;
    if (!playsAlready) {
        Audio::GetNowBgm(true);
        if (bgm)
            Audio::PlayBgm(bgm);
    }
    if (bgs)
        Audio::PlayBgs(bgs);
    else
        Audio::StopBgs();
}

void MapEngine::PlayBattleWinBGM() {
    Catalog& catalog = *owner.owner->catalog;
    // Without a fanfare the map's track returns at once. mapMusic stays filled, so ResumeMapBGM
    // can still do its part.
    if (const auto* fanfare = catalog.getItemFromGuid<Resource::Bgm>(catalog.getGameSettings()->battleWinBgm))
        Audio::PlayBgm(fanfare);
    else if (mapMusic)
        Audio::SwapBgm(mapMusic->bgm);
}

void MapEngine::ResumeMapBGM() {
    // Both the player's control and a battle command's runner watch for the end; the second must not stop the music.
    const std::optional<MapMusic> music = std::exchange(mapMusic, std::nullopt);
    if (!music)
        return;
    Audio::StopBgs();
    if (!returnsToMap(owner.battleSequenceManager->BattleResult))
        return;
    Audio::SwapBgm(music->bgm);
    if (music->bgs)
        Audio::PlayBgs(music->bgs);
}

} // namespace Tavek::Engine
