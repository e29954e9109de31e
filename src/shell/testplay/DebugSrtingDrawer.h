#pragma once

#include <string>
#include <type_traits>

#include "core/Geometry.h"
#include "core/OrderedMap.h"

namespace Tavek::Engine {

/// Test play's overlay of named lines of text at the top left. The player has none.
class DebugSrtingDrawer {
public:
    static DebugSrtingDrawer* GetInstance() { return nullptr; }

    /// Replaces the line of that name, or adds it at the end.
    void AddDebugInfo(const std::string& name, std::string text) { debugInfos[name] = std::move(text); }
    /// Only texts are shown.
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>
    void AddDebugInfo(const std::string&, T) {}

    void Draw() const;

private:
    OrderedMap<std::string, std::string> debugInfos;
};

} // namespace Tavek::Engine
