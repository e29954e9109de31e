#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/input/pad/SliderGadget.h"
#include "platform/input/pad/StickGadget.h"

namespace SharpQorIO {

/// The on-screen pad: eight buttons, a stick, two camera sliders and their touch table. Owned by a Controller, which
/// tells it what to show.
class ControllerVirtual {
public:
    enum class Button : int32_t { CHECK, DASH, MENU, CAMERA, FPS, RESET, ZOOM_PLUS, ZOOM_MINUS, MAX };
    enum class Stick : int32_t { MOVE, MAX };
    enum class Slider : int32_t { CAMERA_VERTICAL, CAMERA_HORIZONTAL, MAX };
    /// The CAMERA button steps through these: without the camera gadgets, with them, and with no gadgets at all.
    enum class Mode : int32_t { Normal, CameraShow, Photo };
    enum class ShowGadget : int32_t { All, Logo, Title, Message, MessageChoices, Event, Movie, Menu, Walk, Battle };

    using GadgetList = std::vector<ButtonGadget*>;

    struct GadgetSet {
        GadgetList shown, disabled, hidden;
    };

    /// Seconds for the gadgets to come or go.
    static constexpr float ShowTime = 0.4f;

    ControllerVirtual();
    ControllerVirtual(const ControllerVirtual&) = delete;
    ControllerVirtual& operator=(const ControllerVirtual&) = delete;

    /// Lays the gadgets out, and hides them.
    void initialize();
    void update();
    void draw() const;

    void show(ShowGadget set, float time);
    void hide(float time);
    /// What a set comes to in the current mode and on the current map.
    GadgetSet getShowGadget(ShowGadget set);

    /// 1 for a named input that is touched, -1 for a slider's minus side, else 0.
    int getValue(std::string_view name);
    Vector2 getAxis() { return getStick(Stick::MOVE).getAxis(); }

    ButtonGadget& getButton(Button button) { return mButtonList.at(static_cast<size_t>(button)); }
    StickGadget& getStick(Stick stick) { return mStickList.at(static_cast<size_t>(stick)); }
    SliderGadget& getSlider(Slider slider) { return mSliderList.at(static_cast<size_t>(slider)); }
    const Touch& touch() const { return mTouch; }
    Mode mode() const { return mMode; }
    ShowGadget currentSet() const { return mShowGadget; }

    /// While clear, no named input is touched.
    bool Enable = true;
    bool mapFixCamera = true;
    bool mapFixCameraMode = true;

private:
    void layOutMainGadgets();
    void layOutCameraGadgets();
    void updateMode();
    void setMode(Mode mode, Vector4 cameraButtonColor);
    void updateModeShow();
    GadgetSet getPlainSet(ShowGadget set);
    /// The gadgets that move the camera, which leaves out the FPS button.
    GadgetList getCameraMoveGadgets();

    std::deque<ButtonGadget> mButtonList;
    std::deque<StickGadget> mStickList;
    std::deque<SliderGadget> mSliderList;
    /// In the order of updating and drawing.
    GadgetList mGadgets;
    Touch mTouch;
    Mode mMode = Mode::Normal;
    bool mIsShow = true;
    ShowGadget mShowGadget = ShowGadget::Walk;
    float mShowTime = 0;
};

} // namespace SharpQorIO
