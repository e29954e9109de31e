#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ui/event/PopupAnimation.h"
#include "ui/event/shop/QuantityWindow.h"
#include "ui/event/shop/ShopList.h"

namespace Tavek::Engine {

class ChoicesWindow;
class MoneyWindow;
class ToastWindow;

/// A visit to a shop: buy, sell or leave, then a ware from a list, then how many. Each map scene owns one; the script
/// that opens it holds the control lock.
class ShopWindow {
public:
    enum class ShopType : int32_t { BUY, SELL };
    enum class WindowState : int32_t {
        HIDE_WINDOW,
        OPEN_SHOPMENU,
        SHOW_SHOPMENU,
        OPENING_WINDOW,
        CLOSING_WINDOW,
        SHOW_WINDOW,
        OPENING_CONFIRM_WINDOW,
        CLOSING_CONFIRM_WINDOW,
        SHOW_CONFIRM_WINDOW,
    };

    /// The other three are those of the same scene, which updates and draws them.
    ShopWindow(WindowParamSet& res, ChoicesWindow& choices, MoneyWindow& money, ToastWindow& toast);
    ~ShopWindow();

    /// A shop without goods only buys from the party.
    void Show(std::span<Rom::Item* const> items, std::span<const int> prices);
    /// The choices window may still be closing when this turns false.
    bool IsVisible() const { return windowState != WindowState::HIDE_WINDOW; }
    /// Whether anything was bought or sold since `Show`.
    bool GetTraded() const { return traded; }
    WindowState getWndowState() const;

    void Update();
    void Draw();

private:
    void askQuestion();
    void awaitAnswer();
    void leave();
    void startBuying();
    void openList(ShopType wanted, std::vector<Ware> offered);
    void closeList();
    void browse();
    void choose(int index);
    void awaitQuantity();
    void trade(int quantity);
    void returnToList();
    void drawDescription(const Rom::Item& item) const;

    bool hasRoom() const;
    int mostToBuy(const Ware& ware) const;
    std::vector<Ware> CreateSellList() const;
    const Ware& currentWare() const;

    WindowParamSet& res;
    ChoicesWindow& choices;
    MoneyWindow& money;
    ToastWindow& toast;

    /// SHOW_CONFIRM_WINDOW stands for all three states of the quantity window.
    WindowState windowState = WindowState::HIDE_WINDOW;
    ShopType type = ShopType::BUY;
    bool traded = false;
    std::vector<Ware> goods;
    /// The goods or the party's stacks; never empty while the list shows.
    std::vector<Ware> wares;
    /// Stands in the list of a party that has nothing to sell.
    std::unique_ptr<Rom::Item> noItem;

    ShopList itemList;
    QuantityWindow quantityWindow;
    /// The frames of the list, the detail panel and the description.
    PopupAnimation panels;
};

} // namespace Tavek::Engine
