#pragma once

#include "ui/framework/SelectWindow.h"

namespace Tavek::Engine {

/// Asks what to do with an item. The field menu uses items straight away, and does without it.
class ItemMenu : public SelectWindow {
public:
    enum Entry { USE, THROWAWAY };

    ItemMenu() { maxItems = 2; }

    bool usable = false;
    bool throwable = false;

private:
    void DrawCallback() override;
};

} // namespace Tavek::Engine
