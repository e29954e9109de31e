/*
 * Plays battles of the 3D presentation in a hosted game and checks what comes of them in coloured
 * pixels, drawn texts, camera settings, and the places and motions of the actors. A typical test
 * first changes the shared records (slime, golem, ben, map), then calls startOnMap, opens a battle
 * with fight, encounter or fightBoss, and steps frames or sends keys until a state is reached.
 * Later changes go straight to the live party, battle and view. Many checks sit at a fixed number
 * of frames after an event, so a change in animation length can move them.
 */
#include <cmath>
#include <set>

#include "battle/engine/BattleDamageTextInfo.h"
#include "battle/engine/BattleEventController.h"
#include "battle/view/ModernGame.h"
#include "core/Random.h"
#include "host/Clock.h"
#include "host/scene/World.h"
#include "map/data/MapData.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapEngine.h"
#include "platform/gfx/HostUtil.h"
#include "platform/models/ModifiedModelInstance.h"
#include "shell/HostEntry.h"
#include "support/Pictures.h"
#include "support/TestHost.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Code = ModernGame::Command::FuncType;
using Host::Key;
using State = BattleActor::ActorStateType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

Point middleOf(Rectangle area) {
    return {area.x + area.width / 2, area.y + area.height / 2};
}

// Joins the test framework's fixture to the game driver, so that test bodies call the driver's
// helpers directly. It adds the measurements that several tests share.
class Battle3D : public testing::Test, public ModernGame {
protected:
    // Lists the members first and then the monsters, in the order of the battle's data. With two
    // members, index 2 is thus the first monster. Tests compare two such lists taken at different
    // times, which works while nobody joins or leaves.
    std::vector<Point> places() const {
        std::vector<Point> all;
        for (int i = 0; i < countOf(battle().playerData); ++i)
            all.push_back(placeOf(memberActor(i)));
        for (int i = 0; i < countOf(battle().enemyMonsterData); ++i)
            all.push_back(placeOf(monsterActor(i)));
        return all;
    }

    // Takes the picture at the moment of the call, so a change to the scene needs a step before it
    // can be counted.
    int pixelsOf(Color color) { return countPixels(picture(), shadeOf(color)); }
    Rectangle areaOf(Color color) { return boundsOf(picture(), shadeOf(color)); }
};

