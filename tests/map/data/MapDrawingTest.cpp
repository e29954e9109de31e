/*
 * Renders small maps and compares the picture, the scene or the fog settings with what the map
 * describes. A test builds and loads a map, calls look to take a shot, then asks seenAt for the
 * colour at a point in map space. The points are chosen on faces that the camera can see, since
 * whatever is nearest at that pixel supplies the colour. Lighting changes brightness, so surfaces
 * are mostly matched as shades of their paint, while backgrounds and fog are matched as plain
 * colours.
 */
#include <gmock/gmock.h>

#include "host/scene/Node.h"
#include "host/scene/ParticleEmitter.h"
#include "host/scene/World.h"
#include "platform/gfx/Render.h"
#include "support/MapWorld.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using Engine::MapData;
using SharpQorMath::Matrix4;
using Weather = MapWorld::Map::EnvironmentEffectType;

// The names serve twice: the fixture writes a particle file for each, and the weather test looks
// for an emitter node of that name.
constexpr std::pair<Weather, const char*> WEATHERS[] = {
    {Weather::RAIN, "ef001_Rain"}, {Weather::SNOW, "ef002_Snow"},          {Weather::STORM, "ef010_Storm"},
    {Weather::MIST, "ef014_Mist"}, {Weather::COLD_WIND, "ef015_ColdWind"}, {Weather::CONFETTI, "ef012_Paper"},
};

/// Each effect's one emitter is named after its file.
void writeWeathers(const TempFolder& folder) {
    for (const auto& [weather, name] : WEATHERS)
        folder.write(std::string("samples/common/res/character/3D/particle/") + name + ".ptcl",
                     std::string("name ") + name + "\nemitterAmount 10\n");
}

class MapDrawing : public testing::Test, public MapWorld {
protected:
    MapDrawing() : MapWorld(writeWeathers) {}

    // Replaces the shot that seenAt reads, so it has to come before any colour check. Without a
    // name the picture is not kept.
    void look(const View& view, std::string_view name = {}) {
        shot = picture(view);
        if (!name.empty())
            keepPicture(shot, name);
    }

    // Projects the point to a pixel and reads that pixel from the latest shot. Something standing
    // in front of the point would give its own colour instead.
    Color seenAt(Vector3 point) {
        const Point pixel = pixelOf(point);
        return crop(shot, {pixel.x, pixel.y, 1, 1}).pixels.at(0);
    }

    Host::Bitmap shot;
};

TEST_F(MapDrawing, NothingIsDrawnWithoutAMap) {
    int calls = 0;
    // The callback also runs for the shadow scene, which is left out so that a frame counts once.
    const int id =
        data.mapDrawCallBack.add([&](SharpQorGfx::Render&, bool isShadowScene) { calls += isShadowScene ? 0 : 1; });
    const auto drawFrame = [&] { host.frame([&] { draw({}); }); };
    drawFrame();
    load(addMap(1, 1));
    drawFrame();
    data.Reset();
    drawFrame();
    load(addMap(1, 1));
    data.mapDrawCallBack.remove(id);
    drawFrame();
    // Of the four frames, the first and third have no map and the fourth has no callback, so the
    // second alone counts.
    EXPECT_EQ(calls, 1);
}

TEST_F(MapDrawing, CliffsShowTheirTilesAndWaterItsFrames) {
    Map& map = addMap(7, 7);
    map.setTerrainHeight(4, 3, 3);
    map.setTerrainAttrib(2, 4, WATER);
    map.setTerrainAttrib(2, 2, BRICK);
    load(map);

    const View view{.target = {3.5f, 1, 3.5f}};
    look(view, "map-cliffs");
    EXPECT_THAT(seenAt({2.5f, 1, 2.5f}), IsShadeOf(BRICK_FACE));
    EXPECT_THAT(seenAt({2.5f, 0.9f, 4.5f}), IsShadeOf(WATER_FIRST));
    EXPECT_THAT(seenAt({4.5f, 3, 3.5f}), IsShadeOf(GRASS_TOP));
    // The cell spans z 3 to 4, so z 4 is its front face. Between ground at 1 and the top at 3, the
    // upper level shows the side tile and the lowest the foot tile.
    EXPECT_THAT(seenAt({4.5f, 2.5f, 4}), IsShadeOf(GRASS_SIDE));
    EXPECT_THAT(seenAt({4.5f, 1.5f, 4}), IsShadeOf(GRASS_FOOT));

    data.Update(0.4f);
    look(view);
    EXPECT_THAT(seenAt({2.5f, 0.9f, 4.5f}), IsShadeOf(WATER_SECOND));
}

