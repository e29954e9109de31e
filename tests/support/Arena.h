/*
 * Sets up a small battle for tests of the rules: one hero and one monster, dice whose rolls the
 * test lists, and containers for popups and recoveries. A test lists the rolls in dice.rolls,
 * calls the rules with these containers, and then takes the results out as text or as a list. More
 * combatants can be added at any time, and each addition tells both sides who is there. The
 * combatants refer to one another, so the arena has to undo that before it goes.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleRules.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"

namespace Tavek::Testing {

/// Gives the rolls that a test lists, and fails the test for one too many, one too few or one out of range.
class ScriptedDice final : public Random {
public:
    // The check runs when the dice are destroyed, so rolls left over fail the test at its end.
    ~ScriptedDice() override { EXPECT_TRUE(rolls.empty()) << rolls.size() << " rolls were not made"; }

    int64_t nextInRange(int64_t min, int64_t max) override {
        if (rolls.empty()) {
            ADD_FAILURE() << "an unexpected roll of " << max;
            // The failure does not stop the test, so the rules still need a value within the
            // range.
            return min;
        }
        const int roll = rolls.front();
        rolls.pop_front();
        // The upper bound is exclusive: a roll of 100 is wrong for a range of 0 to 100.
        EXPECT_TRUE(roll >= min && roll < max) << roll << " is no roll of " << max;
        return roll;
    }
    // Fractions come from their own field and use up none of the listed rolls.
    double nextDouble() override { return fraction; }

    std::deque<int> rolls;
    double fraction = 0;
};

/// Combatants and the rules, without a running battle. Everyone has 100 HP, 20 MP, full dexterity and nothing else.
class Arena {
public:
    Arena() { settings.glossary.battle_miss = "Miss"; }
    ~Arena() {
        // Combatants hold shared pointers to each other and to themselves, a cycle that would keep
        // them alive forever. The list copies the two sides, but the pointers in it lead to the
        // same combatants.
        for (const Engine::BattleCharacters& side : {members, monsters})
            for (const auto& combatant : side)
                combatant->forgetOthers();
    }

    Engine::BattlePlayerData& addMember(std::string name) {
        auto& member = add<Engine::BattlePlayerData>(members, std::move(name));
        member.player = std::make_shared<Common::GameData::Hero>();
        // All members share one record, so a change to heroRecord affects each of them.
        member.player->rom = &heroRecord;
        return member;
    }
    Engine::BattleEnemyData& addMonster(std::string name) {
        return add<Engine::BattleEnemyData>(monsters, std::move(name));
    }

    /// The popups since the last call, as "Slime -5, Ada +3mp, Slime -9!, Slime Miss".
    std::string takePopups() {
        // Both tables are indexed by the number of the popup's type and must keep the order of
        // that enum. Type 2 with the text "9" on Slime becomes "Slime -9!", and type 5 shows its
        // text bare.
        constexpr const char* SIGNS[] = {"-", "-", "-", "+", "+", ""};
        constexpr const char* UNITS[] = {"", "mp", "!", "", "mp", ""};
        std::string shown;
        // exchange empties the list while the loop reads the old one, so the next call starts from
        // nothing.
        for (const Engine::BattleDamageTextInfo& popup : std::exchange(popups, {})) {
            const auto type = static_cast<size_t>(popup.type);
            shown += (shown.empty() ? "" : ", ") + popup.targetCharacter->Name + " " + SIGNS[type] + popup.text +
                     UNITS[type];
        }
        return shown;
    }

    std::vector<Common::GameData::Hero::StatusAilments> takeRecoveries() {
        std::vector<Common::GameData::Hero::StatusAilments> ailments;
        for (const Engine::RecoveryStatusInfo& recovery : std::exchange(recoveries, {}))
            ailments.push_back(recovery.status);
        return ailments;
    }

    ScriptedDice dice;
    Common::Rom::GameSettings settings;
    Common::Rom::Hero heroRecord;
    // Members are initialized in the order of their declaration: the dice and settings must stand
    // before the rules, and the hero record and both sides before ada and slime, whose creation
    // uses them.
    Engine::BattleRules rules{dice, settings};
    Engine::BattleRules::Popups popups;
    Engine::BattleRules::Recoveries recoveries;
    Engine::BattleCharacters members, monsters;
    Engine::BattlePlayerData& ada = addMember("Ada");
    Engine::BattleEnemyData& slime = addMonster("Slime");

private:
    template <class T>
    T& add(Engine::BattleCharacters& side, std::string name) {
        // The combatant lives on the heap, so the returned reference stays valid when more are
        // added to the side.
        const auto added = std::make_shared<T>();
        added->Name = std::move(name);
        added->HitPoint = added->MaxHitPointBase = added->DexterityBase = 100;
        added->MagicPoint = added->MaxMagicPointBase = 20;
        side.push_back(added);
        // Both sides are told again after every addition, so that those added earlier know the
        // newcomer too.
        tellSides(members, monsters);
        tellSides(monsters, members);
        return *added;
    }

    static void tellSides(const Engine::BattleCharacters& own, const Engine::BattleCharacters& other) {
        for (const auto& combatant : own) {
            // The own side includes the combatant itself.
            combatant->friendPartyMember = own;
            combatant->enemyPartyMember = other;
        }
    }
};

} // namespace Tavek::Testing
