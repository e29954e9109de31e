#pragma once

#include <string>
#include <vector>

#include "ui/event/PopupAnimation.h"
#include "ui/framework/Blinker.h"
#include "ui/framework/ControlLock.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {

class MessageWindow;

/// The options of a script, an inn or a shop, one of which the player must choose. It holds the control lock while they
/// show, and afterwards closes the message that asked the question. Each map scene owns one.
class ChoicesWindow {
public:
    static constexpr int SELECTION_POS_CENTER = 4;
    static constexpr int CHOICES_SELECTING = -1;

    enum class WindowState : int32_t {
        SHOW_WINDOW, ///< Opening.
        SHOW_CHOICES,
        HIDE_CHOICES, ///< Closing.
        HIDE_WINDOW,
    };

    ChoicesWindow(WindowParamSet& res, ControlLock& lock, MessageWindow& question);

    /// Set the two statics first. The window is active from its next update on.
    void Show(std::vector<std::string> strs);
    /// Ends the choice with the highlighted option, as soon as the options show.
    void Close();
    /// CHOICES_SELECTING until the window has closed.
    int GetResult() const { return result; }

    void Update();
    void Draw();

    bool IsActive() const { return animation.isVisible(); }
    bool isVisible() const { return IsActive(); }
    WindowState getWindowState() const;

    /// One of nine places on the screen, row by row from the top left.
    static int nextPosition;
    /// Lowers the top right place to make room for the money window.
    static bool topMarginForMoneyWindow;

private:
    enum class Phase : int32_t { Idle, Starting, Running, Ending };

    void layOut();
    void run();
    void readPointer();
    void readKeys();
    void highlight(int index);
    void holdLock(bool hold);
    void drawOptions() const;

    WindowParamSet& res;
    ControlLock& lock;
    MessageWindow& question;
    WindowSkin window;
    Blinker blinker = Blinker::forSelection();

    std::vector<std::string> choices;
    int nowSelected = 0;
    int result = CHOICES_SELECTING;
    bool forceProgress = false;
    bool holdsLock = false;

    Phase phase = Phase::Idle;
    PopupAnimation animation;
    Vector2 windowPos;
    Vector2 maxWindowSize;
    /// The width of the widest option and the height of the tallest.
    Vector2 textSize;
};

} // namespace Tavek::Engine
