#pragma once

#include <vector>

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The shape that lists of items and of skills share: pages of two columns and six rows, over a return box.
class TwoColumnList : public PagedSelectWindow {
public:
    bool isSelectedEnabled() const { return isIndexOf(selected, entries) && entries[selected].enabled; }

protected:
    /// Opens the list, with the names shortened to fit and their icons loaded. An empty one shows a grey notice.
    void showEntries(std::vector<MenuItem> items, const std::string& emptyNotice);
    void DrawCallback() override;

    std::vector<MenuItem> entries;
};

} // namespace Tavek::Engine
