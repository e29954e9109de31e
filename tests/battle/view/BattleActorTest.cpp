/*
 * Puts battle actors through their states without a battle and checks the state, motion, place and
 * colour that result. setActorState acts at once, while queueActorState waits for the running
 * state to finish, so queued states need frames from run or actOut before they show. Each test
 * calls startOnMap first, because the actors are built from its catalog and updated against its
 * drawer. The last test turns to the preview viewer, which places its own party and moves its own
 * camera.
 */
#include "battle/view/BattleViewer3DPreview.h"
#include "battle/view/ModernGame.h"
#include "core/Log.h"
#include "map/scene/MapBillboard.h"
#include "platform/gfx/Render.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using State = BattleActor::ActorStateType;

/// Actors on the prepared field, moved by the test and not by a battle.
class BattleActorTest : public testing::Test, public ModernGame {
protected:
    std::unique_ptr<BattleActor> enemyOf(const Rom::Monster& kind) const {
        return BattleActor::GenerateEnemy(main().catalog->getItemFromGuid<Resource::ResourceItem>(kind.graphic), 0, 1);
    }

    void run(BattleActor& actor, int frames) const {
        for (int frame = 0; frame < frames; ++frame)
            actor.Update(view().drawer.get(), 0);
    }

    // Queues the whole sequence and then allows 15 frames per state, so two states run for 30. A
    // state queued with a longer wait would need more.
    void actOut(BattleActor& actor, std::initializer_list<State> states) const {
        for (const State state : states)
            actor.queueActorState(state);
        run(actor, 15 * static_cast<int>(states.size()));
    }
};

TEST_F(BattleActorTest, GuardingAndLyingRefuseSomeStates) {
    startOnMap();
    using enum State;
    // Each row holds the first state, the one asked for next and the one expected. A guard gives
    // way to KO but not to WAIT or DAMAGE, and of the states tried here KO gives way only to WAIT.
    for (const auto& [first, second, result] : {std::array{GUARD, WAIT, GUARD},
                                                {GUARD, DAMAGE, GUARD},
                                                {GUARD, KO, KO},
                                                {KO, DAMAGE, KO},
                                                {KO, WIN, KO},
                                                {KO, ESCAPE, KO},
                                                {KO, COMMAND_SELECT, KO},
                                                {KO, APPEAR, KO},
                                                {KO, WAIT, WAIT}}) {
        // A new actor for each row keeps the end state of one from deciding the next.
        const auto actor = enemyOf(slime);
        actOut(*actor, {first, second});
        EXPECT_EQ(actor->getActorState(), result) << numberOf(first) << " then " << numberOf(second);
    }
}

TEST_F(BattleActorTest, LogsEveryStateItIsAskedForARefusedOneToo) {
    startOnMap();
    const auto actor = enemyOf(slime);
    std::vector<std::string> log;
    Log::setListener([&](std::string_view line) { log.emplace_back(line); });
    actor->setActorState({State::KO});
    actor->setActorState({State::DAMAGE});
    // Asking for the state it is already in writes no line, so three requests leave two entries.
    actor->setActorState({State::KO});
    // The listener holds a reference to the local log and must be taken off before that goes out
    // of scope.
    Log::setListener({});
    const std::string name = actor->mapChr->getGraphic()->name;
    EXPECT_THAT(log, testing::ElementsAre("Set state : KO / To : " + name, "Set state : DAMAGE / To : " + name));
    EXPECT_EQ(actor->getActorState(), State::KO);
}

TEST_F(BattleActorTest, KeepsItsHeightAsItRunsOffOrWalksOn) {
    startOnMap();
    for (const State state : {State::ESCAPE, State::APPEAR}) {
        const auto actor = enemyOf(slime);
        actor->setActorState({state});
        EXPECT_TRUE(actor->mapChr->fixHeight) << numberOf(state);
    }
    const auto lying = enemyOf(slime);
    lying->setActorState({State::KO});
    lying->setActorState({State::APPEAR});
    EXPECT_FALSE(lying->mapChr->fixHeight) << "a refused appearance changes nothing";
}

