/*
 * Runs a shop visit as a state machine: a question, a list of wares, a quantity, and back to the
 * list or the question. Update lets the list take input first, then acts on the present state and
 * steps the panel animation, whose end moves the state on. The goods on sale stay fixed for the
 * visit, while the wares hold what the list offers now, either those goods or the party's stacks.
 * A trade changes the party at once, but the list is refilled after the quantity window has
 * closed.
 */
#include "ui/event/ShopWindow.h"

#include <algorithm>

#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "shell/GameMain.h"
#include "ui/event/ChoicesWindow.h"
#include "ui/event/MoneyWindow.h"
#include "ui/event/ToastWindow.h"
#include "ui/event/shop/WareDetails.h"

namespace Tavek::Engine {
namespace {

struct Panel {
    Vector2 centre;
    Vector2 size;

    Vector2 corner() const { return centre - size / 2; }
};

constexpr int LIST_WIDTH = 400;
constexpr int DETAIL_WIDTH = 536;
constexpr int PANEL_HEIGHT = 400;
constexpr int DESC_HEIGHT = 64;
constexpr int TEXT_OFFSET = 16;

constexpr Point MIDDLE{Graphics::ScreenWidth() / 2, Graphics::ScreenHeight() / 2};
// The list spans -468 to -68 from the middle of the screen and the details -68 to 468, so the two
// meet and are centred as a pair.
constexpr Panel LIST{{MIDDLE.x - DETAIL_WIDTH / 2, MIDDLE.y}, {LIST_WIDTH, PANEL_HEIGHT}};
constexpr Panel DETAIL{{MIDDLE.x + LIST_WIDTH / 2, MIDDLE.y}, {DETAIL_WIDTH, PANEL_HEIGHT}};
// Its centre lies 232 below the middle, so it reaches from 200 to 264 and touches the panels
// above.
constexpr Panel DESCRIPTION{{MIDDLE.x, MIDDLE.y + (PANEL_HEIGHT + DESC_HEIGHT) / 2},
                            {LIST_WIDTH + DETAIL_WIDTH, DESC_HEIGHT}};

// In the order of the choices that askQuestion offers, since a result is converted straight to an
// answer.
enum class Answer : int32_t { Buy, Sell, Leave };

} // namespace

using enum ShopWindow::WindowState;

ShopWindow::ShopWindow(WindowParamSet& res, ChoicesWindow& choices, MoneyWindow& money, ToastWindow& toast)
    : res(res),
      choices(choices),
      money(money),
      toast(toast),
      noItem(std::make_unique<Rom::Item>()),
      quantityWindow(res) {
    noItem->name = res.gs->glossary.noItem;
    itemList.Initialize(res, toInt(LIST.centre.x), toInt(LIST.centre.y), LIST_WIDTH, PANEL_HEIGHT);
}

// Defined here, where Rom::Item is included, because deleting the placeholder item needs the
// complete type.
ShopWindow::~ShopWindow() = default;

void ShopWindow::Show(std::span<Rom::Item* const> items, std::span<const int> prices) {
    goods.clear();
    // Stops at the shorter of the two spans. A null item is skipped together with its price, so
    // the others keep their own.
    for (size_t i = 0; i < std::min(items.size(), prices.size()); ++i) {
        if (items[i])
            goods.push_back({items[i], prices[i]});
    }
    traded = false;
    money.Show();
    windowState = OPEN_SHOPMENU;
}

ShopWindow::WindowState ShopWindow::getWndowState() const {
    // While the quantity window moves, its state hides the shop's own, which stays at
    // SHOW_CONFIRM_WINDOW.
    switch (quantityWindow.state()) {
    case PopupAnimation::State::OPENING_WINDOW: return OPENING_CONFIRM_WINDOW;
    case PopupAnimation::State::CLOSING_WINDOW: return CLOSING_CONFIRM_WINDOW;
    default: return windowState;
    }
}

void ShopWindow::Update() {
    itemList.Update();
    switch (windowState) {
    case OPEN_SHOPMENU: askQuestion(); break;
    case SHOW_SHOPMENU: awaitAnswer(); break;
    case SHOW_WINDOW: browse(); break;
    case SHOW_CONFIRM_WINDOW: awaitQuantity(); break;
    default: break;
    }
    // True once for each movement: an opening leads to the list, a closing back to the question,
    // which is asked in the next update.
    if (panels.update())
        windowState = panels.isOpen() ? SHOW_WINDOW : OPEN_SHOPMENU;
}

void ShopWindow::askQuestion() {
    const Rom::Glossary& words = res.gs->glossary;
    if (goods.empty())
        choices.Show({words.sell, words.shopCancel});
    else
        choices.Show({words.buy, words.sell, words.shopCancel});
    windowState = SHOW_SHOPMENU;
}

void ShopWindow::awaitAnswer() {
    if (choices.GetResult() == ChoicesWindow::CHOICES_SELECTING) {
        // Cancelling counts as leaving, but the choices window has to be closed by hand as nothing
        // was picked.
        if (Input::KeyTest(Input::TRIGGER, Input::CANCEL)) {
            choices.Close();
            leave();
        }
        return;
    }
    // Without goods the choices start at selling, so result 0 becomes 1, Sell, and 1 becomes 2,
    // Leave.
    switch (Answer{choices.GetResult() + (goods.empty() ? 1 : 0)}) {
    case Answer::Buy: startBuying(); break;
    case Answer::Sell: openList(ShopType::SELL, CreateSellList()); break;
    case Answer::Leave: leave(); break;
    }
}

void ShopWindow::leave() {
    Audio::PlaySound(res.game->se.cancel);
    money.Hide();
    windowState = HIDE_WINDOW;
}

void ShopWindow::startBuying() {
    if (hasRoom()) {
        openList(ShopType::BUY, goods);
        return;
    }
    Audio::PlaySound(res.game->se.cancel);
    toast.show(res.gs->glossary.inventoryFull);
    // Asks the question again in the next update.
    windowState = OPEN_SHOPMENU;
}

bool ShopWindow::hasRoom() const {
    return res.party().checkInventoryEmptyNum() > 0;
}

std::vector<Ware> ShopWindow::CreateSellList() const {
    std::vector<Ware> stacks;
    // A stack sells for half its price, rounded down by the integer division: 25 gives 12.
    for (const auto& stack : res.party().items)
        stacks.push_back({stack->item, stack->item->price / 2, stack->num});
    // Keeps the list from being empty, which currentWare relies on.
    if (stacks.empty())
        stacks.push_back({noItem.get()});
    return stacks;
}

void ShopWindow::openList(ShopType wanted, std::vector<Ware> offered) {
    Audio::PlaySound(res.game->se.decide);
    type = wanted;
    wares = std::move(offered);
    itemList.setList(wares, type == ShopType::BUY);
    itemList.Show();
    panels.open();
    windowState = OPENING_WINDOW;
}

void ShopWindow::closeList() {
    itemList.Hide();
    panels.close();
    windowState = CLOSING_WINDOW;
}

/// The list learns of a stack that has been sold only when the quantity window has closed.
const Ware& ShopWindow::currentWare() const {
    // After the last of three stacks is sold, the selection is still 2 but two wares remain, so
    // index 1 is used. An empty list would give -1.
    return wares[std::min(itemList.selected, countOf(wares) - 1)];
}

void ShopWindow::browse() {
    // Resetting the result makes each choice count once; otherwise the next update would act on it
    // again.
    const int result = std::exchange(itemList.result, Util::RESULT_SELECTING);
    if (result == Util::RESULT_CANCEL)
        closeList();
    else if (isIndexOf(result, wares))
        choose(result);
}

void ShopWindow::choose(int index) {
    // The trade looks its ware up through the selection, so this must point to the chosen one.
    itemList.selected = index;
    const Ware& ware = wares[index];
    const bool buying = type == ShopType::BUY;
    // Buying needs the money for at least one; selling needs a stock and an item that may be sold.
    if (buying ? res.party().GetMoney() < ware.price : ware.stock <= 0 || !ware.item->IsSellable()) {
        Audio::PlaySound(res.game->se.cancel);
        return;
    }
    Audio::PlaySound(res.game->se.decide);
    quantityWindow.Show(ware, buying ? 1 : 0, buying ? mostToBuy(ware) : ware.stock);
    // Held until returnToList unlocks it.
    itemList.Lock();
    windowState = SHOW_CONFIRM_WINDOW;
}

int ShopWindow::mostToBuy(const Ware& ware) const {
    // Widened to 64 bits so that the subtraction cannot overflow before the clamp.
    const int room = clampToInt(int64_t{ware.item->maxNum} - res.party().GetItemNum(ware.item->guId));
    // With 250 in money, a price of 100 and room for 4, the result is 2. A free ware is limited by
    // room alone, which also avoids dividing by zero.
    return ware.price == 0 ? room : std::min(room, res.party().GetMoney() / ware.price);
}

void ShopWindow::awaitQuantity() {
    if (const std::optional<int> quantity = quantityWindow.Update()) {
        // A quantity of zero ends the question without a trade.
        Audio::PlaySound(*quantity > 0 ? res.game->se.buy : res.game->se.cancel);
        if (*quantity > 0)
            trade(*quantity);
    } else if (quantityWindow.state() == PopupAnimation::State::HIDE_WINDOW) {
        returnToList();
    }
}

void ShopWindow::trade(int quantity) {
    const Ware ware = currentWare();
    const bool buying = type == ShopType::BUY;
    res.party().AddMoney(buying ? -ware.totalFor(quantity) : ware.totalFor(quantity));
    res.party().AddItem(ware.item->guId, buying ? quantity : -quantity);
    traded = true;

    const Rom::Glossary& words = res.gs->glossary;
    toast.show(Text::formatAuthored(buying ? words.tradeComplete : words.sellComplete, ware.item->name));
    // Rebuilt after AddItem, so the stacks already lack what was sold.
    if (!buying)
        wares = CreateSellList();
}

void ShopWindow::returnToList() {
    itemList.setList(wares, type == ShopType::BUY);
    itemList.Unlock();
    windowState = SHOW_WINDOW;
    // Closes the list when nothing more can be done in it: no room left for buying, or no items
    // left for selling. The state set above is then replaced by the closing one.
    if (type == ShopType::BUY ? !hasRoom() : res.party().items.empty())
        closeList();
}

void ShopWindow::Draw() {
    for (const Panel& panel : {LIST, DESCRIPTION, DETAIL})
        panels.drawFrame(res.window, panel.centre, panel.size);
    if (!panels.isOpen())
        return;

    itemList.Draw();
    // The return entry has no ware to describe.
    if (!itemList.isReturnSelected()) {
        drawDescription(*currentWare().item);
        drawWareDetails(res, *currentWare().item, DETAIL.corner() + res.window.contentOffset(),
                        DETAIL.size - res.window.margins());
    }
    quantityWindow.Draw();
}

void ShopWindow::drawDescription(const Rom::Item& item) const {
    const Vector2 area = DESCRIPTION.size - Vector2(2 * TEXT_OFFSET, 0);
    const Vector2 fit = area / res.textDrawer.MeasureString(item.description);
    res.textDrawer.DrawString(item.description, DESCRIPTION.corner() + Vector2(TEXT_OFFSET, 0), area,
                              TextDrawer::HorizontalAlignment::Center, TextDrawer::VerticalAlignment::Center,
                              Colors::White, std::min({1.0f, fit.x, fit.y}));
}

} // namespace Tavek::Engine
