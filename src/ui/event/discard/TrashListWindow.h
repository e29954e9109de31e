#pragma once

#include "ui/menu/ItemList.h"

namespace Tavek::Engine {

/// The stacks that the player may throw away. When a new item waits for room, the return box gives that item up.
class TrashListWindow final : public ItemList {
public:
    TrashListWindow() { disableCancel = true; }

    void Show() override;

    /// Null when no item waits.
    const Rom::Item* newItem = nullptr;

private:
    void DrawCallback() override;
    bool isEnabled(const Rom::Item& item) const override;
    Box getReturnBoxRect() const override;
    void DrawAbandonButton() const;
};

} // namespace Tavek::Engine
