#pragma once

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The save slots with their save times. The field menu and the title scene each own one.
class SaveFileList : public PagedSelectWindow {
public:
    SaveFileList();

    /// Also reads the slots.
    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;

    /// The number of slots that hold a game.
    int availableDataCount = 0;
};

} // namespace Tavek::Engine
