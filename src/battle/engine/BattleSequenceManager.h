#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/view/Tween.h"
#include "battle/view/TweenListManager.h"
#include "core/Geometry.h"
#include "core/Routine.h"
#include "database/rom/Map.h"

namespace Tavek::Common::GameData {
class Hero;
class Party;
} // namespace Tavek::Common::GameData

namespace Tavek::Engine {

class BattleCharacterBase;
class BattleEnemyData;
class BattleEventController;
class BattlePlayerData;
class BattleViewer;
class BattleViewer3D;
class GameMain;
class ResultViewer;
class VrCameraData;

/// Runs one battle after another. The map scene owns it.
class BattleSequenceManager {
public:
    using BattleState = Engine::BattleState;
    using BattleResultState = Engine::BattleResultState;
    using BattleStartEventHandler = std::function<void()>;

    static constexpr int DexterityMax = 100;
    static constexpr int DamageMin = 0;
    static constexpr int DamageMax = 99999;

    BattleSequenceManager(GameMain& owner, Catalog& catalog);
    ~BattleSequenceManager();

    Routine prepare();
    Routine prepare(Guid battleBg);
    bool isWrongFromCurrentBg(const Guid& battleBg) const;

    void BattleStart(GameData::Party& party, const std::vector<Guid>& monsters, const Rom::Map::BattleSetting& settings,
                     bool escapeAvailable = true, bool gameoverOnLose = true,
                     const std::vector<Point>& monsterLayout = {});
    void Update();
    void Draw();
    bool isContinuable() const;
    void ReleaseImageData();
    void finalize();

    BattleState GetBattleState() const { return battleState; }
    void ChangeBattleState(BattleState nextBattleState);
    Color GetFadeScreenColor() const;
    /// Null in the 2D presentation.
    BattleViewer3D* viewer3D() const;
    void SetupVrCameraData(bool bUpdateInfo);
    VrCameraData* GetVrCameraData();

    std::shared_ptr<BattlePlayerData> addPlayerData(const std::shared_ptr<GameData::Hero>& hero);
    /// Null when the GUID names no monster. An `index` of 0 or more is its slot, and replaces the monster there.
    std::shared_ptr<BattleEnemyData> addEnemyData(const Guid& guid, std::optional<Point> layout, int index);
    /// The members, then the monsters.
    std::vector<std::shared_ptr<BattleCharacterBase>> createBattleCharacterList() const;
    std::vector<std::shared_ptr<BattleCharacterBase>> GetTargetCharacters(BattleCharacterBase& character) const;
    void ApplyPlayerDataToGameData(const BattlePlayerData& player);
    void ApplyPlayerDataToGameData();

    void SetBattleStatusData(BattlePlayerData& player);
    void SetNextBattleStatus(BattlePlayerData& player);
    bool UpdateBattleStatusData(BattlePlayerData& player);
    /// Starts rolling the panels' HP towards what SetNextBattleStatus has set.
    void beginStatusRoll();
    /// One frame of that for every member; true while any number moves.
    bool rollStatusNumbers();

    GameMain& owner;
    Catalog& catalog;
    std::unique_ptr<BattleViewer> battleViewer;
    std::unique_ptr<ResultViewer> resultViewer;
    std::shared_ptr<BattleEventController> battleEvents;
    GameData::Party* party = nullptr;
    std::vector<std::shared_ptr<BattlePlayerData>> playerData;
    std::vector<std::shared_ptr<BattleEnemyData>> enemyMonsterData;
    std::shared_ptr<BattleCharacterBase> activeCharacter;
    std::shared_ptr<BattlePlayerData> commandSelectPlayer;
    /// Events write it to end the battle, which leaves the state's frame count running.
    BattleState battleState = BattleState::StartFlash;
    SelectBattleCommandState battleCommandState = SelectBattleCommandState::None;

    BattleResultState BattleResult = BattleResultState::Standby;
    bool IsPlayingBattleEffect = false;
    bool IsDrawingBattleScene = false;
    int GetExp = 0;
    int DropMoney = 0;
    std::vector<Rom::Item*> DropItems;
    std::vector<BattleStartEventHandler> BattleStartEvents, BattleResultWinEvents, BattleResultLoseGameOverEvents,
        BattleResultEscapeEvents;
};

} // namespace Tavek::Engine
