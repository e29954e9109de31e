#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "core/Routine.h"
#include "database/rom/Map.h"

namespace Tavek::Common::GameData {
class Party;
}

namespace Tavek::Engine {

class GameMain;
class VrCameraData;
class WindowSkin;

/// Runs one battle after another. The map scene owns it.
class BattleSequenceManager {
public:
    enum class BattleResultState : int32_t {
        Standby,
        NonFinish,
        Win,
        Lose_GameOver,
        Lose_Continue,
        Escape,
        Lose_Advanced_GameOver,
        Escape_ToTitle,
    };
    using BattleStartEventHandler = std::function<void()>;

    BattleSequenceManager(GameMain& owner, Catalog& catalog, const WindowSkin& battleWindow,
                          const WindowSkin& battleBar);

    Routine prepare();
    Routine prepare(Guid battleBg);
    bool isWrongFromCurrentBg(const Guid& battleBg) const;

    void BattleStart(GameData::Party& party, const std::vector<Guid>& monsters, Rom::Map::BattleSetting& settings,
                     bool escapeAvailable = true, bool gameoverOnLose = true,
                     const std::vector<Point>& monsterLayout = {});
    void Update();
    void Draw();
    bool isContinuable() const;
    void ReleaseImageData();
    void finalize();

    void SetupVrCameraData(bool bUpdateInfo);
    VrCameraData* GetVrCameraData();

    BattleResultState BattleResult = BattleResultState::Standby;
    bool IsPlayingBattleEffect = false;
    bool IsDrawingBattleScene = false;
    int GetExp = 0;
    int DropMoney = 0;
    std::vector<BattleStartEventHandler> BattleStartEvents, BattleResultWinEvents, BattleResultLoseGameOverEvents,
        BattleResultEscapeEvents;
};

} // namespace Tavek::Engine
