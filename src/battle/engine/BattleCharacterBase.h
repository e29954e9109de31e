#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BattleTypes.h"
#include "battle/engine/EnhanceEffect.h"
#include "battle/view/EffectDrawer.h"
#include "core/Geometry.h"
#include "database/rom/BattleCommand.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

/// A party member or a monster in battle: its values, its ailments and its choice for the turn. The battle sequence
/// manager makes it with make_shared, and calls `forgetOthers` when the battle is over.
class BattleCharacterBase : public std::enable_shared_from_this<BattleCharacterBase> {
public:
    using StatusAilments = GameData::Hero::StatusAilments;
    /// Indexed by AttackAttributeType, from None to F.
    using ElementResistances = std::array<int, 7>;

    BattleCharacterBase() = default;
    BattleCharacterBase(const BattleCharacterBase&) = delete;
    BattleCharacterBase& operator=(const BattleCharacterBase&) = delete;
    virtual ~BattleCharacterBase() = default;

    virtual void Update() = 0;
    /// Identifies the combatant from one battle to the next.
    virtual std::string getDigest() const;
    virtual void ExecuteCommandStart();
    virtual void ExecuteCommandEnd();
    virtual void CommandReactionStart();
    virtual void CommandReactionEnd();

    /// Null for a monster.
    BattlePlayerData* asPlayer();
    const BattlePlayerData* asPlayer() const;
    /// Null for a party member.
    BattleEnemyData* asEnemy();
    const BattleEnemyData* asEnemy() const;

    // The values that count: base, enhancement and charge together.

    int MaxHitPoint() const;
    int MaxMagicPoint() const;
    /// A fraction: 1 when full, and 0 when the maximum is 0.
    float HitPointParcent() const;
    float MagicPointParcent() const;
    int Attack() const;
    int Power() const;
    int Defense() const;
    int Magic() const;
    int Speed() const;
    int Dexterity() const;
    int Evation() const;
    float getChargeState() const;
    /// The share of damage that gets through its guards.
    float DamageRate() const;

    /// In percent; 0 for an attribute that is no element.
    int ResistanceAttackAttribute(int attributeIndex) const;
    /// The factor on damage of that attribute.
    float ResistanceAttackAttributeParcent(int attributeIndex) const;
    AttributeToleranceType AttackAttributeTolerance(int attributeIndex) const;

    /// Whether it has any of `ailments`.
    bool has(StatusAilments ailments) const { return hasAny(Status, ailments); }
    bool isDown() const { return Status == StatusAilments::DOWN; }
    /// Whether it can act and be attacked. A fallen combatant can be healed without being revived, so HP alone does
    /// not tell.
    bool isStanding() const { return HitPoint > 0 && !isDown(); }
    /// Paralysis outranks sleep, sleep confusion, and confusion fascination; DOWN replaces everything.
    void SetStatusAilment(StatusAilments setStatusAilment);
    /// Curing DOWN cures everything, and leaves HP alone.
    void RecoveryStatusAilment(StatusAilments recoveryStatusAilment);
    /// Brings HP and MP back between 0 and their maxima.
    void clampPoints();

    /// Empties every list of combatants: they hold each other alive.
    void forgetOthers();
    /// Makes `selectedBattleCommand` a command of its own, for an action that comes from no menu.
    Rom::BattleCommand& improviseCommand(Rom::BattleCommand::CommandType type);
    /// Whom a skill reaches on its own side and on the other.
    void GetSkillTarget(const Rom::Skill& skill, BattleCharacters& friendEffectTargets,
                        BattleCharacters& enemyEffectTargets);

    /// A monster's slot, from 1; party members have higher numbers.
    int UniqueID = 0;
    std::string Name;
    /// Its own side, itself included, and the other one.
    BattleCharacters friendPartyMember, enemyPartyMember;

    // The turn.

    /// A monster's place in its cycle of actions.
    int ExecuteCommandTurnCount = 1;
    BattleCommandType selectedBattleCommandType = BattleCommandType::Undecided;
    const Rom::BattleCommand* selectedBattleCommand = nullptr;
    Rom::Skill* selectedSkill = nullptr;
    std::shared_ptr<GameData::Party::ItemStack> selectedItem;
    /// What it may choose from.
    BattleCharacters commandTargetList;
    std::vector<Rom::Skill*> useableSkillList;
    std::vector<std::shared_ptr<GameData::Party::ItemStack>> haveItemList;
    /// May hold a null until the action starts.
    BattleCharacters targetCharacter;
    /// Whom the action affected on each side.
    BattleCharacters commandFriendEffectCharacters, commandEnemyEffectCharacters;
    ReactionType CommandReactionType = ReactionType::None;
    int EscapeSuccessBaseParcent = 0;
    std::string EscapeSuccessMessage;

    // Its values.

    int HitPoint = 0, MagicPoint = 0;
    int MaxHitPointBase = 0, MaxMagicPointBase = 0;
    int MaxHitPointEnhance = 0, MaxMagicPointEnhance = 0;
    int AttackBase = 0, DefenseBase = 0, PowerBase = 0, VitalityBase = 0, MagicBase = 0, SpeedBase = 0;
    /// In percent.
    int DexterityBase = 0, EvationBase = 0, Critical = 0;
    /// Buffs above 0, debuffs below.
    int PowerEnhancement = 0, VitalityEnhancement = 0, MagicEnhancement = 0, SpeedEnhancement = 0;
    int DexterityEnhancement = 0, EvationEnhancement = 0;
    /// Charges and guards.
    std::vector<EnhanceEffect> attackEnhanceEffects, guardEnhanceEffects;
    AttackAttributeType AttackAttribute = AttackAttributeType::None;
    /// The strength of the weapon's element, or the chance of its ailment.
    int ElementAttack = 0;
    ElementResistances ResistanceAttackAttributeBase{}, ResistanceAttackAttributeEnhance{};
    /// In percent, indexed by StatusAilmentIndex.
    std::array<int, GameData::Hero::MAX_STATUS_AILMENTS> ResistanceAilmentStatus{};
    /// DOWN is never set beside another flag.
    StatusAilments Status = StatusAilments::NONE;
    int PoisonDamegePercent = 0;
    Guid AttackEffect;

    // For the views.

    std::vector<EffectDrawer> positiveEffectDrawers, negativeEffectDrawers, statusEffectDrawers;
    int positiveEffectIndex = 0, negativeEffectIndex = 0, statusEffectIndex = 0;
    Vector2 EffectPosition, DamageTextPosition;
    /// The target cursor rests on it.
    bool IsSelect = false;
    float imageAlpha = 1;
    /// Told when its own `action`, or else a reaction, starts and ends.
    std::function<void(BattleCharacterBase& character, bool action, bool start)> actionHandler;

private:
    void notify(bool action, bool start);

    std::unique_ptr<Rom::BattleCommand> improvisedCommand;
};

} // namespace Tavek::Engine
