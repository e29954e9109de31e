/*
 * Draws one map character in a small world and checks which picture, column and pose it shows. The
 * graphics are plain coloured blocks, so the colour of a pixel tells which row or part was drawn.
 * A test fills in the figure, hands it over with wear, and then moves the character on either by
 * look, which updates and draws, or by columns, which updates alone and notes the sprite's column.
 * A frame lasts 1/60 second.
 */
#include <gtest/gtest.h>

#include "database/resource/Character.h"
#include "database/resource/Monster.h"
#include "host/render/Texture.h"
#include "host/scene/MeshRenderer.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "platform/models/ModifiedModelInstance.h"
#include "shell/GameMain.h"
#include "support/GltfBuilder.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Sheet = Resource::Character2DAnimSet;

// The rows of the sheet "four".
constexpr Color BACK{255, 0, 0}, FRONT{0, 0, 255}, LEFTWARD{255, 255, 0}, RIGHTWARD{0, 255, 255};
// The quarters of the one cell of "flag".
constexpr Color TOP_LEFT{255, 0, 0}, TOP_RIGHT{0, 0, 255}, BOTTOM{255, 255, 255};
constexpr Color NOSE{255, 0, 0}, BODY{0, 0, 255};

void writeGraphics(const TempFolder& folder) {
    folder.write("res/four.png", Host::encodePng(blocks(1, {BACK, FRONT, LEFTWARD, RIGHTWARD}, 48)));
    folder.write("res/flag.png", Host::encodePng(blocks(2, {TOP_LEFT, TOP_RIGHT, BOTTOM, BOTTOM}, 48)));

    const GltfBuilder::Panel nose{.min = {-0.2f, 0}, .max = {0.2f, 0.4f}, .color = NOSE, .material = "Nose"};
    // The body hangs on joint 2, which is the node "bone" counted from 0, so a take that moves the
    // bone moves the body.
    GltfBuilder knight{.nodes = {{.name = "body", .panel = GltfBuilder::Panel{.color = BODY, .joints = {2}}},
                                 {.name = "nose", .position = {0, 0, 2}, .panel = nose},
                                 {.name = "bone"}}};
    knight.write(folder, "res/knight/knight");
    folder.write("res/lamp/texture/glow.png", Host::encodePng(blocks(2, {TOP_LEFT, TOP_RIGHT})));
    GltfBuilder{.nodes = {{.name = "shade", .panel = GltfBuilder::Panel{.texture = "glow.png"}}}}.write(
        folder, "res/lamp/lamp");
    // Added after the first write, so the movement is in the motion's file and not in the model's
    // own. It lifts the bone by 1 in half a second, which is 30 frames.
    knight.takes = {{.name = "take", .seconds = 0.5f, .moves = {{2, {{0, 0, 0}, {0, 1, 0}}}}}};
    knight.write(folder, "res/knight/motion/knight_o_jump");
}

class CharacterGraphic : public testing::Test {
protected:
    CharacterGraphic() {
        world.load(world.addMap(9, 9));
        world.data.mapDrawCallBack.add([this](SharpQorGfx::Render& render, bool) { chr.draw(render); });
        GameMain::setElapsedTime(1 / 60.0f);
        // The middle of this cell is (4.5, 4.5), the point that look aims at and that the tests
        // measure from.
        chr.setPosition(4, 4);
        // A single column keeps sprites still unless a test asks for more.
        figure.animationFrame = 1;
    }

    void wear(const std::string& file, Sheet::DirectionType rows = Sheet::DirectionType::DIRTYPE_4) {
        figure.path = Catalog::sResourceDir + "res/" + file;
        figure.directionType = rows;
        chr.ChangeGraphic(&figure, &world.data);
    }
    Host::Bitmap look(float yaw = 0) {
        return world.host.picture([&] {
            chr.Update(&world.data, yaw);
            world.draw({.target = {4.5f, 1, 4.5f}, .yaw = yaw});
        });
    }
    // pixelOf is not told the yaw, so ask about a picture before the next look.
    Color middleOf(const Host::Bitmap& picture) {
        const Point pixel = world.pixelOf({4.5f, 1.5f, 4.5f});
        return picture.at(pixel.x, pixel.y);
    }
    /// The column after each of the next frames.
    std::string columns(int frames) { return columnsOf(chr, frames); }
    // Writes one digit a frame, so sheets must stay within ten columns. The update comes before
    // the reading: a sheet that moves at once begins with 1 and not with 0.
    std::string columnsOf(MapCharacter& who, int frames) {
        std::string shown;
        while (countOf(shown) < frames) {
            who.Update(&world.data, 0);
            shown += std::to_string(who.getMapBillboard()->getIndex().x);
        }
        return shown;
    }

