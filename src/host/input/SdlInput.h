#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "host/input/InputState.h"

union SDL_Event;

namespace Tavek::Host {

/// Turns SDL's keyboard, mouse, touch and game controller events into changes of an InputState, and opens gamepads as
/// they are plugged in. Owned by whoever pumps the events, and destroyed before SDL shuts down.
class SdlInput {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };

    explicit SdlInput(InputState& state);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Takes any event and ignores those that are not input. `window` is in the units of SDL's mouse events; `screen`
    /// is the size that the game sees, which is stretched over the window.
    void handle(const SDL_Event& event, Size window, Size screen);

private:
    struct Gamepad;
    /// SDL's touch device and finger numbers, both of which may be arbitrarily large.
    using SdlFinger = std::pair<int64_t, int64_t>;

    void handleMouse(const SDL_Event& event, Size window, Size screen);
    void handleFinger(const SDL_Event& event, Size screen);
    void handlePadButton(int sdlButton, bool down);
    void handlePadAxis(int sdlAxis, int16_t value);
    void plugIn(int deviceIndex);
    void unplug(int32_t instanceId);
    int32_t fingerId(SdlFinger finger);

    InputState& mState;
    bool mHasGamepadSupport;
    std::map<int32_t, std::unique_ptr<Gamepad>> mGamepads;
    std::map<SdlFinger, int32_t> mFingerIds;
    int32_t mNextFingerId = 0;
};

} // namespace Tavek::Host
