#pragma once

namespace Tavek::Engine {

/// The game logic of the field: event pages, the player's control, encounters and followers. The map scene owns it.
class MapEngine {
public:
    void setCursorVisibility(bool flag);
};

} // namespace Tavek::Engine
