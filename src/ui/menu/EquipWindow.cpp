/*
 * Shows the equipment slots of the member chosen by `heroIndex`, which must be a valid index into
 * the party. The rows are copies made by `applyHeroIndex`, so it has to run again after a change
 * of member or equipment; `Show` does so itself.
 */
#include "ui/menu/EquipWindow.h"

#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {
namespace {

/// The cell of each slot in the sheet of slot icons.
constexpr std::array<int, GameData::Hero::SLOT_COUNT> SLOT_ICONS = {4, 3, 2, 5, 0, 0};
constexpr int SLOT_ICON_MARGIN = 8;
constexpr int NAME_MARGINS = 64;

} // namespace

void EquipWindow::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    PagedSelectWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    innerWidth -= offsetX;
    imgId = ImageHandle::loadDiv("./res/system/equip_icons.png", 6, 1);
    maxItems = countOf(rows);
    setRowNum(maxItems);
    // Replaces the height that `setRowNum` worked out, so that the rows keep step with the slot
    // icons, which `DrawCallback` spaces by `LINE_HEIGHT`.
    itemHeight = LINE_HEIGHT;
}

GameData::Hero& EquipWindow::member() const {
    return *p->party().members[heroIndex];
}

void EquipWindow::Show() {
    PagedSelectWindow::Show();
    applyHeroIndex();
}

void EquipWindow::applyHeroIndex() {
    const int nameWidth = innerWidth - offsetX / 2 - NAME_MARGINS;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        const Rom::Item* item = member().equipments[slot];
        rows[slot] = {p->textDrawer.GetContentText(item ? item->name : p->gs->glossary.nothing, nameWidth, NameScale),
                      !member().rom->fixEquipments[slot]};
        // The row was assigned afresh, so an empty slot keeps no icon from the previous member.
        if (item) {
            rows[slot].icon = item->icon;
            iconDic.add(*p->game->catalog, item->icon);
        }
    }
}

void EquipWindow::DrawCallback() {
    DrawSelect(rows, offsetX / 2, offsetY);
    DrawReturnBox();
    p->textDrawer.DrawString(p->gs->glossary.equipment, {-offsetX / 2, 0}, Colors::White);
    // The icons start at -24 and the rows at 24, which leaves the icons the full 48 pixels of
    // `offsetX`.
    for (int slot = 0; slot < countOf(SLOT_ICONS); ++slot)
        Graphics::DrawChipImage(imgId, -offsetX / 2, offsetY + SLOT_ICON_MARGIN + LINE_HEIGHT * slot, SLOT_ICONS[slot],
                                0);
}

} // namespace Tavek::Engine
