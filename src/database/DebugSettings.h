#pragma once

namespace Tavek::Common {

/// The switches of a test play, all off in the player. Owned by the root task.
struct DebugSettings {
    bool ignoreBattleEncount = false;
    bool ignoreEvent = false;
    bool ignoreTerrainHeight = false;
    bool battleHpAndMpMax = false;
    bool battleStatusMax = false;
};

} // namespace Tavek::Common
