#pragma once

#include <string>

#include "shell/gamedata/Hero.h"

namespace Tavek::Engine {

/// The numbers on one member's status panel, which trail the combatant's own.
struct BattleStatusData {
    /// Flags.
    enum StatusIconType : int32_t {
        None = 0,
        PowerUp = 1,
        VitalityUp = 2,
        MagicUp = 4,
        SpeedUp = 8,
        PowerDown = 16,
        VitalityDown = 32,
        MagicDown = 64,
        SpeedDown = 128,
    };

    std::string Name;
    int HitPoint = 0, MaxHitPoint = 0;
    int MagicPoint = 0, MaxMagicPoint = 0;
    GameData::Hero::StatusAilments StatusAilments = GameData::Hero::StatusAilments::NONE;
    /// StatusIconType flags.
    int32_t ParameterStatus = None;
};

} // namespace Tavek::Engine
