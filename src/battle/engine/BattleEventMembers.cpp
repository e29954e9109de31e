// Members and monsters that scripts bring into the battle or take out of it, one step at a time.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "battle/engine/BattleCharacterPosition.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/BattleViewer3D.h"
#include "core/Log.h"
#include "database/Catalog.h"
#include "database/rom/Monster.h"
#include "map/scene/MapCharacter.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using Change = BattleEventController::MemberChangeData;
using ActorState = BattleActor::ActorStateType;

// An entry of `friends` can be null, hence the test before its character is asked.
bool isAnyMemberWalking(const BattleViewer3D& viewer) {
    return std::ranges::any_of(viewer.friends, [](const auto& actor) { return actor && actor->mapChr->IsMoving(); });
}

} // namespace

/// The line holds: the hero, and whether it leaves.
std::shared_ptr<Change> BattleEventController::addRemoveMember(const Command& line) {
    // Each request becomes two entries: ADD then SET_WAIT, or FADE_OUT then REMOVE. The second is
    // the one returned, so the script waits for both. Since procMemberChange holds back while
    // anything fades or walks, REMOVE is not reached until the departure has been shown.
    const bool leaves = line.attr(1).GetBool();
    Change change;
    change.guid = line.attr(0).GetGuid();
    change.cmd = leaves ? Change::Command::FADE_OUT : Change::Command::ADD;
    enqueue(change);
    change.cmd = leaves ? Change::Command::REMOVE : Change::Command::SET_WAIT;
    return enqueue(change);
}

/// The line holds: the slot, the monster, and whether a position follows.
std::shared_ptr<Change> BattleEventController::addMonster(const Command& line) {
    Change change;
    change.mob = true;
    change.idx = line.attr(0).GetInt();
    change.guid = line.attr(1).GetGuid();
    if (line.hasAttr(2) && line.attr(2).GetBool())
        change.layout = Point{toInt(line.attr(3).GetFloat()), toInt(line.attr(4).GetFloat())};
    // An unknown monster is never queued, so its entry is returned already finished; otherwise the
    // script would wait for ever.
    if (!catalog->getItemFromGuid<Rom::Monster>(change.guid)) {
        change.finished = true;
        return std::make_shared<Change>(change);
    }
    Log::write(fmt::format("appear : {}", change.idx));
    return enqueue(change);
}

// The queue and the caller share one object, which is how the script sees `finished` change.
std::shared_ptr<Change> BattleEventController::enqueue(const Change& change) {
    return memberChangeQueue.emplace_back(std::make_shared<Change>(change));
}

/// True until every change has been made and shown.
bool BattleEventController::procMemberChange() {
    // At most one change is taken up per call, and none while the last one is still being shown.
    // The call that takes the last entry still returns true, so false comes at the earliest on the
    // next call, once fades and walks are over.
    if (!battle->battleViewer->IsFadeEnd() || (viewer3D() && isAnyMemberWalking(*viewer3D())))
        return true;
    if (memberChangeQueue.empty())
        return false;
    const std::shared_ptr<Change> entry = std::move(memberChangeQueue.front());
    memberChangeQueue.pop_front();
    // Set before the change is applied, and also for a change that is then ignored, so a refused
    // request cannot leave its script waiting.
    entry->finished = true;
    if (entry->mob)
        addRemoveMonster(*entry);
    else
        addRemoveParty(*entry);
    return true;
}

void BattleEventController::addRemoveMonster(const Change& entry) {
    BattleViewer3D* viewer = viewer3D();
    if (viewer && !viewer->hasRoomForEnemy(entry.idx))
        return;
    // The slot's present monster is looked up before the new one is added under the same slot
    // number. The two then fade across each other.
    if (BattleEnemyData* replaced = searchMonster(entry.idx))
        battle->battleViewer->AddFadeOutCharacter(replaced->shared_from_this());

    const std::shared_ptr<BattleEnemyData> monster = battle->addEnemyData(entry.guid, entry.layout, entry.idx);
    // Starts invisible, so that the fade-in has something to raise.
    monster->imageAlpha = 0;
    battle->battleViewer->AddFadeInCharacter(monster);
    if (viewer)
        viewer->AddEnemyMember(monster, entry.idx, entry.layout.has_value())->queueActorState(ActorState::APPEAR);
    announceLineUp();
}

