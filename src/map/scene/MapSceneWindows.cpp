// The event windows: their making, their order in a frame, and what scripts ask of them.

#include "map/scene/MapScene.h"
#include "script/SpriteManager.h"
#include "ui/event/ChoicesWindow.h"
#include "ui/event/InputStringWindow.h"
#include "ui/event/ItemTrashController.h"
#include "ui/event/MessageWindow.h"
#include "ui/event/MoneyWindow.h"
#include "ui/event/ShopWindow.h"
#include "ui/event/ToastWindow.h"
#include "ui/framework/WindowParamSet.h"
#include "ui/menu/MenuController.h"

namespace Tavek::Engine {
namespace {

// The centre of the name entry's text.
constexpr int INPUT_WINDOW_X = 480;
constexpr int INPUT_WINDOW_TOP = 70;
constexpr int INPUT_WINDOW_ROW = 100;

} // namespace

// The order matters: menuWindow owns the parameters that the others receive, choicesWindow needs
// the message window, and shopWindow needs the choices, money and toast windows. Each must exist
// before it is dereferenced here. The other methods use the windows without a check, so this has
// to run before them.
void MapScene::initializeMenu() {
    menuWindow = std::make_unique<MenuController>(*this);
    WindowParamSet& res = *menuWindow->res;
    messageWindow = std::make_unique<MessageWindow>(res, *this);
    choicesWindow = std::make_unique<ChoicesWindow>(res, *this, *messageWindow);
    moneyWindow = std::make_unique<MoneyWindow>(res);
    toastWindow = std::make_unique<ToastWindow>(res);
    shopWindow = std::make_unique<ShopWindow>(res, *choicesWindow, *moneyWindow, *toastWindow);
    inputStringWindow = std::make_unique<InputStringWindow>(res);
    trashWindow = std::make_unique<ItemTrashController>(res, *this);
}

void MapScene::updateWindows() {
    toastWindow->Update();
    // A visible toast halts all other windows. It is stepped first, so they go on in the same
    // frame in which it disappears.
    if (toastWindow->isVisible())
        return;
    menuWindow->Update();
    updateTalkWindows();
    inputStringWindow->Update();
    trashWindow->update();
}

// The shop is stepped before the windows that it was given, so what it asks of them takes effect
// in the same frame.
void MapScene::updateTalkWindows() {
    shopWindow->Update();
    choicesWindow->Update();
    // Set between the two updates, so that the message window knows this frame's state of the
    // choices and not the last one's.
    messageWindow->SetKeepWindowFlag(choicesWindow->IsActive());
    messageWindow->Update();
    moneyWindow->Update();
}

void MapScene::drawWindowLayer() {
    // The sprites from SYSTEM_SPRITE_INDEX on are left out of drawPictureLayer and drawn here,
    // after the tint, so a fade does not darken them.
    spManager->Draw(SpriteManager::SYSTEM_SPRITE_INDEX, SpriteManager::MAX_SPRITE);
    // Drawn before the windows, so that they can still appear with the picture.
    if (isGameOver)
        DrawGameOver();
    messageWindow->Draw();
    choicesWindow->Draw();
    moneyWindow->Draw();
    shopWindow->Draw();
    menuWindow->Draw();
    toastWindow->Draw();
    inputStringWindow->Draw();
    trashWindow->draw();
}

// Returns the id that IsQueuedMessage takes.
int MapScene::PushMessage(const std::string& str, int winAlign, MessageEntry::WindowType winType) {
    return messageWindow->PushMessage(str, winAlign, winType);
}

bool MapScene::IsQueuedMessage(int id) const {
    return messageWindow->IsQueuedMessage(id);
}

void MapScene::CloseMessageWindow() {
    messageWindow->Close();
}

void MapScene::ShowChoices(const std::vector<std::string>& strs) {
    choicesWindow->Show(strs);
}

void MapScene::CloseChoices() {
    choicesWindow->Close();
}

int MapScene::GetChoicesResult() const {
    return choicesWindow->GetResult();
}

void MapScene::ShowShop(const std::vector<Rom::Item*>& items, const std::vector<int>& prices) {
    shopWindow->Show(items, prices);
}

// The shop works with the choices window, so open choices count as well, even those that
// ShowChoices opened.
bool MapScene::IsShopVisible() const {
    return shopWindow->IsVisible() || choicesWindow->IsActive();
}

bool MapScene::GetShopResult() const {
    return shopWindow->GetTraded();
}

void MapScene::ShowMoneyWindow(bool flag) {
    if (flag)
        moneyWindow->Show();
    else
        moneyWindow->Hide();
}

void MapScene::ShowInputWindow(bool show, int height) {
    if (!show)
        return inputStringWindow->Hide();
    // The height counts in rows from the top: 2 gives 270. The product is made in 64 bits and
    // clamped, as scripts may pass any number.
    inputStringWindow->Move(INPUT_WINDOW_X, clampToInt(int64_t{height} * INPUT_WINDOW_ROW + INPUT_WINDOW_TOP));
    inputStringWindow->Show();
}

// Only fills the window; ShowInputWindow makes it appear.
void MapScene::SetInputData(const std::vector<std::string>& loadStrings, int stringLength,
                            const std::string& defaultInputs) {
    inputStringWindow->LoadStrings(loadStrings);
    inputStringWindow->SetStringLength(stringLength);
    inputStringWindow->SetInputString(defaultInputs);
}

bool MapScene::haveFinshedInputing() const {
    return inputStringWindow->haveFinisedInputing();
}

std::string MapScene::GetInputString() const {
    return inputStringWindow->GetInputString();
}

void MapScene::ShowTrashWindow(const Guid& guid, int num) {
    using enum ItemTrashController::TrashMode;
    // An empty id means that no new item is waiting for room, so the window is opened just for
    // discarding.
    trashWindow->show(guid.empty() ? JUST_THROW_AWAY : ADD_NEW_ITEM, guid, num);
}

bool MapScene::IsTrashVisible() const {
    return trashWindow->isVisible();
}

// While the toast is visible, updateWindows does not step the message, choices or menu windows.
void MapScene::ShowToast(const std::string& text) {
    toastWindow->show(text);
}

bool MapScene::isToastVisible() const {
    return toastWindow->isVisible();
}

} // namespace Tavek::Engine
