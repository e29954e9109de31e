/*
 * Fills and draws a paged list in two columns; maxItems is set last, so that it also counts the
 * notice put into an empty list.
 */
#include "ui/menu/TwoColumnList.h"

#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

constexpr int COLUMNS = 2;
constexpr int ROWS = 6;

} // namespace

void TwoColumnList::showEntries(std::vector<MenuItem> items, const std::string& emptyNotice) {
    setColumnNum(COLUMNS);
    setRowNum(ROWS, true, 1);
    PagedSelectWindow::Show();

    entries = std::move(items);
    for (MenuItem& entry : entries) {
        entry = fitted(std::move(entry));
        if (entry.icon)
            iconDic.add(*p->game->catalog, *entry.icon);
    }
    // The notice is a disabled entry, so isSelectedEnabled stays false while the cursor is on it.
    if (entries.empty())
        entries.push_back({emptyNotice, false});
    maxItems = countOf(entries);
}

void TwoColumnList::DrawCallback() {
    DrawSelect(entries);
    DrawReturnBox();
}

} // namespace Tavek::Engine
