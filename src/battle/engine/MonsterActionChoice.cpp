/*
 * Picks a monster's action for the turn and then its targets. Patterns that fit the cycle turn and
 * the hit points are gathered, one is drawn at random, and its command is stored on the monster.
 * Whom it may aim at follows from that command, so the two steps cannot be swapped. The candidates
 * and the pick pass through the cursor, from which the final targets are read, and last the cycle
 * moves on.
 */
#include "battle/engine/MonsterActionChoice.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleRules.h"
#include "core/Numbers.h"
#include "database/Catalog.h"
#include "database/rom/Monster.h"
#include "database/rom/Skill.h"

namespace Tavek::Engine {
namespace {

using Pattern = Rom::Monster::ActionPattern;
using AIPattern = Rom::Monster::AIPattern;
using ActionType = Rom::Monster::ActionType;

constexpr int ANY_TURN = 0;
/// How often, in percent, a tricky monster goes for the weakest.
constexpr int TRICKY_CHANCE = 75;

template <class T>
const T& drawFrom(const std::vector<T>& items, Random& dice) {
    // The list must not be empty, as there is then no index to draw; both callers test for that
    // first.
    return items[static_cast<size_t>(dice.next(countOf(items)))];
}

std::vector<Pattern> patternsFor(const BattleEnemyData& monster, int turn) {
    const int hpRate = toInt(monster.HitPointParcent() * 100);
    std::vector<Pattern> fitting = monster.monster->actionList;
    std::erase_if(fitting, [&](const Pattern& pattern) {
        // Both bounds are inclusive: with a range of 30 to 50, rates of 30 and 50 still fit and 51
        // does not.
        return pattern.turn != turn || hpRate < pattern.minHPPercent || hpRate > pattern.maxHPPercent;
    });
    return fitting;
}

std::vector<Pattern> candidatesFor(const BattleEnemyData& monster, const Catalog& catalog) {
    std::vector<Pattern> candidates = patternsFor(monster, monster.ExecuteCommandTurnCount);
    const AIPattern ai = monster.monster->aiPattern;
    if (ai == AIPattern::CLEVER || ai == AIPattern::TRICKY) {
        std::erase_if(candidates, [&](const Pattern& pattern) {
            const auto* skill = catalog.getItemFromGuid<Rom::Skill>(pattern.refByAction);
            return pattern.action == ActionType::SKILL && skill && !BattleRules::canPaySkillCost(monster, *skill);
        });
    }
    // Tested after the cost filter, so a clever monster whose only patterns for this turn are
    // skills it cannot pay for also falls back to the ANY_TURN patterns.
    return candidates.empty() ? patternsFor(monster, ANY_TURN) : candidates;
}

BattleCommandType adopt(BattleEnemyData& monster, const Pattern& pattern, const Catalog& catalog) {
    switch (pattern.action) {
    case ActionType::ATTACK: return BattleCommandType::Attack;
    case ActionType::CRITICAL: return BattleCommandType::Critical;
    case ActionType::SKILL:
        monster.selectedSkill = catalog.getItemFromGuid<Rom::Skill>(pattern.refByAction);
        // An id that finds no skill becomes Nothing, so possibleTargets, which dereferences
        // selectedSkill for Skill, does not meet a null here.
        return monster.selectedSkill ? BattleCommandType::Skill : BattleCommandType::Nothing;
    case ActionType::GUARD:
        monster.improviseCommand(Rom::BattleCommand::CommandType::GUARD).power = pattern.option;
        return BattleCommandType::Guard;
    case ActionType::CHARGE:
        monster.improviseCommand(Rom::BattleCommand::CommandType::CHARGE).power = pattern.option;
        return BattleCommandType::Charge;
    case ActionType::ESCAPE: return BattleCommandType::MonsterEscape;
    default: return BattleCommandType::Nothing;
    }
}

BattleCharacters standingMembers(const BattleEnemyData& monster) {
    BattleCharacters members = monster.enemyPartyMember;
    std::erase_if(members, [](const auto& member) { return !member->isStanding(); });
    return members;
}

/// Empty when the action leaves nothing to choose.
BattleCharacters possibleTargets(const BattleEnemyData& monster) {
    const BattleCommandType type = monster.selectedBattleCommandType;
    if (type == BattleCommandType::Attack || type == BattleCommandType::Critical)
        return standingMembers(monster);
    if (type != BattleCommandType::Skill)
        return {};

    using enum Rom::TargetType;
    switch (monster.selectedSkill->option.target) {
    case PARTY_ONE:
    // Friends are offered whether they stand or not, unlike opponents.
    case PARTY_ONE_ENEMY_ALL: return monster.friendPartyMember;
    case ENEMY_ONE:
    case SELF_ENEMY_ONE:
    case PARTY_ALL_ENEMY_ONE:
    case OTHERS_ENEMY_ONE: return standingMembers(monster);
    default: return {};
    }
}

/// Null when there is nobody to pick.
std::shared_ptr<BattleCharacterBase> pickTarget(const BattleEnemyData& monster, Random& dice) {
    const BattleCharacters& targets = monster.commandTargetList;
    if (targets.empty())
        return nullptr;
    // The roll succeeds in 75 of 100 cases. Otherwise the draw is over all targets, the weakest
    // included, so with four targets it is picked about 81 times in 100. Equal hit points go to
    // the first in the list.
    if (monster.monster->aiPattern == AIPattern::TRICKY && dice.next(100) < TRICKY_CHANCE)
        return *std::ranges::min_element(targets, {}, &BattleCharacterBase::HitPoint);
    return drawFrom(targets, dice);
}

void aim(BattleEnemyData& monster, Random& dice, TargetCursor& cursor) {
    // Emptying comes first, or candidates left from an earlier choice would remain beside this
    // monster's.
    cursor.Clear();
    monster.commandTargetList = possibleTargets(monster);
    for (const auto& candidate : monster.commandTargetList)
        cursor.Add(candidate);
    if (const auto pick = pickTarget(monster, dice))
        cursor.SetSelect(pick);
}

void advanceCycle(BattleEnemyData& monster) {
    const bool goesOn = std::ranges::any_of(monster.monster->actionList, [&](const Pattern& pattern) {
        return pattern.turn > monster.ExecuteCommandTurnCount;
    });
    // With patterns for turns 1, 2 and 3, the count runs 1, 2, 3 and back to 1, since at 3 no
    // pattern has a higher turn. The restart is at 1 because 0 marks the ANY_TURN patterns.
    monster.ExecuteCommandTurnCount = goesOn ? monster.ExecuteCommandTurnCount + 1 : 1;
}

} // namespace

void chooseMonsterAction(BattleEnemyData& monster, const Catalog& catalog, Random& dice, TargetCursor& cursor) {
    if (monster.selectedBattleCommandType != BattleCommandType::Undecided)
        return;
    // A fallen monster leaves before its effects age and its cycle advances, so this call changes
    // neither.
    if (!monster.isStanding()) {
        monster.selectedBattleCommandType = BattleCommandType::Nothing_Down;
        return;
    }
    UpdateEnhanceEffect(monster.attackEnhanceEffects);
    UpdateEnhanceEffect(monster.guardEnhanceEffects);

    const std::vector<Pattern> candidates = candidatesFor(monster, catalog);
    if (candidates.empty()) {
        monster.selectedBattleCommandType = BattleCommandType::Nothing;
    } else {
        monster.selectedBattleCommandType = adopt(monster, drawFrom(candidates, dice), catalog);
        aim(monster, dice, cursor);
    }
    monster.targetCharacter = cursor.GetTargetCharacters(monster);
    advanceCycle(monster);
}

} // namespace Tavek::Engine
