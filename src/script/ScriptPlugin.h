#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tavek::Engine {

class MapScene;

/// A script written as code, which the SCRIPT_CS command runs by its file name. The player comes with none.
struct ScriptPlugin {
    /// Registers it until the end of the run, as "MRL.Name" or as plain "Name".
    static void add(std::string typeName, ScriptPlugin plugin);
    /// The one for "folder/Name.ext", the "MRL." one first; null when there is none.
    static const ScriptPlugin* find(std::string_view fileName);

    std::function<void(MapScene&)> start;
    /// Optional. Called once a frame after `start`; the script waits while it returns true.
    std::function<bool()> update;
};

} // namespace Tavek::Engine