TEST_F(MapDrawing, EachBorderShowsWhatLiesBeyondIt) {
    // Equals the map's bgcolor of 1, 0.5, 0 in bytes, with 127.5 rounded up to 128.
    constexpr Color BACKGROUND{255, 128, 0};
    const std::pair<Map::OutsideType, testing::Matcher<Color>> cases[] = {
        {Map::OutsideType::NOTHING, IsColor(BACKGROUND)},
        {Map::OutsideType::REPEAT, IsShadeOf(BRICK_FACE)},
        {Map::OutsideType::MAPCHIP, IsShadeOf(WATER_FIRST)},
    };
    for (const auto& [outside, beyond] : cases) {
        Map& map = addMap(4, 3);
        map.outsideType = outside;
        map.bgChip = water.guId;
        map.bgcolor = {1, 0.5f, 0, 1};
        map.setTerrainAttrib(1, 1, BRICK);
        place(map, addObject("sign", {{0, 0}}), 1, 1);
        load(map);
        look({.target = {2, 1, 1.5f}, .fov = 5}, "map-border-" + std::to_string(numberOf(outside)));
        // The offsets are whole map sizes, 4 by 3, so each point is where a repeated map would
        // show its brick cell again.
        for (const Vector3 copy : {Vector3(-4, 0, 0), {4, 0, 0}, {0, 0, -3}, {4, 0, 3}})
            EXPECT_THAT(seenAt(Vector3(1.5f, 1, 1.3f) + copy), beyond) << numberOf(outside);
    }
}

TEST_F(MapDrawing, AnObjectCoversExactlyTheCellsThatItBlocks) {
    for (int rotation = 0; rotation < 8; ++rotation) {
        MapObject& ell = addEll();
        // The second half of the rotations uses an animated object, so both kinds must agree with
        // the collision map.
        ell.isAnimated = rotation >= 4;
        Map& map = addMap(7, 7);
        place(map, ell, 3, 3, rotation);
        load(map);
        // Looking almost straight down keeps the raised cells from hiding their neighbours.
        look({.target = {3.5f, 2, 3.5f}, .pitch = -89}, "map-ell-" + std::to_string(rotation));

        int blocked = 0;
        for (int x = 0; x < 7; ++x) {
            for (int z = 0; z < 7; ++z) {
                const bool blocks = data.getCollisionHeight(x, z) == 2;
                blocked += blocks;
                EXPECT_THAT(seenAt(Vector3(x, 2, z) + Vector3(0.5f, 0, 0.5f)),
                            blocks ? IsShadeOf(MODEL_PAINT) : IsShadeOf(GRASS_TOP))
                    << "rotation " << rotation << " at " << x << ", " << z;
            }
        }
        // Without this count the loop would also pass if the object were neither drawn nor
        // blocking.
        EXPECT_EQ(blocked, 4);
    }
}

TEST_F(MapDrawing, AMissingModelShowsItsBoxOnTopOfAFoothold) {
    Map& map = addMap(5, 5);
    MapObject& platform = addEll();
    // As a foothold, the platform carries the second object on its top at height 2, though both
    // cover cell 2, 2.
    platform.isFoothold = true;
    place(map, platform, 1, 2);
    place(map, addObject("missing", {{0, 0}}), 2, 2);
    load(map);
    look({.target = {2.5f, 2, 2.5f}}, "map-box");
    EXPECT_THAT(seenAt({2.5f, 3.6f, 2.5f}), IsColor({77, 51, 255}));
    EXPECT_THAT(seenAt({2.5f, 1.5f, 3}), IsShadeOf(MODEL_PAINT));
}

TEST_F(MapDrawing, ABillboardFacesTheCameraFromEverySide) {
    Map& map = addMap(5, 5);
    MapObject& sign = addObject("sign", {{0, 0}});
    sign.isBillboard = true;
    place(map, sign, 2, 2, 1);
    load(map);

    const auto paintedWidth = [&](float yaw) {
        look({.target = {2.5f, 1, 2.5f}, .yaw = yaw});
        return boundsOf(shot, shadeOf(MODEL_PAINT)).width;
    };
    const int fromFront = paintedWidth(0);
    // Guards the comparisons below, which would hold just as well if nothing were painted at all.
    EXPECT_GT(fromFront, 50);
    // A flat sign that kept its placed rotation would narrow as the camera goes round it. One
    // pixel is allowed for rasterising.
    for (const float yaw : {45.0f, 90.0f, 180.0f, 250.0f})
        EXPECT_NEAR(paintedWidth(yaw), fromFront, 1) << yaw;
}

