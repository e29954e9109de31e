/*
 * Works out the values a combatant fights with from its bases, enhancements, charges and guards.
 * They are computed on each call, so nothing has to be refreshed when a buff changes. The same
 * code ranks status ailments against each other, keeps HP and MP within their maxima, and reports
 * the start and end of actions and reactions through actionHandler.
 */
#include "battle/engine/BattleCharacterBase.h"

#include <algorithm>
#include <bit>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "core/Numbers.h"

namespace Tavek::Engine {
namespace {

using enum GameData::Hero::StatusAilments;

/// The ailments that take a combatant's will, and outrank each other.
constexpr auto RANKED_AILMENTS = PARALYSIS | SLEEP | CONFUSION | FASCINATION;

// Resistances in percent: the most that still protects, and the most that still absorbs.
constexpr int MOST_STRONG = 100;
constexpr int MOST_ABSORBING = 200;

// The fold starts from a 64-bit zero, so the additions themselves cannot overflow an int before
// clampToInt narrows the total.
template <class... Terms>
int sum(Terms... terms) {
    return clampToInt((int64_t{0} + ... + terms));
}

float fromPercent(int percent) {
    return static_cast<float>(percent) / 100;
}

// Effects add up and do not multiply: 50 and 30 give 0.8.
float totalStrength(const std::vector<EnhanceEffect>& effects) {
    int total = 0;
    for (const EnhanceEffect& effect : effects)
        total = sum(total, effect.enhanceEffect);
    return fromPercent(total);
}

// Both operands become float first, as an integer division would give 0 for anything short of
// full.
float fraction(int value, int maximum) {
    return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

} // namespace

std::string BattleCharacterBase::getDigest() const {
    return std::to_string(UniqueID);
}

void BattleCharacterBase::ExecuteCommandStart() {
    notify(true, true);
}

void BattleCharacterBase::ExecuteCommandEnd() {
    notify(true, false);
}

void BattleCharacterBase::CommandReactionStart() {
    notify(false, true);
}

void BattleCharacterBase::CommandReactionEnd() {
    notify(false, false);
}

void BattleCharacterBase::notify(bool action, bool start) {
    // Calling an empty std::function throws, so a combatant without a listener is passed over.
    if (actionHandler)
        actionHandler(*this, action, start);
}

BattlePlayerData* BattleCharacterBase::asPlayer() {
    return dynamic_cast<BattlePlayerData*>(this);
}

const BattlePlayerData* BattleCharacterBase::asPlayer() const {
    return dynamic_cast<const BattlePlayerData*>(this);
}

BattleEnemyData* BattleCharacterBase::asEnemy() {
    return dynamic_cast<BattleEnemyData*>(this);
}

const BattleEnemyData* BattleCharacterBase::asEnemy() const {
    return dynamic_cast<const BattleEnemyData*>(this);
}

int BattleCharacterBase::MaxHitPoint() const {
    return sum(MaxHitPointBase, MaxHitPointEnhance);
}

int BattleCharacterBase::MaxMagicPoint() const {
    return sum(MaxMagicPointBase, MaxMagicPointEnhance);
}

float BattleCharacterBase::HitPointParcent() const {
    return fraction(HitPoint, MaxHitPoint());
}

float BattleCharacterBase::MagicPointParcent() const {
    return fraction(MagicPoint, MaxMagicPoint());
}

// The charge scales base and power together: AttackBase 40, PowerBase 20, PowerEnhancement 10 and
// one charge of 50 give 70 * 1.5 = 105. Debuffs can take the sum below zero, hence the floor.
int BattleCharacterBase::Attack() const {
    return std::max(toInt(getChargeState() * static_cast<float>(sum(AttackBase, PowerBase, PowerEnhancement))), 0);
}

int BattleCharacterBase::Power() const {
    return std::max(toInt(getChargeState() * static_cast<float>(sum(PowerBase, PowerEnhancement))), 0);
}

int BattleCharacterBase::Defense() const {
    return std::max(sum(DefenseBase, VitalityBase, VitalityEnhancement), 0);
}

int BattleCharacterBase::Magic() const {
    return std::max(sum(MagicBase, MagicEnhancement), 0);
}

int BattleCharacterBase::Speed() const {
    return std::max(sum(SpeedBase, SpeedEnhancement), 0);
}

int BattleCharacterBase::Dexterity() const {
    return std::max(sum(DexterityBase, DexterityEnhancement), 0);
}

int BattleCharacterBase::Evation() const {
    return std::max(sum(EvationBase, EvationEnhancement), 0);
}

float BattleCharacterBase::getChargeState() const {
    return 1 + totalStrength(attackEnhanceEffects);
}

// Guards of 60 and 50 would leave -0.1; the floor makes that 0, so guarding alone never yields a
// negative factor.
float BattleCharacterBase::DamageRate() const {
    return std::max(1 - totalStrength(guardEnhanceEffects), 0.0f);
}

int BattleCharacterBase::ResistanceAttackAttribute(int attributeIndex) const {
    // Both arrays have the same type, so this one check covers the enhancement as well.
    if (!isIndexOf(attributeIndex, ResistanceAttackAttributeBase))
        return 0;
    const auto index = static_cast<size_t>(attributeIndex);
    return sum(ResistanceAttackAttributeBase[index], ResistanceAttackAttributeEnhance[index]);
}

// A resistance of 50 gives 0.5, -50 gives 1.5, and 150 gives -0.5: above 100 the factor changes
// sign.
float BattleCharacterBase::ResistanceAttackAttributeParcent(int attributeIndex) const {
    return 1 - fromPercent(ResistanceAttackAttribute(attributeIndex));
}

// The tests run upwards and each relies on those before it: -20 is Weak, 0 Normal, 100 still
// Strong, 101 to 200 Absorb, and 201 Invalid.
AttributeToleranceType BattleCharacterBase::AttackAttributeTolerance(int attributeIndex) const {
    const int resistance = ResistanceAttackAttribute(attributeIndex);
    if (resistance == 0)
        return AttributeToleranceType::Normal;
    if (resistance < 0)
        return AttributeToleranceType::Weak;
    if (resistance <= MOST_STRONG)
        return AttributeToleranceType::Strong;
    return resistance <= MOST_ABSORBING ? AttributeToleranceType::Absorb : AttributeToleranceType::Invalid;
}

void BattleCharacterBase::SetStatusAilment(StatusAilments setStatusAilment) {
    // A fallen combatant takes no other ailment until RecoveryStatusAilment lifts DOWN, and
    // falling wipes the rest, so DOWN stands alone.
    if (isDown() || hasAny(setStatusAilment, DOWN)) {
        Status = DOWN;
        return;
    }
    // A lower ailment is added beside a higher one; from then on the pair shuts out every other.
    if (std::popcount(static_cast<uint32_t>(Status & RANKED_AILMENTS)) > 1)
        return;
    if (setStatusAilment == NONE)
        Status = NONE;

    // Removes what the new ailment outranks, then sets it. SLEEP on someone confused and poisoned
    // leaves SLEEP and POISON, as no call lists POISON among the replaced.
    const auto add = [&](StatusAilments ailment, StatusAilments replaced) {
        if (hasAny(setStatusAilment, ailment))
            Status = (Status & ~replaced) | ailment;
    };
    // The order matters when one call brings several flags: with SLEEP and PARALYSIS together, the
    // later PARALYSIS step removes the SLEEP just set.
    add(CONFUSION, FASCINATION);
    add(FASCINATION, NONE);
    add(SLEEP, CONFUSION | FASCINATION);
    add(PARALYSIS, SLEEP | CONFUSION | FASCINATION);
    add(POISON, NONE);
}

void BattleCharacterBase::RecoveryStatusAilment(StatusAilments recoveryStatusAilment) {
    Status = hasAny(recoveryStatusAilment, DOWN) ? NONE : Status & ~recoveryStatusAilment;
}

void BattleCharacterBase::clampPoints() {
    // The lower bound is applied last, so a maximum that enhancements push below zero still gives
    // 0. std::clamp would be undefined with its bounds reversed.
    HitPoint = std::max(std::min(HitPoint, MaxHitPoint()), 0);
    MagicPoint = std::max(std::min(MagicPoint, MaxMagicPoint()), 0);
}

void BattleCharacterBase::forgetOthers() {
    // A combatant is in its own side's list too, so even a lone one would keep itself alive.
    for (BattleCharacters* list : {&friendPartyMember, &enemyPartyMember, &commandTargetList, &targetCharacter,
                                   &commandFriendEffectCharacters, &commandEnemyEffectCharacters})
        list->clear();
}

Rom::BattleCommand& BattleCharacterBase::improviseCommand(Rom::BattleCommand::CommandType type) {
    // The combatant owns this command and the selection merely points at it. Another call destroys
    // the previous one, so no pointer to it may be kept.
    improvisedCommand = std::make_unique<Rom::BattleCommand>();
    improvisedCommand->type = type;
    selectedBattleCommand = improvisedCommand.get();
    return *improvisedCommand;
}

} // namespace Tavek::Engine
