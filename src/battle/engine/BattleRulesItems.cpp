// What a plain consumable does to its target.

#include <algorithm>

#include "battle/engine/BattleRules.h"
#include "battle/engine/RuleSteps.h"
#include "database/rom/Item.h"

namespace Tavek::Engine {
namespace {

using namespace RuleSteps;
using Expendable = Rom::Item::Expendable;

/// An item never takes points away. True when it has an amount to give, even one that rounds down to nothing.
bool restore(int& points, int maximum, int flat, int percent, TextType popup, BattleCharacterBase& target,
             BattleRules::Popups& popups) {
    const int amount = clampAmount(int64_t{std::max(flat, 0)} + percentOf(std::max(percent, 0), maximum));
    if (amount > 0) {
        addTo(points, amount);
        popups.push_back(amountPopup(popup, target, amount));
    }
    points = std::min(points, maximum);
    return flat > 0 || percent > 0;
}

bool restorePoints(const Expendable& use, BattleCharacterBase& target, BattleRules::Popups& popups) {
    const bool givesHp = restore(target.HitPoint, target.MaxHitPoint(), use.hitpoint, use.hitpointPercent,
                                 TextType::HitPointHeal, target, popups);
    const bool givesMp = restore(target.MagicPoint, target.MaxMagicPoint(), use.magicpoint, use.magicpointPercent,
                                 TextType::MagicPointHeal, target, popups);
    return givesHp || givesMp;
}

bool boost(const Expendable& use, BattleCharacterBase& target) {
    // Magic alone is not renewed by a boost of the same size.
    const int magic = use.magic == std::abs(int64_t{target.MagicEnhancement}) ? 0 : use.magic;
    const std::pair<int&, int> boosts[] = {
        {target.MaxHitPointEnhance, use.maxHitpoint},
        {target.MaxMagicPointEnhance, use.maxMagitpoint},
        {target.PowerEnhancement, use.power},
        {target.VitalityEnhancement, use.vitality},
        {target.MagicEnhancement, magic},
        {target.SpeedEnhancement, use.speed},
    };
    bool tookHold = false;
    for (const auto& [enhancement, amount] : boosts)
        tookHold |= amount > 0 && enhance(enhancement, amount);
    return tookHold;
}

/// A revival that heals nothing leaves one point.
void keepAlive(const Expendable& use, BattleCharacterBase& target, BattleRules::Popups& popups) {
    if (int64_t{use.hitpoint} + percentOf(use.hitpointPercent, target.MaxHitPoint()) >= 1)
        return;
    target.HitPoint = std::min(1, target.MaxHitPoint());
    popups.push_back(amountPopup(TextType::HitPointHeal, target, 1));
}

} // namespace

bool BattleRules::UseItem(const Rom::Item& item, BattleCharacterBase& target, Popups& textInfo,
                          Recoveries& recoveryStatusInfo) {
    if (!item.expendable)
        return false;
    const Expendable& use = *item.expendable;
    // A reviving item is for the fallen alone, and any other for the standing.
    const bool suitsTarget = use.recoveryDown == target.isDown();

    bool isUsed = false;
    if (suitsTarget) {
        isUsed |= restorePoints(use, target, textInfo);
        isUsed |= boost(use, target);
    }
    isUsed |= cure(
        target,
        {use.recoveryPoison, use.recoverySleep, use.recoveryParalysis, use.recoveryConfusion, use.recoveryFascination},
        recoveryStatusInfo);
    if (suitsTarget && use.recoveryDown) {
        revive(target, recoveryStatusInfo);
        keepAlive(use, target, textInfo);
        isUsed = true;
    }
    return startCommonEvent(use.commonExec) || isUsed;
}

} // namespace Tavek::Engine
