#include "ui/menu/ItemList.h"

#include <algorithm>

#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "shell/GameMain.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {
namespace {

constexpr int COLUMNS = 2;
constexpr int ROWS = 6;

} // namespace

bool ItemList::GetUsableOnField(const Rom::Item& item) {
    return (item.expendable && item.expendable->availableInField) ||
           (item.expendableWithSkill && item.expendableWithSkill->availableInField);
}

void ItemList::CreateDic() {
    for (const auto& stack : p->party().items)
        iconDic.add(*p->game->catalog, stack->item->icon);
}

void ItemList::Show() {
    setColumnNum(COLUMNS);
    setRowNum(ROWS, true, 1);
    PagedSelectWindow::Show();

    entries.clear();
    for (const auto& stack : p->party().items)
        entries.push_back(fitted({stack->item->name, isEnabled(*stack->item), stack->num, stack->item->icon}));
    if (entries.empty())
        entries.push_back({p->gs->glossary.noItem, false});
    maxItems = countOf(entries);
}

void ItemList::UpdateCallback() {
    PagedSelectWindow::UpdateCallback();
    const auto& stacks = p->party().items;
    selected = std::max(std::min(selected, countOf(stacks) - 1), 0);
    selectedItem = stacks.empty() || isReturnSelected() ? nullptr : stacks[selected]->item;
}

void ItemList::DrawCallback() {
    DrawSelect(entries);
    DrawReturnBox();
}

} // namespace Tavek::Engine
