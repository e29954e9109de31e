#pragma once

#include <span>
#include <vector>

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// Something that the shop sells, or would buy from the party.
struct Ware {
    const Rom::Item* item = nullptr;
    /// What the party pays or gets for one.
    int price = 0;
    /// How many the party has to sell.
    int stock = 0;
};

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
