/*
 * Aims actions for a fixed cast of six and checks whom BattleTargets settles on. The aim helper
 * stores the picked characters in the actor and then has that choice corrected, and reach goes on
 * to split the result into friends and enemies. These steps share the actor's target list, so they
 * have to run in that order. A loaded random source makes each new pick predictable.
 */
#include "battle/engine/BattleTargets.h"

#include <gmock/gmock.h>

#include "battle/engine/BattleEnemyData.h"
#include "database/Catalog.h"
#include "database/rom/Item.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Ailments = GameData::Hero::StatusAilments;
using enum Rom::TargetType;

/// Always draws the last candidate.
class HighDice final : public Random {
    // The upper bound is exclusive: a max of 2 gives index 1, so a new pick between X and Y is Y.
    int64_t nextInRange(int64_t, int64_t max) override { return max - 1; }
};

/// The actor A with B and c, against X, Y and z. Those in small letters are knocked out.
class Targets : public testing::Test {
protected:
    Targets() {
        for (const char name : std::string("ABcXYz")) {
            const auto& character = everyone[name] = std::make_shared<BattleEnemyData>();
            character->Name = name;
            character->HitPoint = std::isupper(name) ? 1 : 0;
            character->Status = std::isupper(name) ? Ailments::NONE : Ailments::DOWN;
        }
        // The actor stands in its own party, so PARTY_ALL can include it and OTHERS has to leave
        // it out.
        actor().friendPartyMember = {everyone['A'], everyone['B'], everyone['c']};
        actor().enemyPartyMember = {everyone['X'], everyone['Y'], everyone['z']};
        actor().selectedBattleCommandType = BattleCommandType::Skill;
        actor().selectedSkill = &skill;
    }
    // Shared pointers in the actor's own friend list would keep the actor alive after the map is
    // gone, so the lists are dropped first.
    ~Targets() override { actor().forgetOthers(); }

    BattleCharacterBase& actor() { return *everyone['A']; }

    static std::string names(const BattleCharacters& list) {
        std::string text;
        for (const auto& character : list)
            text += character->Name;
        return text;
    }

    /// Whom the action is aimed at as it starts. Any other letter than the six points at nobody.
    std::string aim(char pointedAt) {
        // For an unknown letter such as '-', operator[] adds an empty pointer, which is how nobody
        // is pointed at.
        actor().targetCharacter = targets.GetTargetCharacters(actor(), everyone[pointedAt]);
        targets.CheckAndDoReTarget(actor());
        return names(actor().targetCharacter);
    }

    // Friends come before the slash and enemies after it. The letter matters only through the
    // targets that aim leaves in the actor.
    std::string reach(char pointedAt) {
        aim(pointedAt);
        BattleCharacters friends, enemies;
        actor().GetSkillTarget(skill, friends, enemies);
        return names(friends) + "/" + names(enemies);
    }

    std::map<char, std::shared_ptr<BattleCharacterBase>> everyone;
    Rom::Skill skill;
    Catalog catalog;
    HighDice dice;
    BattleTargets targets{catalog, dice};
};

TEST_F(Targets, EachKindOfSkillReachesItsSidesAndTheFallenOnlyToReviveThem) {
    // Pointing a plain PARTY_ONE skill at the fallen c leaves A and B to draw from, and the last
    // is B. A reviving one pointed at A moves to c, the only fallen friend.
    const struct {
        Rom::TargetType type;
        char pointedAt;
        const char *plain, *reviving;
    } cases[] = {
        {PARTY_ONE, 'A', "A/", "c/"},
        {PARTY_ONE, 'c', "B/", "c/"},
        {PARTY_ALL, '-', "AB/", "ABc/"},
        {ENEMY_ONE, 'X', "/X", "/X"},
        {ENEMY_ONE, 'z', "/Y", "/Y"},
        {ENEMY_ONE, '-', "/Y", "/Y"},
        {ENEMY_ALL, '-', "/XY", "/XY"},
        {SELF, '-', "A/", "A/"},
        {OTHERS, '-', "B/", "Bc/"},
        {ALL, '-', "AB/XY", "ABc/XY"},
        {SELF_ENEMY_ONE, 'X', "A/X", "A/X"},
        {SELF_ENEMY_ALL, '-', "A/XY", "A/XY"},
        {OTHERS_ALL, '-', "B/XY", "Bc/XY"},
        {PARTY_ONE_ENEMY_ALL, 'A', "A/XY", "c/XY"},
        {PARTY_ALL_ENEMY_ONE, 'X', "AB/X", "ABc/X"},
        {OTHERS_ENEMY_ONE, 'z', "B/Y", "Bc/Y"},
        {Rom::TargetType{-1}, 'X', "/", "/"},
    };
    for (const auto& c : cases) {
        // The loop variable is a reference into the array, so the difference is the row's index; a
        // copy would break this.
        SCOPED_TRACE(&c - cases);
        skill.setTarget(c.type);
        EXPECT_EQ(reach(c.pointedAt), c.plain);
        skill.friendEffect.emplace().down = true;
        EXPECT_EQ(reach(c.pointedAt), c.reviving);
        // Without this the next row's plain check would run with a reviving skill.
        skill.friendEffect.reset();
    }
}

TEST_F(Targets, ASkillForAnybodyKeepsItsFallenTarget) {
    skill.setTarget(PARTY_ONE);
    // The table above leaves this option alone, and there the same aim ends on B.
    skill.option.onlyForDown = false;
    EXPECT_EQ(aim('c'), "c");
}

TEST_F(Targets, AnItemMovesToSomebodyWhomItCanHelpOrToNobody) {
    Rom::Item item;
    item.setType(Rom::ItemType::EXPENDABLE);
    actor().selectedBattleCommandType = BattleCommandType::Item;
    actor().selectedItem = std::make_shared<GameData::Party::ItemStack>(&item, 1);
    EXPECT_EQ(aim('A'), "A");
    EXPECT_EQ(aim('c'), "B");
    // From here the item helps only the fallen, so the standing A gives way to c.
    item.expendable->recoveryDown = true;
    EXPECT_EQ(aim('A'), "c");
    // This takes c out of the party, though the character itself lives on in the map. Nobody is
    // left to revive, so the list comes back empty.
    actor().friendPartyMember.pop_back();
    EXPECT_EQ(aim('c'), "");
}

TEST_F(Targets, AnAilmentTurnsAnAttackAsideAsItLands) {
    // The middle column is the target after aiming, the last one the target once the attack lands.
    // Fascination alone already moves the aim from X to Y, while together with poison it leaves X
    // until the blow.
    const struct {
        Ailments status;
        const char *chosen, *struck;
    } cases[] = {
        {Ailments::NONE, "X", "X"},
        {Ailments::CONFUSION, "B", "Y"},
        {Ailments::FASCINATION, "Y", "B"},
        {Ailments::FASCINATION | Ailments::POISON, "X", "B"},
    };
    actor().selectedBattleCommandType = BattleCommandType::Attack;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        actor().Status = c.status;
        EXPECT_EQ(aim('X'), c.chosen);
        targets.misdirectAttack(actor());
        EXPECT_EQ(names(actor().targetCharacter), c.struck);
    }
}

} // namespace
} // namespace Tavek::Testing
