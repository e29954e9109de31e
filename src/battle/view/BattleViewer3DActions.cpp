// How the actors and the camera act out what the combatants do.

#include <algorithm>
#include <cmath>

#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/BattleViewer3D.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "map/scene/MapCharacter.h"
#include "platform/audio/Audio.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using State = BattleActor::ActorStateType;
using TweenType = BattleCameraController::TweenType;
using GameData::SystemData;

// The tag given to camera moves that the battle has to sit out. getCurrentCameraTag() passes on
// the tag of the current move.
constexpr std::string_view HOLD_BATTLE = BattleCameraController::TAG_FORCE_WAIT;
// A move of no frames, so the view jumps.
constexpr float CUT = 0;
/// The frames in which the camera rises to its opening view, while the screen is still dark.
constexpr float OPENING_RISE_TIME = 40;
/// At what share of a body's height the camera aims during an attack.
constexpr float AIM_HEIGHT = 0.66f;

// The three ailments share one look: followAilments() answers them with KO, and react() does not
// bring such a combatant back to WAIT.
bool isLaidLow(const BattleCharacterBase& combatant) {
    using enum GameData::Hero::StatusAilments;
    return combatant.has(DOWN | PARALYSIS | SLEEP);
}

/// For a state that is asked for in every frame while its cause lasts.
void aimFor(BattleActor& actor, State state) {
    // Compares with the state at the end of the queue, not the current one. Otherwise a state
    // asked for in ten frames would be queued ten times before the actor got to it.
    if (actor.getPlannedState() != state)
        actor.queueActorState(state);
}

// Monsters, an empty weapon slot and an item without weapon data all give an empty motion name.
std::string weaponMotionOf(const BattleCharacterBase& combatant) {
    const BattlePlayerData* member = combatant.asPlayer();
    const Rom::Item* item = member ? member->player->equipments[GameData::Hero::WEAPON_SLOT] : nullptr;
    return item && item->weapon ? item->weapon->motion : "";
}

// Reactions other than Damage leave the actor as it is. After the blow, a combatant that was laid
// low gets no WAIT, which would raise it from the KO pose that followAilments() asks for.
void react(const BattleCharacterBase& self, BattleActor& actor, bool start) {
    if (self.CommandReactionType != ReactionType::Damage)
        return;
    if (start)
        actor.queueActorState(State::DAMAGE);
    else if (!isLaidLow(self))
        actor.queueActorState(State::WAIT);
}

} // namespace

// The half moves the key from the corner of the centre cell to its middle: with the centre at (10,
// 8), a key at (0, 2) ends up at (10.5, 10.5). The key is a copy, so the settings are not shifted.
BattleViewer3D::CameraSettings BattleViewer3D::onField(CameraSettings key) {
    key.x += CenterOfField.x + 0.5f;
    key.y += CenterOfField.y + 0.5f;
    return key;
}

bool BattleViewer3D::isCameraEnabled(int situation) const {
    return game.data->system.BattleCameraEnabled[situation];
}

// Without the opening move, the camera cuts straight to the normal view. With it, the camera first
// takes 40 frames to reach the start view, and the tagged move to the normal view follows.
void BattleViewer3D::startOpeningCamera() {
    if (!isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_START))
        return camera.set(onField(btc.normal), CUT);
    camera.set(onField(btc.start), OPENING_RISE_TIME);
    camera.push(onField(btc.normal), static_cast<float>(btc.startTime), btc.startTween, HOLD_BATTLE);
}

// When switched off, the camera stays where the battle left it. The move carries no tag, unlike
// the opening.
void BattleViewer3D::startResultCamera() {
    if (!isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_RESULT))
        return;
    camera.set(onField(btc.resultStart), CUT);
    camera.push(onField(btc.resultEnd), static_cast<float>(btc.resultTime), btc.resultTween);
}

// After recovery, WAIT is queued once, as the planned state is then no longer KO. The result stays
// true until the actor has really left KO, so directFriend() does not queue command poses for one
// that is still lying.
bool BattleViewer3D::followAilments(const BattleCharacterBase& combatant, BattleActor& actor) {
    if (isLaidLow(combatant)) {
        aimFor(actor, State::KO);
        return true;
    }
    if (actor.getPlannedState() == State::KO)
        actor.queueActorState(State::WAIT);
    return actor.getActorState() == State::KO;
}