TEST_F(BattleActorTest, APlacementKeepsTheWaitOfTheStateItCutsShort) {
    startOnMap();
    const auto actor = enemyOf(slime);
    // The 40 frames of waiting belong to this state but outlive it. After 10 frames the placement
    // sets WAIT, yet the queued GUARD has to sit out the other 30.
    actor->setActorState({State::CHARGE, {}, 40});
    run(*actor, 10);
    actor->resetState(false, 0, 1);
    EXPECT_EQ(actor->getActorState(), State::WAIT);
    actor->queueActorState(State::GUARD);
    run(*actor, 25);
    EXPECT_EQ(actor->getActorState(), State::WAIT) << "35 of the 40 frames";
    // This makes 45 frames in all, past the 40, so the guard may start.
    run(*actor, 10);
    EXPECT_EQ(actor->getActorState(), State::GUARD);
}

TEST_F(BattleActorTest, PlaysASubstituteOnlyForAStandardMotionThatItLacks) {
    startOnMap();
    const auto model = enemyOf(golem), sprite = enemyOf(slime);
    // Ben has motions for these states and plays them. The golem and the slime lack some, and get
    // run for the attack and keepdown for KO.
    for (const auto& [state, ofBen, ofOthers] : {std::tuple(State::ATTACK, "attack", "run"),
                                                 {State::ATTACK_END, "wait", "wait"},
                                                 {State::KO, "ko", "keepdown"}}) {
        for (BattleActor* actor : {&memberActor(1), model.get(), sprite.get()}) {
            actOut(*actor, {state});
            EXPECT_THAT(motionOf(*actor), testing::StrCaseEq(actor->isFriend() ? ofBen : ofOthers));
        }
    }
    // A motion asked for by name is kept as it is, even though the slime has none like it.
    sprite->setActorState({State::SKILL, "pirouette"});
    EXPECT_EQ(motionOf(*sprite), "pirouette");
}

TEST_F(BattleActorTest, ASpriteWithoutAFallenPoseFreezesUntilItRises) {
    startOnMap();
    const auto actor = enemyOf(slime);
    // Counts the frames in which the sprite shows another cell than the frame before; the
    // comparison adds 0 or 1.
    const auto countCellChanges = [&] {
        int changes = 0;
        for (int frame = 0; frame < 100; ++frame) {
            const Point before = actor->mapChr->getMapBillboard()->getIndex();
            run(*actor, 1);
            changes += actor->mapChr->getMapBillboard()->getIndex() != before;
        }
        return changes;
    };
    actOut(*actor, {State::KO});
    EXPECT_EQ(countCellChanges(), 0);
    actOut(*actor, {State::CHARGE});
    EXPECT_EQ(countCellChanges(), 0) << "only WAIT wakes it";
    actOut(*actor, {State::KO, State::WAIT});
    // One change could be the switch of pose alone, so more than one is needed to show that the
    // animation runs again.
    EXPECT_GT(countCellChanges(), 1);
}

TEST_F(BattleActorTest, WaitsOutAStateAndNeverStraysFromItsCell) {
    startOnMap();
    BattleActor& actor = memberActor(0);
    const Point home = placeOf(actor), ahead = home - Point{0, 1};
    // The attack holds for 40 frames: at 38 the actor still stands one cell ahead, and by 58
    // ATTACK_END has brought it home.
    actor.queueActorState(State::ATTACK, {}, 40);
    actor.queueActorState(State::ATTACK_END);
    run(actor, 38);
    EXPECT_EQ(actor.getActorState(), State::ATTACK);
    EXPECT_EQ(placeOf(actor), ahead);
    run(actor, 20);
    EXPECT_EQ(placeOf(actor), home);

    // Falling between two command selections skips the step back. The second step forward must
    // still end one cell ahead of home, not two, so places are reckoned from the home cell.
    actOut(actor, {State::START_COMMAND_SELECT, State::KO, State::WAIT, State::START_COMMAND_SELECT});
    EXPECT_EQ(placeOf(actor), ahead);
    actOut(actor, {State::BACK_TO_WAIT, State::ESCAPE_FAILED});
    EXPECT_EQ(placeOf(actor), home);
}

