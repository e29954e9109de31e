#pragma once

#include "battle/engine/BattleCharacterBase.h"
#include "battle/view/Tween.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

/// A monster in battle.
class BattleEnemyData final : public BattleCharacterBase {
public:
    enum class MonsterArrangementType : int32_t {
        ForwardCenter,
        ForwardLeft,
        ForwardRight,
        MiddleCenter,
        MiddleLeft,
        MiddleRight,
        BackCenter,
        BackLeft,
        BackRight,
        /// Placed at `pos`.
        Manual,
    };
    enum class MonsterSize : int32_t { S, M, L, LL, Max };

    void SetParameters(const Rom::Monster& m);

    void Update() override;
    void ExecuteCommandStart() override;

    Rom::Monster* monster = nullptr;
    Resource::ResourceItem* image = nullptr;
    /// Empty unless `image` is a monster picture.
    ImageHandle imageId;
    MonsterArrangementType arrangmentType = MonsterArrangementType::ForwardCenter;
    /// From the centre of the field.
    Point pos;
    /// The blink with which it starts an action.
    TweenColor commandEffectColor;
};

} // namespace Tavek::Engine
