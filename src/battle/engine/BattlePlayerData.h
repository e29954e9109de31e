#pragma once

#include <array>
#include <memory>
#include <optional>

#include "battle/engine/BattleCharacterBase.h"
#include "battle/engine/BattleStatusData.h"
#include "battle/view/Tween.h"
#include "database/resource/Face.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

/// A party member in battle.
class BattlePlayerData final : public BattleCharacterBase {
public:
    static constexpr int RegisterBattleCommandCountMax = 5;
    static constexpr int NO_FACE = -1;

    /// Copies the hero's values, or test play's maxima. Enhancements and ailments stay as they are.
    void SetParameters(const GameData::Hero& p, bool isHpMpMax, bool isParameterMax, const GameData::Party& party);
    /// Takes the place of the member at `index` in the party.
    void calcHeroLayout(int index);
    /// Whether it is offered the command menu this turn.
    bool IsCommandSelectable() const;

    /// Null for no face.
    void setFaceImage(const Resource::Face* face);
    void disposeFace();
    void ChangeEmotion(Resource::Face::FaceType emotion);

    void Update() override;
    std::string getDigest() const override;
    void ExecuteCommandStart() override;
    void ExecuteCommandEnd() override;
    void CommandReactionStart() override;
    void CommandReactionEnd() override;

    std::shared_ptr<GameData::Hero> player;
    /// How often it has been given the menu this turn.
    int commandSelectedCount = 0;
    /// An event has chosen its next action.
    bool forceSetCommand = false;

    /// The face now shown.
    int characterImageId = NO_FACE;
    Guid currentFace;
    int viewIndex = 0;
    bool isCharacterImageReverse = false;
    Color characterImageColor = Colors::White;
    Vector2 statusWindowDrawPosition, commandSelectWindowBasePosition, characterImagePosition, characterImageSize;
    /// The face's slide while it acts, and its shake when hit.
    TweenVector2 characterImageTween, characterImageEffectTween;
    Vector2 RelativePosition{30, 0};
    StatusWindowState statusWindowState = StatusWindowState::Wait;
    /// What the panel shows, and the two ends of its rolling HP.
    BattleStatusData battleStatusData, startStatusData, nextStatusData;

private:
    /// Indexed by FaceType.
    std::optional<std::array<ImageHandle, 4>> characterEmotionPatternImageId;
};

} // namespace Tavek::Engine