TEST_F(BattleActorTest, RunsAwayAndFadesWhateverColourItIsGiven) {
    startOnMap();
    BattleActor& actor = memberActor(0);
    const float from = actor.Z();
    actor.setActorState({State::ESCAPE});
    // Eleven frames are half of the escape: the alpha is down to 0.5 and Z has grown by 1.1, or
    // 0.1 a frame. Eleven more hide the actor.
    run(actor, 11);
    // White is opaque, so the fade has to be applied on top of the colour given or the actor would
    // flash back into full view.
    actor.setColor(Colors::White);
    EXPECT_NEAR(actor.mapChr->getMapBillboard()->color.a, 0.5, 0.01);
    EXPECT_NEAR(actor.Z(), from + 1.1, 0.01);
    EXPECT_FALSE(actor.mapChr->isHidden());
    run(actor, 11);
    EXPECT_TRUE(actor.mapChr->isHidden());

    // A placement undoes the escape completely, both the hiding and the distance run.
    actor.resetState(true, 0, 2);
    EXPECT_FALSE(actor.mapChr->isHidden());
    EXPECT_EQ(actor.Z(), from);
}

TEST_F(BattleActorTest, AnAppearanceFadesAllTheWayWithoutHiding) {
    startOnMap();
    const auto sprite = enemyOf(slime), model = enemyOf(golem);
    // Sprites and models are drawn in different ways, so the fade is checked on both. Unlike an
    // escape, it must end without hiding the actor.
    for (BattleActor* actor : {sprite.get(), model.get()}) {
        actor->setActorState({State::APPEAR});
        run(*actor, 30);
        EXPECT_EQ(actor->mapChr->overrideColor, (SharpQorGfx::Color{0, 0, 0, 0})) << actor->mapChr->isBillboard();
        EXPECT_FALSE(actor->mapChr->isHidden());
    }
}

TEST_F(BattleActorTest, StandsAtTheLowestLevelBeyondTheMap) {
    startOnMap();
    // Column -2 lies off the map and has no ground to stand on, so the height falls back to 1.
    memberActor(0).mapChr->setPosition(-2, 3);
    run(memberActor(0), 3);
    EXPECT_EQ(memberActor(0).getPos().y, 1);
}

TEST_F(BattleActorTest, ThePreviewLinesUpTheStartingPartyAndPlaysOneMove) {
    // The empty middle slot takes no place in the line: Ben moves up to index 1, and index 2 has
    // no position.
    settings.party = {hero.guId, Guid(), ben.guId};
    startOnMap();
    // The drawer is only lent to the preview as a plain pointer; the view keeps ownership and must
    // outlive it.
    BattleViewer3DPreview preview([&](MapData*& drawer, float&) { drawer = view().drawer.get(); }, *main().catalog);
    Rom::ThirdPersonCameraSettings start, end;
    start.height = 1;
    end.height = 3;
    preview.setTweenData(start, end, 10, BattleCameraController::TweenType::LINEAR);
    for (int frame = 0; frame < 6; ++frame)
        preview.draw(*SharpQorGfx::Render::getDefaultRender());

    // Height 2 is midway between 1 and 3, where a linear move stands after 5 of its 10 frames.
    EXPECT_NEAR(preview.getCurrentAngle().height, 2, 0.01);
    EXPECT_EQ(preview.getFriendPos(0), Vector3(9.5f, 1, 13.5f));
    EXPECT_EQ(preview.getFriendPos(1), Vector3(11.5f, 1, 13.5f));
    EXPECT_EQ(preview.getFriendPos(2), Vector3());
    // Finalizing drops the party, so its first position reads as a zero vector again.
    preview.finalize();
    EXPECT_EQ(preview.getFriendPos(0), Vector3());
}

} // namespace
} // namespace Tavek::Testing
