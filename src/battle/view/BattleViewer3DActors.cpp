// Who has an actor, and where it stands.

#include <algorithm>

#include "battle/engine/BattleCharacterPosition.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer3D.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "host/scene/BoxCollider.h"
#include "host/scene/Camera.h"
#include "host/scene/World.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "platform/gfx/Render.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {
namespace {

// What a click can hit of a model, in its own units, and of a sprite, in cells.
constexpr Vector3 PICK_BOX_CENTRE{0, 0.01f, 0}, PICK_BOX_SIZE{0.01f, 0.02f, 0.01f};
constexpr Vector3 PICK_SPRITE_SIZE{2, 2, 0};

// Counts the filled places, wherever the gaps are. For the monsters this can differ from the last
// used place plus one.
int countActors(const auto& places) {
    return static_cast<int>(std::ranges::count_if(places, [](const auto& actor) { return actor != nullptr; }));
}

// The test is also run on empty places, so it must cope with a null actor.
std::optional<int> findPlace(const auto& places, const auto& matches) {
    const auto found = std::ranges::find_if(places, matches);
    return found != places.end() ? std::optional(static_cast<int>(found - places.begin())) : std::nullopt;
}

std::optional<int> findFreePlace(const auto& places) {
    return findPlace(places, [](const auto& actor) { return !actor; });
}

// Null for an actor that has no model, such as one shown as a sprite. The node still belongs to
// the model.
Host::Node* modelNodeOf(const BattleActor& actor) {
    const ModifiedModelInstance* model = actor.mapChr->getModelInstance();
    return model ? model->inst->instance.get() : nullptr;
}

/// The boxes last for this one ray, so that a fallen monster's does not hide those behind it.
const Host::Node* findModelAt(Vector2 pixel, const std::vector<const BattleActor*>& actors) {
    // Without a main camera there is no ray to cast, so no model is hit. The return comes before
    // any box is added.
    const Host::Camera* camera = SharpQorGfx::Render::mainCamera();
    if (!camera)
        return nullptr;
    std::vector<Host::BoxCollider*> boxes;
    for (const BattleActor* actor : actors) {
        if (Host::Node* node = modelNodeOf(*actor)) {
            Host::BoxCollider& box = *boxes.emplace_back(&node->addComponent<Host::BoxCollider>());
            box.center = PICK_BOX_CENTRE;
            box.size = PICK_BOX_SIZE;
        }
    }
    const Host::Node* hit = Host::engine().world().raycast(camera->screenPointToRay(pixel));
    // Every box added above must go again before the function returns, or it would block later
    // rays. So nothing may leave early between the adding and this loop.
    for (Host::BoxCollider* box : boxes)
        box->node().removeComponent(*box);
    return hit;
}

} // namespace

// The pointers are borrowed and go stale as soon as a place is refilled or emptied. Friends come
// before monsters, and each group is in the order of its places.
std::vector<BattleActor*> BattleViewer3D::actors() const {
    std::vector<BattleActor*> all;
    const auto collect = [&](const auto& places) {
        for (const auto& actor : places)
            if (actor)
                all.push_back(actor.get());
    };
    collect(friends);
    collect(enemies);
    return all;
}

BattleActor* BattleViewer3D::searchFromActors(const BattleCharacterBase* combatant) const {
    // An actor whose combatant is gone, or that was never cast, locks to null. Without the test
    // for a null `combatant`, a search for null would find such an actor.
    for (BattleActor* actor : actors())
        if (combatant && actor->source.lock().get() == combatant)
            return actor;
    return nullptr;
}

BattleActor* BattleViewer3D::searchFromActors(const MapCharacter* body) const {
    for (BattleActor* actor : actors())
        if (actor->mapChr.get() == body)
            return actor;
    return nullptr;
}

std::shared_ptr<BattleCharacterBase> BattleViewer3D::pickCharacter(const Combatants& candidates) const {
    std::vector<const BattleActor*> pickable;
    for (const auto& candidate : candidates)
        if (const BattleActor* actor = searchFromActors(candidate.get()))
            pickable.push_back(actor);

    const auto [x, y] = Host::engine().input().pointer();
    const Host::Node* model = findModelAt({x, y}, pickable);
    for (const BattleActor* actor : pickable) {
        const MapBillboard* sprite = actor->mapChr->getMapBillboard();
        // Sprites are tested against the pointer one by one, models against the single ray from
        // above. The test for a null `model` matters: an actor with neither sprite nor model has a
        // null node, which would otherwise match a ray that hit nothing.
        if (sprite ? sprite->isHit({x, y, 0}, PICK_SPRITE_SIZE) : model && model == modelNodeOf(*actor))
            return actor->source.lock();
    }
    return nullptr;
}

// Actors loaded by prepare() are reused if their graphic still fits the member at that place;
// otherwise a new one is made. A reused actor gets its weapon anew, as the equipment may have
// changed since, and is linked to this battle's combatant.
void BattleViewer3D::prepareFriends(const Players& playerData) {
    const int count = std::min(countOf(playerData), MAX_FRIENDS);
    for (int i = 0; i < count; ++i) {
        const GameData::Hero& hero = *playerData[i]->player;
        BattleActor* kept = friends[i].get();
        if (kept && kept->sourceEqual(party().getMemberGraphic(*hero.rom))) {
            kept->resetState(true, i, count);
            kept->createWeaponModel(*game.catalog, hero);
            cast(*kept, playerData[i]);
        } else {
            placeFriend(playerData[i], i, count);
        }
    }
    // Removes actors left over from a larger party: with three members, the fourth place is
    // emptied.
    std::fill(friends.begin() + count, friends.end(), nullptr);
}

