/*
 * Plays a party of three on a simulated field map and checks where its followers stand, which of
 * them are shown and what a save keeps of them. The fixture fills the party before the game
 * exists, so a test can still alter settings or the map until it calls begin(). After that,
 * walking moves the hero, and the followers are read from the map engine by their place in the
 * column. The last test needs no game: it feeds hero positions straight into a trail and looks at
 * its size.
 */
#include <gtest/gtest.h>

#include "database/resource/Character.h"
#include "database/resource/MapObject.h"
#include "map/scene/MapEngine.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;

/// A party of three in a visible column, starting on (4, 4).
class Followers : public testing::Test, public FieldGame {
protected:
    static constexpr Color SECOND{40, 40, 230}, THIRD{240, 220, 40};

    // The party list already holds the hero, so "bo" becomes party index 1 and "cy" index 2.
    Followers() {
        for (const auto& [name, color] : {std::pair{"bo", SECOND}, {"cy", THIRD}}) {
            auto& member = add<Rom::Hero>(name);
            member.graphic = addCharacter(name, color).guId;
            settings.party.push_back(member.guId);
        }
    }
    // The map has to be running first, because engine() reaches the map engine through the map
    // scene.
    void begin() {
        startOnMap();
        engine().setFollowersVisible(true, true);
    }
    MapEngine& engine() const { return *mapScene().mapEngine; }
    // An index past the list throws. A place in the list may still have no character, so use this
    // just for places known to be filled.
    MapCharacter& follower(size_t index) const { return *engine().getFollowers().at(index).mapChr; }
    // A character stands in the middle of its cell, hence the half: cell (7, 3) means x 7.5 and z
    // 3.5.
    void expectOn(size_t index, Point cell) const {
        EXPECT_NEAR(follower(index).x, cell.x + 0.5, 0.02) << "follower " << index;
        EXPECT_NEAR(follower(index).z, cell.y + 0.5, 0.02) << "follower " << index;
    }
    /// Whether the hero and each of the three is shown.
    std::array<bool, 4> shown() const {
        return {!heroChr().isHidden(), !follower(0).isHidden(), !follower(1).isHidden(), !follower(2).isHidden()};
    }
};

TEST_F(Followers, KeepOneCellApartRoundACorner) {
    begin();
    step();
    // Before the first step the leading follower is shown in place of the hidden hero, and the
    // others are not shown yet.
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false, false));
    EXPECT_FALSE(engine().getFollowers().at(3).mapChr);

    // From (4, 4) to (7, 4), then up to (7, 3). The first follower shares the hero's cell, the
    // second is on the corner and the third on (6, 4): the gap is measured along the path.
    walk(Key::RightArrow, 3);
    walk(Key::UpArrow);
    expectOn(0, {7, 3});
    expectOn(1, {7, 4});
    expectOn(2, {6, 4});
    EXPECT_EQ(follower(0).getDirection(), Facing::NEG_Z);
    EXPECT_EQ(follower(2).getDirection(), Facing::POS_X);

    const Host::Bitmap seen = picture();
    keepPicture(seen, "followers");
    // Up and left are the smaller coordinates in the picture, so the column's order can be read
    // from where each colour begins.
    EXPECT_LT(boundsOf(seen, near(HERO_COLOR)).y, boundsOf(seen, near(SECOND)).y);
    EXPECT_LT(boundsOf(seen, near(THIRD)).x, boundsOf(seen, near(SECOND)).x);
}

TEST_F(Followers, WalkUpToTheHeroWhenHiddenAndAreNeverSeenInFirstPerson) {
    begin();
    walk(Key::RightArrow, 3);
    press(Key::B);
    EXPECT_THAT(shown(), testing::Each(false));
    press(Key::B);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true, true));

    // The hero is shown again at once, but the other two stay visible while they catch up: still
    // there after 5 frames, gone 40 frames later.
    engine().setFollowersVisible(false, true);
    step(5);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true, true));
    step(40);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false, false));
}

TEST_F(Followers, ANewOrderIsSavedDropsWhoIsLeftOutAndMayBeLong) {
    const Guid duck = addCharacter("duck", Colors::White).guId;
    // Starting at the left edge leaves room for the nine steps to the right below.
    settings.startX = 0;
    begin();
    const auto third = engine().getFollowers()[2].mapChr;
    // Pushes between start and end build the new order, by party index or by graphic: 1, 0, six
    // ducks and 3 make nine. Index 2 is left out, so its character must go. Index 3 has no member,
    // yet its entry is saved too.
    engine().startFollowerSort();
    engine().pushFollower(1);
    engine().pushFollower(0);
    for (int i = 0; i < 6; ++i)
        engine().pushFollower(duck);
    engine().pushFollower(3);
    engine().endFollowerSort();

    const auto& saved = main().data->start.followers.list;
    ASSERT_EQ(saved.size(), 9u);
    EXPECT_EQ(saved[0].partyIndex, 1);
    EXPECT_EQ(saved[2].graphic, duck);
    EXPECT_THAT(mapScene().mapCharList, testing::Not(testing::Contains(third)));

    walk(Key::RightArrow, 9);
    EXPECT_EQ(follower(0).getGraphic()->name, "bo");
    // The hero is on (9, 4), and place 7 is seven cells behind it: 9 - 7 = 2.
    expectOn(7, {2, 4});
}

TEST_F(Followers, StartOnTheHerosLevelAboveOrBelowARoof) {
    auto& gallery = addResource<Resource::MapObject>("res/gallery.fbx");
    // Index 32 is the object's own cell, so the roof lies over the hero's start cell, 3 above the
    // ground at 1. That gives the 4 expected below.
    gallery.collisionMap[{32, 32}] = {3, true};
    gallery.isFoothold = true;
    gallery.updateMinMax();
    map.addMapObject(std::make_shared<Rom::Map::MapObjectRef>(Rom::Map::MapObjectRef{{4, 4}, 0, gallery.guId}));
    begin();
    EXPECT_EQ(heroChr().y, 4);
    EXPECT_EQ(follower(2).y, 4);

    // The same cell now has the hero beneath the roof. After the load, height 1 must come from the
    // save, for the followers as well.
    heroChr().y = 1;
    ASSERT_TRUE(main().DoSave(0));
    loadGame(0);
    waitForMap();
    EXPECT_EQ(heroChr().y, 1);
    EXPECT_EQ(follower(2).y, 1);
}

TEST(HeroTrail, StartsAnewAfterALeapBeyondAnyMap) {
    MapCharacter hero;
    HeroTrail trail;
    trail.record(hero);
    hero.x += 3;
    trail.record(hero);
    // Two records give 601 points, so the trail fills in the three cells between them.
    EXPECT_EQ(trail.size(), 601);
    // 2e9 is too far to fill in, and ordering comparisons with NAN are false. The final 1 is an
    // ordinary position, but its distance from the NAN before it is NAN again. In each case just
    // the new point remains.
    for (const float far : {2e9f, NAN, 1.0f}) {
        hero.x = far;
        trail.record(hero);
        EXPECT_EQ(trail.size(), 1);
    }
}

} // namespace
} // namespace Tavek::Testing