void BattleViewer3D::directFriend(const BattlePlayerData& player, BattleActor& actor, MapCharacter& glowPanel) const {
    const BattleState state = owner->battleState;
    if (state == BattleState::PlayerEscapeSuccess)
        return aimFor(actor, State::ESCAPE);
    if (state == BattleState::Result)
        return aimFor(actor, State::WIN);
    // This relies on the order of the BattleState values: the states from
    // SelectPlayerBattleCommand to SetEnemyBattleCommand are the command phase. A state added
    // between them would count as part of it. Outside the phase the glow stays hidden, since
    // updateCharacters() has hidden it in this frame.
    if (followAilments(player, actor) || state < BattleState::SelectPlayerBattleCommand ||
        state > BattleState::SetEnemyBattleCommand)
        return;

    const bool isChoosing = &player == owner->commandSelectPlayer.get();
    glowPanel.setHidden(MapCharacter::HideCauses::BY_BATTLE, !isChoosing);
    // A quick player is done before the actor has begun, so what counts is where its queue leads.
    if (isChoosing == (actor.getPlannedState() == State::COMMAND_SELECT))
        return;
    // The lasting pose has to be queued last, because the check above compares the end of the
    // queue in the next frame. With the order swapped, the pair would be queued again and again.
    actor.queueActorState(isChoosing ? State::START_COMMAND_SELECT : State::BACK_TO_WAIT);
    actor.queueActorState(isChoosing ? State::COMMAND_SELECT : State::WAIT);
}

// Looks at all actors, not at one striker. An actor whose ATTACK has run for 19 frames still holds
// the answer at false; from frame 20 on it no longer does.
bool BattleViewer3D::isCurrentActorReady() const {
    return std::ranges::none_of(actors(), [](const BattleActor* actor) {
        return actor->getActorState() == State::ATTACK && actor->getActorStateCount() < ATTACK_PRE_MOTIONTIME;
    });
}

// Reached through the handler that cast() puts on each combatant. That handler can outlast the
// actor, for instance after RemovePartyMember(), and then nothing is acted out.
void BattleViewer3D::executeAction(BattleCharacterBase& self, bool action, bool start) {
    BattleActor* actor = searchFromActors(&self);
    if (!actor)
        return;
    if (!action)
        react(self, *actor, start);
    else if (start)
        startCommand(self, *actor);
    else
        endCommand(self, *actor);
}

void BattleViewer3D::startCommand(const BattleCharacterBase& self, BattleActor& actor) {
    using enum BattleCommandType;
    // Commands not listed here start without a pose. Charge and Guard have no counterpart in
    // endCommand(), so their pose lasts until another state is queued.
    switch (self.selectedBattleCommandType) {
    case Attack:
    case Critical: return startAttack(self, actor);
    case Charge: return actor.queueActorState(State::CHARGE);
    case Guard: return actor.queueActorState(State::GUARD);
    case SameSkillEffect:
    case Skill: return startSkill(self, actor);
    case Item: return startItem(actor);
    case MonsterEscape: return actor.queueActorState(State::ESCAPE);
    default: return;
    }
}

void BattleViewer3D::endCommand(const BattleCharacterBase& self, BattleActor& actor) {
    using enum BattleCommandType;
    switch (self.selectedBattleCommandType) {
    case Attack:
    case Critical:
        // The way back takes as long as the way in, and is needed only if startAttack() moved the
        // camera under the same setting.
        if (isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_ATTACK))
            camera.push(onField(btc.normal), static_cast<float>(btc.attackTime), btc.startTween, HOLD_BATTLE);
        return actor.queueActorState(State::ATTACK_END);
    case SameSkillEffect:
    case Skill:
        skillEffect->setHidden(MapCharacter::HideCauses::BY_BATTLE, true);
        return actor.queueActorState(State::SKILL_END);
    case Item: return actor.queueActorState(State::ITEM_END);
    // Covers the failed attempt. A successful escape is shown by directFriend(), from the battle's
    // state.
    case PlayerEscape: return actor.queueActorState(State::ESCAPE_FAILED);
    default: return;
    }
}

