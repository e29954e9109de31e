#pragma once

#include <cstdint>

namespace Tavek::Engine {

/// The window that a battle view shows.
enum class WindowType : int32_t {
    None,
    MessageWindow,
    PlayerCommandWindow,
    SkillListWindow,
    ItemListWindow,
    CommandTargetPlayerListWindow,
    CommandTargetMonsterListWindow,
};

} // namespace Tavek::Engine
