/*
 * Runs the on-screen pad: it decides which gadgets are shown, disabled or hidden, and answers
 * named inputs from them. The caller's set, the CAMERA button's mode and the two map flags
 * together select the gadgets in getShowGadget, and show passes the outcome on to them. The last
 * set and time are remembered, so that a mode change can apply them again. Inputs are looked up by
 * name in a table of functions that ask the gadgets about their touches.
 */
#include "platform/input/pad/ControllerVirtual.h"

#include <algorithm>
#include <unordered_map>

#include "platform/input/Controller.h"

namespace SharpQorIO {
namespace {

using Pad = ControllerVirtual;
using Direction = StickGadget::Button;

constexpr Vector4 cameraButtonNormal{255, 255, 255, 127.5f};
constexpr Vector4 cameraButtonLit{109, 247, 156, 191.25f};
// Fully transparent, and taken as the base colour of the button's move, so the button vanishes at
// once on entering Photo instead of sliding off in view.
constexpr Vector4 cameraButtonClear{};

/// An event that locks the player for less than this does not make the walking gadgets flicker.
constexpr int eventFramesBeforeHiding = 2;

template <Direction... directions>
int steered(Pad& pad) {
    // A diagonal answers to two names: RIGHT_UP makes both UP_0 and RIGHT_0 return 1.
    const Direction direction = pad.getStick(Pad::Stick::MOVE).getTouchButton();
    return ((direction == directions) || ...);
}

template <Pad::Button button>
int touched(Pad& pad) {
    return pad.getButton(button).isTouch();
}

template <Pad::Slider slider>
int slid(Pad& pad) {
    // Both names of a slider read this same signed value, so its minus side is -1 under either
    // name.
    return pad.getSlider(slider).side();
}

/// Battles have no MENU button, and no use for dashing.
int cancelled(Pad& pad) {
    return touched<Pad::Button::MENU>(pad) ||
           (pad.currentSet() == Pad::ShowGadget::Battle && touched<Pad::Button::DASH>(pad));
}

const std::unordered_map<std::string_view, int (*)(Pad&)> namedInputs = {
    {"UP_0", steered<Direction::UP, Direction::RIGHT_UP, Direction::LEFT_UP>},
    {"DOWN_0", steered<Direction::DOWN, Direction::RIGHT_DOWN, Direction::LEFT_DOWN>},
    {"LEFT_0", steered<Direction::LEFT, Direction::LEFT_UP, Direction::LEFT_DOWN>},
    {"RIGHT_0", steered<Direction::RIGHT, Direction::RIGHT_UP, Direction::RIGHT_DOWN>},
    {"DECIDE_0", touched<Pad::Button::CHECK>},
    {"CANCEL_0", cancelled},
    {"DASH_0", touched<Pad::Button::DASH>},
    {"PAD_CAMERA_CONTROL_MODE_CHANGE", touched<Pad::Button::FPS>},
    {"PAD_CAMERA_POSITION_RESET", touched<Pad::Button::RESET>},
    {"PAD_CAMERA_ZOOM_IN", touched<Pad::Button::ZOOM_PLUS>},
    {"PAD_CAMERA_ZOOM_OUT", touched<Pad::Button::ZOOM_MINUS>},
    {"PAD_CAMERA_VERTICAL_ROT_UP", slid<Pad::Slider::CAMERA_VERTICAL>},
    {"PAD_CAMERA_VERTICAL_ROT_DOWN", slid<Pad::Slider::CAMERA_VERTICAL>},
    {"PAD_CAMERA_HORIZONTAL_ROT_CLOCKWISE", slid<Pad::Slider::CAMERA_HORIZONTAL>},
    {"PAD_CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE", slid<Pad::Slider::CAMERA_HORIZONTAL>},
};

void remove(Pad::GadgetList& list, const Pad::GadgetList& unwanted) {
    for (ButtonGadget* gadget : unwanted)
        std::erase(list, gadget);
}

} // namespace

ControllerVirtual::ControllerVirtual() {
    const auto create = [this](auto& list, auto count) {
        // mGadgets points into the lists, which works because a deque leaves its elements in place
        // as it grows at the end.
        for (int32_t i = 0; i < Tavek::numberOf(count); ++i)
            mGadgets.push_back(&list.emplace_back(*this));
    };
    create(mButtonList, Button::MAX);
    create(mStickList, Stick::MAX);
    create(mSliderList, Slider::MAX);
}

void ControllerVirtual::initialize() {
    layOutMainGadgets();
    layOutCameraGadgets();
    // Has to follow the layout, since setShowAnim puts each gadget in state Show. With a time of 0
    // the gadgets reach their hidden places at the next update.
    hide(0);
}

void ControllerVirtual::update() {
    // Touches come first, so that the mode and the gadgets judge this frame's points. The gadgets
    // come last, so a move started by a mode change advances in the same frame.
    mTouch.update();
    updateMode();
    for (ButtonGadget* gadget : mGadgets)
        gadget->update();
}

void ControllerVirtual::draw() const {
    for (const ButtonGadget* gadget : mGadgets)
        gadget->draw();
}

void ControllerVirtual::show(ShowGadget set, float time) {
    mIsShow = true;
    mShowGadget = set;
    mShowTime = time;

    const GadgetSet gadgets = getShowGadget(set);
    for (ButtonGadget* gadget : gadgets.shown)
        gadget->show(time);
    for (ButtonGadget* gadget : gadgets.disabled)
        gadget->disable(time);
    // The shown and disabled gadgets have already been told. The others keep their look until a
    // later call gets past this test.
    if (set == ShowGadget::Event && Controller::elapsedFramesDuringEvent < eventFramesBeforeHiding)
        return;
    for (ButtonGadget* gadget : gadgets.hidden)
        gadget->hide(time);
}

void ControllerVirtual::hide(float time) {
    mIsShow = false;
    // The set goes back to All so that DASH no longer counts as cancel after a battle.
    mShowGadget = ShowGadget::All;
    mShowTime = time;
    for (ButtonGadget* gadget : mGadgets)
        gadget->hide(time);
}

ControllerVirtual::GadgetSet ControllerVirtual::getShowGadget(ShowGadget set) {
    // All passes over the mode and the map flags, and leaves nothing disabled or hidden.
    if (set == ShowGadget::All)
        return {.shown = mGadgets};

    // Photo starts from an empty set, which hides everything, but a battle keeps its gadgets even
    // then.
    GadgetSet gadgets = mMode == Mode::Photo && set != ShowGadget::Battle ? GadgetSet{} : getPlainSet(set);
    if (mMode == Mode::Normal || mapFixCamera)
        remove(gadgets.shown, getCameraMoveGadgets());
    if (mMode == Mode::Normal || mapFixCameraMode)
        std::erase(gadgets.shown, &getButton(Button::FPS));

    // Whatever is neither shown nor disabled is hidden, so no gadget gets two orders. For Walk in
    // Normal mode, 11 gadgets less the five camera movers and FPS leave 5 shown and 6 hidden.
    gadgets.hidden = mGadgets;
    remove(gadgets.hidden, gadgets.shown);
    remove(gadgets.hidden, gadgets.disabled);
    return gadgets;
}

ControllerVirtual::GadgetSet ControllerVirtual::getPlainSet(ShowGadget set) {
    ButtonGadget* check = &getButton(Button::CHECK);
    ButtonGadget* stick = &getStick(Stick::MOVE);
    switch (set) {
    case ShowGadget::Title:
    case ShowGadget::MessageChoices:
    case ShowGadget::Menu: return {.disabled = {check, stick}};
    case ShowGadget::Message:
    case ShowGadget::Event:
    case ShowGadget::Movie: return {.shown = {check}, .disabled = {stick}};
    case ShowGadget::Walk: return {.shown = mGadgets};
    case ShowGadget::Battle: return {.shown = {&getButton(Button::DASH), check, stick}};
    default: return {};
    }
}

ControllerVirtual::GadgetList ControllerVirtual::getCameraMoveGadgets() {
    return {&getButton(Button::RESET), &getButton(Button::ZOOM_PLUS), &getButton(Button::ZOOM_MINUS),
            &getSlider(Slider::CAMERA_HORIZONTAL), &getSlider(Slider::CAMERA_VERTICAL)};
}

void ControllerVirtual::updateMode() {
    // isTouch stays true while a finger rests on the CAMERA button, so stepping the mode depends
    // on this test as well.
    if (!mTouch.isTouchDown())
        return;
    // Leaving Photo does not ask where the touch is, because the CAMERA button may itself be
    // hidden.
    if (mMode == Mode::Photo) {
        setMode(Mode::Normal, cameraButtonNormal);
    } else if (getButton(Button::CAMERA).isTouch()) {
        // With both map flags set, CameraShow would add no gadget to Normal, so the button goes
        // straight to Photo.
        if (mMode == Mode::Normal && !(mapFixCamera && mapFixCameraMode))
            setMode(Mode::CameraShow, cameraButtonLit);
        else
            setMode(Mode::Photo, cameraButtonClear);
    }
}

void ControllerVirtual::setMode(Mode mode, Vector4 cameraButtonColor) {
    // Set before the gadgets are shown again, because getShowGadget reads it.
    mMode = mode;
    getButton(Button::CAMERA).Color = cameraButtonColor;
    updateModeShow();
}

void ControllerVirtual::updateModeShow() {
    if (mIsShow)
        show(mShowGadget, mShowTime);
    else
        hide(mShowTime);
}

int ControllerVirtual::getValue(std::string_view name) {
    const auto found = namedInputs.find(name);
    // An unknown name gives 0. While Enable is clear the function is not called, so asking for an
    // input does not take hold of a touch.
    return Enable && found != namedInputs.end() ? found->second(*this) : 0;
}

} // namespace SharpQorIO