// With an attackTime of 50, the actor waits 30 frames and then strikes; the blow lands 20 frames
// into the motion, at frame 50, just as the camera arrives. Without the attack camera the strike
// begins at once.
void BattleViewer3D::startAttack(const BattleCharacterBase& self, BattleActor& actor) {
    if (isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_ATTACK)) {
        // The blow lands as the camera arrives.
        actor.queueActorState(State::ATTACK_WAIT, {}, std::max(btc.attackTime, 0) - ATTACK_PRE_MOTIONTIME);
        // With several targets, the first one is framed. If there is none, or it has no actor, the
        // attacker is framed alone.
        const BattleActor* target =
            self.targetCharacter.empty() ? nullptr : searchFromActors(self.targetCharacter.front().get());
        frameAttack(actor, target ? *target : actor);
    }
    actor.queueActorState(State::ATTACK, weaponMotionOf(self), ATTACK_MOTIONTIME);
}

/// The camera looks from the party's end of the blow to the monsters', whoever strikes.
void BattleViewer3D::frameAttack(const BattleActor& attacker, const BattleActor& target) {
    // The aim lies two thirds of the way from the party's end to the monster's: with z at 12 and
    // 6, it is (12 + 2 * 6) / 3 = 8. The yaw follows the line between the two, so here, with equal
    // x, it is just the configured angle. If both are the same actor, atan2(0, 0) gives 0 and the
    // angle stays as configured too.
    const bool isOurs = attacker.isFriend();
    const Vector3 struck = target.getPos() + Vector3(0, AIM_HEIGHT * (isOurs ? target : attacker).Height(), 0);
    const Vector3 nearEnd = isOurs ? attacker.getPos() : struck;
    const Vector3 farEnd = isOurs ? struck : attacker.getPos();
    const Vector3 aim = (nearEnd + farEnd * 2) * (1.0f / 3);
    const float yaw = btc.attackEnd.yAngle + toDegrees(std::atan2(nearEnd.x - farEnd.x, nearEnd.z - farEnd.z));

    camera.set(onField(btc.attackStart), CUT);
    camera.push(btc.attackEnd, static_cast<float>(btc.attackTime), aim, yaw, btc.attackTween, HOLD_BATTLE);
    // The same view once more, so the camera rests there while the blow is struck. It is untagged,
    // so it does not count as a move to wait for.
    camera.push(btc.attackEnd, ATTACK_MOTIONTIME, aim, yaw, btc.attackTween);
}

// Monsters just play the motion; camera, sound and glow are for the party. The glow stays on until
// endCommand() hides it, or BattleStart() if the battle was cut short.
void BattleViewer3D::startSkill(const BattleCharacterBase& self, BattleActor& actor) {
    actor.queueActorState(State::SKILL, self.selectedSkill ? self.selectedSkill->option.motion : "");
    if (!actor.isFriend())
        return;
    if (isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_SKILL))
        frameUser(actor, btc.skillStart, btc.skillEnd, btc.skillTime, btc.skillTween);
    Audio::PlaySound(game.se.skill);
    skillEffect->setHidden(MapCharacter::HideCauses::BY_BATTLE, false);
    placeInFrontOf(actor, *skillEffect);
}

void BattleViewer3D::startItem(BattleActor& actor) {
    actor.queueActorState(State::ITEM);
    if (!actor.isFriend())
        return;
    if (isCameraEnabled(SystemData::BATTLE_CAMERA_SITUATION_ITEM))
        frameUser(actor, btc.itemStart, btc.itemEnd, btc.itemTime, btc.itemTween);
    Audio::PlaySound(game.se.item);
}

/// Closes in on the user of a skill or an item, lingers for half as long, and cuts back to the field.
void BattleViewer3D::frameUser(const BattleActor& user, const CameraSettings& from, const CameraSettings& to, int time,
                               TweenType tween) {
    // These keys are relative to the user, so they are not passed through onField(). With a time
    // of 30, the camera closes in for 30 frames, rests for 15 and then cuts back.
    camera.set(from, CUT, user);
    camera.push(to, static_cast<float>(time), user, tween, HOLD_BATTLE);
    camera.push(to, static_cast<float>(time / 2), user, TweenType::LINEAR, HOLD_BATTLE);
    camera.push(onField(btc.normal), CUT);
}

} // namespace Tavek::Engine
