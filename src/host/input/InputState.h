#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/input/Key.h"

namespace Tavek::Host {

/// Gamepad buttons; the face buttons are named by where they sit, as makers disagree on their letters.
enum class PadButton : int32_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Stick axes, -1 to 1, with x to the right and y up.
enum class PadAxis : int32_t { LeftX, LeftY, RightX, RightY, Count };

/// Screen pixels, counted from the bottom left.
struct ScreenPosition {
    float x = 0;
    float y = 0;
};

struct Finger {
    int32_t id = 0;
    ScreenPosition position;
};

/// Keys, gamepad, pointer and touches as plain data, owned by the engine. Devices, scripts and tests report changes at
/// any time; the queries answer from the last snapshot, so they hold still for a frame.
class InputState {
public:
    void setKey(Key key, bool down) { mKeys.set(key, down); }
    void setPadButton(PadButton button, bool down) { mPadButtons.set(button, down); }
    void setPadAxis(PadAxis axis, float value) { mLiveAxes.at(static_cast<size_t>(axis)) = value; }
    void movePointer(ScreenPosition position) { mLivePointer = position; }
    void setPointerButton(bool down) { mPointerButtons.set(PointerButton::Primary, down); }
    /// Puts a finger down, or moves it if it is down already.
    void touch(int32_t fingerId, ScreenPosition position);
    void lift(int32_t fingerId);

    /// Begins a frame. Whatever was pressed and released since the last snapshot counts as held for this one.
    void snapshot();

    bool isHeld(Key key) const { return mKeys.isHeld(key); }
    bool isHeld(PadButton button) const { return mPadButtons.isHeld(button); }
    bool wasReleased(Key key) const { return mKeys.wasReleased(key); }
    bool isAnyKeyOrPadButtonHeld() const { return mKeys.isAnyHeld() || mPadButtons.isAnyHeld(); }
    float axis(PadAxis axis) const { return mAxes.at(static_cast<size_t>(axis)); }
    ScreenPosition pointer() const { return mPointer; }
    bool isPointerHeld() const { return mPointerButtons.isHeld(PointerButton::Primary); }
    bool wasPointerPressed() const { return mPointerButtons.wasPressed(PointerButton::Primary); }
    bool wasPointerReleased() const { return mPointerButtons.wasReleased(PointerButton::Primary); }
    /// In the order in which they came down.
    const std::vector<Finger>& touches() const { return mTouches; }

private:
    enum class PointerButton : int32_t { Primary, Count };

    template <class Id>
    class Buttons {
    public:
        void set(Id id, bool down) {
            mDown.set(bit(id), down);
            if (down)
                mPressed.set(bit(id));
        }
        void snapshot() {
            mHeldBefore = mHeld;
            mHeld = mDown | mPressed;
            mPressed.reset();
        }
        bool isHeld(Id id) const { return mHeld.test(bit(id)); }
        bool wasPressed(Id id) const { return !mHeldBefore.test(bit(id)) && isHeld(id); }
        bool wasReleased(Id id) const { return mHeldBefore.test(bit(id)) && !isHeld(id); }
        bool isAnyHeld() const { return mHeld.any(); }

    private:
        using Bits = std::bitset<static_cast<size_t>(Id::Count)>;
        static size_t bit(Id id) { return static_cast<size_t>(id); }

        Bits mDown, mPressed, mHeld, mHeldBefore;
    };

    struct LiveFinger {
        Finger finger;
        bool seen = false;
        bool lifted = false;
    };

    using Axes = std::array<float, static_cast<size_t>(PadAxis::Count)>;

    LiveFinger* findFinger(int32_t fingerId);

    Buttons<Key> mKeys;
    Buttons<PadButton> mPadButtons;
    Buttons<PointerButton> mPointerButtons;
    Axes mLiveAxes{}, mAxes{};
    ScreenPosition mLivePointer, mPointer;
    std::vector<LiveFinger> mLiveFingers;
    std::vector<Finger> mTouches;
};

} // namespace Tavek::Host
