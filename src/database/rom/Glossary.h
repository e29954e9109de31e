#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Tavek::Common::Rom {

/// Every interface text of a game, as its author wrote it. Owned and stored by GameSettings.
struct Glossary {
    /// Stands in the texts that older games do not store.
    static constexpr const char* NEED_INITIALIZE = "%%NEED_INITIALIZE%%";

    // Money, inns and shops.
    std::string moneyName, money, innOK, innCancel, notEnoughMoney, buy, sell, shopCancel, tradeComplete;
    std::string sellComplete;

    // The field menu and its lists.
    std::string item, skill, equipment, status, save, config, exit, close, playTime, use, throwaway, noItem;
    std::string noSkill, skillUser, equipTarget, removeItem, nothing, showStatus;

    // Item details.
    std::string expendableItem, weapon, armor, shield, head, accessory, holdNum, attackPower, elementAttackPower;
    std::string defense, evasion, dexterity;

    // Status panels.
    std::string level, hp, mp, power, vitarity, magic, speed, exp, nextLevel, levelGrowthRate, ailments, normal;
    std::string poison, dead;

    // Key hints.
    std::string decide, moveCursor, changeCharacter, changeSetting;

    // Saving and leaving.
    std::string saved, saveData, askOverwrite, askExitGame, yes, no, gameover;

    // Options.
    std::string message_speed, message_moment, message_fast, message_normal, message_slow, cursor_position;
    std::string config_memory, config_not_memory, bgm, se, restore_defaults;

    // Making room in a full inventory.
    std::string inventoryFull, inventoryWitchItemThrowAway, inventoryAllOfStackThrowAway, inventoryAbandonItem;
    std::string inventoryFullRemoveEquip;

    // Battles; several take numbered placeholders.
    std::string battle_attacktarget, battle_target, battle_wait, battle_sleep, battle_paralysis, battle_critical;
    std::string battle_guard, battle_charge, battle_attack, battle_skill, battle_item, battle_win, battle_lose;
    std::string battle_escape, battle_get_money, battle_get_item, battle_get_exp, battle_levelup;
    std::string battle_escape_command, battle_cancel, battle_miss, battle_back, battle_result_continue;
    std::string battle_result, battle_enemy_escape, battle_poison, battle_confusion, battle_fascination;
    std::string battle_recover_sleep, battle_recover_paralysis, battle_recover_poison, battle_recover_fascination;
    std::string battle_recover_confusion, battle_recover_dead, battle_escape_failed, battle_lv, battle_exp;

    /// Shown when a battle starts, unless empty.
    std::string battle_start = NEED_INITIALIZE;
    std::string nowLoading = NEED_INITIALIZE;
    /// A skill's cost: {0} is the HP or MP term, {1} the amount.
    std::string skillCostStr;
    /// Indexed by attribute number: 0 none, 1 to 6 the attributes, 7 to 12 the ailment attacks.
    std::array<std::string, 13> attrNames;

    /// The name of an attribute; empty for a number that has none.
    std::string attrName(int32_t attribute) const {
        const auto index = static_cast<size_t>(attribute);
        return index < attrNames.size() ? attrNames[index] : std::string();
    }
};

} // namespace Tavek::Common::Rom
