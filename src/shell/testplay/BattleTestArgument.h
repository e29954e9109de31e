#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "core/Guid.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Engine {

/// What the command line asks of a battle test. All of this is one argument:
///
///     /BattleTest MAP,GUID:HERO Level:5 Weapon:ITEM;GUID:HERO,GUID:MONSTER;AREA-GUID:AREA,POS:1 -2,BG:MAP 9 9
struct BattleTestArgument {
    static constexpr std::string_view SWITCH = "/BattleTest";

    struct Member {
        Guid hero;
        std::optional<int> level;
        std::vector<std::pair<GameData::Hero::Slot, Guid>> equipment;
    };

    struct Background {
        Guid record;
        Point center;
    };

    /// Nothing for the bare switch. Throws FormatError with a line for the tester.
    static std::optional<BattleTestArgument> parse(std::string_view argument);

    Guid map;
    std::vector<Member> party;
    std::vector<Guid> monsters;
    /// The map's encounter area; empty for the map's own setting.
    Guid area;
    /// One point for each monster, or none.
    std::vector<Point> layout;
    std::optional<Background> background;
};

} // namespace Tavek::Engine
