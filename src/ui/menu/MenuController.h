#pragma once

#include <memory>

namespace Tavek::Engine {

struct WindowParamSet;

/// The field menu. The map scene owns it.
class MenuController {
public:
    bool isVisible() const;
    void goToClose();

    /// What the menu's windows, and the title screen's, draw with.
    std::shared_ptr<WindowParamSet> res;
};

} // namespace Tavek::Engine
