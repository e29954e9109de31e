/*
 * Settles whom an action reaches. GetTargetCharacters turns a combatant's choice and the character
 * pointed at into a target list, CheckAndDoReTarget mends that list when a target has left or no
 * longer suits the action, and GetSkillTarget divides a skill's reach into those who get its
 * friend effect and those who get its enemy effect. Sides are read from the actor's own lists of
 * friends and enemies, so the same code serves members and monsters but depends on those lists
 * being up to date.
 */
#include "battle/engine/BattleTargets.h"

#include <algorithm>

#include "battle/engine/BattleCharacterBase.h"
#include "database/Catalog.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;
using Character = BattleTargets::Character;
using Rom::TargetType;

// Takes its list by value, as the two helpers below do, so filtering never touches the actor's own
// lists.
BattleCharacters standing(BattleCharacters side) {
    std::erase_if(side, [](const Character& member) { return !member->isStanding(); });
    return side;
}

BattleCharacters fallen(BattleCharacters side) {
    std::erase_if(side, [](const Character& member) { return member->isStanding(); });
    return side;
}

BattleCharacters without(BattleCharacters side, const Character& member) {
    std::erase(side, member);
    return side;
}

bool isAttack(const BattleCharacterBase& actor) {
    return actor.selectedBattleCommandType == BattleCommandType::Attack ||
           actor.selectedBattleCommandType == BattleCommandType::Critical;
}

// True only with an item actually selected, so code behind this test may dereference selectedItem.
bool usesItem(const BattleCharacterBase& actor) {
    return actor.selectedBattleCommandType == BattleCommandType::Item && actor.selectedItem;
}

bool revives(const Rom::Skill& skill) {
    return skill.friendEffect && skill.friendEffect->down;
}

bool isForTheFallen(const Rom::Skill& skill) {
    return revives(skill) && skill.option.onlyForDown;
}

/// Null, or somebody who has left the battle.
bool IsNotActiveTarget(const BattleCharacterBase& actor, const Character& target) {
    return std::ranges::count(actor.friendPartyMember, target) + std::ranges::count(actor.enemyPartyMember, target) ==
           0;
}

/// The targets of a skill whose user picks nobody. Those that reach both sides get theirs as they take effect.
BattleCharacters impliedTargets(BattleCharacterBase& actor, const Rom::Skill& skill) {
    // A skill meant only for the fallen keeps the whole side here; any other loses those who are
    // down.
    const BattleCharacters friends =
        isForTheFallen(skill) ? actor.friendPartyMember : standing(actor.friendPartyMember);
    switch (skill.option.target) {
    case TargetType::PARTY_ALL: return friends;
    case TargetType::ENEMY_ALL: return standing(actor.enemyPartyMember);
    case TargetType::SELF: return {actor.shared_from_this()};
    case TargetType::OTHERS: return without(friends, actor.shared_from_this());
    default: return {};
    }
}

/// Who may take the place of the friend that a skill was aimed at.
BattleCharacters friendCandidates(const BattleCharacterBase& actor, const Rom::Skill& skill) {
    const BattleCharacters& side = actor.friendPartyMember;
    if (usesItem(actor) && revives(skill))
        return skill.option.onlyForDown ? side : fallen(side);
    return isForTheFallen(skill) ? fallen(side) : standing(side);
}

} // namespace

// Accepts null, which picks nobody. A skill that reaches both sides is classed by the part that
// has to be pointed at: with PARTY_ALL_ENEMY_ONE only the enemy is picked, the party being
// implied.
BattleTargets::Pick BattleTargets::pickOf(const Rom::Skill* skill) {
    if (!skill)
        return Pick::Nobody;
    switch (skill->option.target) {
    case TargetType::PARTY_ONE:
    case TargetType::PARTY_ONE_ENEMY_ALL: return Pick::Friend;
    case TargetType::ENEMY_ONE:
    case TargetType::SELF_ENEMY_ONE:
    case TargetType::PARTY_ALL_ENEMY_ONE:
    case TargetType::OTHERS_ENEMY_ONE: return Pick::Enemy;
    default: return Pick::Nobody;
    }
}

