/*
 * Lists the party's stacks and keeps selectedItem in step with the cursor, even when the stacks
 * change while the list is open.
 */
#include "ui/menu/ItemList.h"

#include <algorithm>

#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

bool ItemList::GetUsableOnField(const Rom::Item& item) {
    return (item.expendable && item.expendable->availableInField) ||
           (item.expendableWithSkill && item.expendableWithSkill->availableInField);
}

void ItemList::Show() {
    std::vector<MenuItem> items;
    for (const auto& stack : p->party().items)
        items.push_back({stack->item->name, isEnabled(*stack->item), stack->num, stack->item->icon});
    showEntries(std::move(items), p->gs->glossary.noItem);
}

void ItemList::UpdateCallback() {
    PagedSelectWindow::UpdateCallback();
    const auto& stacks = p->party().items;
    // The lower bound is applied last: without stacks the inner min gives -1, and max lifts it to
    // 0. If the last of three stacks goes, the cursor moves from 2 to 1.
    selected = std::max(std::min(selected, countOf(stacks) - 1), 0);
    selectedItem = stacks.empty() || isReturnSelected() ? nullptr : stacks[selected]->item;
}

} // namespace Tavek::Engine
