#pragma once

#include <array>
#include <vector>

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The player's settings, for the field menu and the title screen. The volumes are heard at once; the owner calls
/// `Apply` on closing to keep all four.
class ConfigWindow : public PagedSelectWindow {
public:
    /// The result that asks the owner for `RestoreDefaults`.
    static constexpr int RESTORE_INDEX = 4;

    ConfigWindow() { disableLeftAndRight = true; }

    void Show() override;
    void Hide() override;
    /// Takes the values from the running game.
    void Reset();
    void Apply() const;
    void RestoreDefaults();

private:
    enum Setting { BGM_VOLUME, SE_VOLUME, MESSAGE_SPEED, CURSOR_POSITION, SETTING_COUNT };

    void UpdateCallback() override;
    void editByKeys();
    void editByPointer();
    void applyVolumes() const;
    bool isOnSetting() const { return selected < SETTING_COUNT && !isReturnSelected(); }

    void DrawCallback() override;
    void drawArrows() const;
    void drawValue(int setting) const;
    Rectangle valueArea(int setting) const;

    std::vector<MenuItem> entries;
    std::array<int, SETTING_COUNT> settings{};
};

} // namespace Tavek::Engine
