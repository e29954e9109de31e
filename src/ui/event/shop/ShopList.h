#pragma once

#include <span>
#include <vector>

#include "ui/event/shop/Ware.h"
#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The shop's list: its goods with their prices, or the party's stacks with their counts.
class ShopList final : public PagedSelectWindow {
public:
    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    void setList(std::span<const Ware> wares, bool numIsPrice);

private:
    void DrawCallback() override;

    std::vector<MenuItem> entries;
};

} // namespace Tavek::Engine
