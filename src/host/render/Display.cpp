/*
 * Keeps the sizes of the window and the screen and runs the path of a frame. present, screenshot
 * and captureScene all go through renderScene, which starts GL on first use, so a display that is
 * never asked for a picture never makes the renderers. renderFrame adds the canvas. The screen's
 * size is worked out anew on each request from the window's present size, which pumpEvents and
 * resize update.
 */
#include "host/render/Display.h"

#include <algorithm>

#include <SDL.h>

#include "host/Options.h"
#include "host/render/CanvasRenderer.h"
#include "host/render/SceneRenderer.h"
#include "host/render/Texture.h"
#include "host/render/Window.h"
#include "host/render/gl/RenderTarget.h"

namespace Tavek::Host {
namespace {

/// `length` x `to` / `from`; what is not empty stays so.
int rescaled(int length, int from, int to) {
    if (length <= 0 || from <= 0)
        return 0;
    // Multiplying in 64 bits before dividing avoids overflow and loses no precision early: 960 x
    // 1280 / 1920 gives 640.
    return static_cast<int>(std::clamp<int64_t>(int64_t{length} * to / from, 1, maxImageSide));
}

bool isEmpty(Point size) {
    return size.x <= 0 || size.y <= 0;
}

} // namespace

// The device comes before the scene and the canvas because both are constructed with a reference
// to it.
struct Display::Renderers {
    Gl::Device device;
    Gl::RenderTarget screen;
    SceneRenderer scene{device};
    CanvasRenderer canvas{device};
};

Display::Display(const Options& options) : mOptions(options), mWindowSize{options.width, options.height} {
    if (options.headless)
        return;
    mWindow = std::make_unique<Window>(options);
    // A full-screen window learns its size from the first events, and the game reads the size as it starts.
    SDL_PumpEvents();
    mWindowSize = mWindow->size();
}

Display::~Display() = default;

Point Display::screenSize() const {
    if (!mResolution)
        return mWindowSize;
    const auto& [screen, window] = *mResolution;
    // With 1280x720 set in a 1920x1080 window, a later window of 960x1080 gives a screen of
    // 640x720.
    return {rescaled(mWindowSize.x, window.x, screen.x), rescaled(mWindowSize.y, window.y, screen.y)};
}

void Display::setResolution(int width, int height) {
    // An empty request changes nothing. An empty window is refused as well, since rescaled would
    // return 0 for every later size measured against it.
    if (!isEmpty({width, height}) && !isEmpty(mWindowSize))
        mResolution = {{width, height}, mWindowSize};
}

void Display::resize(int width, int height) {
    mWindowSize = {width, height};
    // The option is tested, not the pointer: a headless display also has a window once it has
    // rendered, and that one is not mWindowSize large.
    if (!mOptions.headless)
        mWindow->resize(mWindowSize);
}

Vector2 Display::toScreen(Vector2 windowPosition) const {
    if (isEmpty(mWindowSize))
        return windowPosition;
    return {windowPosition.x * screenWidth() / mWindowSize.x, windowPosition.y * screenHeight() / mWindowSize.y};
}

void Display::setTitle(const std::string& title) {
    if (!mOptions.headless)
        mWindow->setTitle(title);
}

void Display::keepAwake() {
    if (!mOptions.headless)
        SDL_DisableScreenSaver();
}

void Display::pumpEvents(const std::function<void(const SDL_Event&)>& handle) {
    if (mOptions.headless)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Both cases are dealt with before the handler runs, so it already sees the new size or
        // the close request.
        if (event.type == SDL_QUIT)
            mCloseRequested = true;
        else if (event.type == SDL_WINDOWEVENT)
            mWindowSize = mWindow->size();
        handle(event);
    }
}

void Display::present() {
    if (mOptions.headless || isEmpty(mWindowSize))
        return;
    renderFrame();
    // Framebuffer 0 is the window's own.
    mRenderers->screen.copyTo(0, mWindowSize);
    mWindow->swapBuffers();
}

Bitmap Display::screenshot() {
    if (isEmpty(mWindowSize))
        return {};
    renderFrame();
    if (screenSize() == mWindowSize)
        return mRenderers->screen.read();
    // The screen has another size than the window, so the picture is stretched in a second target
    // as present would stretch it.
    Gl::RenderTarget stretched;
    stretched.begin(mWindowSize);
    mRenderers->screen.copyTo(stretched.framebuffer(), mWindowSize);
    return stretched.read();
}

std::shared_ptr<Texture> Display::captureScene() {
    if (mOptions.blindCaptures || isEmpty(mWindowSize))
        return std::make_shared<Texture>(1, 1, Colors::Black);
    renderScene();
    return std::make_shared<Texture>(mRenderers->screen.read());
}

RenderStats Display::stats() const {
    return mRenderers ? mRenderers->device.stats : RenderStats{};
}

void Display::startRendering() {
    if (!mWindow) {
        // Only render targets are ever drawn on, so the off-screen surface can be as small as any.
        mWindow = std::make_unique<Window>(Options{.width = 1, .height = 1, .headless = true});
    }
    // The window must exist by now, as its context is what these GL objects are created in.
    mRenderers = std::make_unique<Renderers>();
}

void Display::renderScene() {
    if (!mRenderers)
        startRendering();
    mRenderers->device.beginPicture();
    mRenderers->screen.begin(screenSize());
    if (mWorld)
        mRenderers->scene.render(*mWorld);
}

void Display::renderFrame() {
    renderScene();
    mRenderers->canvas.render(mCanvas, screenSize());
}

} // namespace Tavek::Host
