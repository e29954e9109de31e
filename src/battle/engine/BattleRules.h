#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/engine/BattleDamageTextInfo.h"
#include "battle/engine/BattleTypes.h"
#include "battle/engine/RecoveryStatusInfo.h"
#include "core/Guid.h"
#include "core/Random.h"

namespace Tavek::Engine {

/// What attacks, skills and items do to combatants. It needs no running battle, only dice; the manager owns one.
///
/// Popups and recovery messages are appended to the caller's lists in the order in which they arise.
class BattleRules {
public:
    using Popups = std::vector<BattleDamageTextInfo>;
    using Recoveries = std::vector<RecoveryStatusInfo>;

    static constexpr int DexterityMax = 100;
    static constexpr int DamageMax = 99999;

    /// Whom a skill affected on its user's side and on the other.
    struct Affected {
        BattleCharacters friends, enemies;
    };

    BattleRules(Random& dice, const Rom::GameSettings& gameSettings) : dice(dice), gameSettings(gameSettings) {}

    /// Whether an ordinary attack turns critical.
    bool rollCritical(const BattleCharacterBase& attacker);
    /// One whole blow: the hit roll unless it is critical, damage, waking, the weapon's ailment and the reaction. A
    /// target that is hit joins the attacker's `commandEnemyEffectCharacters`. Its HP is left for the caller to clamp.
    void attack(BattleCharacterBase& attacker, BattleCharacterBase& target, bool isCritical, Popups& textInfo,
                Recoveries& recoveryStatusInfo);
    /// Below 0 when the blow heals.
    int CalcAttackWithWeaponDamage(const BattleCharacterBase& attacker, BattleCharacterBase& target,
                                   AttackAttributeType attackAttribute, bool isCritical, Popups& textInfo);
    void setAttributeWithWeaponDamage(BattleCharacterBase& target, AttackAttributeType attackAttribute,
                                      int elementAttack);

    /// Whether it has the MP, and would keep some HP.
    static bool canPaySkillCost(const BattleCharacterBase& effecter, const Rom::Skill& skill);
    static void PaySkillCost(BattleCharacterBase& effecter, const Rom::Skill& skill);
    /// Null targets are passed over.
    Affected EffectSkill(BattleCharacterBase& effecter, const Rom::Skill& skill,
                         const BattleCharacters& friendEffectTargets, const BattleCharacters& enemyEffectTargets,
                         Popups& textInfo, Recoveries& recoveryStatusInfo);
    /// Whether the item did something, and so is used up.
    bool UseItem(const Rom::Item& item, BattleCharacterBase& target, Popups& textInfo, Recoveries& recoveryStatusInfo);

    float EvalFormula(std::string_view formula, const BattleCharacterBase& attacker, const BattleCharacterBase& target,
                      int attackAttribute);

    /// Told of a monster that was revived, so that the view shows it again. May be empty.
    std::function<void(BattleEnemyData&)> onMonsterRevived;
    /// Told of the common event that a skill or an item starts. May be empty.
    std::function<void(const Guid&)> onCommonEvent;

private:
    class SkillCast;
    struct Cures {
        bool poison, sleep, paralysis, confusion, fascination;
    };

    BattleDamageTextInfo missPopup(BattleCharacterBase& target) const;
    /// True when the target had any of them.
    static bool cure(BattleCharacterBase& target, const Cures& cures, Recoveries& recoveryStatusInfo);
    void revive(BattleCharacterBase& target, Recoveries& recoveryStatusInfo) const;
    /// False for the empty GUID.
    bool startCommonEvent(const Guid& commonExec) const;

    Random& dice;
    const Rom::GameSettings& gameSettings;
};

} // namespace Tavek::Engine
