#pragma once

#include "battle/engine/BattleEnemyData.h"
#include "core/Geometry.h"

namespace Tavek::Engine {

/// Where combatants stand on the 3D field, in cells. Numbers beyond four members or six monsters take the last place.
class BattleCharacterPosition {
public:
    enum class PosType : int32_t { FRIEND, ENEMY };

    static constexpr Vector2 DEFAULT_BATTLE_FIELD_CENTER{14, 14};
    static constexpr Vector2 DEFAULT_BATTLE_FIELD_SIZE{9, 9};

    /// The place of combatant `num`, from 0, on a side of `max`.
    static Vector2 getPosition(Vector2 centerOfField, PosType type, int num, int max);
    static BattleEnemyData::MonsterArrangementType getPositionType(int num, int max);
};

} // namespace Tavek::Engine
