#pragma once

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// Edits the player's settings. The field menu and the title scene each own one.
class ConfigWindow : public PagedSelectWindow {
public:
    /// The result that asks for the defaults.
    static constexpr int RESTORE_INDEX = 4;

    ConfigWindow();

    void Apply();
    void RestoreDefaults();
};

} // namespace Tavek::Engine
