/*
 * Steers the hero of a small test map with simulated keys and pad axes and checks where it ends
 * up, which way it faces and what it touches. A test shapes terrain, events and settings first,
 * then calls startOnMap, and only then feeds input and steps frames. The fixture's hold presses,
 * steps, releases and waits for rest, so the cell or place read after it belongs to a standing
 * hero. In free movement 15 frames cover one cell, which is the measure behind the expected places
 * there.
 */
#include <gtest/gtest.h>

#include "database/resource/MapChip.h"
#include "database/resource/MapObject.h"
#include "host/input/InputState.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Settings = Rom::GameSettings;

/// The hero starts on (4, 4).
class PlayerControl : public testing::Test, public FieldGame {
protected:
    /// Gives its attribute.
    template <class SetUp>
    int addChip(Color color, SetUp setUp) {
        // The length of the list before the addition is the index of the new chip, so it has to be
        // read first. It also keeps the picture paths of several chips apart.
        const int attribute = countOf(map.chipList);
        auto& chip = addImage<Resource::MapChip>("res/mapchip/" + std::to_string(attribute) + ".png", {48, 48, color});
        setUp(chip);
        map.addChip(attribute, chip.guId);
        return attribute;
    }
    // Holds all the keys together, then lets go and waits until the hero stands. On the grid a
    // step that has begun is still finished, so the hero can get further than the frames alone
    // would take it.
    void hold(std::initializer_list<Key> keys, int frames) {
        for (const Key key : keys)
            loop().setKey(key, true);
        step(frames);
        for (const Key key : keys)
            loop().setKey(key, false);
        // The release gets a frame of its own before IsMoving is asked.
        step();
        stepUntil([&] { return !heroChr().IsMoving(); });
    }
    Point cell() const { return heroChr().getCell(); }
    // The ground plane is x and z, so the y of this result is the hero's z, as in a cell.
    Vector2 place() const { return {heroChr().x, heroChr().z}; }
    /// Where a point of the map lies on the screen, seen from where the hero is.
    Point fromHero(Vector3 point) const {
        // The marker only lends its coordinates to the projection, which takes a character and not
        // a point.
        MapCharacter marker;
        std::tie(marker.x, marker.y, marker.z) = std::tuple(point.x, point.y, point.z);
        Point at, hero;
        mapScene().GetCharacterScreenPos(marker, at.x, at.y);
        mapScene().GetCharacterScreenPos(heroChr(), hero.x, hero.y);
        return at - hero;
    }
};

TEST_F(PlayerControl, StopsAtWallsWaterCharactersAndTheEdge) {
    // The ground is at height 1, so a height of 2 makes a wall.
    map.setTerrain(4, 1, 0, 2);
    map.setTerrain(1, 2, addChip(Colors::Blue, [](auto& water) { water.liquid = true, water.walkable = false; }), 1);
    addEvent({2, 6}, Trigger::TALK, {});
    startOnMap();

    // Each leg starts where the one before it stopped: up to the wall at (4, 1), left to the water
    // at (1, 2), down to the character at (2, 6), then right to the last column.
    for (const auto& [key, stop, facing] : {std::tuple{Key::UpArrow, Point{4, 2}, Facing::NEG_Z},
                                            {Key::LeftArrow, Point{2, 2}, Facing::NEG_X},
                                            {Key::DownArrow, Point{2, 5}, Facing::POS_Z},
                                            {Key::RightArrow, Point{9, 5}, Facing::POS_X}}) {
        hold({key}, 200);
        // A resting hero stands in the middle of its cell: (4.5, 2.5) for cell (4, 2).
        EXPECT_EQ(place(), Vector2(stop.x, stop.y) + 0.5f);
        EXPECT_EQ(heroChr().getDirection(), facing);
    }
}

