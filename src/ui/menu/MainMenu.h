#pragma once

#include <vector>

#include "ui/framework/SelectWindow.h"

namespace Tavek::Engine {

/// The field menu's first list.
class MainMenu : public SelectWindow {
public:
    enum Entry { ITEM, SKILL, EQUIPMENT, STATUS, SAVE, EXIT, CONFIG, CLOSE };

    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    void Show() override;
    /// Also resets `result`.
    void Unlock() override;

private:
    void DrawCallback() override { DrawSelect(entries); }

    std::vector<MenuItem> entries;
};

} // namespace Tavek::Engine