    MapWorld world{writeGraphics};
    Resource::Character figure;
    MapCharacter chr;
};

TEST_F(CharacterGraphic, ASpriteShowsTheRowOfItsFacingOnTheScreenFromEverySide) {
    wear("four.png");
    for (const float yaw : {0.0f, 90.0f, 180.0f, -90.0f}) {
        for (int facing = 0; facing < 4; ++facing) {
            chr.setDirection(facing);
            const Host::Bitmap picture = look(yaw);
            const Point step = Facing::step(facing);
            // Projects a step to the next cell to learn where the facing points on the screen.
            // Screen y grows downwards, so a negative way.y leads away from the viewer and shows
            // the back.
            const Point way = world.pixelOf({4.5f + step.x, 1, 4.5f + step.y}) - world.pixelOf({4.5f, 1, 4.5f});
            const Color row =
                std::abs(way.x) > std::abs(way.y) ? (way.x < 0 ? LEFTWARD : RIGHTWARD) : (way.y < 0 ? BACK : FRONT);
            EXPECT_THAT(middleOf(picture), IsColor(row)) << "heading " << yaw << ", facing " << facing;
        }
    }
    chr.setDirection(77);
    EXPECT_THAT(middleOf(look(90)), IsColor(LEFTWARD));
    EXPECT_EQ(chr.getDirection(), 77);
}

TEST_F(CharacterGraphic, EightRowsRunClockwiseFromTheBack) {
    wear("four.png", Sheet::DirectionType::DIRTYPE_8);
    // The rows fit (180 - degrees + yaw) / 45, counted round 8: -90 from 0 gives 270 / 45 = 6, and
    // 0 from -45 gives 135 / 45 = 3. Only the index is checked, since the sheet has just four
    // rows.
    for (const auto& [degrees, yaw, row] : {std::tuple{180, 0, 0}, {135, 0, 1}, {0, 0, 4}, {-90, 0, 6}, {0, -45, 3}}) {
        chr.setDirectionFromRadian(toRadians(static_cast<float>(degrees)));
        chr.updatePosAngle(static_cast<float>(yaw));
        EXPECT_EQ(chr.getMapBillboard()->getIndex().y, row) << degrees << " from " << yaw;
    }
}

TEST_F(CharacterGraphic, ASpriteStandsUnmirroredOnItsFeetAndIsHitWhereItIsSeen) {
    wear("flag.png", Sheet::DirectionType::DIRTYPE_SINGLE);
    EXPECT_EQ(chr.getMapBillboard()->sz, Vector2(2, 2));
    for (const float yaw : {0.0f, 130.0f}) {
        const Host::Bitmap picture = look(yaw);
        keepPicture(picture, "billboard-" + std::to_string(toInt(yaw)));
        const Rectangle left = boundsOf(picture, near(TOP_LEFT)), right = boundsOf(picture, near(TOP_RIGHT));
        const Rectangle bottom = boundsOf(picture, near(BOTTOM));
        const Point feet = world.pixelOf({4.5f, 1, 4.5f});
        // Red ends and blue begins above the feet; a mirrored sprite would swap the two and fail.
        EXPECT_NEAR(left.right(), feet.x, 2);
        EXPECT_NEAR(right.x, feet.x, 2);
        EXPECT_NEAR(left.width, left.height, 2);
        EXPECT_NEAR(bottom.y, left.bottom(), 2);
        EXPECT_NEAR(bottom.bottom(), feet.y, left.height / 4);

        const auto hits = [&](Point pixel, float limit) {
            // isHit counts y from the bottom edge, while the picture counts it from the top.
            return chr.getMapBillboard()->isHit({pixel.x, picture.height - pixel.y, 0}, Vector3(limit));
        };
        EXPECT_TRUE(hits(left.center(), 9));
        EXPECT_FALSE(hits({right.right() + 3, right.center().y}, 9));
        if (yaw == 0) {
            EXPECT_FALSE(hits(left.center(), 0.5f));
        }
    }
}

