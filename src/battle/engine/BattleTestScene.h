#pragma once

#include <optional>
#include <vector>

#include "database/rom/BattleBgSettings.h"
#include "database/rom/Map.h"

namespace Tavek::Engine {

class GameMain;

/// Test play's scene of one battle after another. GameMain owns it, and it outlives any one map scene.
class BattleTestScene {
public:
    explicit BattleTestScene(GameMain& owner) : owner(owner) {}

    void Update();
    void Draw();

    /// Empty to draw them from the setting's encounter table.
    std::vector<Guid> BattleMonsters;
    Rom::Map::BattleSetting* BattleSetting = nullptr;
    /// One point for each monster, or none.
    std::vector<Point> layout;
    std::optional<Rom::BattleBgSettings> battleBg;

private:
    GameMain& owner;
};

} // namespace Tavek::Engine
