/*
 * Fills a party member's battle values from its hero and drives the member's portrait.
 * SetParameters copies the stats, calcHeroLayout derives the panel's side and row from the party
 * index, and setFaceImage loads the images among which ChangeEmotion then picks. The command and
 * reaction hooks switch the emotion and begin tweens, which Update advances, and then hand over to
 * BattleCharacterBase. `player` must be set before IsCommandSelectable or getDigest is called,
 * since both dereference it.
 */
#include "battle/engine/BattlePlayerData.h"

#include <algorithm>

#include "core/Numbers.h"
#include "database/rom/Hero.h"

namespace Tavek::Engine {
namespace {

using FaceType = Resource::Face::FaceType;

// The command window's corner, by the column and the row of the member's panel.
constexpr float COMMAND_WINDOW_LEFT = 210, COMMAND_WINDOW_RIGHT = 520;
constexpr float COMMAND_WINDOW_TOP = 10, COMMAND_WINDOW_BOTTOM = 280;

constexpr int SLIDE_FRAMES = 5;
constexpr float SHAKE_REACH = 10;
constexpr int SHAKE_FRAMES = 3, SHAKE_PASSES = 5;

} // namespace

void BattlePlayerData::SetParameters(const GameData::Hero& p, bool isHpMpMax, bool isParameterMax,
                                     const GameData::Party& party) {
    const auto points = [&](int own) { return isHpMpMax ? GameData::Hero::MAX_STATUS : own; };
    HitPoint = points(p.hitpoint);
    MagicPoint = points(p.magicpoint);
    MaxHitPointBase = points(p.maxHitpoint);
    MaxMagicPointBase = points(p.maxMagicpoint);

    const GameData::Hero::EquipmentEffect& equipment = p.equipmentEffect;
    const auto parameter = [&](int own) { return isParameterMax ? GameData::Hero::MAX_STATUS : own; };
    AttackBase = parameter(equipment.attack);
    ElementAttack = parameter(equipment.elementAttack);
    DefenseBase = parameter(equipment.defense);
    PowerBase = parameter(p.power);
    MagicBase = parameter(p.magic);
    VitalityBase = parameter(p.vitality);
    SpeedBase = parameter(p.speed);

    // From here on the hero's own values are used even when isParameterMax is set.
    EvationBase = equipment.evation;
    DexterityBase = equipment.dexterity;
    Critical = equipment.critical;
    AttackAttribute = AttackAttributeType{equipment.attackElement};
    // The copy starts at A's slot, so the slots before it keep what they held.
    std::ranges::copy(equipment.elementDefense,
                      ResistanceAttackAttributeBase.begin() + numberOf(AttackAttributeType::A));
    ResistanceAilmentStatus = equipment.ailmentDefense;
    PoisonDamegePercent = p.rom->poisonDamegePercent;
    AttackEffect = equipment.attackEffect;
    Name = party.getHeroName(p.rom->guId);
}

void BattlePlayerData::calcHeroLayout(int index) {
    viewIndex = index;
    // Indices 0 and 1 fill the top row from left to right, 2 and 3 the bottom row; the odd ones
    // stand on the right and are mirrored.
    isCharacterImageReverse = index % 2 != 0;
    commandSelectWindowBasePosition = {isCharacterImageReverse ? COMMAND_WINDOW_RIGHT : COMMAND_WINDOW_LEFT,
                                       index < 2 ? COMMAND_WINDOW_TOP : COMMAND_WINDOW_BOTTOM};
}

bool BattlePlayerData::IsCommandSelectable() const {
    // The mask holds all ailments but poison, so a poisoned member still gets the menu and a
    // sleeping one does not.
    return !forceSetCommand && !player->rom->battleCommandList.empty() && !has(~StatusAilments::POISON);
}

void BattlePlayerData::setFaceImage(const Resource::Face* face) {
    disposeFace();
    currentFace = face ? face->guId : Guid();
    if (!face)
        return;
    auto& images = characterEmotionPatternImageId.emplace();
    // The counter follows the array's order, which must stay that of FaceType because
    // ChangeEmotion indexes by it.
    for (int32_t emotion = 0; ImageHandle & image : images)
        image = ImageHandle::load(face->getFacePath(FaceType{emotion++}));
    ChangeEmotion(FaceType::FACE_NORMAL);
}

void BattlePlayerData::disposeFace() {
    characterEmotionPatternImageId.reset();
    characterImageId = NO_FACE;
}

void BattlePlayerData::ChangeEmotion(FaceType emotion) {
    if (!characterEmotionPatternImageId)
        return;
    // A handle of 0 or below counts as no image. An emotion beyond the four slots makes `at`
    // throw.
    const int image = characterEmotionPatternImageId->at(static_cast<size_t>(emotion));
    characterImageId = image > 0 ? image : NO_FACE;
}

void BattlePlayerData::Update() {
    characterImageTween.Update();
    characterImageEffectTween.Update();
}

std::string BattlePlayerData::getDigest() const {
    return player->rom->guId.toString();
}

void BattlePlayerData::ExecuteCommandStart() {
    ChangeEmotion(FaceType::FACE_ANGER);
    characterImageTween.Begin(RelativePosition, SLIDE_FRAMES, 1, TweenStyle::Liner);
    BattleCharacterBase::ExecuteCommandStart();
}

void BattlePlayerData::ExecuteCommandEnd() {
    ChangeEmotion(FaceType::FACE_NORMAL);
    // A zero target takes back the slide that ExecuteCommandStart began.
    characterImageTween.Begin(Vector2{}, SLIDE_FRAMES, 1, TweenStyle::Liner);
    BattleCharacterBase::ExecuteCommandEnd();
}

void BattlePlayerData::CommandReactionStart() {
    if (CommandReactionType == ReactionType::Damage) {
        ChangeEmotion(FaceType::FACE_SORROW);
        characterImageEffectTween.Begin({-SHAKE_REACH, 0}, {SHAKE_REACH, 0}, SHAKE_FRAMES, SHAKE_PASSES,
                                        TweenStyle::PingPong);
    }
    BattleCharacterBase::CommandReactionStart();
}

void BattlePlayerData::CommandReactionEnd() {
    // The type must still be the one that CommandReactionStart saw, or the face stays sorrowful.
    if (CommandReactionType == ReactionType::Damage)
        ChangeEmotion(FaceType::FACE_NORMAL);
    BattleCharacterBase::CommandReactionEnd();
}

} // namespace Tavek::Engine
