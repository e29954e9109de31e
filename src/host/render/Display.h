#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Geometry.h"
#include "host/render/Bitmap.h"
#include "host/render/Canvas.h"
#include "host/render/RenderStats.h"

union SDL_Event;

namespace Tavek::Host {

class Texture;
class Window;
class World;
struct Options;

/// Where frames go: a window, or nowhere until a screenshot is asked for. The engine owns it.
///
/// The game draws on the *screen*, a render target that is stretched over the *window*. The two have the same size
/// unless the game has asked for another resolution.
class Display {
public:
    /// Throws std::runtime_error when a window is wanted and cannot be had.
    explicit Display(const Options& options);
    ~Display();

    Point screenSize() const;
    int screenWidth() const { return screenSize().x; }
    int screenHeight() const { return screenSize().y; }
    Point windowSize() const { return mWindowSize; }
    /// Sets the screen's size. It keeps its proportion to the window's when the window is resized.
    void setResolution(int width, int height);
    /// Resizes the window, as the user might.
    void resize(int width, int height);
    /// Turns a position in the window into one on the screen, both from the top left.
    Vector2 toScreen(Vector2 windowPosition) const;
    void setTitle(const std::string& title);
    void keepAwake();

    /// Hands over the events that have arrived since the last call. A headless display has none.
    void pumpEvents(const std::function<void(const SDL_Event&)>& handle);
    void requestClose() { mCloseRequested = true; }
    /// The game has asked to end, or the user has closed the window or interrupted the program.
    bool closeRequested() const { return mCloseRequested; }

    /// Sets the 3D scene that lies under the canvas.
    void show(const World& world) { mWorld = &world; }
    Canvas& canvas() { return mCanvas; }
    /// Shows the scene with the canvas over it. Does nothing without a window.
    void present();
    /// What the window shows after the last frame, at the window's size.
    Bitmap screenshot();
    /// The 3D scene as it stands, without the canvas, at the screen's size.
    std::shared_ptr<Texture> captureScene();
    /// Of the last picture that was rendered.
    RenderStats stats() const;
    /// Whether GL has been started.
    bool hasRendered() const { return mRenderers != nullptr; }

private:
    struct Renderers;

    void startRendering();
    void renderScene();
    void renderFrame();

    const Options& mOptions;
    Point mWindowSize;
    /// A resolution that was asked for, and the window's size at that time.
    struct Resolution {
        Point screen;
        Point window;
    };
    std::optional<Resolution> mResolution;
    bool mCloseRequested = false;
    const World* mWorld = nullptr;
    Canvas mCanvas;
    std::unique_ptr<Window> mWindow;
    // Declared last: GL objects must go before the window's context does.
    std::unique_ptr<Renderers> mRenderers;
};

} // namespace Tavek::Host
