// What scripts read of the combatants, and do to their values and their next actions.

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer3D.h"
#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "database/rom/Monster.h"
#include "database/rom/Skill.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;
using Command = Rom::Script::Command;
using CommandType = Rom::BattleCommand::CommandType;

// Script lines hold these as numbers, so the entries must keep their order.
enum class Designation : int32_t { Hero, PartyPlace, MonsterSlot };
enum class ForcedAction : int32_t { Attack, Guard, Charge, Nothing, Skill };

// setBattleStatus takes its index from the script line, so an entry that moved would change what
// existing scripts inflict.
constexpr Ailments AILMENTS[] = {Ailments::POISON,    Ailments::SLEEP,       Ailments::PARALYSIS,
                                 Ailments::CONFUSION, Ailments::FASCINATION, Ailments::DOWN};
constexpr int FORCED_ATTACK_POWER = 100;

/// The line holds: whom, MP rather than HP, the amount, and whether it is a loss. True when it was about HP.
bool changePoints(BattleCharacterBase& target, const Command& line) {
    const bool isHp = !line.attr(1).GetBool();
    // In 64 bits, negating the lowest int or passing the int range does not overflow. A loss of 40
    // from 30 HP gives -10, which clampPoints then brings to 0.
    const int64_t amount = line.attr(2).GetInt();
    int& points = isHp ? target.HitPoint : target.MagicPoint;
    points = clampToInt(points + (line.attr(3).GetBool() ? -amount : amount));
    target.clampPoints();
    return isHp;
}

// HP decides here: at 0 or less the target falls, and above 0 a fallen one gets up. A standing
// target with HP left keeps its other ailments.
void matchDownToHitPoints(BattleCharacterBase& target) {
    if (target.HitPoint <= 0)
        target.SetStatusAilment(Ailments::DOWN);
    else if (target.isDown())
        target.RecoveryStatusAilment(Ailments::DOWN);
}

/// Null for a type that names no value.
int* baseValue(BattlePlayerData& member, ScriptRunner::HeroStatusType type) {
    using enum ScriptRunner::HeroStatusType;
    // HITPOINT and MAGICPOINT lead to the maxima and not to the current points, so addStatus moves
    // the ceiling.
    switch (type) {
    case HITPOINT: return &member.MaxHitPointBase;
    case MAGICPOINT: return &member.MaxMagicPointBase;
    case ATTACKPOWER: return &member.AttackBase;
    case Defense: return &member.DefenseBase;
    case MAGIC: return &member.MagicBase;
    case SPEED: return &member.SpeedBase;
    }
    return nullptr;
}

} // namespace

// The list keeps ownership of what is returned. The result is null when no combatant stems from
// that hero, so callers test it.
BattlePlayerData* BattleEventController::searchPartyFromGuid(const Guid& heroGuid) const {
    const auto found = std::ranges::find_if(battle->playerData,
                                            [&](const auto& member) { return member->player->rom->guId == heroGuid; });
    return found == battle->playerData.end() ? nullptr : found->get();
}

BattlePlayerData* BattleEventController::memberAt(int64_t index) const {
    return isIndexOf(index, battle->playerData) ? battle->playerData[static_cast<size_t>(index)].get() : nullptr;
}

// Goes by UniqueID and not by place in the list, so the two need not agree.
BattleEnemyData* BattleEventController::searchMonster(int slot) const {
    const auto found = std::ranges::find(battle->enemyMonsterData, slot, &BattleEnemyData::UniqueID);
    return found == battle->enemyMonsterData.end() ? nullptr : found->get();
}

// Reads the kind of designation and then its value, and leaves cur on the attribute after them,
// where the caller reads on. An unknown kind uses up one attribute and gives null.
BattleCharacterBase* BattleEventController::getTargetData(const Command& line, int& cur) const {
    switch (line.attr(cur++).GetEnum<Designation>()) {
    case Designation::Hero: return searchPartyFromGuid(line.attr(cur++).GetGuid());
    // Scripts count places from 1. Widening before the subtraction keeps the lowest int from
    // overflowing, and memberAt turns a place out of range into null.
    case Designation::PartyPlace: return memberAt(int64_t{line.attr(cur++).GetInt()} - 1);
    case Designation::MonsterSlot: return searchMonster(line.attr(cur++).GetInt());
    }
    return nullptr;
}