// The party is examined when the entry is taken up, not when it was queued. The last member may
// not leave: if A and B are both told to go, A's entries leave one member, and both of B's are
// then ignored. A hero already present, or a full party, makes ADD do nothing.
void BattleEventController::addRemoveParty(const Change& entry) {
    BattlePlayerData* member = searchPartyFromGuid(entry.guid);
    const bool mayLeave = member && battle->playerData.size() > 1;
    switch (entry.cmd) {
    case Change::Command::ADD:
        if (!member && countOf(battle->playerData) < GameData::Party::MAX_PARTY)
            joinParty(entry.guid);
        break;
    case Change::Command::SET_WAIT:
        if (BattleActor* actor = member ? actorOf(*member) : nullptr)
            actor->queueActorState(ActorState::WAIT);
        break;
    case Change::Command::FADE_OUT:
        if (mayLeave)
            startLeaving(*member);
        break;
    case Change::Command::REMOVE:
        if (mayLeave)
            leaveParty(*member);
        break;
    }
}

void BattleEventController::joinParty(const Guid& heroGuid) {
    // Only a hero that the game's party data can supply may join; for others nothing is added.
    const std::shared_ptr<GameData::Hero> newcomer = data->party.GetHero(heroGuid);
    if (!newcomer)
        return;
    const std::shared_ptr<BattlePlayerData> member = battle->addPlayerData(newcomer);
    battle->SetBattleStatusData(*member);
    member->imageAlpha = 0;
    if (BattleViewer3D* viewer = viewer3D()) {
        BattleActor& actor = *viewer->AddPartyMember(member);
        actor.queueActorState(ActorState::APPEAR);
        // It walks in from behind the line.
        actor.mapChr->z += 1;
    } else {
        battle->battleViewer->AddFadeInCharacter(member);
    }
    // Comes after the shift in z, because this call starts the walk to the place in the line.
    layOutParty();
}

// The member stays in `playerData` until leaveParty. The queued DESTROY state also tells
// layOutParty to leave this actor alone, so that its walk out is not turned back.
void BattleEventController::startLeaving(BattlePlayerData& member) {
    if (BattleActor* actor = actorOf(member)) {
        actor->queueActorState(ActorState::DESTROY);
        actor->walk(actor->mapChr->x, actor->mapChr->z + 1);
    } else {
        battle->battleViewer->AddFadeOutCharacter(member.shared_from_this());
    }
}

void BattleEventController::leaveParty(BattlePlayerData& member) {
    if (BattleViewer3D* viewer = viewer3D())
        viewer->RemovePartyMember(member);
    // The view and the game data are served before the erase, which may free the member. `member`
    // must not be used after it.
    battle->ApplyPlayerDataToGameData(member);
    std::erase_if(battle->playerData, [gone = &member](const auto& other) { return other.get() == gone; });
    layOutParty();
}

// A place depends on both index and head count, so one arrival or departure moves everybody.
// Targets are cut to whole numbers towards zero: 3.7 becomes 3.
void BattleEventController::layOutParty() {
    const int count = countOf(battle->playerData);
    for (int index = 0; index < count; ++index) {
        BattlePlayerData& member = *memberAt(index);
        member.calcHeroLayout(index);
        if (BattleActor* actor = actorOf(member); actor && !actor->isActorStateQueued(ActorState::DESTROY)) {
            const Vector2 place = BattleCharacterPosition::getPosition(
                BattleViewer3D::CenterOfField, BattleCharacterPosition::PosType::FRIEND, index, count);
            actor->walk(std::trunc(place.x), std::trunc(place.y));
        }
    }
    announceLineUp();
}

/// Tells every combatant, and the view, who now takes part.
void BattleEventController::announceLineUp() {
    // Has to follow any change to either side's list, or the combatants and the view go on working
    // with the old line-up.
    battle->refreshSides();
    battle->battleViewer->refreshLayout(battle->playerData, battle->enemyMonsterData);
}

} // namespace Tavek::Engine
