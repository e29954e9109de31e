#pragma once

#include "battle/view/BattleViewer3D.h"
#include "database/resource/Character.h"
#include "support/BattleGame.h"

namespace Tavek::Testing {

/// A game with 3D battles on a field of sand. Ada is a sprite and Ben a model with a sword; the slime is a sprite and
/// the golem a model.
class ModernGame : public BattleGame {
public:
    using Actor = Engine::BattleActor;

    static constexpr int FIELD_SIDE = 20;
    static constexpr Color SAND_COLOR{220, 200, 120}, SLIME_COLOR{0, 220, 120}, GOLEM_COLOR{200, 0, 200};

    ModernGame();

    /// Flat ground of one colour.
    Common::Rom::Map& addField(const std::string& name, Color ground);
    /// A panel that faces +z, with a hook that the first of its motions lifts by one cell in a second.
    Common::Resource::Character& addModel(const std::string& name, Color color, const std::vector<std::string>& motions,
                                          const std::string& hook = "R_itemhook");

    /// Has an event start a battle that may be lost, on a field of its own, and runs up to the first command.
    void fightBoss(const Monsters& monsters, const Common::Rom::Map& arena);
    /// Keeps deciding until the party can walk again.
    void finishBattle();
    /// Runs lines as an event of the battle would, until they end or end the battle.
    void playInBattle(Lines lines);

    Engine::BattleViewer3D& view() const { return *battle().viewer3D(); }
    Actor& memberActor(int index) const { return *view().friends.at(index); }
    Actor& monsterActor(int index) const;
    /// Where the actor stands, counted from the middle of the field.
    static Point placeOf(const Actor& actor);
    /// The name of the clip or the sheet that it shows.
    static std::string motionOf(const Actor& actor);

    Common::Rom::Map& sand;
    Common::Rom::Item& sword;
    /// Ada's; it hurts every monster.
    Common::Rom::Skill& spell;
    Common::Rom::Hero& ben;
    Common::Rom::Monster &slime, &golem;
};

} // namespace Tavek::Testing
