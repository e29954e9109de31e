/*
 * Checks which command chooseMonsterAction gives a monster from its action patterns and whom it
 * aims at. Each test scripts the exact dice rolls, and choose fails if one is left over, so the
 * number of draws is tested along with the result. A list-backed cursor records the candidates
 * offered and the pick. The monster's turn counter carries over between calls, so the order of the
 * choose calls in a test matters.
 */
#include "battle/engine/MonsterActionChoice.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "database/rom/Monster.h"
#include "database/rom/Skill.h"
#include "support/Arena.h"
#include "support/GameFolder.h"

namespace Tavek::Engine {
namespace {

using enum Rom::Monster::ActionType;
using enum Rom::Monster::AIPattern;
using Type = BattleCommandType;

/// Lists whom it is given, and points at the pick when that is one of them.
struct ListCursor final : TargetCursor {
    void Clear() override {
        candidates.clear();
        selected = nullptr;
    }
    void Add(const Character& candidate) override { candidates.push_back(candidate); }
    // A pick that was not offered leaves the selection as it was, which is null after Clear.
    void SetSelect(const Character& pick) override {
        if (std::ranges::find(candidates, pick) != candidates.end())
            selected = pick;
    }
    // Gives one entry even when nothing is selected; target() turns that null into "nobody".
    BattleCharacters GetTargetCharacters(BattleCharacterBase&) const override { return {selected}; }

    BattleCharacters candidates;
    Character selected;
};

struct MonsterAction : testing::Test, Testing::Arena {
    // The monster points at the fixture's own record, so patterns and AI settings changed later in
    // a test take effect at the next choice.
    MonsterAction() { slime.monster = &record; }

    // Finish with the returned reference before adding another pattern, since growing the list may
    // move its elements. The skill is filled in for every action, though only SKILL needs it here.
    Rom::Monster::ActionPattern& addPattern(int turn, Rom::Monster::ActionType action) {
        Rom::Monster::ActionPattern& pattern = record.actionList.emplace_back();
        pattern.turn = turn;
        pattern.action = action;
        pattern.refByAction = skill.guId;
        return pattern;
    }

    /// The rolls are for the pattern and then the target.
    Type choose(std::deque<int> rolls, Type decided = Type::Undecided) {
        dice.rolls = std::move(rolls);
        slime.selectedBattleCommandType = decided;
        chooseMonsterAction(slime, game.authored, dice, cursor);
        EXPECT_TRUE(dice.rolls.empty());
        return slime.selectedBattleCommandType;
    }
    std::string target() const { return slime.targetCharacter.at(0) ? slime.targetCharacter[0]->Name : "nobody"; }

