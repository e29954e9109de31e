#pragma once

#include "ui/menu/TwoColumnList.h"

namespace Tavek::Engine {

/// The party's stacks in two columns, for the field menu and the discard flow.
class ItemList : public TwoColumnList {
public:
    /// Lists the stacks as they are now.
    void Show() override;

    static bool GetUsableOnField(const Rom::Item& item);

    /// Null on the return box, and for a party without items.
    Rom::Item* selectedItem = nullptr;

protected:
    void UpdateCallback() override;
    virtual bool isEnabled(const Rom::Item& item) const { return GetUsableOnField(item); }
};

} // namespace Tavek::Engine