TEST_F(PlayerControl, ClimbsStairsSmoothlyAndWalksUnderARoof) {
    auto& steps = addImage<Resource::MapChip>("res/mapchip/steps.png", {48, 144, Color(200, 180, 120)});
    steps.type = Resource::ChipType::STAIR_OR_SLOPE;
    steps.stair = true;
    map.addStairChip(0, steps.guId);
    // The stairs on cells 5 and 6 lead from height 1 to 2 and from 2 to 3, where cells 7 and 8 go
    // on level.
    for (const auto& [x, height] : {std::pair{5, 1}, {6, 2}, {7, 3}, {8, 3}})
        map.setTerrain(x, 4, 0, height);
    for (const int x : {5, 6})
        map.addStair(std::make_shared<Rom::Map::StairRef>(Rom::Map::StairRef{{x, 4}, 0, numberOf(StairStat::POS_X)}));
    auto& arch = addResource<Resource::MapObject>("res/arch.fbx");
    // The first entry covers the arch's own cell, (3, 4), which can be entered from below; the
    // second blocks the cell to its left, so the walk back ends at x 3.5.
    arch.collisionMap[{32, 32}] = {3, true};
    arch.collisionMap[{31, 32}] = {3, false};
    arch.updateMinMax();
    map.addMapObject(std::make_shared<Rom::Map::MapObjectRef>(Rom::Map::MapObjectRef{{3, 4}, 0, arch.guId}));
    startOnMap();

    loop().setKey(Key::RightArrow, true);
    for (int frame = 0; frame < 100; ++frame) {
        const float before = heroChr().getPosition().y;
        step();
        // The climb is 2 in all. Being lifted by a whole stair of 1 in a single frame would exceed
        // this limit.
        EXPECT_NEAR(heroChr().getPosition().y, before, 0.15f) << "at " << heroChr().getPosition().x;
        if (frame == 22)
            keepPicture(picture(), "stairs");
    }
    loop().setKey(Key::RightArrow, false);
    // Cell 9 was left at ground height, two below, and the hero does not walk off the ledge.
    EXPECT_EQ(heroChr().getPosition(), Vector3(8.5f, 3, 4.5f));
    hold({Key::LeftArrow}, 200);
    EXPECT_EQ(heroChr().getPosition(), Vector3(3.5f, 1, 4.5f));
}

TEST_F(PlayerControl, ArrowsWalkTheirWayOnTheScreenUnderEveryHeading) {
    for (const Settings::GridMode mode : {Settings::GridMode::SNAP, Settings::GridMode::FREE}) {
        settings.gridMode = mode;
        startOnMap();
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
            mapScene().yangle = heading;
            // The four ways close a square, so every heading starts from about the same place.
            for (const auto& [key, way] : {std::pair{Key::UpArrow, Point{0, -1}},
                                           {Key::RightArrow, {1, 0}},
                                           {Key::DownArrow, {0, 1}},
                                           {Key::LeftArrow, {-1, 0}}}) {
                const Vector3 before = heroChr().getPosition();
                hold({key}, 12);
                // Where the hero came from, seen from where it is now, is the walked way reversed;
                // hence the minus signs below.
                const Point behind = fromHero(before);
                // Multiplying crosswise keeps only the sideways drift: for the up arrow that is x.
                // The whole-number division forgives up to 9 pixels.
                EXPECT_EQ((Point{-behind.x / 10 * way.y, -behind.y / 10 * way.x}), Point{}) << heading;
                // Along the arrow's own way the hero must have covered more than 20 pixels.
                EXPECT_GT(-behind.x * way.x - behind.y * way.y, 20) << heading;
                EXPECT_GT(Vector3::dotProduct(heroChr().getTgtDir(), heroChr().getPosition() - before), 0.5f);
            }
        }
    }
}

TEST_F(PlayerControl, TwoHeldKeysZigZagAndAReleasedKeyHandsOver) {
    startOnMap();
    // Two cells right and two up make four single steps, the last of which hold lets finish.
    hold({Key::UpArrow, Key::RightArrow}, 55);
    EXPECT_EQ(cell(), (Point{6, 2}));

    loop().setKey(Key::LeftArrow, true);
    step(3);
    // The tap on the right arrow comes while the left one is held. Once it is released the left
    // one rules again and takes the hero from x 6 to x 3.
    press(Key::RightArrow);
    step(35);
    EXPECT_EQ(cell(), (Point{3, 2}));
}

TEST_F(PlayerControl, DashingIsFasterWhereItIsAllowed) {
    startOnMap();
    hold({Key::LeftShift, Key::RightArrow}, 25);
    // Four cells in 25 frames, against two in the same time once dashing is forbidden.
    EXPECT_EQ(cell().x, 8);
    system().dashAvailable = false;
    hold({Key::LeftShift, Key::LeftArrow}, 25);
    EXPECT_EQ(cell().x, 6);
    step();
    EXPECT_EQ(heroChr().currentMotion, "wait");
}

TEST_F(PlayerControl, FreeMovementSlidesAlongAWallAndTouchesWhomItMeets) {
    settings.gridMode = Settings::GridMode::FREE;
    // The wall spans the whole row, so the slide cannot slip through a gap.
    for (int x = 0; x < MAP_SIDE; ++x)
        map.setTerrain(x, 3, 0, 2);
    addEvent({8, 4}, Trigger::HIT, {Line::switchOn(1)});
    startOnMap();

    hold({Key::UpArrow, Key::RightArrow}, 30);
    // Blocked upwards, the hero keeps just the sideways share of its diagonal speed: 2 cells /
    // 1.414, about 1.41, which leads to x 5.91.
    EXPECT_NEAR(place().x, 4.5f + 30 / 15.0f / std::sqrt(2.0f), 0.05f);
    // The wall begins at z 4, and the hero is held a quarter of a cell away from it.
    EXPECT_NEAR(place().y, 4.25f, 0.06f);
    EXPECT_FALSE(system().GetSwitch(1));
    hold({Key::RightArrow}, 60);
    // Sixty free frames would be 4 cells; the character at 8.5 stops the hero 0.8 short of its
    // middle, and that contact runs the HIT script.
    EXPECT_NEAR(place().x, 7.7f, 0.07f);
    EXPECT_TRUE(system().GetSwitch(1));
}