TEST_F(CharacterGraphic, AMonstersPictureIsHalfSizeAndASeatedSpriteSinks) {
    Resource::Monster monster;
    monster.path = Catalog::sResourceDir + "res/flag.png";
    chr.ChangeGraphic(&monster, &world.data);
    const Rectangle small = boundsOf(look(), near(BOTTOM));

    Sheet& chair = figure.subItemList.emplace_back();
    chair.name = "chair";
    chair.path = monster.path;
    wear("flag.png", Sheet::DirectionType::DIRTYPE_SINGLE);
    EXPECT_NEAR(boundsOf(look(), near(BOTTOM)).width, 2 * small.width, 3);
    chr.playMotion("chair");
    look();
    EXPECT_EQ(chr.getMapBillboard()->mOrigin.y, 0.5f);
}

TEST_F(CharacterGraphic, SheetsAnimateByTheirType) {
    using enum Sheet::AnimationType;
    figure.animationSpeed = 10;
    figure.path = Catalog::sResourceDir + "res/four.png";
    // With three columns the reverse type goes 0, 1, 2, 1, 0, the loop jumps from 2 to 0, and the
    // single type stays on 2. A sheet with no columns stays on 0.
    for (const auto& [type, frames, expected] : {std::tuple{ANIMTYPE_REVERSE, 3, "12101210"},
                                                 {ANIMTYPE_LOOP, 3, "12012012"},
                                                 {ANIMTYPE_SINGLE, 3, "12222222"},
                                                 {ANIMTYPE_REVERSE, 0, "00000000"}}) {
        figure.animationType = type;
        figure.animationFrame = frames;
        // A used character would go on from its last column, so each type gets a new one.
        MapCharacter fresh;
        fresh.ChangeGraphic(&figure, &world.data);
        EXPECT_EQ(columnsOf(fresh, 8), expected) << "type " << numberOf(type);
    }
}

TEST_F(CharacterGraphic, ASwitchOfSheetKeepsTheWayOfThePingPong) {
    figure.animationSpeed = 10;
    figure.animationFrame = 4;
    figure.animationType = Sheet::AnimationType::ANIMTYPE_REVERSE;
    // Copies the three animation settings above, so they have to be set first.
    Sheet& bow = figure.subItemList.emplace_back(figure);
    bow.name = "bow";
    bow.path = Catalog::sResourceDir + "res/flag.png";
    wear("four.png");
    ASSERT_EQ(columns(4), "1232");

    // A new graphic goes on from the column and the way where the last one was.
    Resource::Character other = figure;
    chr.ChangeGraphic(&other, &world.data);
    EXPECT_EQ(columns(5), "10123");

    // A motion starts its sheet at the first column, and a pass that was on its way back ends at the next frame.
    ASSERT_EQ(columns(1), "2");
    chr.playMotion("bow", 0, true, true);
    EXPECT_FALSE(chr.isChangeMotionAvailable());
    EXPECT_EQ(columns(3), "123");
    EXPECT_TRUE(chr.isChangeMotionAvailable());

    // A column past the end of a narrower sheet turns back from there.
    Resource::Character narrow = figure;
    narrow.animationFrame = 2;
    chr.ChangeGraphic(&narrow, &world.data);
    // The last column of this sheet is 1, so column 3 is followed by 0, and then by 1 and 0.
    EXPECT_EQ(columns(3), "010");
}