Rom::Skill* BattleTargets::skillOf(const Rom::Item& item, const Catalog& catalog) {
    return item.expendableWithSkill ? catalog.getItemFromGuid<Rom::Skill>(item.expendableWithSkill->skill) : nullptr;
}

// The skill behind the action, whether chosen directly, through a command or through an item. Null
// for any other action, and callers have to expect that.
const Rom::Skill* BattleTargets::skillOf(const BattleCharacterBase& actor, const Catalog& catalog) {
    if (actor.selectedBattleCommandType == BattleCommandType::Skill)
        return actor.selectedSkill;
    if (actor.selectedBattleCommandType == BattleCommandType::SameSkillEffect && actor.selectedBattleCommand)
        return catalog.getItemFromGuid<Rom::Skill>(actor.selectedBattleCommand->refGuid);
    return usesItem(actor) ? skillOf(*actor.selectedItem->item, catalog) : nullptr;
}

const Rom::Item* BattleTargets::expendableOf(const BattleCharacterBase& actor) {
    return usesItem(actor) && actor.selectedItem->item->expendable ? actor.selectedItem->item : nullptr;
}

BattleCharacters BattleTargets::GetTargetCharacters(BattleCharacterBase& actor, const Character& pointedAt) const {
    if (isAttack(actor)) {
        if (actor.Status == Ailments::FASCINATION)
            return drawFrom(standing(actor.enemyPartyMember));
        if (actor.Status == Ailments::CONFUSION)
            return drawFrom(standing(actor.friendPartyMember));
        // The character pointed at may be null. The list then holds one null entry, which counts
        // as gone and is replaced in CheckAndDoReTarget.
        return {pointedAt};
    }
    if (actor.selectedBattleCommandType == BattleCommandType::Charge ||
        actor.selectedBattleCommandType == BattleCommandType::Guard)
        return {actor.shared_from_this()};

    const Rom::Skill* skill = skillOf(actor, catalog);
    // An expendable item is aimed at one character whatever skill it may also carry.
    if (expendableOf(actor) || pickOf(skill) != Pick::Nobody)
        return {pointedAt};
    return skill ? impliedTargets(actor, *skill) : BattleCharacters{};
}

void BattleTargets::CheckAndDoReTarget(BattleCharacterBase& actor) const {
    BattleCharacters& targets = actor.targetCharacter;
    // One unsuitable target is enough to replace the whole list by a single new draw. This suits
    // actions aimed at one character; those that pick nobody are never redrawn.
    if (std::ranges::any_of(targets, [&](const Character& target) { return IsNeedReTarget(actor, target); }))
        targets = ReTarget(actor);
    // Group actions only lose the members who have left: of three targets with one gone, two
    // remain.
    std::erase_if(targets, [&](const Character& target) { return IsNotActiveTarget(actor, target); });
}

bool BattleTargets::IsNeedReTarget(const BattleCharacterBase& actor, const Character& target) const {
    const bool isGone = IsNotActiveTarget(actor, target);
    // The comparison covers both kinds of item. One that revives is wasted on somebody standing
    // (true == true), and one that heals is wasted on somebody fallen (false == false). Testing
    // isGone first keeps a null target from being dereferenced.
    if (const Rom::Item* item = expendableOf(actor))
        return isGone || target->isStanding() == item->expendable->recoveryDown;

    const Rom::Skill* skill = skillOf(actor, catalog);
    if (isAttack(actor) || pickOf(skill) == Pick::Enemy)
        return isGone || !target->isStanding();
    if (pickOf(skill) == Pick::Friend) {
        // A friend skill cast directly and not limited to the fallen keeps its target even if that
        // friend has gone down meanwhile. The skill cannot be null here, since a null one picks
        // nobody.
        const bool isChoosy = usesItem(actor) || skill->option.onlyForDown;
        return isGone || (isChoosy && target->isStanding() == revives(*skill));
    }
    return false;
}

