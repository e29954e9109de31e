/*
 * Renders whole frames through the game's drawing layer and checks the pixels that come out, or
 * the camera, light and terrain nodes the calls leave behind. A test writes its model if it has
 * one, starts the host, aims the camera with lookAt and then takes pictures; drawing done in the
 * step passed to picture belongs to that one frame. Terrain handed over once stays for later
 * pictures, while volatile billboards have to be drawn anew in every frame that shows them. The
 * ground buffer and its record are shared through the fixture, and expected places come either
 * from screenPosOf or from fixed pixel numbers.
 */
#include "platform/gfx/Render.h"

#include <gtest/gtest.h>

#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/scene/Camera.h"
#include "host/scene/DirectionalLight.h"
#include "host/scene/MeshRenderer.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/VertexBuffer.h"
#include "platform/models/ModifiedModelInstance.h"
#include "support/GltfBuilder.h"
#include "support/Pictures.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using namespace SharpQorGfx;
using Engine::Graphics;
using SharpQorMath::Matrix4;
using Tavek::Color;
using Tint = SharpQorGfx::Color;

// Full green in 8 bits, which is what a tint of (0, 1, 0) comes out as.
constexpr Color PURE_GREEN{0, 255, 0};

class RenderTest : public testing::Test, public Stage {
protected:
    /// Every terrain node, in the order of making.
    std::vector<Host::Node*> terrain() { return HostUtil::getChildren(*world().find("MapScene"), true); }

    // Runs one frame with the step and reads the middle of the 960 x 540 picture, where the
    // camera's target lands.
    Color centerPixel(const std::function<void()>& step = {}) { return host->picture(step).at(480, 270); }

    static std::shared_ptr<Texture> textureOf(Host::Bitmap picture) {
        return std::make_shared<Texture>(std::make_shared<Host::Texture>(std::move(picture)));
    }

    // Puts the colour into the vertices and leaves the record white, so the vertex colour alone
    // decides the ground's look. Tests pass an alpha of 0 and still expect a solid ground.
    void addGround(Vector3 center, float halfSize, Tint color) {
        ground.setData(groundSquare(center, halfSize, color));
        groundRecord.setColor(Tint::White);
        // The buffer must hold its vertices before this call, which hands them over as a map of 1
        // x 1 cluster.
        groundRecord.setVertexBuffer(ground, DrawInfo::STATE_MAP, 1, 1);
    }

    DrawInfo groundRecord;
    VertexBuffer ground;
};

// Three drawing paths, terrain, billboard and model, must agree on where one cell is. The squares
// shrink toward the camera, with half sizes of 0.5, 0.2 and 0.08, so a rim of each colour stays
// visible around the next one and the bounds of each colour still have the same centre.
TEST_F(RenderTest, TerrainBillboardAndModelMeetWhereTheGamePutsTheirCell) {
    GltfBuilder{.nodes = {{"mark", -1, {}, {{{-0.08f, -0.08f}, {0.08f, 0.08f}, Colors::Blue}}}}}.write(files, "mark");
    start();
    floodlight();
    const Vector3 cell{12.5f, 2, 9.5f};
    addGround(cell - Vector3(0, 0.001f, 0), 0.5f, {1, 0, 0, 0});
    const auto model = Graphics::LoadModel("mark.gltf");
    DrawInfo billboard;
    billboard.setColor({0, 1, 0, 1});

    // At yaw 0 the sideways part of toCamera is zero; at 30 degrees it is 0.669 * 0.5 * 0.3 =
    // 0.10, so an error in the direction of turning shows up only there.
    for (const float yaw : {0.0f, 30.0f}) {
        SCOPED_TRACE(yaw);
        // Each lies a little nearer to the camera than the last, along the line of sight.
        const Vector3 toCamera =
            Vector3(0.669f * std::sin(toRadians(yaw)), 0.743f, 0.669f * std::cos(toRadians(yaw))) * 0.3f;
        // The ground is not drawn again here, as it persists, but the billboard and the model's
        // matrix are set for this frame.
        const Host::Bitmap picture = host->picture([&] {
            lookAt({11, 2, 8}, {.yaw = yaw});
            billboard.setVolatileVertex(uprightSquare(cell + toCamera, 0.2f));
            const Vector3 at = cell + toCamera * 2;
            model->inst->setL2W(Matrix4::translate(at.x, at.y, at.z));
        });
        keepPicture(picture, "one-cell-yaw-" + std::to_string(toInt(yaw)));

        const Point expected = screenPosOf(cell);
        // The target lands at (480, 270), so these bounds make sure the cell is really off centre
        // and the comparisons below mean something.
        EXPECT_GT(expected.x, 500);
        EXPECT_GT(expected.y, 300);
        if (yaw == 0) {
            // The camera stands toward +z of the target, so the cell, on the side of +x and +z, is right and below.
            const Point drawn = boundsOf(picture, near(Colors::Red)).center();
            // Fixed numbers check the picture independently of screenPosOf, which could otherwise
            // be wrong in the same way as the drawing.
            EXPECT_GT(drawn.x, 540);
            EXPECT_GT(drawn.y, 300);
        }
        for (const Color color : {Colors::Red, PURE_GREEN, Colors::Blue}) {
            const Point center = boundsOf(picture, near(color)).center();
            // Two pixels are allowed because perspective makes the far half of the flat ground
            // smaller, which shifts the centre of its bounds a little.
            EXPECT_NEAR(center.x, expected.x, 2);
            EXPECT_NEAR(center.y, expected.y, 2);
        }
    }
}

