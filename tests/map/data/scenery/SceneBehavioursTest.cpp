/*
 * Runs scene behaviours inside a host engine and checks what they do to textures, rotations, fog,
 * particles and positions frame by frame. A test builds a one-node scene through loadScene, which
 * returns before the behaviours have started, and then advances the clock by a fixed step. The
 * first frame after loading therefore often only starts a behaviour, and expected values count
 * from the second. The last test instead runs a whole game, because its behaviours need a hero to
 * follow.
 */
#include <gmock/gmock.h>

#include "host/render/Texture.h"
#include "host/scene/Animator.h"
#include "host/scene/Camera.h"
#include "host/scene/MeshRenderer.h"
#include "host/scene/Node.h"
#include "host/scene/ParticleEmitter.h"
#include "host/scene/World.h"
#include "map/data/scenery/behaviours/AnimationMotion.h"
#include "map/data/scenery/behaviours/AnimationTerrain.h"
#include "map/data/scenery/behaviours/AnimationUV.h"
#include "map/data/scenery/behaviours/BillBoard.h"
#include "map/data/scenery/behaviours/EnvironmentEffect.h"
#include "map/data/scenery/behaviours/Fog.h"
#include "map/data/scenery/behaviours/SkyboxPosition.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"
#include "support/TestGame.h"

namespace Tavek::Testing {
namespace {

using Host::Quaternion;
using testing::ElementsAre;

class SceneBehaviours : public testing::Test, public MapWorld {
protected:
    /// Loads a scene whose one node `furnish` fills. Its behaviours start in the next frame.
    Host::Node& loadScene(const std::function<void(Host::Node&)>& furnish) {
        // Filled in by the scene's callback, which writes to this local by reference and so has to
        // run before loadScene returns.
        Host::Node* made = nullptr;
        // A fresh path for each call lets a test load several scenes without one registration
        // replacing another.
        const std::string path = Guid::newGuid().toString();
        world.registerScene(path, [&](Host::Scene& scene) { furnish(*(made = &scene.createNode("thing"))); });
        world.loadSceneAsync(world.sceneAt(path));
        // Loading is asynchronous and moves on with host frames. It stops as soon as the node
        // exists, so that no frame of its behaviours is used up.
        for (int frame = 0; !made && frame < 10; ++frame)
            host.frame();
        return *made;
    }

    // The frame step stays set on the clock, so later frames of the test keep this length too.
    void runFrames(int count, float seconds) {
        host.engine.clock().setFrameStep(seconds);
        for (int frame = 0; frame < count; ++frame)
            host.frame();
    }

