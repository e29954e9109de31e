#pragma once

#include "battle/engine/BattleTypes.h"
#include "core/Random.h"
#include "database/Forward.h"

namespace Tavek::Engine {

/// The target cursor as a monster aims it: emptied, given whom the monster may pick and set on its pick. The monster's
/// targets are then read from it, as a member's are. In a battle it is the view's cursor, which keeps the last pick.
class TargetCursor {
public:
    using Character = std::shared_ptr<BattleCharacterBase>;

    virtual ~TargetCursor() = default;
    virtual void Clear() = 0;
    virtual void Add(const Character& candidate) = 0;
    virtual void SetSelect(const Character& pick) = 0;
    /// The final targets of the actor's choice, with the cursor where it is.
    virtual BattleCharacters GetTargetCharacters(BattleCharacterBase& actor) const = 0;
};

/// Settles a monster's action and targets for the turn from its record's patterns, ages its charges and guards, and
/// moves its cycle on. A monster whose action is decided already keeps it, and leaves the cursor alone.
void chooseMonsterAction(BattleEnemyData& monster, const Catalog& catalog, Random& dice, TargetCursor& cursor);

} // namespace Tavek::Engine
