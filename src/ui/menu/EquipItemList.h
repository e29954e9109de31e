#pragma once

#include <vector>

#include "database/rom/Item.h"
#include "ui/menu/TwoColumnList.h"

namespace Tavek::Engine {

/// The party's items that fit one equipment slot, after an entry that empties the slot.
class EquipItemList : public TwoColumnList {
public:
    void Show() override;

    /// Null for the entry that empties the slot.
    Rom::Item* selectedItem() const { return isIndexOf(selected, items) ? items[selected] : nullptr; }

    // Set before `Show`.
    const Rom::Hero* hero = nullptr;
    Rom::ItemType targetType = Rom::ItemType::WEAPON;

private:
    std::vector<Rom::Item*> items;
};

} // namespace Tavek::Engine
