#pragma once

#include <cstdint>
#include <string>

namespace SharpQor {

/// Facts about the screen, the frame and the graphics and sound back ends.
class Entry {
public:
    static int getMainWindowWidth();
    static int getMainWindowHeight();
    /// Width over height; 0 for a screen without height.
    static float getMainWindowAspect();

    /// The command line alone decides on full screen.
    static void fullScreenMode(bool) {}
    /// False in a full-screen window too: the game would hide the cursor, which works the menus and the pad.
    static bool isFullScreenMode() { return false; }
    static bool isWindowActive() { return true; }

    static uint32_t getGfxErrorFlag() { return 0; }
    static uint32_t getSndErrorFlag() { return 0; }
    /// Forgets the placed objects of the previous map.
    static void gfxMemoryCleanup();

    // The figures of the performance overlay.
    static float getFrameElapsed();
    static float getMramFreeSize() { return getMramSize(); }
    static float getMramSize() { return 67108864; }
    static std::string getDrawCallCount() { return "100"; }
};

} // namespace SharpQor
