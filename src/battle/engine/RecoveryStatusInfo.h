#pragma once

#include <string>

#include "battle/engine/BattleTypes.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Engine {

/// A message, waiting to be shown, that a combatant has recovered from one ailment.
struct RecoveryStatusInfo {
    /// Empty unless `status` is a single ailment.
    std::string GetMessage(const Rom::GameSettings& gameSettings) const;

    std::shared_ptr<BattleCharacterBase> character;
    GameData::Hero::StatusAilments status = GameData::Hero::StatusAilments::NONE;
};

} // namespace Tavek::Engine
