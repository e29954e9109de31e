#pragma once

#include <array>
#include <string>

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The save slots with their times, for the field menu and the title screen. Its result is a slot.
class SaveFileList : public PagedSelectWindow {
public:
    static constexpr int SLOT_COUNT = 40;

    SaveFileList();

    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    /// Reads the slots' times again.
    void refreshList();

    /// How many slots hold a game.
    int availableDataCount = 0;

private:
    void UpdateCallback() override;
    void decideByTouch();
    void DrawCallback() override;
    void DrawMenuItem(int index, Vector2 pos, bool enabled) override;

    std::array<MenuItem, SLOT_COUNT> saveFileList;
    std::array<std::string, SLOT_COUNT> saveDateList;
};

} // namespace Tavek::Engine