TEST_F(RenderTest, TheCameraShowsTwiceTheAngleIgnoresThe2DPassAndKeepsItsHeadingLookingDown) {
    start();
    // The pitch stops just short of straight down, where the viewing direction alone says almost
    // nothing about the heading.
    lookAt({3, 0, 4}, {.yaw = 90, .pitch = -89.999f, .distance = 10, .fov = 30});
    // An orthographic projection set after the camera's own must leave the scene camera as it was;
    // otherwise the angle and position checked below would be lost.
    render().setViewMatrix(Matrix4::ortho(0, 960, 0, 540, 0, 1), Matrix4::identity());

    const Host::Camera& camera = *Render::mainCamera();
    // The field of view passed in is 30 and the host camera gets 60.
    EXPECT_NEAR(camera.fieldOfView, 60, 1e-3);
    // The target (3, 0, 4) has its x negated for the host, and the camera stands the distance of
    // 10 above it.
    EXPECT_THAT(camera.node().position(), IsAt({-3, 10, 4}));
    // It stands toward the map's +x, so the top of the screen is the map's -x.
    EXPECT_THAT(camera.node().rotation() * Vector3(0, 1, 0), IsAt({1, 0, 0}, 0.01f));
}

// Compares an upright wall with flat ground under one light that is turned between pictures. Both
// are white, so the red channel alone tells how much light a face gets.
TEST_F(RenderTest, FacesAreLitWhenTheyFaceTheLight) {
    GltfBuilder{.nodes = {{"wall", -1, {}, GltfBuilder::Panel{}}}}.write(files, "wall");
    start();
    addGround({0, 0, 0}, 4, {1, 1, 1, 0});
    const auto wall = Graphics::LoadModel("wall.gltf");
    wall->inst->setL2W(Matrix4::identity());
    lookAt({}, {});
    const auto light = Light::createDirection(Tint::White, 1, Matrix4::identity(), 30, 0, 60, 1024);
    light->setColor(Tint::White);
    render().setLight(light);
    // With black ambient light a face turned away from the light reads exactly 0, which the last
    // two cases rely on.
    render().setAmbientColor({0, 0, 0});

    // Turns the light, takes a picture and returns the brightness of the wall first and of the
    // ground second. The ground is sampled at (2, 0, 2), inside its half size of 4 and away from
    // the wall.
    const auto brightness = [&](float heading, float elevation) {
        light->setPosture(Matrix4::rotateY(heading) * Matrix4::rotateX(elevation));
        const Host::Bitmap picture = host->picture();
        const Point onWall = screenPosOf({0, 0.5f, 0}), onGround = screenPosOf({2, 0, 2});
        return std::pair<int, int>(picture.at(onWall.x, onWall.y).r, picture.at(onGround.x, onGround.y).r);
    };
    using testing::Gt, testing::Lt, testing::Pair;
    // A steep light favours the ground: by the cosine rule the ground's share is sin(1.2) = 0.93
    // and the wall's is cos(1.2) * cos(0.7) = 0.28.
    EXPECT_THAT(brightness(-0.7f, -1.2f), Pair(testing::AllOf(Gt(30), Lt(70)), Gt(150))) << "a map's default light";
    EXPECT_THAT(brightness(0, -0.1f), Pair(Gt(150), Lt(30))) << "low, from the front";
    EXPECT_THAT(brightness(PI, -1.2f), Pair(0, Gt(150))) << "from behind";
    EXPECT_THAT(brightness(0, 1.2f).second, 0) << "from below";

    light->setPosture(Matrix4::translate(1, 2, 3));
    // A posture containing NaN must be ignored, so the light keeps the place from the call before:
    // (1, 2, 3) arrives in the host as (-1, -2, 3).
    light->setPosture(Matrix4::translate(NAN, 0, 0));
    EXPECT_THAT(world().mainLight()->node().position(), IsAt({-1, -2, 3}));
    EXPECT_THAT(world().mainLight()->node().forward(), IsAt({0, 0, -1}));
}