TEST_F(PlayerControl, ThePadSteersFreeMovementAtAnyAngleAndAtFullSpeed) {
    settings.gridMode = Settings::GridMode::FREE;
    startOnMap();
    // The stick is tilted by 0.9 in the direction (0.8, 0.6). The hero still covers a full cell in
    // 15 frames, and a positive LeftY leads towards smaller z.
    host().input().setPadAxis(Host::PadAxis::LeftX, 0.72f);
    host().input().setPadAxis(Host::PadAxis::LeftY, 0.54f);
    step(3);
    const Vector2 before = place();
    step(15);
    EXPECT_NEAR((place() - before - Vector2(0.8f, -0.6f)).length(), 0, 0.01f);
}

TEST_F(PlayerControl, FirstPersonOnTheGridTurnsWithLeftAndRightAndTalksToWhomItSees) {
    addEvent({3, 4}, Trigger::TALK, {Line::countUp(1)});
    settings.controlMode = Settings::ControlMode::DUNGEON_RPG_LIKE;
    startOnMap();
    heroChr().setDirection(Facing::NEG_Z, true);
    press(Key::B);
    // The B key has switched to first person, where the hero itself is not drawn.
    EXPECT_EQ(countPixels(picture(), near(HERO_COLOR)), 0);

    press(Key::LeftArrow);
    stepUntil([&] { return !mapScene().IsCameraScroll(); });
    EXPECT_EQ(mapScene().yangle, 90);
    EXPECT_EQ(cell(), START_CELL);
    // The quarter turn made the hero face the character at (3, 4), which is why Return reaches it.
    press(Key::Return);
    EXPECT_EQ(variable(1), 1);

    // Facing negative x, the down arrow backs away to x 5 without turning.
    walk(Key::DownArrow);
    EXPECT_EQ(cell(), (Point{5, 4}));
    // With shift held, the right arrow sidesteps instead of turning; seen towards negative x,
    // right is the smaller z.
    hold({Key::LeftShift, Key::RightArrow}, 2);
    EXPECT_EQ(cell(), (Point{5, 3}));
    walk(Key::UpArrow);
    EXPECT_EQ(cell(), (Point{4, 3}));
    EXPECT_EQ(mapScene().yangle, 90);
    EXPECT_EQ(heroChr().getDirection(), Facing::NEG_X);
}

TEST_F(PlayerControl, FreeFirstPersonStrafesAndIsNoFasterDiagonally) {
    settings.controlMode = Settings::ControlMode::FPS_LIKE;
    startOnMap();
    press(Key::B);
    mapScene().yangle = 90;
    step();

    hold({Key::LeftArrow}, 15);
    // At a heading of 90, left is the larger z: one cell in 15 frames.
    EXPECT_NEAR((place() - Vector2(4.5f, 5.5f)).length(), 0, 0.01f);
    hold({Key::UpArrow, Key::RightArrow}, 15);
    // Both axes change by 1 / 1.414 = 0.707, so the diagonal way is again one cell long.
    EXPECT_NEAR((place() - Vector2(3.793f, 4.793f)).length(), 0, 0.01f);
    EXPECT_EQ(heroChr().getDirection(), Facing::NEG_X);
}

TEST_F(PlayerControl, PoisonousGroundPoisonsAndPoisonNeverKills) {
    map.setTerrain(5, 4, addChip(Colors::Blue, [](auto& swamp) { swamp.poison = true; }), 1);
    startOnMap();
    GameData::Hero& member = *party().members.front();
    member.hitpoint = 3;
    walk(Key::RightArrow);
    EXPECT_TRUE(member.has(GameData::Hero::StatusAilments::POISON));
    // The step onto the swamp only poisons; the damage starts with the next step.
    EXPECT_EQ(member.hitpoint, 3);
    walk(Key::RightArrow);
    EXPECT_EQ(member.hitpoint, 2);
    // Three more steps would take 2 down to -1, but the loss stops at 1.
    walk(Key::RightArrow, 3);
    EXPECT_EQ(member.hitpoint, 1);
}

TEST_F(PlayerControl, AnEmptyPartyStillGetsANewHeroThatWalks) {
    startOnMap();
    party().RemoveMember(hero.guId);
    // The refresh has to provide a character to steer even though the hero has just left the
    // party.
    mapScene().RefreshHeroMapChr();
    walk(Key::DownArrow);
    EXPECT_FALSE(heroChr().isDestroyed);
    EXPECT_EQ(cell(), (Point{4, 5}));
}

} // namespace
} // namespace Tavek::Testing
