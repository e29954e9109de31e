/*
 * Builds the shown rows and the items behind them in step, so that `selectedItem` can use the
 * cursor as an index; both begin with the removing entry.
 */
#include "ui/menu/EquipItemList.h"

#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

void EquipItemList::Show() {
    items = {nullptr};
    std::vector<MenuItem> rows = {{p->gs->glossary.removeItem}};
    for (const auto& stack : p->party().items) {
        Rom::Item* item = stack->item;
        if (item->type == targetType) {
            items.push_back(item);
            // An item the hero can't use is still listed, but disabled.
            rows.push_back({item->name, hero->isItemAvailable(item->guId), stack->num, item->icon});
        }
    }
    showEntries(std::move(rows), p->gs->glossary.noItem);
}

} // namespace Tavek::Engine