// Lights the ground from straight above without ambient light, so that a pixel is texel times
// vertex colour times one common light level. That level is measured from the white texel, and the
// other pixels are compared with it.
TEST_F(RenderTest, TerrainIsTexelTimesVertexColourWithHolesWhereTheTextureIsClear) {
    start();
    world().environment.ambientLight = {0, 0, 0, 1};
    world().mainLight()->node().setRotation(Host::Quaternion::euler({90, 0, 0}));
    Render::setClearColor(0, 0, 1, 0);
    // The four blocks run from top left to bottom right: brown, clear, white and red.
    groundRecord.setTexture(0, textureOf(blocks(2, {{200, 100, 0}, Colors::Transparent, Colors::White, Colors::Red})));
    addGround({}, 2, {0.5f, 1, 1, 0});
    lookAt({}, {});
    const Host::Bitmap picture = host->picture();
    const auto at = [&](float x, float z) { return picture.at(screenPosOf({x, 0, z}).x, screenPosOf({x, 0, z}).y); };

    // The square's v grows with z, and the image's top row has the largest v.
    const int light = at(-0.1f, -0.1f).g;
    // Guards the ratios below, which a black picture would also satisfy.
    EXPECT_GT(light, 150);
    // The texel (200, 100, 0) times the vertex colour (0.5, 1, 1) gives (100, 100, 0) before the
    // light is applied.
    EXPECT_THAT(at(-0.1f, 0.1f), IsColor({100 * light / 255, 100 * light / 255, 0}));
    // The clear texel leaves a hole through which the blue clear colour shows.
    EXPECT_THAT(at(0.1f, 0.1f), IsColor(Colors::Blue));
    // The red texel is halved by the vertex colour's red of 0.5.
    EXPECT_THAT(at(0.1f, -0.1f), IsColor({light / 2, 0, 0}));
    // This point lies outside the ground's half size of 2.
    EXPECT_THAT(at(3, 0), IsColor(Colors::Blue));

    const Host::Mesh& mesh = *terrain().front()->getComponent<Host::MeshRenderer>()->mesh();
    // 0.5 * 255 = 127.5 is truncated to 127, and the alpha of 0 is kept.
    EXPECT_EQ(mesh.vertices.front().color, Color(127, 255, 255, 0));
    EXPECT_EQ(mesh.vertices.size(), 4) << "the two triangles share an edge";
}

TEST_F(RenderTest, AMapBufferIsBuiltOncePerPlaceAndGoesWithItsRelease) {
    start();
    VertexBuffer water;
    // Seven vertices are one too many for two triangles; the mesh must end up with 6 indices,
    // leaving the last vertex out.
    water.setData(std::vector<VertexPositionNormalTextureColor>(7));
    ground.setData(groundSquare({}, 1, Tint::White));
    // A map of 3 x 2 clusters, of which all but one are empty.
    const auto drawMap = [&] {
        // The matrix counts as it stands when setVertexBuffer is called, so one record and one
        // buffer give three nodes at three places. The water below is drawn with the matrix of the
        // last copy.
        groundRecord.setL2W(Matrix4::identity());
        groundRecord.setVertexBuffer(ground, DrawInfo::STATE_MAP, 3, 2);
        for (const float x : {-48.0f, 48.0f}) {
            groundRecord.setL2W(Matrix4::translate(x, 0, 32));
            groundRecord.setVertexBuffer(ground, DrawInfo::STATE_REPEATED_COPY, 3, 2);
        }
        groundRecord.setVertexBuffer(water, 3, 3, 2);
        groundRecord.setVertexBuffer(water, DrawInfo::STATE_WATER_RING, 3, 2);
    };
    host->frame(drawMap);
    host->frame(drawMap);
    // The count is taken after two frames: if the second had built everything again, there would
    // be 34 nodes instead of 3 for the ground and 14 for the water.
    ASSERT_EQ(terrain().size(), 3 + 14);
    EXPECT_EQ(terrain()[2]->name, "MapTerrain_3");
    EXPECT_THAT(terrain()[2]->position(), IsAt({48, 0, 32}));
    EXPECT_THAT(terrain()[3]->position(), IsAt({16, 0, -16}));
    EXPECT_THAT(terrain().back()->position(), IsAt({-48, 0, 32}));
    EXPECT_EQ(terrain().back()->getComponent<Host::MeshRenderer>()->mesh()->indices.size(), 6);

    // Releasing the ground takes away its three nodes and leaves those of the water.
    host->frame([&] { ground.Release(); });
    EXPECT_EQ(terrain().size(), 14);
}