TEST_F(CharacterGraphic, ALockedMotionPlaysThroughAndAnUnknownOneIsTheDefaultSheet) {
    Sheet& bow = figure.subItemList.emplace_back();
    bow.name = "Bow";
    bow.path = Catalog::sResourceDir + "res/flag.png";
    bow.animationSpeed = 30;
    bow.animationType = Sheet::AnimationType::ANIMTYPE_SINGLE;
    wear("four.png");

    // "bow" finds the sheet called "Bow". A speed of 30 is slower than 10: column 1 is seen twice
    // here, and the motion is free after the fourth frame.
    chr.playMotion("bow", 0, true, true);
    EXPECT_EQ(columns(3), "011");
    EXPECT_FALSE(chr.isChangeMotionAvailable());
    columns(1);
    EXPECT_TRUE(chr.isChangeMotionAvailable());
    chr.playMotion("dance");
    EXPECT_THAT(middleOf(look()), IsColor(FRONT));
}

TEST_F(CharacterGraphic, AModelFacesItsWayAndShowsOnlyWhileItIsDrawn) {
    // The record names an .fbx, while the glTF builder wrote the file; what they share is the path
    // before the ending.
    wear("knight/knight.fbx");
    ASSERT_TRUE(chr.getModelInstance());
    // The nose is 2 in front of the body and reaches from 0 to 0.4 above ground that lies at 1, so
    // its middle is at 1.2. Turning from POS_Z to POS_X moves it from z 6.5 to x 6.5.
    for (const auto& [facing, yaw, noseAt] : {std::tuple{Facing::POS_Z, 0.0f, Vector3(4.5f, 1.2f, 6.5f)},
                                              {Facing::POS_X, 60.0f, Vector3(6.5f, 1.2f, 4.5f)},
                                              {Facing::NEG_X, -60.0f, Vector3(2.5f, 1.2f, 4.5f)}}) {
        chr.setDirection(facing, true);
        const Host::Bitmap picture = look(yaw);
        const Point nose = world.pixelOf(noseAt);
        EXPECT_THAT(picture.at(nose.x, nose.y), IsShadeOf(NOSE)) << facing;
    }
    chr.setHidden(MapCharacter::HideCauses::BY_EVENT, true);
    EXPECT_THAT(middleOf(look(-60)), IsShadeOf(MapWorld::GRASS_TOP));
}

TEST_F(CharacterGraphic, AModelKeepsTheFilteringOfItsTextures) {
    wear("lamp/lamp.fbx");
    const ModifiedModelInstance* model = chr.getModelInstance();
    ASSERT_TRUE(model);
    const auto& texture = model->inst->getMesh(0)->material().texture;
    // The model names glow.png alone, but the picture lies in the texture folder beside it, so
    // this also checks that it was found.
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->filter, Host::Texture::Filter::Bilinear);
}

TEST_F(CharacterGraphic, TheHerosModelTakesATintAndAMotionFromItsOwnFile) {
    wear("knight/knight.fbx");
    chr.mapHeroSymbol = chr.useOverrideColor = true;
    chr.ChangeColor(255, 0, 0, 255);
    // The tint is added: blue and red give magenta, where multiplying them would give black.
    // White, further down, is the exception and leaves the model its own colour.
    EXPECT_THAT(middleOf(look()), IsColor({255, 0, 255}, 25));
    chr.ChangeColor(255, 255, 255, 255);
    EXPECT_THAT(middleOf(look()), IsShadeOf(BODY));

    // The take lasts 30 frames, so 20 are too few to free the motion and 40 are enough.
    chr.playMotion("jump", 0, true, true);
    world.host.loop.wait(20);
    EXPECT_FALSE(chr.isChangeMotionAvailable());
    world.host.loop.wait(20);
    EXPECT_TRUE(chr.isChangeMotionAvailable());
}

TEST_F(CharacterGraphic, ASpriteThatBecomesAMissingModelOrNothingLeavesNoTrace) {
    figure.animationSpeed = 1;
    wear("four.png");
    look();
    // The sprite before showed its blue front row, so green in the middle proves that the sprite
    // is gone.
    wear("absent.fbx");
    EXPECT_THAT(middleOf(look()), IsColor({77, 255, 51}));
    chr.ChangeGraphic(nullptr, &world.data);
    EXPECT_THAT(middleOf(look()), IsShadeOf(MapWorld::GRASS_TOP));
}

} // namespace
} // namespace Tavek::Testing
