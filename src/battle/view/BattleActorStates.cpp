// What an actor does in each of its states.

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/view/BattleActor.h"
#include "core/Log.h"
#include "database/resource/ResourceItem.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {
namespace {

using State = BattleActor::ActorStateType;

// How a state moves the actor: None leaves it where the last state put it, so ATTACK_WAIT holds
// the place that ATTACK stepped out to.
enum class Step { None, Out, Back };

// A row may hold a name alone, as ATTACK_WAIT does: the actor then takes no step and starts no
// motion.
struct StateEntry {
    std::string_view name;
    Step step = Step::None;
    /// Empty to go on with the present one.
    std::string_view motion = {};
};

/// By state.
constexpr StateEntry STATE_TABLE[] = {
    {"WAIT", Step::None, "wait2"},
    {"START_COMMAND_SELECT", Step::Out, "walk"},
    {"COMMAND_SELECT", Step::None, "wait2"},
    {"BACK_TO_WAIT", Step::Back, "walk"},
    {"ATTACK", Step::Out, "attack"},
    {"ATTACK_WAIT"},
    {"ATTACK_END", Step::Back, "wait2"},
    {"DAMAGE", Step::None, "damage"},
    {"GUARD", Step::None, "guard"},
    {"CHARGE", Step::None, "charge"},
    {"KO", Step::None, "KO"},
    {"ESCAPE", Step::None, "escape"},
    {"ESCAPE_FAILED", Step::Back, "wait2"},
    {"WIN", Step::None, "win"},
    {"SKILL", Step::Out, "skill"},
    {"SKILL_END", Step::Back, "wait2"},
    {"ITEM", Step::Out, "item"},
    {"ITEM_END", Step::Back, "wait2"},
    {"APPEAR", Step::None, "walk"},
    {"DESTROY"},
};
// Rows are looked up by the number of the state, so they have to keep the order of the enum, with
// DESTROY last. The check catches a missing or surplus row, but not two that are swapped.
static_assert(std::size(STATE_TABLE) == numberOf(State::DESTROY) + 1);

// Each standard motion, then the one played if a model or sprite lacks it.
constexpr std::pair<std::string_view, std::string_view> SUBSTITUTE_MOTIONS[] = {
    {"attack", "run"},          {"charge", "wait"}, {"guard", "wait"}, {"skill", "happy"}, {"item", "happy"},
    {"damage", "disappointed"}, {"KO", "keepdown"}, {"win", "jump"},   {"escape", "run"},  {"wait2", "wait"},
};

// A name without a row, such as "walk" or a motion of the project's own, comes back unchanged. The
// substitute is not looked up again.
std::string substituteFor(const std::string& motion) {
    for (const auto& [standard, substitute] : SUBSTITUTE_MOTIONS)
        if (motion == standard)
            return std::string(substitute);
    return motion;
}

void playOn(const ModifiedModelInstance& model, const std::string& motion) {
    model.inst->playMotion(model.inst->containsMotion(motion) ? motion : substituteFor(motion),
                           MapCharacter::MOTION_BLEND_TIME);
}

// A guarding actor leaves its guard only for WAIT or DAMAGE, so a queued ATTACK is dropped. A
// fallen one refuses just the states listed here; WAIT still gets through, and that is how it
// rises.
bool refuses(State present, State next) {
    using enum BattleActor::ActorStateType;
    if (present == GUARD)
        return next == WAIT || next == DAMAGE;
    return present == KO &&
           (next == COMMAND_SELECT || next == DAMAGE || next == ESCAPE || next == WIN || next == APPEAR);
}

} // namespace

// `wait` is the least number of frames the state lasts once it has begun, before Update takes the
// next one from the queue.
void BattleActor::queueActorState(State type, std::string motion, int wait) {
    stateQueue.push_back({type, std::move(motion), wait});
}

bool BattleActor::isActorStateQueued(State type) const {
    return std::ranges::count(stateQueue, type, &ActorState::type) > 0;
}

// Asking for the present state does nothing, so its motion does not start over and its count runs
// on.
void BattleActor::setActorState(ActorState next) {
    // Kept because `state` is overwritten below, while both the refusal and the rise from KO
    // depend on the state that was left.
    const State previous = state.type;
    if (next.type == previous)
        return;
    // Written before the state may be refused, so the log shows what was asked for too.
    const Resource::ResourceItem* graphic = mapChr->getGraphic();
    Log::write("Set state : " + std::string(STATE_TABLE[numberOf(next.type)].name) +
               " / To : " + (graphic ? graphic->name : "NO GRAPHIC!!"));
    state = std::move(next);
    // The wait, the fade and the hiding of a leaving actor are all timed by this count.
    stateCount = 0;
    if (refuses(previous, state.type)) {
        state.type = previous;
        return;
    }
    // Only rising from the ground brings a frozen sprite back to life.
    if (previous == State::KO && state.type == State::WAIT)
        mapChr->freezeSheet(false);
    // Reached only by an accepted change, so a refused state neither steps nor plays a motion.
    actOutState();
}

