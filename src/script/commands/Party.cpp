// The party's belongings, members and looks.

#include "shell/gamedata/Party.h"

#include "battle/engine/BattleEventController.h"
#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "script/ScriptRunner.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {
namespace {

// Scripts store these values as numbers, so their order must not change.
enum class FollowerKind : int32_t { PartyIndex, Hero };

// An item that the party already holds needs no empty slot; only a new kind does.
bool hasRoomFor(const GameData::Party& party, const Guid& item) {
    return party.GetItemNum(item) > 0 || party.checkInventoryEmptyNum() > 0;
}

} // namespace

/// From `position`: source, its number unless the source is unknown, operator.
int32_t ScriptRunner::changedAmount(int32_t current, int32_t position) const {
    using Source = Command::VarSourceType;
    // `position` moves past each operand as it is read. For the three known sources the operator
    // therefore stands two behind the source; for an unknown one, which takes no number, it stands
    // directly behind it.
    const auto source = operand(position++).GetEnum<Source>();
    // Kept in 64 bits so that the sums below cannot overflow before they are clamped. There is no
    // floor at zero: 5 less 8 gives -3, and the setters receive that.
    int64_t amount = 0;
    if (source == Source::CONSTANT)
        amount = intAt(position++);
    else if (source == Source::VARIABLE)
        amount = variable(intAt(position++));
    else if (source == Source::VARIABLE_REF)
        amount = variable(variable(intAt(position++)));

    switch (operand(position).GetEnum<Command::OperatorType>()) {
    case Command::OperatorType::ASSIGNMENT: return clampToInt(amount);
    case Command::OperatorType::ADDING: return clampToInt(current + amount);
    case Command::OperatorType::SUBTRACTION: return clampToInt(current - amount);
    // An unknown operator gives 0 and not the current value, so the callers store 0.
    default: return 0;
    }
}

/// ITEM: item, amount.
Routine ScriptRunner::FuncItem() {
    const Guid item = guidAt(0);
    if (!catalog().getItemFromGuid<Rom::Item>(item))
        return {};
    const int32_t count = changedAmount(party().GetItemNum(item), 1);
    // A count of 0 or less needs no room. Without room the count is not set here; item and count
    // go to the trash window instead.
    if (count > 0 && !hasRoomFor(party(), item))
        return makeRoomFor(item, count);
    party().SetItemNum(item, count);
    return {};
}

/// MONEY: amount.
void ScriptRunner::FuncMoney() {
    party().SetMoney(changedAmount(party().GetMoney(), 0));
}

/// EQUIP: hero, slot, item or none.
Routine ScriptRunner::FuncEquipment() {
    const std::shared_ptr<GameData::Hero> hero = party().GetHero(guidAt(0));
    // Null both for no item and for a guid that is not in the catalog; either way the slot is
    // emptied.
    Rom::Item* item = catalog().getItemFromGuid<Rom::Item>(guidAt(2));
    // A hero, a slot that exists and, when something is put on, at least one piece in the bag are
    // required before anything changes.
    if (!hero || !isIndexOf(intAt(1), hero->equipments) || (item && party().GetItemNum(item->guId) <= 0))
        return {};

    const Rom::Item* previous = std::exchange(hero->equipments[static_cast<size_t>(intAt(1))], item);
    hero->refreshEquipmentEffect();
    // The combatant is refreshed after the hero, whose equipment effect has just been worked out
    // anew.
    if (BattleEventController* host = battleHost())
        host->refreshEquipmentEffect(*hero);
    // The new item leaves the bag before the old one returns, so a slot that it frees can take the
    // old one even in a full bag. Putting on the item already worn takes one out and puts one
    // back.
    if (item)
        party().AddItem(item->guId, -1);
    if (!previous)
        return {};
    if (!hasRoomFor(party(), previous->guId))
        return makeRoomFor(previous->guId, 1);
    party().AddItem(previous->guId, 1);
    return {};
}

// Opens the trash window with nothing to take in, just for throwing things away. An empty bag
// opens no window.
Routine ScriptRunner::discardItem() {
    return party().items.empty() ? Routine() : makeRoomFor(Guid(), 0);
}

// The window opens at the call, and the routine returned only waits for it to close. Callers leave
// the item to the window and must not add it as well.
Routine ScriptRunner::makeRoomFor(Guid item, int32_t count) {
    scene->ShowTrashWindow(item, count);
    return waitWhile([this] { return scene->IsTrashVisible(); });
}

/// PARTY: hero, leaves.
Routine ScriptRunner::changeParty() {
    // The lambda owns its handle on the change and polls it, so the script goes on only when the
    // battle has finished it.
    if (BattleEventController* host = battleHost())
        return waitWhile([change = host->addRemoveMember(*curCommand)] { return !change->finished; });

    const Guid hero = guidAt(0);
    const int32_t size = countOf(party().members);
    if (flagAt(1)) {
        // The last member cannot leave, so this command never empties the party.
        if (size > 1)
            party().RemoveMember(hero);
    } else if (auto* record = catalog().getItemFromGuid<Rom::Hero>(hero)) {
        // Joining takes a free place and a hero who is not yet in the party; otherwise the request
        // is dropped without notice.
        if (size < GameData::Party::MAX_PARTY && !party().ExistMember(hero))
            party().AddMember(record);
    }
    scene->RefreshHeroMapChr();
    return {};
}

/// PLGRAPHIC: hero, face, graphic, motion, [lock the motion].
void ScriptRunner::changeHeroGraphic() {
    // The hero is looked up in the catalog, so he need not be in the party for his new look to be
    // recorded.
    const auto* hero = catalog().getItemFromGuid<Rom::Hero>(guidAt(0));
    if (!hero)
        return;
    party().AddChangedGraphic(hero->guId, guidAt(1), guidAt(2));

    // On the map, the characters are rebuilt only if the hero shown has another graphic than the
    // one wanted. In a battle the host is always told.
    const Resource::ResourceItem* shown = scene->hero ? scene->hero->getGraphic() : nullptr;
    if (BattleEventController* host = battleHost())
        host->RefreshHeroMapChr(*hero);
    else if (!shown || shown->guId != guidAt(2))
        scene->RefreshHeroMapChr();

    // Looked up after the refresh, which may have replaced the character; a motion started earlier
    // could be lost.
    if (const auto chr = scene->GetHeroForBattle(hero))
        chr->playMotion(textAt(3), MapCharacter::MOTION_BLEND_TIME, true, flagAt(4));
    scene->menuWindow->RefreshPartyChr();
}

/// WALK_IN_ROWS: above 0 to show them.
void ScriptRunner::showFollowers() {
    fieldScene().mapEngine->setFollowersVisible(intAt(0) > 0, true);
}

/// WALK_IN_ROWS_ORDER: count, then for each a kind and the follower.
void ScriptRunner::orderFollowers() {
    MapEngine& engine = *fieldScene().mapEngine;
    engine.startFollowerSort();
    // Stops at the count or when the operands run out, whichever comes first. Each known kind
    // takes two operands, so a count of 2 reads operands 1 to 4; an unknown kind takes only its
    // own. The followers are pushed in script order, between the start and the end of the sort.
    for (int32_t left = countAt(0), position = 1; left > 0 && hasOperand(position); --left) {
        const auto kind = operand(position++).GetEnum<FollowerKind>();
        if (kind == FollowerKind::PartyIndex)
            engine.pushFollower(intAt(position++));
        else if (kind == FollowerKind::Hero)
            engine.pushFollower(guidAt(position++));
    }
    engine.endFollowerSort();
}

} // namespace Tavek::Engine
