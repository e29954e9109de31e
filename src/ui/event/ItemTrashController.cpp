/*
 * Runs a dialogue in two steps: the player picks a stack from the list, then confirms or refuses
 * to lose it. show() takes the lock and opens the list, update() polls the window that the state
 * names, and finish() hides everything and releases the lock. A refusal leads back to the list, so
 * the flow ends only by a confirmed loss or by an accepted cancel.
 */
#include "ui/event/ItemTrashController.h"

#include <algorithm>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {
namespace {

constexpr int MIDDLE_X = Graphics::ScreenWidth() / 2;
constexpr int LIST_WIDTH = 624;
constexpr int GUIDE_Y = 61;
constexpr int GUIDE_HEIGHT = 66;
constexpr int LIST_Y = 303;
constexpr int LIST_HEIGHT = 422;
constexpr Point ASK_SIZE{640, 160};

bool holdsSellable(const GameData::Party& party) {
    return std::ranges::any_of(party.items, [](const auto& stack) { return stack->item->IsSellable(); });
}

} // namespace

ItemTrashController::ItemTrashController(WindowParamSet& res, ControlLock& lock) : res(res), lock(lock) {
    guide.Initialize(res, MIDDLE_X, GUIDE_Y, LIST_WIDTH, GUIDE_HEIGHT);
    guide.detail = res.gs->glossary.inventoryFull + " " + res.gs->glossary.inventoryWitchItemThrowAway;
    itemList.Initialize(res, MIDDLE_X, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
    ask.Initialize(res, MIDDLE_X, Graphics::ScreenHeight() / 2, ASK_SIZE.x, ASK_SIZE.y);
}

void ItemTrashController::show(TrashMode mode, const Guid& newItem, int newItemNum) {
    const Rom::Item* waiting = nullptr;
    if (mode == TrashMode::ADD_NEW_ITEM) {
        waiting = res.game->catalog->getItemFromGuid<Rom::Item>(newItem);
        if (!waiting)
            return;
        // With nothing sellable on either side the list would accept no stack and no cancel, and
        // the player could never leave it. The item is therefore added at once.
        if (!waiting->IsSellable() && !holdsSellable(res.party())) {
            res.party().SetItemNum(newItem, newItemNum);
            return;
        }
    }
    // A second call while open reuses the lock already held, since finish() releases it just once.
    if (!isVisible())
        lock.LockControl();
    // Null stands for throwing away without a new item: cancelling is then always allowed and
    // awaitAnswer() adds nothing.
    itemList.newItem = waiting;
    waitingNum = newItemNum;
    showList();
}

void ItemTrashController::showList() {
    ask.Hide();
    guide.Show();
    itemList.Show();
    state = TrashState::ITEMSELECT;
}

void ItemTrashController::update() {
    guide.Update();
    itemList.Update();
    ask.Update();
    // One step a frame: a stack picked now is not followed by awaitAnswer() until ask has had an
    // update of its own.
    if (state == TrashState::ITEMSELECT)
        awaitStack();
    else if (state == TrashState::ASKSELECT)
        awaitAnswer();
}

void ItemTrashController::awaitStack() {
    // Takes the result out of the list, so that one key press is not handled again on the next
    // frame.
    const int result = std::exchange(itemList.result, Util::RESULT_SELECTING);
    if (result == Util::RESULT_SELECTING)
        return;
    // Cancelling gives up the new item, which is why an unsellable one blocks it. A refused cancel
    // or an unsellable stack only plays the cancel sound.
    if (result == Util::RESULT_CANCEL && (!itemList.newItem || itemList.newItem->IsSellable()))
        finish();
    else if (result >= 0 && itemList.selectedItem && itemList.selectedItem->IsSellable())
        askAbout(*itemList.selectedItem);
    else
        Audio::PlaySound(res.game->se.cancel);
}

void ItemTrashController::askAbout(const Rom::Item& item) {
    Audio::PlaySound(res.game->se.decide);
    itemList.Hide();
    guide.Hide();

    const Rom::Glossary& words = res.gs->glossary;
    ask.setInfo(Text::formatAuthored(words.inventoryAllOfStackThrowAway, item.name), words.yes, words.no);
    ask.Show();
    // The cursor starts on the refusal, so pressing decide twice in a row does not discard the
    // stack.
    ask.selected = AskWindow::RESULT_CANCEL;
    throwAwayItem = item.guId;
    state = TrashState::ASKSELECT;
}

void ItemTrashController::awaitAnswer() {
    if (ask.result == AskWindow::RESULT_OK) {
        Audio::PlaySound(res.game->se.decide);
        // The old stack goes before the new item comes, so that its place is free. If both are the
        // same item, this order also leaves waitingNum and not 0.
        res.party().SetItemNum(throwAwayItem, 0);
        if (itemList.newItem)
            res.party().SetItemNum(itemList.newItem->guId, waitingNum);
        finish();
    } else if (ask.result != Util::RESULT_SELECTING) {
        Audio::PlaySound(res.game->se.cancel);
        showList();
    }
}

void ItemTrashController::finish() {
    guide.Hide();
    itemList.Hide();
    itemList.ClearDic();
    ask.Hide();
    lock.UnlockControl();
    state = TrashState::HIDE;
}

void ItemTrashController::draw() {
    guide.Draw();
    itemList.Draw();
    ask.Draw();
}

} // namespace Tavek::Engine
