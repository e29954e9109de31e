/*
 * Carries out the command that one battle character has chosen. rollCritical may turn an attack
 * into a critical one, and so belongs before message and execute; execute applies the command;
 * startEffects then shows the effects on those affected. The steps share their results through the
 * actor: its command type, its targets and its two lists of affected characters. A command that
 * cannot be carried out leaves the target list empty.
 */
#include "battle/engine/BattleAction.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/BattleTargets.h"
#include "battle/view/BattleViewer.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "host/Engine.h"

namespace Tavek::Engine {
namespace {

using Type = BattleCommandType;

// In turn starts: a charge lasts through the next turn, a guard until it begins.
constexpr int CHARGE_TURNS = 2;
constexpr int GUARD_TURNS = 1;

bool includes(const BattleCharacters& list, const std::shared_ptr<BattleCharacterBase>& character) {
    return std::ranges::find(list, character) != list.end();
}

// A missing side gives an empty Guid, which startEffects takes for no effect.
Guid effectOf(const std::optional<Rom::Skill::SkillEffect>& side) {
    return side ? side->effect : Guid();
}

} // namespace

BattleAction::BattleAction(BattleSequenceManager& battle, BattleCharacterBase& actor)
    : battle(battle),
      actor(actor),
      skill(BattleTargets::skillOf(actor, battle.catalog)),
      rules(Host::engine().random(), *battle.catalog.getGameSettings()) {
    // The rules call these back after the constructor is done, so the battle must outlive the
    // action. shared_from_this needs the monster to be held by a shared_ptr.
    rules.onMonsterRevived = [&battle](BattleEnemyData& monster) {
        battle.battleViewer->AddFadeInCharacter(monster.shared_from_this());
    };
    rules.onCommonEvent = [&battle](const Guid& event) { battle.battleEvents->startFromAction(event); };
}

std::string BattleAction::message() const {
    const Rom::Glossary& glossary = battle.catalog.getGameSettings()->glossary;
    // The actor's name is always the first value for the pattern; the name of a skill or item
    // comes second.
    const auto say = [&](const std::string& pattern, const auto&... more) {
        return Text::formatAuthored(pattern, actor.Name, more...);
    };
    switch (actor.selectedBattleCommandType) {
    case Type::Nothing: return say(glossary.battle_wait);
    case Type::Attack: return say(glossary.battle_attack);
    case Type::Critical: return say(glossary.battle_critical);
    case Type::Charge: return say(glossary.battle_charge);
    case Type::Guard: return say(glossary.battle_guard);
    case Type::SameSkillEffect: return actor.selectedBattleCommand->name;
    case Type::Skill: return skill ? say(glossary.battle_skill, skill->name) : "";
    case Type::Item: return say(glossary.battle_item, actor.selectedItem->item->name);
    case Type::PlayerEscape: return glossary.battle_escape_command;
    case Type::MonsterEscape: return say(glossary.battle_enemy_escape);
    default: return {};
    }
}

// Keeps the result in the command type, where message and attack find it. For anything but a plain
// attack the rules are not asked.
void BattleAction::rollCritical() {
    if (actor.selectedBattleCommandType == Type::Attack && rules.rollCritical(actor))
        actor.selectedBattleCommandType = Type::Critical;
}

void BattleAction::execute() {
    actor.commandFriendEffectCharacters.clear();
    actor.commandEnemyEffectCharacters.clear();
    apply();
    // Runs over the targets as apply left them: a skill may have replaced the chosen ones, and a
    // command that failed has cleared them.
    for (const auto& target : actor.targetCharacter)
        target->clampPoints();
}

void BattleAction::apply() {
    switch (actor.selectedBattleCommandType) {
    case Type::Attack:
    case Type::Critical: return attack();
    case Type::Charge: return enhance(&BattleCharacterBase::attackEnhanceEffects, CHARGE_TURNS);
    case Type::Guard: return enhance(&BattleCharacterBase::guardEnhanceEffects, GUARD_TURNS);
    case Type::SameSkillEffect: return cast();
    case Type::Skill: return useSkill();
    case Type::Item: return useItem();
    default: return actor.targetCharacter.clear();
    }
}

void BattleAction::attack() {
    // Comes before the loop, so that any change it makes to the targets counts for this attack.
    BattleTargets(battle.catalog, Host::engine().random()).misdirectAttack(actor);
    const bool isCritical = actor.selectedBattleCommandType == Type::Critical;
    for (const auto& target : actor.targetCharacter)
        rules.attack(actor, *target, isCritical, popups, recoveries);
}

// The pointer to a member picks the list, so charging and guarding share this code and differ only
// in the list and the number of turns. The strength is the power of the chosen command.
void BattleAction::enhance(std::vector<EnhanceEffect> BattleCharacterBase::*effects, int turns) const {
    for (const auto& target : actor.targetCharacter) {
        target->CommandReactionType = ReactionType::None;
        (*target.*effects).emplace_back(actor.selectedBattleCommand->power, turns, 1.0f);
    }
}

void BattleAction::useSkill() {
    // Only checks the cost. cast takes it, and only for Type::Skill, so items and SameSkillEffect
    // cast without paying.
    if (!skill || !BattleRules::canPaySkillCost(actor, *skill))
        return actor.targetCharacter.clear();
    cast();
}

void BattleAction::useItem() {
    const Rom::Item& item = *actor.selectedItem->item;
    // An event may have taken the item away since it was chosen.
    if (battle.party->GetItemNum(item.guId) <= 0)
        return actor.targetCharacter.clear();
    if (item.expendable)
        return useExpendable(item);
    cast();
    // cast leaves no targets when nobody was affected, and the item is then kept.
    if (!actor.targetCharacter.empty())
        useUp(item);
}

void BattleAction::useExpendable(const Rom::Item& item) {
    for (const auto& target : actor.targetCharacter) {
        if (rules.UseItem(item, *target, popups, recoveries))
            useUp(item);
        target->CommandReactionType = ReactionType::None;
        // Listed whether or not the item worked, so that startEffects can show its effect on the
        // target either way.
        actor.commandFriendEffectCharacters.push_back(target);
    }
}

void BattleAction::useUp(const Rom::Item& item) const {
    battle.party->SetItemNum(item.guId, battle.party->GetItemNum(item.guId) - 1);
}

void BattleAction::cast() {
    if (!skill)
        return actor.targetCharacter.clear();
    BattleCharacters friends, enemies;
    actor.GetSkillTarget(*skill, friends, enemies);
    if (actor.selectedBattleCommandType == Type::Skill)
        BattleRules::PaySkillCost(actor, *skill);
    const BattleRules::Affected affected = rules.EffectSkill(actor, *skill, friends, enemies, popups, recoveries);
    if (actor.selectedBattleCommandType != Type::SameSkillEffect)
        battle.battleEvents->setLastSkillTargetIndex(friends, enemies);

    // The targets become the friends, then the enemies not yet among them: friends A and B with
    // enemies B and C give A, B, C. So execute and startEffects meet B only once.
    actor.commandFriendEffectCharacters = actor.targetCharacter = affected.friends;
    actor.commandEnemyEffectCharacters = affected.enemies;
    for (const auto& enemy : affected.enemies) {
        if (!includes(actor.targetCharacter, enemy))
            actor.targetCharacter.push_back(enemy);
    }
}

void BattleAction::startEffects() const {
    // Only attacks, skills and items leave anybody in the two lists of those affected.
    Guid onFriends = skill ? effectOf(skill->friendEffect) : Guid();
    // Without a skill, as in a plain attack, the enemies' effect is the actor's own AttackEffect.
    const Guid onEnemies = skill ? effectOf(skill->enemyEffect) : actor.AttackEffect;
    if (const Rom::Item* item = BattleTargets::expendableOf(actor))
        onFriends = item->expendable->effect;

    for (const auto& target : actor.targetCharacter) {
        // A target in both lists gets the friends' effect alone, and the enemies' only when there
        // is none for friends.
        if (!onFriends.empty() && includes(actor.commandFriendEffectCharacters, target))
            battle.battleViewer->SetBattlePlayerEffect(onFriends, target);
        else if (!onEnemies.empty() && includes(actor.commandEnemyEffectCharacters, target))
            battle.battleViewer->SetBattleMonsterEffect(onEnemies, target);
    }
}

} // namespace Tavek::Engine