// Runs once per change of state. What goes on from frame to frame, running away and fading, is
// done by Update.
void BattleActor::actOutState() {
    const StateEntry& entry = STATE_TABLE[numberOf(state.type)];
    if (entry.step != Step::None)
        stepOut(entry.step == Step::Out);
    // A motion given with the state takes the place of the table's, but only where the row has
    // one: ATTACK can be given another motion, ATTACK_WAIT cannot.
    if (!entry.motion.empty())
        playMotion(state.option.empty() ? std::string(entry.motion) : state.option);
    if (state.type == State::KO && isBillboardDead())
        mapChr->freezeSheet(true);
    // Running off the field or walking onto it, the body keeps its height.
    if (state.type == State::ESCAPE || state.type == State::APPEAR)
        mapChr->fixHeight = true;
}

// States do not always come in pairs, and a step may be refused at the map's edge. So an actor only steps back from
// where it has stepped to, or it would wander off.
void BattleActor::stepOut(bool out) {
    // Walk comes last because it moves the actor: it must not run without a map or for a step
    // already taken. When SKILL follows ATTACK, the second step out is skipped. If Walk refuses,
    // the flag stays, and the later step back is skipped too.
    if (map && out != isSteppedOut &&
        mapChr->Walk(0, out ? -frontDir : frontDir, false, *map, dummyColList, true, true))
        isSteppedOut = out;
}

// Walk takes an offset in cells, so the present cell is subtracted: from x 3 to x 5 is a step of
// 2. The y of the cell is the z of the map.
void BattleActor::walk(float x, float z) {
    const Point from = mapChr->getCell();
    // The new place becomes the actor's home, so a later step back must not move it.
    isSteppedOut = false;
    if (map)
        mapChr->Walk(toInt(x - static_cast<float>(from.x)), toInt(z - static_cast<float>(from.y)), false, *map,
                     dummyColList, true, false);
}

void BattleActor::playMotion(const std::string& motion) {
    if (const ModifiedModelInstance* body = mapChr->getModelInstance())
        playOn(*body, motion);
    else
        mapChr->playMotion(mapChr->contains2dMotion(motion) ? motion : substituteFor(motion));
    // The weapon is a model of its own and looks for a substitute by itself, so it may play
    // another motion than the body.
    if (weapon.model)
        playOn(*weapon.model, motion);
}

void BattleActor::Update(const MapData* drawer, float yangle, bool isLockDirection) {
    mapChr->Update(drawer, yangle, isLockDirection);
    // The next state waits until the walk is over and the present state has lasted its time. At
    // most one is taken per frame.
    if (!mapChr->IsMoving() && !stateQueue.empty() && stateCount >= static_cast<float>(state.wait)) {
        ActorState next = std::move(stateQueue.front());
        stateQueue.pop_front();
        setActorState(std::move(next));
    }
    holdHeightOutsideMap();

    if (state.type == State::ESCAPE)
        runAway();
    const bool isLeaving = state.type == State::ESCAPE || state.type == State::DESTROY;
    if (isLeaving || state.type == State::APPEAR)
        fade();
    // The count goes on past the limit, so this is repeated in each later frame of the state.
    if (isLeaving && stateCount >= ESCAPE_MAX_COUNT)
        mapChr->setHidden(MapCharacter::HideCauses::BY_BATTLE, true);
    // Counted last, so a state taken from the queue above is handled with a count of 0 in its
    // first frame.
    stateCount += GameMain::getRelativeParam60FPS();
}

void BattleActor::holdHeightOutsideMap() {
    if (!map || !map->getRom())
        return;
    const Vector2 size = map->getSize();
    // Cells run from 0 up to, but not including, the size: on a map 20 wide, x 19.5 is inside and
    // x 20 is outside.
    mapChr->fixHeight = mapChr->x < 0 || mapChr->z < 0 || mapChr->x >= size.x || mapChr->z >= size.y;
    if (mapChr->fixHeight) {
        mapChr->y = MapData::MIN_HEIGHT;
        mapChr->offsetY = 0;
    }
}

void BattleActor::runAway() {
    // The sign is the opposite of a step out, so the actor flees away from the enemy's side.
    // Scaling by the frame's length keeps the speed the same at any frame rate.
    const float distance = mapChr->mMoveStep * static_cast<float>(frontDir) * GameMain::getRelativeParam60FPS();
    if (map)
        mapChr->Walk(0.0f, distance, true, *map, dummyColList, true, false, nullptr);
}

// A sprite turns transparent. A model cannot, and only takes on a tint.
void BattleActor::fade() {
    // The count can pass the limit, and the clamp keeps `left` from falling below 0. After a fifth
    // of the time, 255 - 51 = 204 is left.
    const float share = std::min(stateCount, ESCAPE_MAX_COUNT) / ESCAPE_MAX_COUNT;
    const auto left = static_cast<uint8_t>(toInt(255 - 255 * share));
    if (mapChr->isBillboard())
        mapChr->ChangeColor(left, left, left, left);
    else
        mapChr->ChangeColor(0, 0, 0, static_cast<uint8_t>(256 - left));
}

} // namespace Tavek::Engine
