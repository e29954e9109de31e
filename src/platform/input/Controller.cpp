/*
 * Answers input names with numbers taken from the on-screen pad, the keyboard, the gamepad and the
 * pointer. getValue asks the pad first and falls back to a table of small functions that read the
 * host's devices at the moment of the call, so the table itself holds no state. Once a frame,
 * update passes the map's camera settings to the pad, notes which kind of device was used last,
 * and from that and the game's situation shows or hides the pad's gadgets. The last device, the
 * touched arrows and the event counter are static, so they are shared by all controllers and
 * outlive them.
 */
#include "platform/input/Controller.h"

#include <cmath>
#include <unordered_map>

#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/input/InputState.h"
#include "platform/GameLink.h"
#include "platform/input/pad/ControllerVirtual.h"

namespace SharpQorIO {

Controller::InputState Controller::inputState = InputState::BASE;
bool Controller::repeatTouchUp = false;
bool Controller::repeatTouchDown = false;
bool Controller::repeatTouchLeft = false;
bool Controller::repeatTouchRight = false;
int Controller::elapsedFramesDuringEvent = 0;

namespace {

using Tavek::Engine::GameLink;
using Tavek::Engine::PadSituation;
using Tavek::Host::Key;
using Tavek::Host::PadAxis;
using Tavek::Host::PadButton;

// The statics outlive the controller object, so without this an arrow still marked as touched when
// a run ends would hold its direction down in the next one.
const Tavek::RunReset reset(Tavek::RunReset::Layer::Platform, [] {
    Controller::inputState = Controller::InputState::BASE;
    Controller::repeatTouchUp = Controller::repeatTouchDown = false;
    Controller::repeatTouchLeft = Controller::repeatTouchRight = false;
    Controller::elapsedFramesDuringEvent = 0;
});

const Tavek::Host::InputState& devices() {
    return Tavek::Host::engine().input();
}

// The D-pad takes priority over the stick. Opposite buttons held together cancel to 0, and then
// the stick decides: left and right held with the stick at 0.3 give 0.3.
float dpadOrStick(PadButton minus, PadButton plus, PadAxis stick) {
    const int dpad = devices().isHeld(plus) - devices().isHeld(minus);
    return dpad != 0 ? static_cast<float>(dpad) : devices().axis(stick);
}

float moveX() {
    return dpadOrStick(PadButton::DpadLeft, PadButton::DpadRight, PadAxis::LeftX);
}

float moveY() {
    return dpadOrStick(PadButton::DpadDown, PadButton::DpadUp, PadAxis::LeftY);
}

float cameraX() {
    return devices().axis(PadAxis::RightX);
}

float cameraY() {
    return devices().axis(PadAxis::RightY);
}

// Gives 1 when at least one of the controls is held, else 0. Keys and pad buttons both fit, and
// each instantiation is a plain function whose address can stand in the table.
template <auto... controls>
int held() {
    return (devices().isHeld(controls) || ...);
}

// The touched arrow is a reference parameter bound to the static flag itself, so its current value
// is read on each call and not fixed when the table is built.
template <Key arrow, Key letter, const bool& touchedArrow>
int direction() {
    return held<arrow, letter>() || touchedArrow;
}

// Turns an analogue axis into -1, 0 or 1. The comparisons are strict: 0.6 gives 1, -0.7 gives -1,
// and exactly 0.5 still gives 0.
template <float (*axis)()>
int tilt() {
    constexpr float threshold = 0.5f;
    return (axis() > threshold) - (axis() < -threshold);
}

/// While the cursor shows, the pointer works the menus and the pad instead.
int pointerGesture() {
    const auto map = GameLink::current().padSituation().map;
    return map && !map->cursorVisible && devices().isPointerHeld();
}

// One key may serve several names: C answers to both MENU_0 and CAMERA_ZOOM_IN. The paired camera
// rotations of the pad share one signed axis, so a caller has to look at the sign to tell the two
// directions apart.
const std::unordered_map<std::string_view, int (*)()> namedInputs = {
    {"UP_0", direction<Key::UpArrow, Key::W, Controller::repeatTouchUp>},
    {"DOWN_0", direction<Key::DownArrow, Key::S, Controller::repeatTouchDown>},
    {"LEFT_0", direction<Key::LeftArrow, Key::A, Controller::repeatTouchLeft>},
    {"RIGHT_0", direction<Key::RightArrow, Key::D, Controller::repeatTouchRight>},
    {"DECIDE_0", held<Key::Z, Key::Return, Key::Space>},
    {"CANCEL_0", held<Key::X, Key::Escape, Key::RightControl>},
    {"MENU_0", held<Key::C>},
    {"DASH_0", held<Key::LeftShift, Key::RightShift>},
    {"TOUCH", pointerGesture},
    {"CAMERA_VERTICAL_ROT_UP", held<Key::R>},
    {"CAMERA_VERTICAL_ROT_DOWN", held<Key::F>},
    {"CAMERA_HORIZONTAL_ROT_CLOCKWISE", held<Key::Q>},
    {"CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE", held<Key::E>},
    {"CAMERA_ZOOM_IN", held<Key::C>},
    {"CAMERA_ZOOM_OUT", held<Key::V>},
    {"CAMERA_POSITION_RESET", held<Key::K>},
    {"CAMERA_CONTROL_MODE_CHANGE", held<Key::B>},
    {"PAD_X", tilt<moveX>},
    {"PAD_Y", tilt<moveY>},
    {"PAD_DECIDE", held<PadButton::South>},
    {"PAD_CANCEL", held<PadButton::East>},
    {"PAD_CAMERA_CONTROL_MODE_CHANGE", held<PadButton::North>},
    {"PAD_DASH", held<PadButton::West>},
    {"PAD_CAMERA_POSITION_RESET", held<PadButton::RightStick>},
    {"PAD_CAMERA_ZOOM_IN", held<PadButton::RightShoulder>},
    {"PAD_CAMERA_ZOOM_OUT", held<PadButton::LeftShoulder>},
    {"PAD_CAMERA_HORIZONTAL_ROT_CLOCKWISE", tilt<cameraX>},
    {"PAD_CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE", tilt<cameraX>},
    {"PAD_CAMERA_VERTICAL_ROT_UP", tilt<cameraY>},
    {"PAD_CAMERA_VERTICAL_ROT_DOWN", tilt<cameraY>},
};

// Compares by size but returns the signed value: -0.8 against 0.5 gives -0.8. On a tie the
// on-screen value is taken.
float stronger(float gamepad, float onScreen) {
    return std::abs(gamepad) > std::abs(onScreen) ? gamepad : onScreen;
}

// The first match wins, so the order is a priority. The scene outranks the map's state, and an
// open window outranks the battle: a menu opened in battle gets the Menu gadgets, not the Battle
// ones.
ControllerVirtual::ShowGadget gadgetsFor(PadSituation::Scene scene, const PadSituation::MapState& map) {
    using enum ControllerVirtual::ShowGadget;
    if (scene == PadSituation::Scene::Logo)
        return Logo;
    if (scene == PadSituation::Scene::Title)
        return Title;
    if (map.menuOpen)
        return Menu;
    if (map.choicesOpen)
        return MessageChoices;
    if (map.messageOpen)
        return Message;
    if (map.isBattle)
        return Battle;
    return map.playerLocked ? Event : Walk;
}

} // namespace

Controller::Controller() : mControllerVirtual(std::make_unique<ControllerVirtual>()) {}

// Defined here, where ControllerVirtual is a complete type. The header only declares it, and
// unique_ptr cannot delete an incomplete type.
Controller::~Controller() = default;

void Controller::initialize() {
    mControllerVirtual->initialize();
}

void Controller::update() {
    const PadSituation situation = GameLink::current().padSituation();
    // Without a map the pad keeps the camera settings it was last given.
    if (situation.map) {
        mControllerVirtual->mapFixCamera = situation.map->mapFixCamera;
        mControllerVirtual->mapFixCameraMode = situation.map->mapFixCameraMode;
    }
    if (situation.visibleVirtualPad)
        mControllerVirtual->update();

    if (mControllerVirtual->touch().isTouchPressed())
        inputState = InputState::TOUCHPANEL;
    // Tested after the touch, so a key or button wins when both happen in the same frame.
    if (devices().isAnyKeyOrPadButtonHeld())
        inputState = InputState::KEYBOARD;

    // BASE passes this test as well, so the pad can appear before the player has used any device.
    // The test for a map also guards showPad, which dereferences it unchecked.
    if (situation.map && situation.map->cursorVisible && inputState != InputState::KEYBOARD)
        showPad(situation);
    else
        mControllerVirtual->hide(ControllerVirtual::ShowTime);
}

// Needs a situation that has a map.
void Controller::showPad(const PadSituation& situation) {
    // Counts calls of this method, so it stands still in frames where the pad is hidden, and the
    // first call with the player unlocked sets it back to 0.
    elapsedFramesDuringEvent = situation.map->playerLocked ? elapsedFramesDuringEvent + 1 : 0;

    const ControllerVirtual::ShowGadget gadgets = gadgetsFor(situation.scene, *situation.map);
    StickGadget& stick = mControllerVirtual->getStick(ControllerVirtual::Stick::MOVE);
    // The stick moves freely only while walking without grid snapping; otherwise it is limited to
    // four directions.
    stick.IsFourWay = gadgets != ControllerVirtual::ShowGadget::Walk || situation.snapToGrid;
    stick.IsForceTouchDown = gadgets != ControllerVirtual::ShowGadget::Menu;
    mControllerVirtual->show(gadgets, ControllerVirtual::ShowTime);
}

void Controller::draw() const {
    if (GameLink::current().padSituation().visibleVirtualPad)
        mControllerVirtual->draw();
}

// Any pad value other than 0 is final, negative ones included. A 0 from the pad means it has no
// answer, and the table is tried next.
int Controller::getValue(std::string_view keyType) {
    if (const int value = mControllerVirtual->getValue(keyType))
        return value;
    const auto found = namedInputs.find(keyType);
    return found == namedInputs.end() ? 0 : found->second();
}

// Unlike getValue, this applies no threshold: with the D-pad and the on-screen stick idle, a
// gamepad stick at 0.3 gives 0.3 here but 0 from the table. The answer for an unknown name lies
// outside the -1 to 1 range of a stick, so it cannot be mistaken for a position.
float Controller::getAxis(std::string_view keyName) const {
    constexpr float noSuchAxis = -2;
    if (keyName == "PAD_X")
        return stronger(moveX(), mControllerVirtual->getAxis().x);
    if (keyName == "PAD_Y")
        return stronger(moveY(), mControllerVirtual->getAxis().y);
    return noSuchAxis;
}

SharpQorMath::Vector2 Controller::getTouchPos(int index) const {
    const auto point = Touch::getPointFromIndex(index);
    return point ? point->Pos : SharpQorMath::Vector2{};
}

// The id is ignored: the answer is about the pad's touch as a whole.
bool Controller::isTouchPressed(int) const {
    return mControllerVirtual->touch().isTouchPressed();
}

bool Controller::isTouchDown(int) const {
    return mControllerVirtual->touch().isTouchDown();
}

bool Controller::isUp(std::string_view keyType) const {
    return (keyType == "F1" && devices().wasReleased(Key::F1)) || (keyType == "F2" && devices().wasReleased(Key::F2));
}

} // namespace SharpQorIO
