#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/Color.h"
#include "core/Geometry.h"
#include "database/Forward.h"
#include "map/scene/EventHeightMap.h"
#include "map/scene/MapScene.h"

namespace Tavek::Common::GameData {
class Hero;
class Party;
} // namespace Tavek::Common::GameData

namespace Tavek::Engine {

class BattleCharacterBase;
class ModifiedModelInstance;

/// The body of one combatant on the 3D battle field, with a member's weapon and shield. It acts out a queue of
/// states, one after the other. The view owns it.
class BattleActor {
public:
    enum class ActorStateType : int32_t {
        WAIT,
        START_COMMAND_SELECT,
        COMMAND_SELECT,
        BACK_TO_WAIT,
        ATTACK,
        ATTACK_WAIT,
        ATTACK_END,
        DAMAGE,
        GUARD,
        CHARGE,
        KO,
        ESCAPE,
        ESCAPE_FAILED,
        WIN,
        SKILL,
        SKILL_END,
        ITEM,
        ITEM_END,
        APPEAR,
        DESTROY,
    };

    struct ActorState {
        ActorStateType type = ActorStateType::WAIT;
        /// A motion to play in place of an attack's or a skill's own.
        std::string option;
        /// The frames that must pass before the next state may start.
        int wait = 0;
    };

    /// The length of a fade, in frames.
    static constexpr float ESCAPE_MAX_COUNT = 20;

    /// The field on which all actors walk; null while there is none.
    static MapData* map;
    /// Has nobody on it, so that actors never block each other.
    static const EventHeightMap dummyColList;

    /// The member at place `count` of `max`. With a party, it looks as the party says it does by now.
    static std::unique_ptr<BattleActor> GenerateFriend(const Catalog& catalog, const GameData::Hero& chr, int count,
                                                       int max, const GameData::Party* party = nullptr);
    /// The same for a hero as its record describes it.
    static std::unique_ptr<BattleActor> GenerateFriend(Catalog& catalog, Rom::Hero& chrRom, int count, int max);
    /// `chr` may be null.
    static std::unique_ptr<BattleActor> GenerateEnemy(Resource::ResourceItem* chr, int count, int max);

    BattleActor(const BattleActor&) = delete;
    BattleActor& operator=(const BattleActor&) = delete;
    /// Frees the body's graphic too, although a script may still hold the body.
    ~BattleActor();

    /// Puts the actor on its cell of the line-up, waiting.
    void resetState(bool isPlayer, int count, int max);
    /// Loads the models of what the hero now holds in its hands.
    void createWeaponModel(const Catalog& catalog, const GameData::Hero& chr);

    void queueActorState(ActorStateType type, std::string motion = {}, int wait = 0);
    bool isActorStateQueued(ActorStateType type) const;
    ActorStateType getActorState() const { return state.type; }
    /// The state that it will be in when its queue has run out.
    ActorStateType getPlannedState() const { return stateQueue.empty() ? state.type : stateQueue.back().type; }
    /// The frames spent in the present state.
    float getActorStateCount() const { return stateCount; }
    /// Enters a state at once, unless it is the present one or the present one refuses it.
    void setActorState(ActorState next);

    void Update(const MapData* drawer, float yangle, bool isLockDirection = false);
    void Draw(SharpQorGfx::Render& scn, bool isShadowScene = false);

    /// On the body and the weapon. Either plays a substitute for a standard motion that it lacks.
    void playMotion(const std::string& motion);
    /// Slides to that cell without turning.
    void walk(float x, float z);
    /// Ignored while the actor runs away.
    void setColor(Color color);

    /// Whether the body shows that resource.
    bool sourceEqual(const Guid& graphic) const;
    /// Whether it is a sprite that has no fallen pose.
    bool isBillboardDead() const;
    bool isFriend() const { return frontDir > 0; }

    Vector2 getScreenPos(const SharpQorMath::Matrix4& pp, const SharpQorMath::Matrix4& vv,
                         MapScene::EffectPosType posType) const;
    Vector3 getPos() const;
    float X() const { return getPos().x; }
    float Z() const { return getPos().z; }
    float Height() const;

    const std::shared_ptr<MapCharacter> mapChr;
    std::weak_ptr<BattleCharacterBase> source;
    /// The way along z in which it steps back: 1 for a member, -1 for a monster.
    int frontDir = 1;
    /// Set by battle events, for the next frame that is drawn.
    std::optional<Color> overRidedColor;

private:
    struct Hand {
        const Rom::Item* item = nullptr;
        std::shared_ptr<ModifiedModelInstance> model;

        void hold(const Catalog& catalog, const Rom::Item* next);
        void drop();
        void hide() const;
        void draw(SharpQorGfx::Render& scn, const SharpQorMath::Matrix4& hook) const;
    };

    explicit BattleActor(Resource::ResourceItem* graphic);

    void actOutState();
    void stepOut(bool out);
    void holdHeightOutsideMap();
    void runAway();
    void fade();

    ActorState state;
    std::deque<ActorState> stateQueue;
    float stateCount = 0;
    /// It stands one cell in front of its own.
    bool isSteppedOut = false;
    Hand weapon, shield;
};

} // namespace Tavek::Engine
