/*
 * Handles changing equipment in three steps, each with its own state: a member, a slot, then an
 * item for it. The side window stays open from the second step on, showing the member's values and
 * a preview of the change. While the item list is in front, the equipment window still holds the
 * member and the slot, and changeEquipment() reads both from there. Cancelling goes back one step.
 */
#include "database/HelpText.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "shell/gamedata/Party.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuWindows.h"

namespace Tavek::Engine {
namespace {

// Indexed by the slot's number, with the last two slots both taking accessories.
constexpr Rom::ItemType TYPE_OF_SLOT[] = {Rom::ItemType::WEAPON, Rom::ItemType::SHIELD,    Rom::ItemType::HEAD,
                                          Rom::ItemType::ARMOR,  Rom::ItemType::ACCESSORY, Rom::ItemType::ACCESSORY};

bool hasRoomFor(const GameData::Party& party, const Rom::Item& item) {
    const int held = party.GetItemNum(item.guId);
    // An item already held needs only space in its stack, even if the inventory is full. A new one
    // needs an empty place too.
    return held < item.maxNum && (held > 0 || party.checkInventoryEmptyNum() > 0);
}

} // namespace

void MenuController::updateEquipMember() {
    const int member = takeMemberChoice(State::EQUIPLIST);
    if (member < 0)
        return;
    MenuWindows& w = *windows;
    w.equip.heroIndex = member;
    w.equip.Show();
    w.itemNum.showMember(w.digest, member);
    // Must follow every opening, as the window's Hide() turns the detail off.
    w.itemNum.showStatusDetail = true;
    w.detail.Show();
    SetMenuWindowDetailText({});
}

void MenuController::updateEquipSlots() {
    MenuWindows& w = *windows;
    const int slot = w.equip.result;
    const bool left = Input::KeyTest(Input::REPEAT, Input::LEFT);
    if (slot == Util::RESULT_CANCEL) {
        state = State::EQUIP;
        w.equip.Hide();
        w.detail.Hide();
        w.itemNum.Hide();
        w.digest.Show();
        w.mainMenu.Show();
    } else if (slot >= 0) {
        openEquipItems(slot);
    } else if (left || Input::KeyTest(Input::REPEAT, Input::RIGHT)) {
        // Wraps around at both ends: with four members, left from 0 gives floorMod(-1, 4) = 3, and
        // right from 3 gives 0.
        w.equip.heroIndex = floorMod(w.equip.heroIndex + (left ? -1 : 1), countOf(party().members));
        w.equip.applyHeroIndex();
        w.itemNum.statusIndex = w.equip.heroIndex;
    } else {
        describeEquipment(w.equip.isReturnSelected() ? nullptr : w.equip.selectedItem());
    }
}

void MenuController::openEquipItems(int slot) {
    MenuWindows& w = *windows;
    const Rom::Hero& hero = *w.equip.member().rom;
    // The hero's data can fix a slot, and its equipment then cannot be changed here.
    if (hero.fixEquipments[slot]) {
        w.equip.refuse();
        return;
    }
    Audio::PlaySound(parent.owner->se.decide);
    state = State::EQUIPITEMLIST;
    if (Rom::Item* worn = w.equip.selectedItem()) {
        // A stack made only for display: the worn item is not in the party's inventory, so it is
        // shown without a count.
        w.itemNum.setStack(
            std::make_shared<GameData::Party::ItemStack>(GameData::Party::ItemStack{worn, ItemNumWindow::NO_COUNT}));
        // The description would start at the same height as the status detail and cover it.
        w.itemNum.showDescription = false;
    }
    w.equipItem.hero = &hero;
    w.equipItem.targetType = TYPE_OF_SLOT[slot];
    w.equipItem.Show();
    w.equip.Hide();
}

void MenuController::updateEquipItems() {
    MenuWindows& w = *windows;
    EquipItemList& list = w.equipItem;
    if (list.result == Util::RESULT_SELECTING) {
        const bool onItem = !list.isReturnSelected();
        // The preview waits until the list is fully open, and the return box has none.
        w.itemNum.showDiff = onItem && list.windowState == CommonWindow::WindowState::SHOW_WINDOW;
        w.itemNum.destSlot = w.equip.selected;
        // For an item that cannot be chosen, the preview uses the one already worn, so it compares
        // the slot with itself.
        w.itemNum.destItem = list.isSelectedEnabled() ? list.selectedItem() : w.equip.selectedItem();
        describeEquipment(onItem ? list.selectedItem() : nullptr);
        return;
    }
    if (list.result >= 0 && !list.isSelectedEnabled()) {
        list.refuse();
        return;
    }
    // With the selecting state handled above, a negative result is a cancel and goes back without
    // a change.
    if (list.result >= 0)
        changeEquipment(list.selectedItem());

    state = State::EQUIPLIST;
    w.equip.Show();
    list.Hide();
    w.itemNum.setStack(nullptr);
    w.itemNum.showDiff = false;
}

void MenuController::changeEquipment(Rom::Item* item) {
    GameData::Hero& member = windows->equip.member();
    // A reference into the member's equipment, so the exchange below writes straight to the slot.
    Rom::Item*& slot = member.equipments[windows->equip.selected];
    // The item taken off must fit into the inventory. Checking before anything changes means that
    // a refusal leaves member and party as they were.
    if (slot && slot != item && !hasRoomFor(party(), *slot)) {
        Audio::PlaySound(parent.owner->se.cancel);
        parent.ShowToast(res->gs->glossary.inventoryFullRemoveEquip);
        return;
    }
    Audio::PlaySound(parent.owner->se.decide);
    // A null item empties the slot. Choosing the item already worn takes one from the party and
    // gives one back, so the count ends where it began.
    const Rom::Item* former = std::exchange(slot, item);
    member.refreshEquipmentEffect();
    if (item)
        party().AddItem(item->guId, -1);
    if (former)
        party().AddItem(former->guId, 1);
}

void MenuController::describeEquipment(const Rom::Item* item) {
    SetMenuWindowDetailText(item ? Util::createEquipmentDescription(*res->gs, *item) : "");
}

} // namespace Tavek::Engine