    Host::World& world = host.engine.world();
};

// Columns of the source are frames and rows are tiles, so the quarters are 1 and 2 above 3 and 4.
// The first frame only starts the behaviour and leaves the texture empty. The first change then
// shows the right column, 2 and 4, and the next goes back to the left, 1 and 3.
TEST_F(SceneBehaviours, TerrainChipsStepThroughTheirFrames) {
    // Two frames of two tiles, bottom row first; the word is its quarter's number in the red byte.
    AnimationTerrain_ChipVariations chip{{96, 96}, {}, {{0, 0}, {48, 0}}};
    // Rows below 48 are the bottom ones and get 2 added. Red sits in the highest byte and 0xFF in
    // the lowest makes the pixel opaque.
    for (uint32_t i = 0; i < 96 * 96; ++i)
        chip.ColorData.push_back((1 + i % 96 / 48 + (i / 96 < 48 ? 2 : 0)) << 24 | 0xFF);
    const auto texture = std::make_shared<Host::Texture>(144, 64);
    loadScene([&](Host::Node& node) {
        node.addComponent<Host::MeshRenderer>().material().texture = texture;
        node.addComponent<AnimationTerrain>().ChipVariations = {
            chip, {{64, 48}, chip.ColorData, {{96, 0}}}, {{20, 48}, chip.ColorData, {{96, 0}}}};
    });

    std::vector<Point> shown;
    for (int i = 0; i < 4; ++i) {
        runFrames(1, 0.25f);
        // The first tile is read at its top left corner and the second at its bottom right one, at
        // y = 64 - 48 = 16, so a copy that is shifted or cut short shows up as well.
        shown.push_back({texture->pixel(0, 63).r, texture->pixel(95, 16).r});
    }
    EXPECT_THAT(shown, ElementsAre(Point(0, 0), Point(2, 4), Point(1, 3), Point(2, 4)));
    EXPECT_EQ(texture->pixel(100, 63), Colors::Transparent) << "chips without a second frame stand still";
}

TEST_F(SceneBehaviours, TexturesScrollOrStepAndStandStillWithoutAGrid) {
    // Six frames give five movements, as the first one starts the behaviour: 5 * 0.125 = 0.625
    // seconds.
    const auto offsetAfter = [&](const std::function<void(AnimationUV&)>& configure) {
        Host::Node& thing = loadScene([&](Host::Node& node) {
            node.addComponent<Host::MeshRenderer>();
            configure(node.addComponent<AnimationUV>());
        });
        runFrames(6, 0.125f);
        return thing.getComponent<Host::MeshRenderer>()->material().textureOffset;
    };
    // Returns a closure that holds its numbers by value, because it is called after this function
    // has ended.
    const auto stepping = [](int across, int down, int frames, float interval) {
        return [=](AnimationUV& animation) {
            animation.IsStopAnimation = true;
            animation.StopAnimationU = across;
            animation.StopAnimationV = down;
            animation.StopAnimationFrames = frames;
            animation.StopAnimationInterval = interval;
        };
    };
    EXPECT_EQ(offsetAfter([](AnimationUV& animation) { animation.SpeedUV = {1, -2}; }), Vector2(0.625f, -1.25f));
    // An interval of 0.12 is shorter than a frame, so each of the five movements makes a step.
    // Step 5 in a grid of four by two is column 1 of row 1: 1/4 across and 1/2 up.
    EXPECT_EQ(offsetAfter(stepping(4, 2, 8, 0.12f)), Vector2(0.25f, 0.5f));
    // Each case sets one divisor or count to zero. The offset must then stay at zero and not
    // become infinite or NaN.
    for (const auto& broken : {stepping(0, 2, 8, 1), stepping(4, 0, 8, 1), stepping(4, 2, 0, 1), stepping(4, 2, 8, 0)})
        EXPECT_EQ(offsetAfter(broken), Vector2());
}

TEST_F(SceneBehaviours, BillboardsFollowTheCameraOnTopOfTheirOwnTurn) {
    Host::Node& plain = loadScene([](Host::Node& node) { node.addComponent<BillBoard>(); });
    Host::Node& turned = loadScene([](Host::Node& node) {
        node.setLocalRotation(Quaternion::euler({0, 180, 0}));
        node.addComponent<BillBoard>();
    });
    // Both headings have length 1 and no height, while the camera also looks steeply down.
    // Comparing with the bare heading shows that the boards turn about the vertical axis and do
    // not tilt.
    for (const Vector3 heading : {Vector3(1, 0, 0), {-0.6f, 0, 0.8f}}) {
        world.mainCamera()->node().setRotation(Quaternion::lookRotation(heading + Vector3(0, -2, 0)));
        host.frame();
        EXPECT_LT((plain.forward() + heading).length(), 1e-4f);
        // Its own half turn is kept and added, so this board faces the opposite way from the plain
        // one.
        EXPECT_LT((turned.forward() - heading).length(), 1e-4f);
    }
}

TEST_F(SceneBehaviours, FogFollowsTheCameraMode) {
    Map& map = addMap(1, 1);
    load(map);
    loadScene([](Host::Node& node) { node.addComponent<Fog>(); });
    std::vector<Vector2> ranges;
    using enum Map::CameraControlMode;
    // The mode changes on a map that is already loaded, so the fog has to look it up again in a
    // running scene. UNKNOWN comes right after VIEW and must show the same range.
    for (const auto mode : {VIEW, UNKNOWN, NORMAL}) {
        map.cameraMode = mode;
        host.frame();
        ranges.push_back({world.environment.fog.start, world.environment.fog.end});
    }
    EXPECT_THAT(ranges, ElementsAre(Vector2(20, 70), Vector2(20, 70), Vector2(75, 135)));
}

TEST_F(SceneBehaviours, WeatherHoldsItsParticlesBackForTwoFrames) {
    Host::ParticleEmitter* emitter = nullptr;
    loadScene([&](Host::Node& node) {
        emitter = &node.createChild("rain").addComponent<Host::ParticleEmitter>(Random(1));
        // Playing before the behaviour starts, so the two silent frames prove that it stops an
        // emitter that already runs and then starts it again.
        emitter->play();
        node.addComponent<::EnvironmentEffect>();
    });
    for (const bool isPlaying : {false, false, true}) {
        host.frame();
        EXPECT_EQ(emitter->isPlaying(), isPlaying);
    }
}

TEST_F(SceneBehaviours, AMotionStartsAgainWhenItsNodeComesBack) {
    Host::Node& thing = loadScene([](Host::Node& node) {
        node.addComponent<Host::Animator>().play(
            {.tracks = std::make_shared<std::vector<Host::AnimationTrack>>(), .end = 1});
        node.addComponent<AnimationMotion>();
    });
    // Five frames of half a second complete two passes of the one-second clip.
    runFrames(5, 0.5f);
    const Host::Animator& animator = *thing.getComponent<Host::Animator>();
    EXPECT_EQ(animator.completedPasses(), 2);
    // No frame runs between the two calls, so the pass count must drop to zero when the node
    // becomes active and not in a later update.
    thing.setActive(false);
    thing.setActive(true);
    EXPECT_EQ(animator.completedPasses(), 0);
    EXPECT_TRUE(animator.clip()->loops);
}

// The hero stands in cell (5, 4), whose centre is (5.5, 4.5), and x changes its sign in the host's
// world. The sky keeps height 0, while the weather rises to the terrain height of 3.
TEST(SceneBehavioursInAGame, TheSkyAndTheWeatherFollowTheHeroInTheMirroredWorld) {
    TestGame game;
    game.map.setTerrainHeight(5, 4, 3);
    game.settings.startX = 5;
    game.startOnMap();
    Host::Node& sky = game.host().world().createNode("sky");
    sky.addComponent<SkyboxPosition>();
    Host::Node& weather = game.host().world().createNode("weather");
    weather.addComponent<::EnvironmentEffect>();
    game.step(4);
    EXPECT_EQ(sky.position(), Vector3(-5.5f, 0, 4.5f));
    EXPECT_EQ(weather.position(), Vector3(-5.5f, 3, 4.5f));
}

} // namespace
} // namespace Tavek::Testing
