#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "ui/event/MessageEntry.h"
#include "ui/event/PopupAnimation.h"
#include "ui/framework/ControlLock.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {

/// Shows the messages of event scripts a page at a time, and holds the control lock while it is open. Each map scene
/// owns one.
class MessageWindow {
public:
    static constexpr int WINDOW_WIDTH = 720;
    static constexpr int WINDOW_HEIGHT = 160;
    static constexpr int TEXT_OFFSET = 8;

    using MessageEntry = Engine::MessageEntry;
    using WindowType = MessageEntry::WindowType;

    enum class WindowState : int32_t {
        SHOW_WINDOW,   ///< Opening, or revealing a page.
        SHOW_PAGEMARK, ///< Waiting for the player.
        HIDE_PAGEMARK, ///< Closing, or kept open.
        HIDE_WINDOW,
    };

    MessageWindow(WindowParamSet& res, ControlLock& lock);

    /// `winAlign` is 0 for the top of the screen, 1 for the middle and 2 for the bottom. Gives the last page's id.
    int PushMessage(std::string_view str, int winAlign, WindowType winType);
    /// The pages that `PushMessage` would queue for that text: its variables filled, its lines broken to the text's
    /// width, three lines a page.
    std::vector<MessageEntry> pagesOf(std::string_view str, int winAlign, WindowType winType) const;
    /// True until the player has confirmed that page.
    bool IsQueuedMessage(int id) const;
    /// While it is set the window stays open after its last page, as the question above a choice, until `Close`.
    void SetKeepWindowFlag(bool keep) { keepWindow = keep; }
    /// Does nothing when the next page stands in the same place.
    void Close();

    void Update();
    void Draw() const;

    bool isVisible() const { return animation.isVisible(); }
    WindowState getWndowState() const;

private:
    enum class Phase : int32_t {
        Idle,
        Opening,
        Revealing,
        Waiting,
        Confirmed,
        Closing,
        /// Closing at the request of `Close`.
        Dismissed,
        Closed,
    };

    struct Style {
        WindowSkin skin;
        Color textColor = Colors::White;
    };

    const Style& styleOf(WindowType type) const;
    void startPage();
    void open();
    void reveal();
    void holdAtWaitMark();
    void waitForPlayer();
    void leavePage();
    void shrink(float frames);
    bool isAtWaitMark() const;
    Vector2 centre() const;
    void drawPageMark() const;

    WindowParamSet& res;
    ControlLock& lock;
    Style frameless;
    Style message;
    Style dialogue;
    ImageHandle pageImgId;
    /// From the window's corner to the text.
    Vector2 textOffset;

    /// The page being shown stays at the head until it is confirmed.
    std::deque<MessageEntry> messageQueue;
    int messageCount = 0;
    MessageEntry curMessage;
    bool showsText = false;
    bool keepWindow = false;

    Phase phase = Phase::Idle;
    PopupAnimation animation;
    /// The page's clock for the next update, in frames.
    float revealClock = 0;
    /// In seconds.
    float pageMarkClock = 0;
};

} // namespace Tavek::Engine
