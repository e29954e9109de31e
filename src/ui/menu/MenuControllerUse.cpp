/*
 * Lets the player use items and skills from the field menu. An item goes from its list to a target
 * and then to UseItem; a skill needs a user first, then the list, a target and UseSkill. The
 * update methods read the result a window has left and move the state along, while the digest's
 * allSelect and selectableStates decide whom useOnTargets reaches. Either path may end in
 * closeAndRun, which shuts the menu for a common event.
 */
#include <algorithm>

#include "database/Catalog.h"
#include "database/HelpText.h"
#include "database/rom/GameSettings.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "shell/gamedata/Party.h"
#include "ui/menu/FieldUse.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuWindows.h"

namespace Tavek::Engine {
namespace {

using FieldUse::Outcome;
using enum Rom::TargetType;

bool isAnyOf(Rom::TargetType target, std::initializer_list<Rom::TargetType> types) {
    return std::ranges::find(types, target) != types.end();
}

const Rom::Skill* skillOf(const Rom::Item& item, const Catalog& catalog) {
    return item.expendableWithSkill ? catalog.getItemFromGuid<Rom::Skill>(item.expendableWithSkill->skill) : nullptr;
}

/// The best outcome on any of the members whom the digest's cursor covers.
template <class Use>
Outcome useOnTargets(const StatusDigest& digest, int target, GameData::Party& party, Use use) {
    // Refused must be the lowest Outcome for the maximum to work: one member helped outweighs
    // others refused, and a cursor that covers nobody yields Refused.
    Outcome best = Outcome::Refused;
    for (int member = 0; member < countOf(party.members); ++member) {
        // With allSelect the target index plays no part: states {true, false, true, true} and four
        // members reach 0, 2 and 3 whatever it is.
        if (digest.allSelect ? digest.isSelectable(member) : member == target)
            best = std::max(best, use(*party.members[member]));
    }
    return best;
}

} // namespace

void MenuController::updateItemList() {
    MenuWindows& w = *windows;
    const Rom::Item* item = w.itemList.selectedItem;
    if (w.itemList.result == Util::RESULT_SELECTING) {
        SetMenuWindowDetailText(item ? item->description : "");
    } else if (w.itemList.result == Util::RESULT_CANCEL) {
        w.mainMenu.Unlock();
        w.itemList.Hide();
        w.detail.Hide();
        goToMain();
    } else if (item && ItemList::GetUsableOnField(*item)) {
        openItemTargets();
    } else {
        w.itemList.refuse();
    }
}

void MenuController::openItemTargets() {
    MenuWindows& w = *windows;
    Audio::PlaySound(parent.owner->se.decide);
    state = State::ITEMTARGET;
    w.mainMenu.Hide();
    w.itemList.Hide();
    w.detail.Hide();
    w.itemNum.setStack(party().items[w.itemList.selected]);
    w.itemNum.Show();

    // showReturn goes before Show, which may lay the window out by it; allSelect goes after,
    // because Show clears it.
    w.digest.showReturn = true;
    w.digest.Show();
    const Rom::Skill* skill = skillOf(*w.itemList.selectedItem, *parent.owner->catalog);
    w.digest.allSelect = skill && isAnyOf(skill->option.target, {PARTY_ALL, ALL});
    w.digest.selectable = true;
}

void MenuController::updateItemTarget() {
    MenuWindows& w = *windows;
    // The digest stays open after a use, so the choice is taken out; otherwise one press would use
    // the item again on the next update.
    const int target = std::exchange(w.digest.result, Util::RESULT_SELECTING);
    if (target == Util::RESULT_CANCEL) {
        state = State::ITEM;
        w.digest.showReturn = false;
        w.digest.Hide();
        w.itemNum.Hide();
        w.detail.Show();
        w.itemList.Show();
        w.mainMenu.Show();
    } else if (target >= 0) {
        UseItem(target);
    }
}

void MenuController::UseItem(int target) {
    const auto stack = windows->itemNum.stack();
    // The last one may have been used up while the target window is still open and holds the empty
    // stack.
    if (stack->num == 0)
        return;
    const Rom::Item& item = *stack->item;

    Outcome outcome = Outcome::NoEffect;
    Guid event;
    if (item.expendable) {
        outcome = FieldUse::applyItem(*item.expendable, *party().members[target]);
        // A refused expendable returns without a sound or a loss; a refused skill item goes on to
        // the cancel sound.
        if (outcome == Outcome::Refused)
            return;
        event = item.expendable->commonExec;
    } else if (const Rom::Skill* skill = skillOf(item, *parent.owner->catalog)) {
        outcome = useOnTargets(windows->digest, target, party(),
                               [&](GameData::Hero& hero) { return FieldUse::SkillEffect(nullptr, hero, *skill); });
        event = skill->option.commonExec;
    }

    // An event is enough to spend the item, even when the outcome is NoEffect. Without one, only
    // Helped reaches the count below.
    if (outcome != Outcome::Refused && hasCommonEvent(event)) {
        closeAndRun(event);
    } else if (outcome != Outcome::Helped) {
        Audio::PlaySound(parent.owner->se.cancel);
        return;
    }
    Audio::PlaySound(parent.owner->se.item);
    if (--stack->num <= 0)
        std::erase(party().items, stack);
}

void MenuController::updateSkillUser() {
    const int member = takeMemberChoice(State::SKILLLIST);
    if (member < 0)
        return;
    MenuWindows& w = *windows;
    w.skillList.heroIndex = member;
    w.skillList.Show();
    w.detail.Show();
    w.itemNum.showMember(w.digest, member);
}

void MenuController::updateSkillList() {
    MenuWindows& w = *windows;
    const Rom::Skill* skill = w.skillList.isReturnSelected() ? nullptr : w.skillList.selectedItem;
    if (w.skillList.result == Util::RESULT_SELECTING) {
        SetMenuWindowDetailText(skill ? Util::createSkillDescription(res->gs->glossary, *skill, false) : "");
    } else if (w.skillList.result == Util::RESULT_CANCEL) {
        state = State::SKILL;
        w.skillList.Hide();
        w.detail.Hide();
        w.itemNum.Hide();
        w.mainMenu.Show();
        SetMenuWindowDetailText(res->gs->glossary.skillUser);
        w.digest.Show();
        // Show clears disableDead, so it has to be set afterwards.
        w.digest.disableDead = true;
    } else if (skill && w.skillList.isEnabled(*skill)) {
        openSkillTargets(*skill);
    } else {
        w.skillList.refuse();
    }
}

void MenuController::openSkillTargets(const Rom::Skill& skill) {
    MenuWindows& w = *windows;
    Audio::PlaySound(parent.owner->se.decide);
    state = State::SKILLTARGET;
    w.skillList.Hide();
    w.detail.Hide();
    w.itemNum.setSkill(&skill);

    const Rom::TargetType target = skill.option.target;
    const bool self = isAnyOf(target, {SELF, SELF_ENEMY_ALL, SELF_ENEMY_ONE});
    const bool others = isAnyOf(target, {OTHERS, OTHERS_ENEMY_ONE, OTHERS_ALL});
    w.digest.Show();
    w.digest.allSelect = self || others || isAnyOf(target, {PARTY_ALL, PARTY_ALL_ENEMY_ONE, ALL});
    // Suppose member 1 is the user. A self skill leaves only card 1 selectable, an others skill
    // every card but 1, and the remaining kinds leave all four. Where allSelect is false, the
    // player picks one of them.
    w.digest.selectableStates.fill(!self);
    w.digest.selectableStates[w.skillList.heroIndex] = !others;
    w.digest.selectable = true;
}

void MenuController::updateSkillTarget() {
    MenuWindows& w = *windows;
    GameData::Hero& user = *party().members[w.skillList.heroIndex];
    const Rom::Skill& skill = *w.skillList.selectedItem;
    // Worked out on every update, since each use spends points. Hit points must exceed the cost,
    // so 30 against a cost of 30 is too little; magic points may equal it.
    w.itemNum.restMp =
        user.hitpoint <= skill.option.consumptionHitpoint || user.magicpoint < skill.option.consumptionMagicpoint;

    const int target = std::exchange(w.digest.result, Util::RESULT_SELECTING);
    if (target == Util::RESULT_CANCEL) {
        state = State::SKILLLIST;
        w.digest.Hide();
        w.skillList.Show();
        w.detail.Show();
        w.itemNum.setSkill(nullptr);
    } else if (target >= 0 && w.itemNum.restMp) {
        Audio::PlaySound(parent.owner->se.cancel);
    } else if (target >= 0) {
        UseSkill(user, target, skill);
    }
}

void MenuController::UseSkill(GameData::Hero& user, int target, const Rom::Skill& skill) {
    // A trial on the same targets comes before any payment: if nobody would be helped and no event
    // would start, the user keeps the points.
    const Outcome expected = useOnTargets(windows->digest, target, party(), [&](const GameData::Hero& hero) {
        return FieldUse::canUseSkillEffect(&user, hero, skill);
    });
    const bool startsEvent = expected != Outcome::Refused && hasCommonEvent(skill.option.commonExec);
    if (expected != Outcome::Helped && !startsEvent) {
        Audio::PlaySound(parent.owner->se.cancel);
        return;
    }

    // The cost comes off before the effect, so a user who is also the target is treated with the
    // lowered values. The subtraction is done in 64 bits, where the difference of two ints cannot
    // overflow.
    user.hitpoint = clampToInt(int64_t{user.hitpoint} - skill.option.consumptionHitpoint);
    user.magicpoint = clampToInt(int64_t{user.magicpoint} - skill.option.consumptionMagicpoint);
    Audio::PlaySound(parent.owner->se.skill);
    useOnTargets(windows->digest, target, party(),
                 [&](GameData::Hero& hero) { return FieldUse::SkillEffect(&user, hero, skill); });
    // The event comes last and finds cost and effects already in place.
    if (startsEvent)
        closeAndRun(skill.option.commonExec);
}

bool MenuController::hasCommonEvent(const Guid& event) const {
    return !event.empty() && parent.GetScriptRunner(event);
}

/// The event takes its first step at once, and may itself open the save screen: the menu must be shut by then.
void MenuController::closeAndRun(const Guid& commonEvent) {
    goToClose();
    windows->itemNum.Hide();
    windows->mainMenu.Unlock();
    // This path skips the cancel branch of updateItemTarget, so the taller layout has to be given
    // up here too.
    windows->digest.showReturn = false;
    parent.ExecCommon(commonEvent);
}

} // namespace Tavek::Engine
