/*
 * Picks a render width when the game starts and watches the frame rate for a reason to go lower.
 * Start fills the list of widths and applies its last entry; until then the list is empty and
 * SetResolution does nothing. Update feeds a window of six samples, and a low average calls Down.
 * Down and Up refill the window, so samples from before a step do not count towards the next one.
 */
#include "shell/HostResolution.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "core/Log.h"
#include "core/Numbers.h"
#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/render/Display.h"

using namespace Tavek;

namespace {

constexpr int WIDEST_RENDER = 2 * HostResolution::ScreenSizeW;
// The limit is 1921, one above the widest render, so a screen of that width is still rendered at
// its own size.
constexpr int WIDEST_NATIVE_SCREEN = WIDEST_RENDER + 1;
/// A slower frame is a pause, such as a return from the background.
constexpr float SLOWEST_SAMPLE = 3;
constexpr float SAGGING_FRAME_RATE = 45;

struct State {
    std::vector<int> widths;
    /// Height over width.
    float aspect = 0;
    // -1 stands for no choice yet. It never equals a clamped index, so the first SetResolution
    // after Start goes through.
    int currentIndex = -1;
    /// The oldest first.
    std::array<float, 6> frameRates{};
};

State state;
const RunReset reset(RunReset::Layer::Game, [] { state = {}; });

// A 1920 wide screen keeps 1920, 2560 is halved to 1280, and 5120 would give 2560 but is capped at
// 1920.
int renderWidthFor(int screenWidth) {
    return screenWidth <= WIDEST_NATIVE_SCREEN ? screenWidth : std::min(screenWidth / 2, WIDEST_RENDER);
}

} // namespace

void HostResolution::Start() {
    const Host::Display& display = Host::engine().display();
    ClearFrameRateList();
    // The lower bound of 1 keeps a display that reports no width from causing a division by zero.
    state.aspect = static_cast<float>(display.screenHeight()) / static_cast<float>(std::max(display.screenWidth(), 1));
    state.widths = {renderWidthFor(display.screenWidth())};
    state.currentIndex = -1;
    SetResolution(countOf(state.widths) - 1);
}

void HostResolution::Update() {
    const float frameTime = Host::engine().clock().frameTime();
    // A time of zero has no rate, and a frame longer than a third of a second is left out of the
    // window.
    if (frameTime <= 0 || 1 / frameTime < SLOWEST_SAMPLE)
        return;
    AddFrameRateList(1 / frameTime);
    // The window starts at 60, so three samples of 30 bring the average to (3 * 60 + 3 * 30) / 6 =
    // 45, which already counts as sagging.
    if (GetFrameRateAve() <= SAGGING_FRAME_RATE)
        Down();
}

void HostResolution::SetResolution(int index) {
    if (state.widths.empty())
        return;
    index = std::clamp(index, 0, countOf(state.widths) - 1);
    // Stores the new index and compares the old one, so a step clamped back to the same entry ends
    // here.
    if (std::exchange(state.currentIndex, index) == index)
        return;

    Host::Display& display = Host::engine().display();
    const int width = state.widths[index];
    // The aspect is the one taken at Start: a 2560 x 1440 screen has 0.5625, so a width of 1280
    // gets a height of 720.
    const int height = toInt(width * state.aspect);
    if (width == display.screenWidth())
        return;
    display.setResolution(width, height);
    Log::write(fmt::format("Rendering at {} x {}.", width, height));
}

void HostResolution::Down() {
    SetResolution(state.currentIndex - 1);
    ClearFrameRateList();
}

void HostResolution::Up() {
    SetResolution(state.currentIndex + 1);
    ClearFrameRateList();
}

void HostResolution::ClearFrameRateList() {
    state.frameRates.fill(FrameRate);
}

void HostResolution::AddFrameRateList(float fps) {
    std::shift_left(state.frameRates.begin(), state.frameRates.end(), 1);
    state.frameRates.back() = fps;
}

float HostResolution::GetFrameRateAve() {
    return std::accumulate(state.frameRates.begin(), state.frameRates.end(), 0.0f) / countOf(state.frameRates);
}