void BattleViewer3D::prepareEnemies(const Monsters& enemyMonsterData) {
    enemies = {};
    const int count = std::min(countOf(enemyMonsterData), MAX_ENEMIES);
    for (int i = 0; i < count; ++i) {
        // A reference, so the position type chosen below is written back into the monster's data.
        // A manual arrangement is left alone and makes placeEnemy() use the monster's own
        // position.
        auto& arrangement = enemyMonsterData[i]->arrangmentType;
        const bool isManual = arrangement == BattleEnemyData::MonsterArrangementType::Manual;
        placeEnemy(enemyMonsterData[i], i, count, isManual);
        if (!isManual)
            arrangement = BattleCharacterPosition::getPositionType(i, count);
    }
}

BattleActor& BattleViewer3D::placeFriend(const std::shared_ptr<BattlePlayerData>& data, int place, int count) {
    friends[place] = BattleActor::GenerateFriend(*game.catalog, *data->player, place, count, &party());
    cast(*friends[place], data);
    return *friends[place];
}

BattleActor& BattleViewer3D::placeEnemy(const std::shared_ptr<BattleEnemyData>& data, int place, int count,
                                        bool useLayout) {
    // The assignment also destroys whatever actor held the place.
    BattleActor& actor = *(enemies[place] = BattleActor::GenerateEnemy(data->image, place, count));
    cast(actor, data);
    if (useLayout) {
        // The monster's position counts from the centre of the field: with the centre at (10, 8),
        // a position of (-2, -3) means the cell (8, 5).
        const Vector2 cell = CenterOfField + Vector2(data->pos.x, data->pos.y);
        actor.mapChr->setPosition(cell.x, cell.y);
        actor.mapChr->y = 0;
    }
    return actor;
}

// Links both ways: the actor finds its combatant for searches, and the combatant calls
// executeAction() when it acts. The actor does not keep the combatant alive. The handler holds a
// plain `this`, so it must not be called once the viewer is gone.
void BattleViewer3D::cast(BattleActor& actor, const std::shared_ptr<BattleCharacterBase>& combatant) {
    actor.source = combatant;
    combatant->actionHandler = std::bind_front(&BattleViewer3D::executeAction, this);
}

BattleActor* BattleViewer3D::AddPartyMember(const std::shared_ptr<BattlePlayerData>& data) {
    const std::optional<int> place = findFreePlace(friends);
    // The party stands without gaps, so the first free place equals the number of members so far.
    // With two present, the new one gets place 2 in a row of 3.
    return place ? &placeFriend(data, *place, *place + 1) : nullptr;
}

void BattleViewer3D::RemovePartyMember(const BattleCharacterBase& member) {
    const BattleActor* leaving = searchFromActors(&member);
    // Moving the later actors up keeps the row free of gaps, on which Update() and
    // AddPartyMember() rely: A, B, C, D without B becomes A, C, D and an empty place.
    const auto gone = std::remove_if(friends.begin(), friends.end(),
                                     [&](const std::unique_ptr<BattleActor>& actor) { return actor.get() == leaving; });
    std::fill(gone, friends.end(), nullptr);
}

std::optional<int> BattleViewer3D::findEnemyPlace(int index) const {
    const auto isReplaced = [&](const auto& actor) {
        const auto monster = actor ? actor->source.lock() : nullptr;
        return actor && (!monster || monster->UniqueID == index);
    };
    // First choice is a place whose monster has this ID or no longer exists, then the slot of that
    // number, then any free one. For index 3, that slot is place 2; if another living monster
    // stands there, the first free place is taken.
    if (const std::optional<int> place = findPlace(enemies, isReplaced))
        return place;
    if (index >= 1 && index <= MAX_ENEMIES && !enemies[index - 1])
        return index - 1;
    return findFreePlace(enemies);
}

bool BattleViewer3D::hasRoomForEnemy(int index) const {
    // Uses the same search as AddEnemyMember(), so the two agree as long as no place changes in
    // between.
    return findEnemyPlace(index).has_value();
}

BattleActor* BattleViewer3D::AddEnemyMember(const std::shared_ptr<BattleEnemyData>& data, int index, bool useLayout) {
    const std::optional<int> place = findEnemyPlace(index);
    if (!place)
        return nullptr;
    // Emptied before the count, so that a replaced monster is not counted twice: replacing one of
    // three gives 2 + 1 = 3, while adding a fourth gives 3 + 1 = 4.
    enemies[*place].reset();
    return &placeEnemy(data, *place, countActors(enemies) + 1, useLayout);
}

void BattleViewer3D::placeInFrontOf(const BattleActor& member, MapCharacter& glow) const {
    const std::optional<int> place = findPlace(friends, [&](const auto& actor) { return actor.get() == &member; });
    // Taken from the formation and not from the actor's current position, so the glow does not
    // wander along when the member steps forward. A member without a place is treated as the
    // first.
    const Vector2 cell = BattleCharacterPosition::getPosition(CenterOfField, BattleCharacterPosition::PosType::FRIEND,
                                                              place.value_or(0), countActors(friends));
    // Cuts the position down to a whole cell: from (10.5, 12.5) with a frontDir of 1, the glow
    // goes to (10, 11).
    glow.setPosition(std::trunc(cell.x), std::trunc(cell.y - static_cast<float>(member.frontDir)));
}

} // namespace Tavek::Engine
