#pragma once

#include "core/Geometry.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {

/// A framed window, centred on a point, that opens and closes with a short animation and then shows its content and
/// reads the keys. Its owner calls `Update` and `Draw` once a frame.
class CommonWindow {
public:
    static constexpr int LINE_HEIGHT = 48;
    static constexpr int TEXT_HEIGHT = 32;
    static constexpr int TEXT_OFFSET = 16;
    static constexpr int ANIM_FRAME = 8;

    enum class WindowState : int32_t { OPENING_WINDOW, SHOW_WINDOW, CLOSING_WINDOW, HIDE_WINDOW, RESIZING_WINDOW };

    using ImageInstance = Engine::ImageInstance;
    using ParamSet = WindowParamSet;

    CommonWindow() = default;
    CommonWindow(const CommonWindow&) = delete;
    CommonWindow& operator=(const CommonWindow&) = delete;
    virtual ~CommonWindow() = default;

    /// Places the window's centre. It may be called again, and leaves the state alone.
    virtual void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight);
    virtual void Show();
    virtual void Hide();
    /// Starts to glide. Set `maxWindowSize`, and `targetWindowPos` for a move, afterwards.
    virtual void Resize();
    /// A locked window animates and draws, but reads no input.
    virtual void Lock() { locked = true; }
    virtual void Unlock() { locked = false; }

    void Update();
    void Draw();

    WindowState windowState = WindowState::HIDE_WINDOW;
    bool locked = false;
    Vector2 windowPos;
    Vector2 targetWindowPos;
    Vector2 windowSize;
    Vector2 maxWindowSize;
    int maxFrame = ANIM_FRAME;
    /// The content's area: the open size less the skin's margins.
    int innerWidth = 0;
    int innerHeight = 0;

protected:
    /// Draws the content, with the drawing origin at the inner area's corner.
    virtual void DrawCallback() = 0;
    virtual void UpdateCallback() = 0;

    /// The inner area's corner on the canvas, for testing the pointer.
    Vector2 innerCorner() const;
    bool showsContent() const;

    ParamSet* p = nullptr;
    float frame = 0;

private:
    void animate();
    void enter(WindowState state);

    Vector2 startWindowPos;
    Vector2 startWindowSize;
};

} // namespace Tavek::Engine
