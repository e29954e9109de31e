#pragma once

#include "database/Forward.h"

namespace Tavek::Common {
class GameDataManager;
struct DebugSettings;
} // namespace Tavek::Common

namespace Tavek::Engine {

class MapScene;

/// The authoring tool's window on a test play, as GameMain, its owner, drives it. The player has no such window: it
/// never shows, and never reports a change.
class DebugDialog {
public:
    void LoadGameData(Common::DebugSettings&, Catalog&, Common::GameDataManager&) {}
    void SetMapScene(MapScene&) {}
    void UpdatePartyData() {}
    void UpdateEventSwitch() {}
    void UpdateVariable() {}
    bool IsUpdatePartyData() const { return false; }
    bool IsUpdateEventSwitch() const { return false; }
    bool IsUpdateVariable() const { return false; }

    void Show() {}
    void Activate() {}
    void Close() {}
    void Dispose() {}

    float x = 0;
    float y = 0;
    float z = 0;
    bool Visible = false;
};

} // namespace Tavek::Engine
