/*
 * Gathers touches into a list of live fingers, lets the first one still down steer the pointer,
 * and freezes live input into the copies that hold for a frame. Touches and lifts change the live
 * side alone, and a snapshot carries it over to what the queries read. A lifted finger stays
 * listed until a snapshot has shown it.
 */
#include "host/input/InputState.h"

#include <algorithm>
#include <optional>

namespace Tavek::Host {
namespace {

std::optional<int32_t> firstFingerDown(const auto& liveFingers) {
    for (const auto& live : liveFingers)
        if (!live.lifted)
            return live.finger.id;
    return std::nullopt;
}

} // namespace

void InputState::touch(int32_t fingerId, ScreenPosition position) {
    // The first finger is the pointer too, which is all that the menus know.
    if (!firstFingerDown(mLiveFingers))
        setPointerButton(true);
    // Both checks run before the list changes. With no finger down, value_or makes the new one
    // count as the first.
    if (firstFingerDown(mLiveFingers).value_or(fingerId) == fingerId)
        movePointer(position);

    if (LiveFinger* live = findFinger(fingerId)) {
        live->finger.position = position;
        live->lifted = false;
    } else {
        mLiveFingers.push_back({.finger = {fingerId, position}});
    }
}

void InputState::lift(int32_t fingerId) {
    if (firstFingerDown(mLiveFingers) == fingerId)
        setPointerButton(false);
    if (LiveFinger* live = findFinger(fingerId))
        live->lifted = true;
}

void InputState::snapshot() {
    mKeys.snapshot();
    mPadButtons.snapshot();
    mPointerButtons.snapshot();
    mAxes = mLiveAxes;
    mPointer = mLivePointer;

    // Erasing before marking as seen lets a finger that came and went between two snapshots still
    // appear in one.
    std::erase_if(mLiveFingers, [](const LiveFinger& live) { return live.lifted && live.seen; });
    mTouches.clear();
    for (LiveFinger& live : mLiveFingers) {
        live.seen = true;
        mTouches.push_back(live.finger);
    }
}

InputState::LiveFinger* InputState::findFinger(int32_t fingerId) {
    const auto found = std::ranges::find(mLiveFingers, fingerId, [](const LiveFinger& live) { return live.finger.id; });
    return found == mLiveFingers.end() ? nullptr : &*found;
}

} // namespace Tavek::Host
