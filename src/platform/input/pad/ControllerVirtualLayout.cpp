#include "platform/gfx/Graphics.h"
#include "platform/input/pad/ControllerVirtual.h"

namespace SharpQorIO {
namespace {

using Parts = PadImage::Parts;

constexpr Vector2 canvas{Tavek::Engine::Graphics::ScreenWidth(), Tavek::Engine::Graphics::ScreenHeight()};
/// The layout is drawn on a grid of eighths of the canvas.
constexpr Vector2 unit = canvas / 8;
/// How far a gadget moves to leave the canvas.
constexpr Vector2 away = canvas / 4;
constexpr float depth = -10;

constexpr float checkInset = 20;
constexpr float dashOverhang = 30;
constexpr float dashRise = 130;
constexpr float topRowSpread = 10;
constexpr float topRowRise = 7;
constexpr float sliderRise = 20;
constexpr Vector4 checkArea{6.25f * unit.x, 6.25f * unit.y, canvas.x, canvas.y};
constexpr Vector4 dashArea{7 * unit.x, 4 * unit.y, canvas.x, 6 * unit.y};

constexpr Vector4 faint{1, 1, 1, 0.1f};
constexpr Vector4 clear{1, 1, 1, 0};

Vector3 at(Vector2 position) {
    return {position.x, position.y, depth};
}

/// A gadget that fades out where it stands.
void placeFading(ButtonGadget& gadget, Parts part, Vector2 position, Vector4 disabledColor) {
    gadget.Parts = part;
    gadget.setShowAnim({at(position)});
    gadget.setDisableAnim({at(position), disabledColor});
    gadget.setHideAnim({at(position), clear});
}

/// A gadget that slides off the canvas, in a direction given as -1, 0 or 1 on each axis.
void placeSliding(ButtonGadget& gadget, Parts part, Vector2 position, Vector2 direction) {
    gadget.Parts = part;
    gadget.setShowAnim({at(position)});
    gadget.setDisableAnim({at(position)});
    gadget.setHideAnim({at(position + direction * away)});
}

void placeSlider(SliderGadget& slider, Vector2 position, Vector2 direction) {
    const float margin = PadImage::getSize(Parts::SLIDER).y / 2;
    placeSliding(slider, Parts::SLIDER, position, direction);
    slider.PartsCenter = Parts::SLIDER_CENTER;
    slider.setHitMargin({margin, margin});
}

} // namespace

void ControllerVirtual::layOutMainGadgets() {
    const Vector2 cell = PadImage::getSize(Parts::CHECK);

    placeFading(getButton(Button::CHECK), Parts::CHECK, canvas - cell - Vector2(checkInset, 0), faint);
    getButton(Button::CHECK).setHitRange(checkArea);
    placeFading(getButton(Button::DASH), Parts::DASH, canvas - cell + Vector2(dashOverhang, -dashRise), clear);
    getButton(Button::DASH).setHitRange(dashArea);

    // These two are centred on the top corners, so only a quarter of each shows.
    placeSliding(getButton(Button::MENU), Parts::MENU, Vector2(canvas.x, 0) - cell / 2, {1, -1});
    placeSliding(getButton(Button::CAMERA), Parts::CAMERA, -cell / 2, {-1, -1});

    StickGadget& stick = getStick(Stick::MOVE);
    placeFading(stick, Parts::STICK, Vector2(unit.x, 6 * unit.y) - cell / 2, faint);
    stick.PartsCenter = Parts::STICK_CENTER;
}

void ControllerVirtual::layOutCameraGadgets() {
    const Vector2 cell = PadImage::getSize(Parts::CHECK);
    const Vector2 topButton = PadImage::getSize(Parts::FPS);
    const Vector2 slider = PadImage::getSize(Parts::SLIDER);

    const float topRow = cell.y / 2 - topRowRise - topButton.y;
    const float topRowInset = unit.x - topRowSpread;
    placeSliding(getButton(Button::FPS), Parts::FPS, {topRowInset, topRow}, {0, -1});
    placeSliding(getButton(Button::RESET), Parts::RESET, {canvas.x - topRowInset - topButton.x, topRow}, {0, -1});

    // The zoom buttons stand above the centre of DASH, and the vertical slider mirrors them.
    const float columnInset = cell.x / 2 - dashOverhang;
    const float zoomLeft = canvas.x - columnInset - PadImage::getSize(Parts::PLUS).x / 2;
    placeSliding(getButton(Button::ZOOM_PLUS), Parts::PLUS, {zoomLeft, 3 * unit.y}, {1, 0});
    placeSliding(getButton(Button::ZOOM_MINUS), Parts::MINUS, {zoomLeft, 1.75f * unit.y}, {1, 0});

    getSlider(Slider::CAMERA_VERTICAL).IsVertical = true;
    placeSlider(getSlider(Slider::CAMERA_VERTICAL), {columnInset - slider.y / 2, 1.5f * unit.y}, {-1, 0});
    placeSlider(getSlider(Slider::CAMERA_HORIZONTAL), Vector2(checkArea.x, canvas.y - sliderRise) - slider, {0, 1});
}

} // namespace SharpQorIO
