/*
 * Drives the map camera with keys, scripted turns, map changes and saved values, and checks both
 * its fields and the pictures it gives. Map records and figures are set up first, then startOnMap
 * is called, and after that the tests read and write the running scene. Headings are degrees that
 * wrap at 360. The last tests compare the screen positions reported by the scene with the places
 * where coloured figures were really drawn.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "database/resource/Character.h"
#include "support/FieldGame.h"
#include "support/Pictures.h"

namespace Tavek::Testing {
namespace {

using namespace Engine;
using Host::Key;
using Mode = MapScene::CameraMode;
using Where = MapScene::EffectPosType;

constexpr Key TILT_UP = Key::R, TILT_DOWN = Key::F, CLOCKWISE = Key::Q, ZOOM_IN = Key::C, ZOOM_OUT = Key::V;
constexpr Key RESET = Key::K, SWITCH_VIEW = Key::B;

class MapCamera : public testing::Test, public FieldGame {
protected:
    Point screenPosOf(const MapCharacter& character, Where where) {
        Point position;
        mapScene().GetCharacterScreenPos(character, position.x, position.y, where);
        return position;
    }

    // The talk event has no lines, so the figure just stands there, and its single colour lets
    // boundsOf find it in a picture. Call this before startOnMap.
    Rom::Event& addFigure(Point cell, const std::string& name, Color color) {
        Rom::Event& event = addEvent(cell, Trigger::TALK, {});
        event.sheetList.front().graphic = addCharacter(name, color).guId;
        return event;
    }
};

TEST_F(MapCamera, KeysMoveItAtTheirSpeedsAndStopAtTheLimits) {
    struct Case {
        Mode mode;
        Key key;
        int frames;
        float MapScene::*field;
        float expected;
    };
    // Ten frames clockwise from heading 0 give 340: 2 degrees a frame, wrapped at 360. Long
    // presses, such as 50 frames of tilting to -89.999, run into a limit.
    const Case cases[] = {
        {Mode::NORMAL, TILT_UP, 10, &MapScene::xangle, -58},   {Mode::NORMAL, TILT_UP, 50, &MapScene::xangle, -89.999f},
        {Mode::NORMAL, TILT_DOWN, 20, &MapScene::xangle, -35}, {Mode::NORMAL, CLOCKWISE, 10, &MapScene::yangle, 340},
        {Mode::NORMAL, ZOOM_IN, 10, &MapScene::fovy, 3},       {Mode::NORMAL, ZOOM_IN, 70, &MapScene::fovy, 0.35f},
        {Mode::NORMAL, ZOOM_OUT, 5, &MapScene::fovy, 3.5f},    {Mode::VIEW, TILT_UP, 140, &MapScene::xangle, 270},
        {Mode::VIEW, TILT_DOWN, 10, &MapScene::xangle, -20},   {Mode::VIEW, CLOCKWISE, 10, &MapScene::yangle, 200},
        {Mode::VIEW, ZOOM_IN, 110, &MapScene::fovy, 5},        {Mode::VIEW, ZOOM_OUT, 70, &MapScene::fovy, 45},
    };
    startOnMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        mapScene().changeCameraMode(c.mode);
        const float atFirst = mapScene().*c.field;
        press(c.key, c.frames);
        // The tolerance is smaller than 0.001, so a tilt that went on to -90 would not pass for
        // -89.999.
        EXPECT_NEAR(mapScene().*c.field, c.expected, 0.0005);
        press(RESET);
        EXPECT_EQ(mapScene().*c.field, atFirst);
    }
}

TEST_F(MapCamera, TheTwoLocksAreSeparateAndAScriptsMoveTakesBoth) {
    map.fixCamera = true;
    startOnMap();
    // Tells whether the heading turned and whether the view switched. Going back to NORMAL first
    // puts the heading at 0 again, so a turn from an earlier call is not counted.
    const auto responds = [&] {
        mapScene().changeCameraMode(Mode::NORMAL);
        press(CLOCKWISE);
        const bool turned = mapScene().yangle != 0;
        press(SWITCH_VIEW);
        return std::pair(turned, mapScene().CurrentCameraMode() == Mode::VIEW);
    };
    EXPECT_EQ(responds(), std::pair(false, true));
    // The first flag holds the turning, the second the switch of view.
    mapScene().setCamLockState(false, true);
    EXPECT_EQ(responds(), std::pair(true, false));
    mapScene().setCamLockState(false, false);
    mapScene().isCameraMoveByCameraFunc = 1;
    EXPECT_EQ(responds(), std::pair(false, false));
}

// The first map is left in first person and must come back that way, while the hall starts in
// NORMAL with its own distance of 40.
TEST_F(MapCamera, EachMapRemembersItsViewAndBringsItsSettings) {
    auto& hall = addMap("Hall");
    hall.tpCamera.emplace().distance = 40;
    startOnMap();
    press(SWITCH_VIEW);
    EXPECT_TRUE(heroChr().isHidden());

    mapScene().ReservationChangeMap(hall.guId, 1, 1);
    waitForMap(hall);
    EXPECT_EQ(mapScene().CurrentCameraMode(), Mode::NORMAL);
    EXPECT_EQ(mapScene().dist, 40);
    EXPECT_FALSE(heroChr().isHidden());

    mapScene().ReservationChangeMap(map.guId, 1, 1);
    waitForMap(map);
    EXPECT_EQ(mapScene().CurrentCameraMode(), Mode::VIEW);
    mapScene().RefreshHeroMapChr();
    EXPECT_TRUE(heroChr().isHidden());
    EXPECT_EQ(heroChr().getCell(), (Point{1, 1}));
}

TEST_F(MapCamera, SmoothTurnsTakeTheShortWayAndEndExactly) {
    startOnMap();
    mapScene().changeCameraMode(Mode::VIEW);
    const auto framesToTurn = [&] { return stepUntil([&] { return !mapScene().IsCameraScroll(); }); };

    heroChr().setDirection(Facing::NEG_Z, true);
    mapScene().yangle = 351;
    // The short way from 351 to 90 is 99 degrees forward. At 3 degrees a frame, ten frames reach
    // 381, which is 21, and the remaining 69 degrees take 23 more.
    mapScene().ScrollCameraY(90);
    step(10);
    EXPECT_NEAR(mapScene().yangle, 21, 0.01);
    EXPECT_NEAR(framesToTurn(), 23, 1);
    EXPECT_EQ(mapScene().yangle, 90);

    heroChr().setDirection(Facing::NEG_X, true);
    // A script's turn is relative and keeps its full length: -360 goes once round instead of
    // nowhere. At 4 degrees a frame 90 falls to 50, the other 320 degrees take 80 frames, and the
    // held key adds nothing.
    mapScene().EventScrollCameraY(-360);
    press(CLOCKWISE, 9);
    EXPECT_NEAR(mapScene().yangle, 50, 0.01);
    EXPECT_NEAR(framesToTurn(), 80, 1);
    EXPECT_EQ(mapScene().yangle, 90);
}

TEST(MapCameraHeadings, ConvertToFacingsAndBack) {
    // A quarter includes its lower edge: 44.9 still gives 0, but 45 gives 2. For -810, three full
    // turns added make 270, which lies between 225 and 315 and gives 3.
    const std::pair<float, int> facings[] = {{-45, 0}, {44.9f, 0}, {45, 2},   {135, 1},
                                             {225, 3}, {315, 0},   {-810, 3}, {NAN, 0}};
    for (const auto& [heading, facing] : facings)
        EXPECT_EQ(MapScene::DegreeToCharacterDirection(heading), facing) << heading;

    MapCharacter character;
    const std::pair<int, float> headings[] = {{0, 0}, {1, 180}, {2, 90}, {3, 270}, {99, 180}, {-5, 180}};
    for (const auto& [facing, heading] : headings) {
        character.setDirection(facing, true);
        EXPECT_EQ(MapScene::CharacterDirectionToDegree(character), heading) << facing;
    }
}

TEST_F(MapCamera, SurvivesDamagedSavedValues) {
    startOnMap();
    // Adding 360 to -1e-20 rounds to 360 itself in a float, just outside the range, and 1e30 is
    // too big for subtracting 360 to change it. NaN fails both comparisons below.
    for (const float heading : {1e30f, -1e-20f, INFINITY, NAN}) {
        // A reference into the running game's data, so the next lines damage the very values that
        // the reset loads.
        auto& saved = main().data->start.camera = mapScene().saveCameraSettings();
        saved->cameraControlMode = Mode{7};
        saved->yangle = heading;
        main().DoReset(false, true);
        waitForMap();
        EXPECT_THAT(mapScene().yangle, testing::AllOf(testing::Ge(0), testing::Lt(360))) << heading;
        EXPECT_EQ(mapScene().CurrentCameraMode(), Mode::NORMAL);
    }
}

TEST_F(MapCamera, AScreenPositionLiesOnItsCharacterAlsoFarFromTheCentre) {
    map.setSize(30, 30);
    settings.startX = settings.startY = 15;
    const std::pair<Point, Color> figures[] = {
        {{11, 11}, Colors::Blue}, {{19, 19}, Colors::Yellow}, {{21, 12}, {255, 0, 255}}, {{9, 18}, {0, 255, 255}}};
    std::vector<Rom::Event*> events;
    for (const auto& [cell, color] : figures)
        events.push_back(&addFigure(cell, "figure" + std::to_string(events.size()), color));
    startOnMap();

    for (const float heading : {0.0f, 170.0f}) {
        mapScene().yangle = heading;
        step(2);
        Host::Bitmap shown = picture();
        for (size_t i = 0; i < events.size(); ++i) {
            const Rectangle drawn = boundsOf(shown, near(figures[i].second));
            const Point feet = screenPosOf(chr(*events[i]), Where::Ground);
            const Point body = screenPosOf(chr(*events[i]), Where::Body);
            EXPECT_TRUE(drawn.contains(body)) << i;
            EXPECT_NEAR(body.x, drawn.x + drawn.width / 2, 4) << i;
            // The ground position carries an offset meant for effects, which is taken off again to
            // get the feet.
            EXPECT_NEAR(feet.y - MapScene::EFFECT_2D_GROUND_OFFSET, drawn.bottom(), 20) << i;
            // A black cross, 9 pixels each way, marks the reported position in the kept picture,
            // unless it missed the figure.
            for (int along = -4; along <= 4 && drawn.contains(body); ++along)
                shown.at(body.x + along, body.y) = shown.at(body.x, body.y + along) = Colors::Black;
        }
        keepPicture(shown, "screen-positions-" + std::to_string(toInt(heading)));
    }
}

TEST_F(MapCamera, FirstPersonSeesWhatIsAheadAndNotWhatIsBehind) {
    map.cameraMode = Mode::VIEW;
    auto& ahead = addFigure({5, 8}, "ahead", Colors::Blue);
    auto& behind = addFigure({4, 1}, "behind", Colors::Yellow);
    startOnMap();
    step();

    const Host::Bitmap shown = picture();
    keepPicture(shown, "first-person");
    EXPECT_EQ(countPixels(shown, near(HERO_COLOR)), 0);
    EXPECT_EQ(countPixels(shown, near(Colors::Yellow)), 0);
    const Rectangle drawn = boundsOf(shown, near(Colors::Blue));
    EXPECT_LT(drawn.right(), 480) << "+x is to the left of someone who faces +z";
    EXPECT_TRUE(drawn.contains({screenPosOf(chr(ahead), Where::Body).x, drawn.y}));
    // A character behind the camera gets a position far off the screen, and the ground offset is
    // added even to that.
    EXPECT_EQ(screenPosOf(chr(behind), Where::Head), (Point{10000, 10000}));
    EXPECT_EQ(screenPosOf(chr(behind), Where::Ground), (Point{10000, 10048}));
}

} // namespace
} // namespace Tavek::Testing