TEST_F(MapDrawing, FogSwallowsTheFarGroundButNotTheSkyWhichFollowsThePlayer) {
    Map& map = addMap(250, 120);
    map.fogColor = {1, 1, 1, 1};
    addSky(map);
    load(map);

    look({.target = {240, 1, 110}, .pitch = -8, .distance = 60, .fov = 15}, "map-fog");
    EXPECT_THAT(seenAt({240, 1, 110}), IsShadeOf(GRASS_TOP));
    // The camera is 60 from its target, so this point, 95 further on, is about 154 away and past
    // the fog's end at 135. The target itself lies before the start at 75.
    EXPECT_THAT(seenAt({240, 1, 15}), IsColor(Colors::White));
    EXPECT_THAT(shot.at(10, 10), IsColor(SKY_PAINT, 4));
    EXPECT_NEAR(host.engine.world().environment.fog.start, 75, 0.5);
    EXPECT_NEAR(host.engine.world().environment.fog.end, 135, 0.5);

    data.isExpandViewRange = true;
    host.frame([&] { draw({}); });
    EXPECT_NEAR(host.engine.world().environment.fog.start, 20, 0.5);
    EXPECT_NEAR(host.engine.world().environment.fog.end, 200, 0.5);
}

TEST_F(MapDrawing, TheLightFallsFromAboveInTheMapsColour) {
    Map& map = addMap(5, 5);
    map.setTerrain(2, 2, BRICK, 3);
    // With no ambient light, what is seen comes from the directional light alone.
    map.ambLightColor = Colors::Black;
    map.dirLightColor = Colors::White;
    load(map);
    look({.target = {2.5f, 1, 2.5f}, .yaw = 30}, "map-light");
    EXPECT_GT(seenAt({0.5f, 1, 3.5f}).g, 60);

    // Changed without loading again: drawing has to pick up the map's present colours. Red light
    // leaves green grass black but still lights the brick.
    map.dirLightColor = Colors::Red;
    look({.target = {2.5f, 1, 2.5f}});
    EXPECT_THAT(seenAt({0.5f, 1, 3.5f}), IsColor(Colors::Black));
    EXPECT_GT(seenAt({2.5f, 3, 2.5f}).r, 60);
}

TEST_F(MapDrawing, EachWeatherPlaysItsOwnFileAtTheGroundUnderThePlayer) {
    for (const auto& [weather, name] : WEATHERS) {
        Map& map = addMap(5, 5);
        map.setTerrainHeight(3, 1, 4);
        map.envEffect = weather;
        load(map);
        host.frame([&] { draw({.target = {3.5f, 9, 1.5f}}); });

        const Host::Node* emitter = host.engine.world().find(name);
        ASSERT_NE(emitter, nullptr) << name;
        // The height is that of the ground in cell 3, 1, not the player's 9, and x changes sign
        // between map space and the engine's scene.
        EXPECT_EQ(emitter->position(), Vector3(-3.5f, 4, 1.5f));
        EXPECT_TRUE(emitter->getComponent<Host::ParticleEmitter>()->isPlaying());
    }
}

TEST_F(MapDrawing, SpheresAreTestedAgainstEachSideOfTheView) {
    // The view is 90 degrees high and twice as wide, so at depth 10 it reaches 20 sideways. A
    // centre at x 25 is then 5 / sqrt(5), or about 2.24, from the slanted side: radius 2 misses
    // and radius 3 touches.
    data.initializeVolumeCheck(Matrix4::perspectiveFOV(PI / 2, 2, 1, 100));
    // Each centre lies between 2 and 3 units outside.
    for (const Vector3 centre :
         {Vector3(25, 0, -10), {-25, 0, -10}, {0, 13.5f, -10}, {0, -13.5f, -10}, {0, 0, 1.5f}, {0, 0, -102.5f}}) {
        EXPECT_FALSE(data.viewVolumeCheck(Matrix4::identity(), centre, 2));
        EXPECT_TRUE(data.viewVolumeCheck(Matrix4::identity(), centre, 3));
    }
}

TEST_F(MapDrawing, ThePerformanceOverlayLeavesTheCameraAlone) {
    load(addMap(3, 3));
    look({});
    // Projected before and after the overlay is drawn, so a camera left altered by the text would
    // move the point.
    const Point before = pixelOf({1, 1, 1});
    data.ShowPerformance = true;
    look({});
    EXPECT_THAT(drawnTexts(), testing::ElementsAre("QORFPS(*est):60\nMram Remain:100%\nDraw Call:100"));
    EXPECT_EQ(pixelOf({1, 1, 1}), before);
}

} // namespace
} // namespace Tavek::Testing