TEST_F(RenderTest, ABillboardIsTintedFromItsFirstFrameAndShowsOnlyWhileItIsDrawn) {
    start();
    lookAt({}, FRONT);
    Render::setClearColor(0, 0, 1, 1);
    const struct {
        BLENDTYPE blend;
        std::optional<Tint> tint;
        Color expected;
    } cases[] = {
        {BLENDTYPE::kALPHA, std::nullopt, {255, 255, 0}},
        {BLENDTYPE::kALPHA, Tint{1, 0, 0, 0.5f}, {128, 0, 128}},
        {BLENDTYPE::kPREMULTIPLIED, Tint{1, 0, 0, 0.5f}, {255, 0, 128}},
    };
    // A new record in each round makes the first picture that record's first frame. The second
    // picture, without a draw, must show only the background, and the third must bring the
    // billboard back unchanged.
    for (const auto& [blend, tint, expected] : cases) {
        DrawInfo billboard;
        billboard.setBlend(blend);
        billboard.setTexture(0, textureOf(blocks(1, {Colors::Yellow})));
        // Without a tint the record's initial colour must leave the yellow texture as it is. With
        // the red tint, alpha blending gives half red and half blue, while premultiplied blending
        // adds the red whole to half the blue: (255, 0, 128).
        if (tint)
            billboard.setColor(*tint);
        const auto draw = [&] { billboard.setVolatileVertex(uprightSquare({}, 1)); };
        EXPECT_THAT(centerPixel(draw), IsColor(expected));
        EXPECT_THAT(centerPixel(), IsColor(Colors::Blue));
        EXPECT_THAT(centerPixel(draw), IsColor(expected));
    }
}

// Fog limits are handed over as projected depths, which depend on the projection, and must act at
// the view distances 75 and 135 they were computed from.
TEST_F(RenderTest, FogTakesTheGamesDepthsAndSparesTheSky) {
    GltfBuilder{.nodes = {{"group"}, {"sky", 0, {0, 0, 5}, {{{-50, -50}, {50, 50}, PURE_GREEN}}}}}.write(files, "sky");
    start();
    floodlight();
    const auto sky = Graphics::LoadModel("sky.gltf");
    sky->inst->setL2W(Matrix4::identity());
    // Without depth writing and on layer -1, the sky cannot cover the ground although it is nearer
    // to the camera.
    sky->inst->getDrawInfo(0)->setDepthWrite(false);
    sky->inst->getDrawInfo(0)->setLayer(-1);
    addGround({}, 0.5f, {1, 0, 0, 0});

    const auto fogged = [&](float distance, Tint color) {
        lookAt({}, {.distance = distance});
        Matrix4 projection, view;
        render().getViewMatrix(projection, view);
        // Dividing z by w below turns these clip positions into the depths the fog values are
        // given in.
        const Vector4 near = projection * Vector3(0, 0, -75), far = projection * Vector3(0, 0, -135);
        groundRecord.setFPColor("fogcolor", color);
        groundRecord.setFPValue("fognear", near.z / near.w);
        groundRecord.setFPValue("fogfar", far.z / far.w);
        DrawInfo additive;
        additive.setBlend(BLENDTYPE::kADD);
        // This second record sets an empty fog colour last; the colours expected below hold only
        // if it does not replace the ground's fog.
        additive.setFPColor("fogcolor", {});
        const Host::Bitmap picture = host->picture();
        keepPicture(picture, "fog-" + std::to_string(toInt(distance)) + (color.a > 0 ? "" : "-none"));
        EXPECT_THAT(picture.at(10, 10), IsColor(PURE_GREEN));
        return picture.at(480, 270);
    };
    // The sky stands between the camera and the ground, and is behind it all the same.
    EXPECT_THAT(fogged(70, {0, 0, 1, 1}), IsColor(Colors::Red));
    // 105 is halfway between 75 and 135, so red and blue are mixed equally. 70 lies before the fog
    // and 140 beyond it.
    EXPECT_THAT(fogged(105, {0, 0, 1, 1}), IsColor({128, 0, 128}));
    EXPECT_THAT(fogged(140, {0, 0, 1, 1}), IsColor(Colors::Blue));
    // A fog colour with alpha 0 means no fog, even beyond the far limit.
    EXPECT_THAT(fogged(140, {0, 0, 1, 0}), IsColor(Colors::Red));
}