    ListCursor cursor;
    Testing::GameFolder game;
    Rom::Monster record;
    Rom::Skill& skill = game.add<Rom::Skill>();
};

TEST_F(MonsterAction, FollowsItsCycleAndFillsTheGapsWithTheFallbacks) {
    // An empty pattern list gives Nothing without a roll.
    EXPECT_EQ(choose({}), Type::Nothing);
    addPattern(0, ESCAPE);
    addPattern(0, DO_NOTHING);
    addPattern(1, CRITICAL);
    addPattern(3, GUARD).option = 35;
    // The highest turn, 3, sets the length of the cycle, so the second round begins at turn 1
    // again. Turn 2 has no pattern and draws from those of turn 0: roll 0 gives ESCAPE, roll 1
    // gives DO_NOTHING.
    for (int round = 0; round < 2; ++round) {
        // A critical hit needs a target and so takes a second roll; the other commands in this
        // cycle take one.
        EXPECT_EQ(choose({0, 0}), Type::Critical);
        EXPECT_EQ(choose({round}), round == 0 ? Type::MonsterEscape : Type::Nothing);
        EXPECT_EQ(target(), "nobody");
        EXPECT_EQ(choose({0}), Type::Guard);
        EXPECT_EQ(slime.selectedBattleCommand->power, 35);
    }
}

TEST_F(MonsterAction, HpRangesAreInclusiveAndTheRateIsTruncated) {
    slime.MaxHitPointBase = 200;
    addPattern(1, CHARGE).maxHPPercent = 0;
    auto& wounded = addPattern(1, GUARD);
    wounded.minHPPercent = 25;
    wounded.maxHPPercent = 50;
    // Of 200 hit points, 1 is 0.5% and counts as 0, and 49 is 24.5% and counts as 24, just short
    // of the guard's 25. At the upper end 101 counts as 50 and still fits, while 102 is 51.
    for (const auto& [hp, expected] : {std::pair{1, Type::Charge},
                                       {49, Type::Nothing},
                                       {50, Type::Guard},
                                       {101, Type::Guard},
                                       {102, Type::Nothing}}) {
        slime.HitPoint = hp;
        // When no pattern fits, no roll is drawn; a single fitting one still costs a roll.
        EXPECT_EQ(choose(std::deque<int>(expected == Type::Nothing ? 0 : 1, 0)), expected) << hp;
    }
}

TEST_F(MonsterAction, OnlyACleverOneSkipsWhatItCannotPayAndNeverAmongItsFallbacks) {
    skill.setTarget(Rom::TargetType::ENEMY_ALL);
    skill.option.consumptionHitpoint = 100;
    addPattern(1, SKILL);
    EXPECT_EQ(choose({0}), Type::Skill);
    EXPECT_EQ(slime.selectedSkill, &skill);
    // Both of these AI patterns drop the unaffordable skill before the draw, so no roll is used.
    for (const auto ai : {CLEVER, TRICKY}) {
        record.aiPattern = ai;
        EXPECT_EQ(choose({}), Type::Nothing);
    }
    // As a turn 0 pattern the same skill is drawn without a look at its cost.
    addPattern(0, SKILL);
    EXPECT_EQ(choose({0}), Type::Skill);

    // The reference now leads to no skill, so there is no cost to rule the pattern out. It is
    // drawn with one roll and comes to Nothing.
    record.actionList[0].refByAction = game.add<Rom::Monster>("no skill").guId;
    EXPECT_EQ(choose({0}), Type::Nothing);
}

TEST_F(MonsterAction, AimsAtStandingMembersAndATrickyOneMostlyAtTheWeakest) {
    BattlePlayerData& healedButDown = addMember("Ben");
    healedButDown.HitPoint = 5;
    // The status alone must exclude Ben, whose hit points are above zero and the lowest in the
    // party.
    healedButDown.Status = GameData::Hero::StatusAilments::DOWN;
    addMember("Cid").HitPoint = 30;
    addMember("Dot").HitPoint = 30;
    addPattern(1, ATTACK);
    choose({0, 1});
    EXPECT_THAT(cursor.candidates, testing::ElementsAre(members[0], members[2], members[3]));
    EXPECT_EQ(target(), "Cid");

    record.aiPattern = TRICKY;
    // The second roll is now a percentage: up to 74 takes the weakest, and from 75 a third roll
    // picks among the candidates. Cid and Dot tie at 30, and the first one wins.
    choose({0, 74});
    EXPECT_EQ(target(), "Cid");
    choose({0, 75, 2});
    EXPECT_EQ(target(), "Dot");

    // A monster's PARTY_ONE means its own side, where Bat is offered despite having no hit points
    // left.
    addMonster("Bat").HitPoint = 0;
    record.actionList[0].action = SKILL;
    skill.setTarget(Rom::TargetType::PARTY_ONE);
    choose({0, 0});
    EXPECT_EQ(target(), "Bat");
}

TEST_F(MonsterAction, OnlyAMonsterThatDrawsAPatternTouchesTheCursor) {
    // These leftovers serve as a marker: they survive as long as nobody clears the cursor.
    cursor.candidates = members;
    EXPECT_EQ(choose({}), Type::Nothing);
    addPattern(0, GUARD);
    EXPECT_EQ(choose({}, Type::Charge), Type::Charge);
    slime.HitPoint = 0;
    EXPECT_EQ(choose({}), Type::Nothing_Down);
    EXPECT_EQ(cursor.candidates, members);

    slime.HitPoint = 1;
    EXPECT_EQ(choose({0}), Type::Guard);
    EXPECT_THAT(cursor.candidates, testing::IsEmpty());
}

TEST_F(MonsterAction, AForcedOrFallenOneNeitherChoosesNorAges) {
    addPattern(2, ATTACK);
    slime.guardEnhanceEffects = {{50, 1, 1.0f}};
    EXPECT_EQ(choose({}, Type::Charge), Type::Charge);
    slime.Status = GameData::Hero::StatusAilments::DOWN;
    EXPECT_EQ(choose({}), Type::Nothing_Down);
    // Neither call counted as a turn, so the counter is still 1 and the guard effect still halves
    // the damage.
    EXPECT_EQ(std::pair(slime.ExecuteCommandTurnCount, slime.DamageRate()), std::pair(1, 0.5f));

    slime.Status = GameData::Hero::StatusAilments::NONE;
    // A free choice ages the monster even though turn 1 has no pattern: the counter moves to 2 and
    // the guard runs out.
    choose({});
    EXPECT_EQ(std::pair(slime.ExecuteCommandTurnCount, slime.DamageRate()), std::pair(2, 1.0f));
}

} // namespace
} // namespace Tavek::Engine