int BattleEventController::getStatus(Command::IfHeroSourceType kind, int option, const GameData::Hero& member) const {
    // The hero is matched to its combatant by the ID of its record, and one who is not in the
    // battle reads as 0.
    const BattlePlayerData* combatant = searchPartyFromGuid(member.rom->guId);
    if (!combatant)
        return 0;
    using enum Command::IfHeroSourceType;
    switch (kind) {
    // These two are the hero's as it entered the battle.
    case STATUS_AILMENTS:
        // Option 0 asks for poison and option 1 for DOWN; another option gives 0.
        return (option == 0 && member.has(Ailments::POISON)) || (option == 1 && member.has(Ailments::DOWN));
    case LEVEL: return member.level;
    case HITPOINT: return combatant->HitPoint;
    case MAGICPOINT: return combatant->MagicPoint;
    case ATTACKPOWER: return combatant->Attack();
    case Defense: return combatant->Defense();
    case POWER: return combatant->Power();
    case VITALITY: return combatant->VitalityBase;
    case MAGIC: return combatant->Magic();
    case SPEED: return combatant->Speed();
    default: return 0;
    }
}

int BattleEventController::getStatus(Command::VarHeroSourceType kind, const GameData::Hero& member) const {
    const BattlePlayerData* combatant = searchPartyFromGuid(member.rom->guId);
    return combatant ? ScriptRunner::getBattleStatus(*combatant, kind) : 0;
}

int BattleEventController::getPartyStatus(Command::VarHeroSourceType kind, int index) const {
    const BattlePlayerData* member = memberAt(index);
    return member ? ScriptRunner::getBattleStatus(*member, kind) : 0;
}

// The index is a monster's slot, from 1, whereas getPartyStatus counts its places from 0.
int BattleEventController::getEnemyStatus(Command::VarHeroSourceType kind, int index) const {
    const BattleEnemyData* monster = searchMonster(index);
    return monster ? ScriptRunner::getBattleStatus(*monster, kind) : 0;
}

Guid BattleEventController::getEnemyGuid(int index) const {
    const BattleEnemyData* monster = searchMonster(index);
    return monster ? monster->monster->guId : Guid();
}

void BattleEventController::refreshPanel(BattlePlayerData& member) {
    // The new values are handed over first, so that the roll started next has them to go to.
    battle->SetNextBattleStatus(member);
    battle->beginStatusRoll();
}

// The direction of the fade comes from the present state, so call this once Status has changed.
void BattleEventController::fadeMonster(BattleCharacterBase& monster) {
    if (monster.isDown())
        battle->battleViewer->AddFadeOutCharacter(monster.shared_from_this());
    else
        battle->battleViewer->AddFadeInCharacter(monster.shared_from_this());
}

void BattleEventController::healMonster(const Command& line) {
    BattleEnemyData* monster = searchMonster(line.attr(0).GetInt());
    // A change of MP ends here, as it can neither fell nor revive a monster.
    if (!monster || !changePoints(*monster, line))
        return;
    // changePoints leaves Status alone, so this is still the state from before the command.
    // Comparing the two keeps a change of HP that neither fells nor revives from starting a fade.
    const bool wasDown = monster->isDown();
    matchDownToHitPoints(*monster);
    if (monster->isDown() != wasDown)
        fadeMonster(*monster);
}

void BattleEventController::healParty(const Command& line) {
    BattlePlayerData* member = searchPartyFromGuid(line.attr(0).GetGuid());
    if (!member)
        return;
    if (changePoints(*member, line))
        matchDownToHitPoints(*member);
    // Reached for MP as well, since the panel has to follow either value.
    refreshPanel(*member);
}