TEST_F(Battle3D, AnEncounterOpensWithItsCameraMoveAndLeavesTheMapAsItWas) {
    Rom::Map::BattleSetting& wilds = map.mapBattleSetting;
    wilds.encounts = {{.enemy = slime.guId}};
    // With the least and the greatest number of steps both 1, and at most one monster, the walk
    // below soon meets exactly one slime.
    wilds.encountMinSteps = wilds.encountMaxSteps = wilds.maxMonsters = 1;
    startOnMap();
    EXPECT_EQ(pixelsOf(SAND_COLOR), 0);
    // The top row also ends the walk, so an encounter that does not come fails the checks below
    // instead of hanging the run.
    while (!mapScene().isBattle && heroChr().getCell().y > 0)
        press(Key::UpArrow, 12);

    // The opening camera move has to be caught here: it looks down at more than 80 degrees when
    // the fade begins and has settled at 19 once the turn has been played.
    waitFor(BattleState::StartFadeIn);
    EXPECT_LT(view().camera.Now().xAngle, -80);
    playTurn();
    EXPECT_EQ(view().camera.Now().xAngle, -19);
    // The two members stand at x -1 and 1 on row 3. The third entry is the slime, whose place does
    // not matter here.
    EXPECT_THAT(places(), ElementsAre(Point{-1, 3}, Point{1, 3}, testing::_));
    EXPECT_GT(pixelsOf(SAND_COLOR), 100'000);
    EXPECT_EQ(pixelsOf(GRASS_COLOR), 0);
    EXPECT_EQ(pixelsOf(VILLAGER_COLOR), 0);

    finishBattle();
    EXPECT_EQ(battle().BattleResult, BattleResultState::Win);
    EXPECT_GT(pixelsOf(GRASS_COLOR), 100'000);
    EXPECT_EQ(pixelsOf(SAND_COLOR), 0);
}

TEST_F(Battle3D, ASlowStartTakesSeveralFramesBehindTheMapsLastPicture) {
    Rom::Map::BattleSetting& wilds = map.mapBattleSetting;
    wilds.encounts = {{.enemy = golem.guId}};
    // Up to three monsters give the start several loads to pause between.
    wilds.maxMonsters = 3;
    startOnMap();
    // Every look at the clock finds a frame's time gone, so the start pauses after each of its loads.
    host().clock().setTicksPerQuery(20 * Host::Clock::TICKS_PER_MILLISECOND);
    mapScene().mapEngine->updateBattleSetting();
    // Either flag ends the loop. A start that ran through without a pause would set isBattle at
    // once, and the count of frames below would then stay at 0.
    while (!mapScene().isBattleLoading && !mapScene().isBattle)
        mapScene().mapEngine->procEncount();

    int frames = 0;
    // The captured picture has to cover the screen for as long as the loading lasts. The bound of
    // 100 frames turns a load that does not end into a failed assertion after the loop.
    for (; mapScene().isBattleLoading && frames < 100; ++frames) {
        EXPECT_FALSE(mapScene().isBattle);
        EXPECT_TRUE(HostEntry::isFBCaptured());
        step();
    }
    EXPECT_GT(frames, 3);
    ASSERT_TRUE(mapScene().isBattle);
    EXPECT_EQ(countOf(places()), countOf(battle().playerData) + countOf(battle().enemyMonsterData));

    // From 20 milliseconds for a look at the clock down to a hundredth of one, so that the rest of
    // the battle runs at its usual pace.
    host().clock().setTicksPerQuery(Host::Clock::TICKS_PER_MILLISECOND / 100);
    finishBattle();
    EXPECT_EQ(battle().BattleResult, BattleResultState::Win);
}

TEST_F(Battle3D, AMemberWhoLeavesWhileTheFieldLoadsGetsNoActorOnIt) {
    const Rom::Map& lair = addField("lair", Color{250, 110, 0});
    startOnMap();
    ASSERT_EQ(countOf(party().members), 2);
    host().clock().setTicksPerQuery(20 * Host::Clock::TICKS_PER_MILLISECOND);
    // The test holds the loading routine itself and steps it by hand, which lets it act between
    // two pauses. A true result from step means that there is more to do.
    Routine preparing = battle().prepare(lair.guId);
    ASSERT_TRUE(preparing.step()) << "the field loads over frames";
    ASSERT_EQ(view().friends[0], nullptr) << "the last field's actors are gone";
    // Stops as soon as the first member has an actor, or when the routine has run out. The
    // assertion after the loop tells the two apart.
    while (!view().friends[0] && preparing.step()) {
    }
    ASSERT_FALSE(preparing.done()) << "the field pauses between its members";

    // As a parallel script may, while a boss's field loads.
    party().RemoveMember(ben.guId);
    // Runs the remaining steps in one go. The party is one member shorter by now, so the second
    // place has to stay empty although the party had two members when loading began.
    preparing.finish();
    EXPECT_NE(view().friends[0], nullptr);
    EXPECT_EQ(view().friends[1], nullptr);
}

TEST_F(Battle3D, ABossFightsOnItsOwnFieldAndTheNextBattleOnTheMaps) {
    constexpr Color LAVA{250, 110, 0};
    Rom::Map& lair = addField("lair", LAVA);
    // An event that would start by itself and count variable 1 up. Its graphic must be seen on the
    // field while the variable stays 0, which shows that events there are drawn but not run.
    addEvent(lair, {10, 5}, Trigger::AUTO, {Line::countUp(1)}).sheetList[0].graphic = villager.sheetList[0].graphic;
    startOnMap();
    step(30);
    // Compared as a whole after the battle, so the map has to come back exactly, down to the
    // camera and the villager.
    const Host::Bitmap before = picture();

    fightBoss({&slime}, lair);
    EXPECT_GT(pixelsOf(LAVA), 100'000);
    EXPECT_GT(pixelsOf(VILLAGER_COLOR), 100) << "the field's events look on";
    EXPECT_EQ(variable(1), 0);
    finishBattle();
    EXPECT_EQ(picture(), before);

    // Without a field of its own this battle must fall back to the map's sand. Lava here would
    // mean that the boss's field was kept.
    fight({&slime});
    EXPECT_EQ(pixelsOf(LAVA), 0);
    EXPECT_GT(pixelsOf(SAND_COLOR), 100'000);
}

// MapData::sInstance is shared by the whole program. It has to point to the map scene's drawer
// before a battle and again after it, or whatever looks up the map through it would find a
// battle's field.
TEST_F(Battle3D, CharactersAndScenesReachTheMapAndNotTheField) {
    startOnMap();
    EXPECT_EQ(MapData::sInstance, mapScene().mapDrawer.get());
    fight({&slime});
    finishBattle();
    EXPECT_EQ(MapData::sInstance, mapScene().mapDrawer.get());
}

TEST_F(Battle3D, FindsTheMiddleOfTheField) {
    // Returns two readings of the same static value: the first after the map has started, the
    // second once the battle is under way. Both are cut to whole cells.
    const auto centreFor = [&](Point authored) {
        map.mapBattleSetting.battleBgCenterX = authored.x;
        map.mapBattleSetting.battleBgCenterY = authored.y;
        startOnMap();
        const Vector2 prepared = BattleViewer3D::CenterOfField;
        fight({&slime});
        return std::pair(truncated(prepared), truncated(BattleViewer3D::CenterOfField));
    };
    // An authored x of 0 is used as it stands before the battle but gives way to the middle, (10,
    // 10), in it. An x of 18 goes the other way: it is held to 15 beforehand and used as written
    // in the battle.
    EXPECT_EQ(centreFor({0, 5}), std::pair(Point{0, 5}, Point{10, 10}));
    EXPECT_EQ(centreFor({18, 7}), std::pair(Point{15, 7}, Point{18, 7}));
    EXPECT_EQ(centreFor({0, 0}), std::pair(Point{5, 5}, Point{10, 10}));
    centreFor({500, 500});
    EXPECT_EQ(view().camera.Now().height, 2) << "beyond the map the camera stays with the actors";

    // With the sand read-only, and then with no field at all, the authored (8, 8) has no effect
    // and both readings are (14, 14).
    sand.setToReadOnly();
    EXPECT_EQ(centreFor({8, 8}), std::pair(Point{14, 14}, Point{14, 14}));
    map.mapBattleSetting.battleBg = {};
    EXPECT_EQ(centreFor({8, 8}), std::pair(Point{14, 14}, Point{14, 14}));
    finishBattle();
    EXPECT_EQ(battle().BattleResult, BattleResultState::Win) << "on a bare plain";
}

TEST_F(Battle3D, ActorsActOutTheTurnAndEndItOnTheirOwnCells) {
    // Enough hit points for both monsters to outlast the two rounds, and Ben gets the hero's
    // skills so that he can cast as well.
    slime.hitpoint = golem.hitpoint = 500;
    ben.skillLearnLevelsList = hero.skillLearnLevelsList;
    startOnMap();
    fight({&slime, &golem});
    std::vector<Point> homes = places();
    step(15);
    EXPECT_EQ(placeOf(memberActor(0)), homes[0] - Point(0, 1)) << "the member who chooses steps forward";

    // In each round the first member guards and the second acts, first with an attack and then
    // with a skill.
    for (const auto& [row, motion] : {std::pair(ATTACK, "attack"), {SKILLS, "skill"}}) {
        choose(GUARD);
        row == ATTACK ? attack() : useFirst(row);
        std::set<std::string> motions;
        std::set<State> golemStates;
        // Motions and states come and go within the turn, so they are gathered frame by frame
        // until the party may choose again. Looking at the end alone would miss them.
        stepUntil(
            [&] {
                motions.insert(motionOf(memberActor(1)));
                golemStates.insert(monsterActor(1).getActorState());
                return isChoosing();
            },
            2000);
        EXPECT_THAT(motions, Contains(motion));
        EXPECT_THAT(golemStates, IsSupersetOf({State::ATTACK, State::ATTACK_END}));
        if (row == SKILLS) {
            EXPECT_THAT(golemStates, Contains(State::DAMAGE));
        }
        EXPECT_EQ(view().camera.Now().distance, 30);

        step(30);
        std::vector<Point> now = places();
        // The next choice has begun by now and the first member stands one cell forward again, at
        // y 2 instead of 3. Adding 1 undoes that step before the comparison.
        now[0].y += 1;
        EXPECT_EQ(now, homes);
    }
}

TEST_F(Battle3D, AMemberWhoFailsToFleeStartsTheNextTurnFromItsOwnCell) {
    slime.speed = 20;
    startOnMap();
    fight({&slime});
    const std::vector<Point> homes = places();
    // Fixes the roll so that the attempt to flee fails and the battle goes on to a second turn.
    loadDice(1);
    choose(FLEE);
    EXPECT_THAT(playTurn(), Contains("The way is blocked!"));
    step(30);
    std::vector<Point> now = places();
    // As after a normal turn, the leader has stepped forward to choose, so one cell is added back.
    now[0].y += 1;
    EXPECT_EQ(now, homes);
}

TEST_F(Battle3D, TheFallenLieWhileTheOthersCelebrate) {
    startOnMap();
    // Both the hit points and the ailment are set before the battle, so the leader enters it
    // already fallen and Ben alone is left to attack.
    leader().hitpoint = 0;
    leader().statusAilments = GameData::Hero::StatusAilments::DOWN;
    fight({&golem});
    // Counted while the golem still stands. Without this figure a count of 0 at the end could also
    // mean that the golem was not visible to begin with.
    const int drawnGolem = pixelsOf(GOLEM_COLOR);
    while (battle().battleState != BattleState::Result) {
        attack();
        playTurn();
    }
    step(70);
    EXPECT_EQ(memberActor(0).getActorState(), State::KO);
    EXPECT_EQ(motionOf(memberActor(1)), "win");
    EXPECT_EQ(view().camera.Now().distance, 3.5f);

    // Brings the camera to the golem's own position. If its pixels are still missing there, it has
    // gone from the scene and is not merely out of view.
    view().camera.set(BattleCameraController::Settings{}, 0, monsterActor(0).getPos(), 0.0f);
    step(2);
    EXPECT_GT(drawnGolem, 500);
    EXPECT_EQ(pixelsOf(GOLEM_COLOR), 0);
}

TEST_F(Battle3D, AWeaponFollowsTheHandUnderEitherNameOfItsHook) {
    for (const std::string hook : {"R_itemhook", "hook_R_hand"}) {
        // The hook's name is part of the model's name, so the two rounds use separate models.
        ben.graphic = addModel("ben" + hook, Colors::White, {"win", "wait"}, hook).guId;
        startOnMap();
        fight({&slime});
        // Measures from Ben's feet, so his place on the field does not matter. A missing sword
        // gives -1, which fails both checks below.
        const auto heightOfSword = [&] {
            const std::vector<Host::Node*> nodes = host().world().nodes(false);
            const auto found = std::ranges::find(nodes, "(Cloned)sword", &Host::Node::name);
            return found != nodes.end() ? (*found)->position().y - memberActor(1).getPos().y : -1;
        };
        EXPECT_NEAR(heightOfSword(), 0.5, 0.01);
        // The motion has to carry the sword along: from half a unit above the ground up to a whole
        // one after 31 frames.
        memberActor(1).playMotion("win");
        step(31);
        EXPECT_NEAR(heightOfSword(), 1, 0.03);
    }
}

TEST_F(Battle3D, WithTheCamerasOffTheViewStandsStill) {
    startOnMap();
    system().BattleCameraEnabled = {};
    encounter({&slime});
    // With cameras on, the angle is steeper than 80 degrees at this moment. Here it must already
    // be the resting one of 19.
    waitFor(BattleState::StartFadeIn);
    const auto normal = view().camera.Now();
    EXPECT_EQ(normal.xAngle, -19);
    playTurn();
    useFirst(SKILLS);
    // Checks the whole camera setting after each key until the battle is over, so the skill, the
    // blows and the victory are covered too.
    while (mapScene().isBattle) {
        press(Key::Return);
        ASSERT_TRUE(view().camera.Now().compare(normal));
    }
}

TEST_F(Battle3D, AnAttackIsFramedFromThePartysSide) {
    startOnMap();
    fight({&slime});
    BattleCharacterBase &ada = member(0), &foe = monster(0);
    // Puts both actors back in place for each call, so that the two framings start alike, and then
    // updates the camera alone. The battle is not stepped meanwhile and cannot move the actors.
    const auto framingOf = [&](BattleCharacterBase& attacker, BattleCharacterBase& target) {
        memberActor(0).mapChr->setPosition(13, 13);
        memberActor(0).mapChr->setBillboardSize(1, 1);
        monsterActor(0).mapChr->setPosition(10, 10);
        monsterActor(0).mapChr->setBillboardSize(1, 3);
        attacker.selectedBattleCommandType = BattleCommandType::Attack;
        attacker.targetCharacter = {target.shared_from_this()};
        view().executeAction(attacker, true, true);
        for (int frame = 0; frame < 40; ++frame)
            view().camera.update();
        return view().camera.Now();
    };
    // The camera aims halfway between 13 and 10, at 11.5, whoever attacks. The height depends on
    // who is attacker and who is target, as the foe is three units tall and Ada one.
    for (const auto& [framing, height] : {std::pair(framingOf(ada, foe), 2.32), {framingOf(foe, ada), 1.66}}) {
        EXPECT_NEAR(framing.x, 11.5, 0.01);
        EXPECT_NEAR(framing.y, 11.5, 0.01);
        EXPECT_NEAR(framing.height, height, 0.01);
        // The remainder makes whole turns equal, so 384 degrees would count as 24. The same angle
        // both times means that the view does not swing round when the foe attacks.
        EXPECT_NEAR(std::remainder(framing.yAngle, 360), 24, 0.01);
    }
}

TEST_F(Battle3D, ASkillOrWeaponWithoutAMotionPlaysTheDefault) {
    // The Turnip is a weapon with nothing filled in beyond its name, so it brings no motion of its
    // own.
    ben.equipments.weapon = add<Rom::Item>("Turnip").guId;
    startOnMap();
    fight({&slime});
    for (const auto& [type, motion] :
         {std::pair(BattleCommandType::Skill, "skill"), {BattleCommandType::Attack, "attack"}}) {
        // The command type is set directly, without a choice from the menu, so no skill with a
        // motion is picked either.
        member(1).selectedBattleCommandType = type;
        view().executeAction(member(1), true, true);
        step(30);
        EXPECT_EQ(motionOf(memberActor(1)), motion);
    }
}

TEST_F(Battle3D, TheOutcomeIsThatOfTheSameBattleIn2D) {
    slime.hitpoint = 70;
    slime.attack = 15;
    slime.evasion = 30;
    // Plays one fixed script of choices. The presentation and the seed are set before the game
    // starts, so two runs with the same seed differ in the presentation alone.
    const auto play = [&](Rom::GameSettings::BattleType type, uint64_t seed) {
        settings.battleType = type;
        options.seed = seed;
        startOnMap();
        encounter({&slime});
        playTurn();
        useFirst(SKILLS);
        choose(GUARD);
        finishBattle();
        return std::tuple(battle().BattleResult, leader().hitpoint, party().members[1]->hitpoint, leader().exp);
    };
    // Guards against a hollow match: if the leader ended with the same hit points for all four
    // seeds, the comparison would say nothing about the use of the dice.
    std::set<int> hitpointsLeft;
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        const auto modern = play(Rom::GameSettings::BattleType::MODERN, seed);
        EXPECT_EQ(modern, play(Rom::GameSettings::BattleType::CLASSIC, seed));
        hitpointsLeft.insert(std::get<1>(modern));
    }
    EXPECT_GT(hitpointsLeft.size(), 1u) << "the dice matter";
}

TEST_F(Battle3D, AClickPicksTheActorUnderThePointer) {
    slime.hitpoint = golem.hitpoint = 500;
    startOnMap();
    fight({&slime, &golem});
    // Measured before the choice of a target begins, while both monsters show their plain colours.
    const Point onSlime = middleOf(areaOf(SLIME_COLOR)), onGolem = middleOf(areaOf(GOLEM_COLOR));
    press(Key::Return);
    step(3);
    const auto& monsters = battle().enemyMonsterData;
    // The golem comes first because its click has to change the pick. The click at (900, 100)
    // meets no actor and leaves the golem picked, and the slime comes last so that the next click
    // falls on a picked target.
    for (const auto& [position, picked] : {std::pair(onGolem, 1), {Point{900, 100}, 1}, {onSlime, 0}}) {
        click(position);
        EXPECT_TRUE(monsters[picked]->IsSelect && !monsters[1 - picked]->IsSelect) << position.x;
    }
    // A second click on the monster already picked confirms it as the target.
    click(onSlime);
    step(3);
    EXPECT_THAT(member(0).targetCharacter, ElementsAre(monsters[0]));
}

TEST_F(Battle3D, TheHudShowsThePartyAndPutsNumbersOverTheirTarget) {
    constexpr Color DIGITS{0, 255, 255};
    files.write("res/battle/battle_number.png", Host::encodePng({20, 200, DIGITS}));
    // White leaves the digits' own colour unchanged, so they can be found by it in the picture.
    settings.damageNumColors.fill(Colors::White);
    startOnMap();
    fight({&slime, &golem});
    step(10);
    EXPECT_THAT(drawnTexts(), IsSupersetOf({"Ada", "Ben", "100", "20", "Attack", "Guard"}));
    EXPECT_THAT(picture().at(400, 520), IsColor(WINDOW_COLOR));
    EXPECT_THAT(picture().at(200, 270), IsColor(WINDOW_COLOR));

    // The open window could cover a monster or its number.
    view().CloseWindow();
    step();
    for (const auto& [index, color] : {std::pair(0, SLIME_COLOR), {1, GOLEM_COLOR}}) {
        const Rectangle body = areaOf(color);
        view().SetDamageTextInfo(
            {{BattleDamageTextInfo::TextType::HitPointDamage, battle().enemyMonsterData[index], "120"}});
        view().SetDamageTextInfo();
        step(45);
        // The number has to be centred on its monster within 3 pixels, with its top between 10
        // pixels above the body and the body's middle.
        const Rectangle number = boundsOf(picture(), near(DIGITS));
        EXPECT_NEAR(middleOf(number).x, middleOf(body).x, 3);
        EXPECT_GE(number.y, body.y - 10);
        EXPECT_LT(number.y, middleOf(body).y);
        // The first number must be over and gone from the picture before the second is measured,
        // or the bounds would span both.
        stepUntil([&] { return !view().IsPlayDamageTextAnimation(); }, 10);
        step();
    }

    playInBattle({Command(Code::BTL_SW_UI, true)});
    step();
    EXPECT_THAT(drawnTexts(), Not(Contains("Ada")));
}

TEST_F(Battle3D, AFadingMonsterIsTintedByItsAlphaUnlessItBlinks) {
    startOnMap();
    fight({&slime});
    // A reference to the live colour, so it shows each step's change without being fetched again.
    const SharpQorGfx::Color& tint = monsterActor(0).mapChr->getMapBillboard()->color;
    for (const float alpha : {0.5f, 0.0f}) {
        monster(0).imageAlpha = alpha;
        step();
        // The alpha goes through a whole number from 0 to 255: 0.5 becomes 127 / 255, about 0.498.
        EXPECT_NEAR(tint.a, std::floor(alpha * 255) / 255, 0.002);
        monster(0).commandEffectColor.Begin(Colors::White, Colors::White, 10);
        step();
        EXPECT_EQ(tint.a, 1) << alpha;
        // Lets the ten frames of the blink run out, so that the next alpha is seen without it.
        step(10);
    }
}

TEST_F(Battle3D, ArrivingMonstersTakeAFreePlaceOrTheOneTheyReplace) {
    startOnMap();
    fight(Monsters(4, &slime));
    // Sends a golem in under the given number and returns the numbers of the monsters in their
    // present order.
    const auto arrive = [&](int slot) {
        playInBattle({Command(Code::BTL_APPEAR, slot, golem.guId)});
        std::vector<int> ids;
        for (int i = 0; i < countOf(battle().enemyMonsterData); ++i)
            ids.push_back(monsterActor(i).source.lock()->UniqueID);
        return ids;
    };
    // Starting from 1 to 4, the numbers 99 and 5 fill the field to six, and 6 is turned away. The
    // number 2 is in use, so its holder goes and the golem joins at the end, which keeps the count
    // at six.
    EXPECT_THAT(arrive(99), ElementsAre(1, 2, 3, 4, 99));
    EXPECT_THAT(arrive(5), ElementsAre(1, 2, 3, 4, 99, 5));
    EXPECT_THAT(arrive(6), ElementsAre(1, 2, 3, 4, 99, 5));
    EXPECT_THAT(arrive(2), ElementsAre(1, 3, 4, 99, 5, 2));
    EXPECT_EQ(monsterActor(5).mapChr->getGraphic()->name, "golem");
    playInBattle({Command(Code::BTL_STOP)});
    finishBattle();

    fight(Monsters(8, &slime));
    EXPECT_EQ(battle().enemyMonsterData.size(), 6u);
}

TEST_F(Battle3D, MembersJoinAndLeaveInTheirPresentLooks) {
    const Rom::Hero& cleo = addMember("Cleo");
    // Drops the last entry of the starting party, so that Cleo begins outside it and can join in
    // mid-battle.
    settings.party.pop_back();
    startOnMap();
    party().AddChangedGraphic(cleo.guId, {}, golem.graphic);
    fight({&slime});
    step(15);
    // Cleo comes in before Ben goes, so for a moment there are three. She must end up in the
    // second place, in the golem's looks, with the third empty.
    playInBattle({Command(Code::PARTY, cleo.guId, false), Command(Code::PARTY, ben.guId, true)});
    step(30);
    EXPECT_EQ(memberActor(1).mapChr->getGraphic()->name, "golem");
    EXPECT_EQ(view().friends[2], nullptr);
    choose(GUARD);
    choose(GUARD);
    step(30);
    EXPECT_THAT(places(), ElementsAre(Point{-1, 3}, Point{1, 3}, testing::_));
}

TEST_F(Battle3D, ABattleStoppedInMidSpellLeavesNothingToTheNext) {
    constexpr Color GLOW{0, 255, 255};
    addCharacter("ef021_Glow_C", GLOW);
    // Run at both 60 and 15 frames a second, as a longer frame brings the stop at another point of
    // the spell.
    for (const float frameTime : {1 / 60.0f, 1 / 15.0f}) {
        startOnMap();
        host().clock().setFrameStep(frameTime);
        fight({&slime, &golem});
        // Kept for its address alone, to see whether the next battle reuses the same model.
        const MapCharacter* firstBody = memberActor(1).mapChr.get();
        // Counted before the spell, so nodes that pile up from battle to battle would show in the
        // second count.
        const size_t nodeCount = host().world().nodes(true).size();
        useFirst(SKILLS);
        choose(GUARD);
        stepUntil([&] { return memberActor(0).getActorState() == State::SKILL; });
        step(3);
        EXPECT_GT(pixelsOf(GLOW), 0);
        playInBattle({Command(Code::SCREEN_SHAKE, 9000, 2, false), Command(Code::BTL_STOP)});
        finishBattle();

        fight({&slime, &golem});
        EXPECT_EQ(pixelsOf(GLOW), 0);
        EXPECT_EQ(memberActor(1).mapChr.get(), firstBody) << "an unchanged member keeps its model";
        EXPECT_LE(host().world().nodes(true).size(), nodeCount + 1) << "the glow's own";
        monster(0).HitPoint = monster(1).HitPoint = 1;
        finishBattle();
        EXPECT_EQ(battle().BattleResult, BattleResultState::Win);
    }
}

TEST_F(Battle3D, EveryBattleEndsUnderRandomKeys) {
    // Return fills three of the eight places, so choices get confirmed often enough for battles to
    // move on.
    constexpr Key keys[] = {Key::Return,  Key::Return,    Key::Return,    Key::X,
                            Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow};
    hero.hp = ben.hp = 40;
    golem.actionList.emplace_back().action = Rom::Monster::ActionType::GUARD;
    for (uint64_t seed = 0; seed < 12; ++seed) {
        options.seed = seed;
        // The keys and the monsters come from the seed too, so the seed in a failure message is
        // enough to repeat the battle.
        Random dice(seed);
        startOnMap();
        host().clock().setFrameStep(seed % 2 ? 1 / 60.0f : 1 / 15.0f);
        Monsters monsters(dice.next(3), &golem);
        // The slime is added after the golems, so the list is not empty even when the dice give
        // none.
        monsters.push_back(&slime);
        fightBoss(monsters, sand);
        for (int presses = 0; mapScene().isBattle; ++presses) {
            ASSERT_LT(presses, 20'000) << "seed " << seed;
            press(keys[dice.next(std::size(keys))]);
            // Row 3 is a member's own cell and row 2 the step forward to choose. Anything else
            // would mean that a broken-off action has shifted a member. The check ends with the
            // result, when the battle is decided.
            for (int i = 0; i < 2 && battle().battleState < BattleState::Result; ++i)
                ASSERT_THAT(placeOf(memberActor(i)).y, testing::AnyOf(2, 3)) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace Tavek::Testing
