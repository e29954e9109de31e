/*
 * Tests the input state that the game reads once a frame. Events change a pending state at any
 * time, and snapshot() turns it into what the queries answer until the next snapshot. Presses,
 * releases and touches are therefore checked by counting snapshots.
 */
#include "host/input/InputState.h"

#include <gtest/gtest.h>

namespace Tavek::Host {
namespace {

TEST(InputState, HoldsStillBetweenSnapshotsAndCatchesPressesShorterThanAFrame) {
    InputState input;
    // Pressed and let go before any snapshot: the first must still show it held, the second
    // released, and the third neither.
    for (const bool down : {true, false}) {
        input.setKey(Key::Z, down);
        input.setPadButton(PadButton::South, down);
        input.setPointerButton(down);
    }
    input.touch(7, {10, 20});
    input.lift(7);
    EXPECT_FALSE(input.isAnyKeyOrPadButtonHeld());
    EXPECT_TRUE(input.touches().empty());

    input.snapshot();
    EXPECT_TRUE(input.isHeld(Key::Z) && input.isHeld(PadButton::South) && input.isPointerHeld());
    EXPECT_FALSE(input.wasReleased(Key::Z));
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].id, 7);

    input.snapshot();
    EXPECT_FALSE(input.isAnyKeyOrPadButtonHeld() || input.isPointerHeld());
    EXPECT_TRUE(input.wasReleased(Key::Z));
    EXPECT_TRUE(input.touches().empty());

    input.snapshot();
    EXPECT_FALSE(input.wasReleased(Key::Z));
}

TEST(InputState, TheFirstFingerWorksThePointer) {
    InputState input;
    input.touch(7, {10, 20});
    input.snapshot();
    EXPECT_TRUE(input.wasPointerPressed());

    input.touch(7, {30, 40});
    input.touch(8, {50, 60});
    input.lift(8);
    input.snapshot();
    EXPECT_TRUE(input.isPointerHeld() && !input.wasPointerPressed());
    EXPECT_EQ(input.pointer().x, 30);

    // Finger 7 owns the pointer. When it lifts, the pointer is released, and finger 9 does not
    // take over even though it moves.
    input.touch(9, {70, 80});
    input.lift(7);
    input.touch(9, {71, 80});
    input.snapshot();
    EXPECT_TRUE(input.wasPointerReleased()) << "a finger that stays behind does not press";
}

// Case does not matter. A key that SDL knows but Key does not list becomes Other, as Home does,
// while an unknown or empty name gives no key.
TEST(InputState, KeysGoBySdlsNames) {
    const std::pair<const char*, std::optional<Key>> cases[] = {
        {"Z", Key::Z},
        {"z", Key::Z},
        {"Return", Key::Return},
        {"left", Key::LeftArrow},
        {"F12", Key::F12},
        {"Left Shift", Key::LeftShift},
        {"Space", Key::Space},
        {"Home", Key::Other},
        {"Right Ctrl", Key::RightControl},
        {"Jump", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, key] : cases)
        EXPECT_EQ(keyFromName(name), key) << name;
}

} // namespace
} // namespace Tavek::Host