/// After whom, the line holds the ailment and whether to clear it.
void BattleEventController::setBattleStatus(const Command& line, bool typeReduced) {
    int cur = 0;
    // The reduced form names a hero by GUID with no designation before it, so the ailment is
    // attribute 1 there and attribute 2 otherwise. cur carries that difference.
    BattleCharacterBase* target =
        typeReduced ? searchPartyFromGuid(line.attr(cur++).GetGuid()) : getTargetData(line, cur);
    // Without a target the index is -1, so the one range check below rejects both a missing target
    // and an ailment outside the table.
    const int index = target ? line.attr(cur).GetInt() : -1;
    if (!isIndexOf(index, AILMENTS))
        return;
    const Ailments ailment = AILMENTS[index];
    const bool clears = line.attr(cur + 1).GetInt() != 0;

    // In the reduced form index 1 means a knockout, although the table has SLEEP there. Other
    // ailments are set or cleared as plain flags, without the ranking of SetStatusAilment, and a
    // fallen target receives none, so DOWN stays alone.
    if (ailment == Ailments::DOWN || (typeReduced && ailment == Ailments::SLEEP))
        setKnockedOut(*target, !clears);
    else if (clears)
        target->Status &= ~ailment;
    else if (!target->isDown())
        target->Status |= ailment;
    battle->beginStatusRoll();
}

void BattleEventController::setKnockedOut(BattleCharacterBase& target, bool down) {
    // Reviving someone who is not down would cut their HP to 1, so it does nothing.
    if (!down && !target.isDown())
        return;
    // matchDownToHitPoints goes by HP, and 1 is the least that makes it lift DOWN.
    target.HitPoint = down ? 0 : 1;
    matchDownToHitPoints(target);
    if (BattlePlayerData* member = target.asPlayer())
        refreshPanel(*member);
    else
        fadeMonster(target);
}

void BattleEventController::fullRecovery(bool poison, bool revive) {
    for (const auto& member : battle->playerData) {
        // Without revive this skips the fallen and also anyone at 0 HP.
        if (!member->isStanding() && !revive)
            continue;
        member->HitPoint = member->MaxHitPoint();
        member->MagicPoint = member->MaxMagicPoint();
        // The fallen get this far only with revive, and then lose DOWN even if poison is false.
        // The whole Status is cleared, so a cure for poison also ends sleep and the rest.
        if (poison || member->isDown())
            member->Status = Ailments::NONE;
        refreshPanel(*member);
    }
}

void BattleEventController::addStatus(const GameData::Hero& member, ScriptRunner::HeroStatusType type, int num) {
    BattlePlayerData* combatant = searchPartyFromGuid(member.rom->guId);
    if (!combatant)
        return;
    // A type that names no value changes nothing, yet the member is still brought into range and
    // shown again.
    if (int* value = baseValue(*combatant, type))
        *value = clampToInt(int64_t{*value} + num);
    consistency(*combatant);
    refreshPanel(*combatant);
}

void BattleEventController::consistency(BattlePlayerData& p) {
    constexpr int MOST = GameData::Hero::MAX_STATUS;
    p.MaxHitPointBase = std::max(p.MaxHitPointBase, 1);
    p.MaxMagicPointBase = std::max(p.MaxMagicPointBase, 0);
    // The maxima are settled first, because std::clamp needs its upper bound to be no lower than
    // 0. If the maximum falls from 100 to 60, 80 HP become 60.
    p.HitPoint = std::clamp(p.HitPoint, 0, std::min(p.MaxHitPointBase, MOST));
    p.MagicPoint = std::clamp(p.MagicPoint, 0, std::min(p.MaxMagicPointBase, MOST));
    for (int* value : {&p.AttackBase, &p.MagicBase, &p.DefenseBase, &p.SpeedBase})
        *value = std::clamp(*value, 0, MOST);
    // HP has its final value only now, so the test for a knockout comes last.
    matchDownToHitPoints(p);
}

