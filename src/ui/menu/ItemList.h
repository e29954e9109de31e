#pragma once

#include <vector>

#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The party's stacks in two columns, for the field menu and the discard flow.
class ItemList : public PagedSelectWindow {
public:
    /// Lists the stacks as they are now.
    void Show() override;

    static bool GetUsableOnField(const Rom::Item& item);

    /// Loads the icons of the party's stacks.
    void CreateDic();
    void ClearDic() { iconDic.clear(); }

    using PagedSelectWindow::iconDic;
    /// Null on the return box, and for a party without items.
    Rom::Item* selectedItem = nullptr;

protected:
    void UpdateCallback() override;
    void DrawCallback() override;
    virtual bool isEnabled(const Rom::Item& item) const { return GetUsableOnField(item); }

    std::vector<MenuItem> entries;
};

} // namespace Tavek::Engine