BattleCharacters BattleTargets::ReTarget(const BattleCharacterBase& actor) const {
    const BattleCharacters& friends = actor.friendPartyMember;
    if (isAttack(actor) && actor.has(Ailments::CONFUSION))
        return drawFrom(standing(friends));
    if (const Rom::Item* item = expendableOf(actor))
        return drawFrom(item->expendable->recoveryDown ? fallen(friends) : standing(friends));
    if (const Rom::Skill* skill = skillOf(actor, catalog); pickOf(skill) == Pick::Friend)
        return drawFrom(friendCandidates(actor, *skill));
    // Attacks without confusion and skills aimed at an enemy end up here. The result is empty when
    // no enemy stands.
    return drawFrom(standing(actor.enemyPartyMember));
}

void BattleTargets::misdirectAttack(BattleCharacterBase& actor) const {
    if (!actor.has(Ailments::CONFUSION | Ailments::FASCINATION))
        return;
    // Fascination alone draws from the actor's own side. Confusion adds the other side: three
    // friends and two enemies standing make five candidates.
    BattleCharacters candidates = actor.friendPartyMember;
    if (actor.has(Ailments::CONFUSION))
        std::ranges::copy(actor.enemyPartyMember, std::back_inserter(candidates));
    actor.targetCharacter = drawFrom(standing(std::move(candidates)));
}

BattleCharacters BattleTargets::drawFrom(const BattleCharacters& candidates) const {
    // There is no index to draw from an empty list, so no candidates means no target.
    if (candidates.empty())
        return {};
    return {candidates[dice.next(countOf(candidates))]};
}

void BattleCharacterBase::GetSkillTarget(const Rom::Skill& skill, BattleCharacters& friendEffectTargets,
                                         BattleCharacters& enemyEffectTargets) {
    const BattleCharacters self{shared_from_this()};
    // Who is standing is read as the skill takes effect, so anybody felled since the choice drops
    // out. A reviving skill keeps the fallen, or it could not reach them.
    const BattleCharacters friends = revives(skill) ? friendPartyMember : standing(friendPartyMember);
    const BattleCharacters others = without(friends, self.front());
    const BattleCharacters enemies = standing(enemyPartyMember);
    // Both lists are overwritten, so nothing the caller had in them survives.
    const auto reach = [&](const BattleCharacters& ownSide, const BattleCharacters& otherSide) {
        friendEffectTargets = ownSide;
        enemyEffectTargets = otherSide;
    };

    switch (skill.option.target) {
    case TargetType::PARTY_ONE:
    // OTHERS uses the list stored when the command was chosen, whereas PARTY_ALL is gathered
    // afresh.
    case TargetType::OTHERS: return reach(targetCharacter, {});
    case TargetType::PARTY_ALL: return reach(friends, {});
    case TargetType::ENEMY_ONE: return reach({}, targetCharacter);
    case TargetType::ENEMY_ALL: return reach({}, enemies);
    case TargetType::SELF: return reach(self, {});
    case TargetType::ALL: return reach(friends, enemies);
    case TargetType::SELF_ENEMY_ONE: return reach(self, targetCharacter);
    case TargetType::SELF_ENEMY_ALL: return reach(self, enemies);
    case TargetType::OTHERS_ALL: return reach(others, enemies);
    case TargetType::PARTY_ONE_ENEMY_ALL: return reach(targetCharacter, enemies);
    case TargetType::PARTY_ALL_ENEMY_ONE: return reach(friends, targetCharacter);
    case TargetType::OTHERS_ENEMY_ONE: return reach(others, targetCharacter);
    // A skill without a known reach affects nobody, and both lists come back empty.
    default: return reach({}, {});
    }
}

} // namespace Tavek::Engine
