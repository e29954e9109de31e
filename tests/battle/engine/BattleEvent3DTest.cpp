/*
 * Runs battle events against a battle view that has actors and a camera of its own. Events are
 * registered before the encounter, then steps are taken until actors or camera have settled, and
 * the checks read actor cells, graphics, messages and camera values instead of only the battle's
 * data.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/engine/BattleEventController.h"
#include "battle/view/ModernGame.h"

namespace Tavek::Engine {
namespace {

using namespace Testing;
using Code = Rom::Script::Command::FuncType;

constexpr int BY_SLOT = 2;
constexpr int UP = 0, LEFT = 2;

struct BattleEvents3D : testing::Test, ModernGame {
    BattleEventController& events() const { return *battle().battleEvents; }
};

TEST_F(BattleEvents3D, MoveAndRedressTheActors) {
    // BTL_SELECTOR picks slot 2 for the WALK that follows, and the long wait at the end keeps the
    // event running while the actors are read.
    addBattleEvent(Trigger::BATTLE_START,
                   {Command(Code::BTL_SELECTOR, BY_SLOT, 2), Command(Code::WALK, UP), Command(Code::PLWALK, LEFT),
                    Command(Code::PLGRAPHIC, ben.guId, Guid(), slime.graphic, "wait"), Line::wait(10'000)});
    encounter({&slime, &golem});
    waitFor(BattleState::Wait);
    step(100);

    EXPECT_EQ(placeOf(monsterActor(0)), (Point{-2, -3}));
    EXPECT_EQ(placeOf(monsterActor(1)), (Point{2, -4}));
    EXPECT_EQ(placeOf(memberActor(0)), (Point{-2, 3}));
    EXPECT_TRUE(memberActor(0).sourceEqual(hero.graphic));
    EXPECT_TRUE(memberActor(1).sourceEqual(slime.graphic));
}

TEST_F(BattleEvents3D, AnOrderedSkillThatIsNotThereIsTriedAndTheTurnGoesOn) {
    constexpr int BY_PLACE = 1, ORDER_SKILL = 4;
    // A monster's id stands where a skill's is expected, so the lookup fails for the second member
    // and the second monster alike; each still takes its turn with one empty message, 2 in all.
    addBattleEvent(Trigger::BATTLE_START, {Command(Code::BTL_ACTION, BY_PLACE, 2, ORDER_SKILL, slime.guId),
                                           Command(Code::BTL_ACTION, BY_SLOT, 2, ORDER_SKILL, slime.guId)});
    fight({&slime, &golem});
    const int hitpoint = monster(1).HitPoint;
    choose(GUARD);
    const Messages messages = playTurn();
    EXPECT_EQ(std::ranges::count(messages, ""), 2);
    EXPECT_EQ(monster(1).HitPoint, hitpoint);
    EXPECT_TRUE(isChoosing());
}

TEST_F(BattleEvents3D, SeeThroughTheBattlesCameraAndSteerIt) {
    fight({&slime, &golem});
    step(200);
    Point left, right;
    events().GetCharacterScreenPos(*monsterActor(0).mapChr, left.x, left.y, MapScene::EffectPosType::Body);
    events().GetCharacterScreenPos(*monsterActor(1).mapChr, right.x, right.y, MapScene::EffectPosType::Body);
    EXPECT_LT(0, left.x);
    EXPECT_LT(left.x, right.x);
    EXPECT_LT(right.x, 960);

    const float pitch = view().camera.Now().xAngle;
    view().camera.clearQueue();
    // Only the yaw and the target are set, so the pitch read beforehand must survive; the target's
    // first and third coordinates become x 3 and y 5.
    events().yangle = 77;
    events().SetLookAtTarget(true, {3, 0, 5});
    events().applyCameraToBattle();
    step(2);
    const auto& now = view().camera.Now();
    EXPECT_EQ(std::tuple(now.xAngle, now.yAngle, now.x, now.y), std::tuple(pitch, 77, 3, 5));
}

} // namespace
} // namespace Tavek::Engine
