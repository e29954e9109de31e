#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The names that the battle's engine and its views share.

namespace Tavek::Engine {

class BattleCharacterBase;
class BattleEnemyData;
class BattlePlayerData;

using BattleCharacters = std::vector<std::shared_ptr<BattleCharacterBase>>;

/// What a combatant does in a turn.
enum class BattleCommandType : int32_t {
    Undecided,
    Nothing,
    Nothing_Down,
    Cancel,
    Attack,
    Critical,
    Charge,
    Guard,
    /// A menu command that casts one fixed skill.
    SameSkillEffect,
    Skill,
    Item,
    PlayerEscape,
    MonsterEscape,
    Skip,
    Back,
};

/// No attribute, one of the six elements, or an ailment that a weapon carries.
enum class AttackAttributeType : int32_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    Poison,
    Sleep,
    Paralysis,
    Death,
    Confusion,
    Fascination,
};

enum class StatusAilmentIndex : int32_t { Poison, Sleep, Paralysis, Confusion, Fascination, Down };
enum class AttributeToleranceType : int32_t { Normal, Strong, Weak, Absorb, Invalid };
enum class ReactionType : int32_t { None, Damage, Heal };
enum class StatusWindowState : int32_t { Wait, Active };

} // namespace Tavek::Engine
