/*
 * Lets the player choose a stack to discard, on top of the ordinary item list. Whether `newItem`
 * is set decides the shape and the look of the return box: a wide button naming that item, or the
 * plain box. The pointer must be set before Show(), which registers the icon that the button draws
 * later.
 */
#include "ui/event/discard/TrashListWindow.h"

#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {

void TrashListWindow::Show() {
    ClearDic();
    if (newItem)
        iconDic.add(*p->game->catalog, newItem->icon);
    ItemList::Show();
    Audio::PlaySound(p->game->se.item);
}

// Also decides the colour of the abandon button's text, which is gray when the waiting item cannot
// be sold.
bool TrashListWindow::isEnabled(const Rom::Item& item) const {
    return item.IsSellable();
}

PagedSelectWindow::Box TrashListWindow::getReturnBoxRect() const {
    const Box box = ItemList::getReturnBoxRect();
    // Keeps the row and height of the plain box but spans the whole inner width, to make room for
    // the item's name.
    return newItem ? Box{{0, box.corner.y}, {innerWidth, box.size.y}} : box;
}

void TrashListWindow::DrawCallback() {
    DrawSelect(entries);
    if (newItem)
        DrawAbandonButton();
    else
        DrawReturnBox();
}

void TrashListWindow::DrawAbandonButton() const {
    using Resource::Icon;
    const Box box = getReturnBoxRect();
    drawBox(box.corner, box.size, isReturnSelected());

    const std::string text = Text::formatAuthored(p->gs->glossary.inventoryAbandonItem, newItem->name);
    p->textDrawer.DrawString(text, box.corner, box.size, TextDrawer::HorizontalAlignment::Center,
                             TextDrawer::VerticalAlignment::Center, isEnabled(*newItem) ? Colors::White : Colors::Gray,
                             NameScale);
    // Half of the free space is where the centred text begins, and the icon goes one icon width to
    // its left. In a box 400 wide, a text of 100 after scaling starts at 150.
    const Vector2 free = box.size - Vector2(p->textDrawer.MeasureString(text).x * NameScale, Icon::ICON_HEIGHT);
    iconDic.draw(newItem->icon, box.corner + free / 2 - Vector2(Icon::ICON_WIDTH, 0));
}

} // namespace Tavek::Engine
