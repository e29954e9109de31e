#pragma once

#include <string>
#include <vector>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "database/rom/BattleCommand.h"
#include "database/rom/Item.h"
#include "database/rom/Monster.h"
#include "database/rom/Skill.h"
#include "support/ScriptGame.h"

namespace Tavek::Testing {

/// A ScriptGame with 2D battles, played by keys. Its texts are the sample game's English ones.
///
///     BattleGame game;
///     auto& slime = game.addMonster("Slime", 30);
///     game.fight({&slime});
///     game.attack();
///     EXPECT_THAT(game.playTurn(), ElementsAre("Ada attacks!", "Slime attacks!"));
///
/// A member has 100 HP, 20 MP and speed 10, and hits for 10. A monster has speed 5 and hits for 10.
class BattleGame : public ScriptGame {
public:
    using Monsters = std::vector<const Common::Rom::Monster*>;
    using Messages = std::vector<std::string>;

    /// The rows of every member's command list. The last is Flee for the first member to choose, and Back after that.
    enum Row { ATTACK, SKILLS, ITEMS, GUARD, CHARGE, FLEE, BACK = FLEE };

    BattleGame();

    // Authoring.

    /// Joins the party.
    Common::Rom::Hero& addMember(const std::string& name);
    /// It attacks in every turn.
    Common::Rom::Monster& addMonster(const std::string& name, int hitpoint);
    /// Free, without any effect yet, and known to Ada.
    Common::Rom::Skill& addSkill(const std::string& name, Common::Rom::TargetType target);
    Common::Rom::Item& addPotion(const std::string& name, int hitpoint);
    Common::Rom::Event& addBattleEvent(Trigger trigger, Lines lines);

    // Starting. Each starts the game first, unless it is running.

    /// Starts a battle on the map's setting, and runs no frame.
    void encounter(const Monsters& monsters, bool escapeAvailable = true, bool gameoverOnLose = true);
    /// The same with loaded dice, up to the first command.
    void fight(const Monsters& monsters, bool escapeAvailable = true, bool gameoverOnLose = true);
    /// From now on every roll of 100 gives that number and every other roll 0. With 99, attacks hit the first
    /// candidate for full damage, and nothing is critical, wears off or is dropped.
    void loadDice(int percentRoll = 99);

    // Playing. A choice returns when the next one is due, or the commands are complete.

    void choose(int row);
    /// The monster under the cursor.
    void attack();
    /// The first entry of the skill or item list, on whoever is under the cursor.
    void useFirst(Row list);
    void confirm();
    /// Runs on to the next command, the result screen or the end, and gives the battle's messages on the way.
    Messages playTurn();
    void waitFor(Engine::BattleState state);
    /// Presses the decide key until the map is back, and gives the number of frames.
    int playOut();

    Engine::BattleSequenceManager& battle() const { return *mapScene().battleSequenceManager; }
    Engine::BattlePlayerData& member(int index) const { return *battle().playerData.at(index); }
    Engine::BattleEnemyData& monster(int index) const { return *battle().enemyMonsterData.at(index); }
    bool isChoosing() const { return battle().battleState == Engine::BattleState::SelectPlayerBattleCommand; }

private:
    void equip(Common::Rom::Hero& member) const;
    void ensureStarted();
    void settle();

    std::vector<Guid> mCommands;
};

} // namespace Tavek::Testing