void BattleEventController::refreshEquipmentEffect(GameData::Hero& member) {
    BattlePlayerData* combatant = searchPartyFromGuid(member.rom->guId);
    if (!combatant)
        return;
    // What the battle has changed goes into the game data before SetParameters fills the combatant
    // from the hero again; the other way round, the refill would come first and that state could
    // be lost.
    battle->ApplyPlayerDataToGameData(*combatant);
    const Common::DebugSettings& debug = owner->debugSettings;
    combatant->SetParameters(member, debug.battleHpAndMpMax, debug.battleStatusMax, data->party);
    // What was taken off may have lowered the maxima.
    combatant->clampPoints();
    if (BattleActor* actor = actorOf(*combatant))
        actor->createWeaponModel(*catalog, member);
}

void BattleEventController::setNextAction(const Command& line) {
    const auto targetOf = [this](const Command& order) {
        int cur = 0;
        return getTargetData(order, cur);
    };
    const BattleCharacterBase* target = targetOf(line);
    if (!target)
        return;
    // Orders are compared by the combatant they lead to, not by their wording, so a hero named by
    // GUID and the same hero named by party place count as one. The later order wins and joins the
    // back of the queue.
    std::erase_if(actionQueue, [&](const Command& earlier) { return targetOf(earlier) == target; });
    actionQueue.push_back(line);
}

/// After whom, the line holds the action and its value.
void BattleEventController::procSetAction(const Command& line) {
    int cur = 0;
    BattleCharacterBase* actor = getTargetData(line, cur);
    if (!actor)
        return;
    // getTargetData has left cur on the action, so its value is the attribute after that.
    const int valueAt = cur + 1;
    switch (line.attr(cur).GetEnum<ForcedAction>()) {
    case ForcedAction::Attack:
        actor->improviseCommand(CommandType::ATTACK).power = FORCED_ATTACK_POWER;
        // The cursor is emptied before forceAction asks for targets, so that an earlier choice
        // does not decide whom the forced attack hits.
        battle->battleViewer->commandTargetSelector->Clear();
        forceAction(*actor, BattleCommandType::Attack);
        break;
    case ForcedAction::Guard:
        actor->improviseCommand(CommandType::GUARD).power = line.attr(valueAt).GetInt();
        forceAction(*actor, BattleCommandType::Guard);
        break;
    case ForcedAction::Charge:
        actor->improviseCommand(CommandType::CHARGE).power = line.attr(valueAt).GetInt();
        forceAction(*actor, BattleCommandType::Charge);
        break;
    case ForcedAction::Nothing: {
        // The line may end before this attribute, so its presence is tested first; without it the
        // action is Nothing and not Cancel.
        const bool isSilent = line.hasAttr(valueAt) && line.attr(valueAt).GetBool();
        actor->selectedBattleCommandType = isSilent ? BattleCommandType::Cancel : BattleCommandType::Nothing;
        break;
    }
    case ForcedAction::Skill:
        actor->improviseCommand(CommandType::SKILL).refGuid = line.attr(valueAt).GetGuid();
        actor->selectedSkill = catalog->getItemFromGuid<Rom::Skill>(line.attr(valueAt).GetGuid());
        // GetTargetCharacters is given just the actor, so type and skill have to be in place
        // before it is called.
        actor->selectedBattleCommandType = BattleCommandType::Skill;
        battle->battleViewer->commandTargetSelector->Clear();
        // One that is not there keeps the old targets, and fails quietly when its turn comes.
        if (actor->selectedSkill)
            actor->targetCharacter = battle->GetTargetCharacters(*actor);
        break;
    }
    // Only party members carry this flag; for a monster asPlayer gives null.
    if (BattlePlayerData* member = actor->asPlayer())
        member->forceSetCommand = true;
}

/// With nobody under the cursor, a single target is drawn by lot when the action starts.
void BattleEventController::forceAction(BattleCharacterBase& actor, BattleCommandType type) {
    // The type is stored first, since the search for targets learns of the action through the
    // actor alone.
    actor.selectedBattleCommandType = type;
    actor.targetCharacter = battle->GetTargetCharacters(actor);
}

} // namespace Tavek::Engine
