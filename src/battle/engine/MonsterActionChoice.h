#pragma once

#include <functional>

#include "battle/engine/BattleTypes.h"
#include "core/Random.h"
#include "database/Forward.h"

namespace Tavek::Engine {

/// The final targets of a combatant's choice, given whom it points at (null when there was nobody to pick).
using TargetRule =
    std::function<BattleCharacters(BattleCharacterBase& actor, const std::shared_ptr<BattleCharacterBase>& pointedAt)>;

/// Settles a monster's action and targets for the turn from its record's patterns, ages its charges and guards, and
/// moves its cycle on. A monster whose action is decided already keeps it.
void chooseMonsterAction(BattleEnemyData& monster, const Catalog& catalog, Random& dice, const TargetRule& targetsOf);

} // namespace Tavek::Engine
