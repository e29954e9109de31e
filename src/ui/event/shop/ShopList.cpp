#include "ui/event/shop/ShopList.h"

#include "database/rom/Item.h"
#include "shell/GameMain.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {
namespace {

constexpr int ROWS = 5;

} // namespace

void ShopList::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    PagedSelectWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    setRowNum(ROWS, true, 1);
}

void ShopList::setList(std::span<const Ware> wares, bool numIsPrice) {
    entries.clear();
    for (const Ware& ware : wares) {
        const bool enabled = numIsPrice ? p->party().GetMoney() >= ware.price : ware.item->IsSellable();
        entries.push_back(fitted({ware.item->name, enabled, numIsPrice ? ware.price : ware.stock, ware.item->icon}));
        iconDic.add(*p->game->catalog, ware.item->icon);
    }
    maxItems = countOf(entries);
}

void ShopList::DrawCallback() {
    DrawSelect(entries);
    DrawReturnBox();
}

} // namespace Tavek::Engine
