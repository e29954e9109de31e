#pragma once

#include <cstdint>
#include <optional>

namespace Tavek::Engine {

/// What the game is doing, as far as the on-screen pad and the pointer care. The shell fills one in when asked.
struct PadSituation {
    enum class Scene : int32_t { Other, Logo, Title };

    struct MapState {
        bool cursorVisible = true;
        bool mapFixCamera = false;
        bool mapFixCameraMode = false;
        bool menuOpen = false;
        bool choicesOpen = false;
        bool messageOpen = false;
        bool isBattle = false;
        bool playerLocked = false;
    };

    /// From the game's settings.
    bool visibleVirtualPad = false;
    /// The hero walks cell by cell.
    bool snapToGrid = true;
    Scene scene = Scene::Other;
    /// Empty until there is a map scene.
    std::optional<MapState> map;
};

} // namespace Tavek::Engine
