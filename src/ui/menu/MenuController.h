#pragma once

#include <memory>

namespace Tavek::Engine {

class MapScene;
struct WindowParamSet;

/// The field menu. The map scene owns it.
class MenuController {
public:
    explicit MenuController(MapScene& parent);

    void Show();
    void ShowSaveScreen();
    void Update();
    void Draw();
    void Reset();
    void RefreshPartyChr();
    bool IsClosing() const;
    bool isVisible() const;
    void goToClose();

    /// What the menu's windows, and the title screen's, draw with.
    std::shared_ptr<WindowParamSet> res;
};

} // namespace Tavek::Engine
