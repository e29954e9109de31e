#pragma once

#include <optional>
#include <vector>

#include "core/Routine.h"
#include "database/rom/BattleBgSettings.h"
#include "database/rom/Map.h"

namespace Tavek::Engine {

class BattleSequenceManager;
class GameMain;

/// Test play's scene of one battle after another. GameMain owns it, and it outlives any one map scene.
class BattleTestScene {
public:
    explicit BattleTestScene(GameMain& owner) : owner(owner) {}

    bool IsBattleScene() const;
    void Update();
    void Draw();

    /// Empty to draw them from the setting's encounter table.
    std::vector<Guid> BattleMonsters;
    Rom::Map::BattleSetting* BattleSetting = nullptr;
    /// One point for each monster, or none.
    std::vector<Point> layout;
    std::optional<Rom::BattleBgSettings> battleBg;

private:
    bool isReady() const;
    BattleSequenceManager& battle() const;
    void stepBattle();
    Routine startNextBattle();
    Rom::Map::BattleSetting chooseSetting() const;

    GameMain& owner;
    /// A defeat is shown until the player confirms it.
    bool isGameover = false;
};

} // namespace Tavek::Engine