TEST_F(RenderTest, ThePlaceholderBoxRestsOnItsPlaceWhileItIsDrawn) {
    start();
    lookAt({}, FRONT);
    BoxFillPrimitive box;
    box.setColor(0, 1, 0, 1);
    box.setSize(1, 0.5f, 0.001f);
    box.setMatrix(Matrix4::translate(2, 1, 0));
    const Host::Bitmap picture = host->picture([&] { box.draw(render()); });
    keepPicture(picture, "placeholder-box");
    // One unit covers 54 pixels here. The box is centred at 480 + 2 * 54 = 588 and its bottom edge
    // is at 270 - 54 = 216, so it stands on its place. The sizes count from the middle, which
    // makes it 2 * 54 wide and 54 high.
    EXPECT_EQ(boundsOf(picture, near(PURE_GREEN)), (Rectangle{534, 162, 108, 54}));
    EXPECT_EQ(countPixels(host->picture(), near(PURE_GREEN)), 0);
}

// Switches between map and battle in the middle of an update, and checks that each picture shows
// only the scene that is current at the end of the frame.
TEST_F(RenderTest, TheBattleHidesTheMapAndAFrameCanBeHeldInMidUpdate) {
    start();
    floodlight();
    lookAt({}, {});
    addGround({}, 2, {1, 0, 0, 0});
    EXPECT_THAT(centerPixel(), IsColor(Colors::Red));

    std::shared_ptr<Host::Texture> held;
    DrawInfo battler;
    const auto startBattle = [&] {
        // The capture has to come before the change of scene, since it must still show the map.
        held = host->engine.display().captureScene();
        HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
        battler.setVolatileVertex(uprightSquare({}, 0.2f));
    };
    const Host::Bitmap battle = host->picture(startBattle);
    Host::Bitmap heldPicture(held->width(), held->height());
    std::ranges::copy(held->pixels(), heldPicture.pixels.begin());
    // The held pixels are turned over so that the kept picture is upright.
    heldPicture.flipVertically();
    keepPicture(heldPicture, "held-frame");
    keepPicture(battle, "battle-root");
    EXPECT_THAT(held->pixel(480, 270), IsColor(Colors::Red));
    EXPECT_THAT(battle.at(480, 270), IsColor(Colors::White));
    EXPECT_EQ(countPixels(battle, near(Colors::Red)), 0);

    const auto endBattle = [&] {
        // The battler is drawn while the battle is still current, so it must not appear on the map
        // that this frame ends with.
        battler.setVolatileVertex(uprightSquare({}, 0.2f));
        HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    };
    const Host::Bitmap back = host->picture(endBattle);
    keepPicture(back, "map-root-again");
    EXPECT_THAT(back.at(480, 270), IsColor(Colors::Red));
}

TEST_F(RenderTest, TheSceneKeepsToTheCanvasOnAWideScreen) {
    start({.width = 1600, .height = 270});
    lookAt({}, FRONT);
    Render::setClearColor(0, 0, 1, 1);
    DrawInfo billboard;
    const Host::Bitmap picture = host->picture([&] { billboard.setVolatileVertex(uprightSquare({}, 1)); });
    keepPicture(picture, "clear-colour-wide-screen");
    // A height of 270 gives a canvas of 480 x 270, centred at (1600 - 480) / 2 = 560. The clear
    // colour must stay inside it.
    EXPECT_EQ(boundsOf(picture, near(Colors::Blue)), (Rectangle{560, 0, 480, 270}));
    EXPECT_EQ(boundsOf(picture, near(Colors::White)), (Rectangle{773, 108, 54, 54}));
}

} // namespace
} // namespace Tavek::Testing
