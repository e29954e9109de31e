#include "host/render/Window.h"

#include <stdexcept>

#include <SDL.h>

#include "host/Options.h"

namespace Tavek::Host {
namespace {

[[noreturn]] void fail() {
    throw std::runtime_error(std::string("no usable display: ") + SDL_GetError());
}

// Left to itself, SDL settles for a driver that shows nothing, and probing Wayland without a session prints errors.
const char* visibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM";
}

Uint32 windowFlags(const Options& options) {
    if (options.headless)
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

} // namespace

Window::Video::Video(bool headless) {
    // The user's SDL_VIDEODRIVER wins for a window only.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, headless ? "offscreen" : visibleDrivers(),
                            headless ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // SDL turns an interrupt into an event, which a headless run would never read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : mVideo(options.headless), mWindow(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    mWindow.reset(SDL_CreateWindow("Tavek", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, windowFlags(options)));
    if (!mWindow)
        fail();
    mContext.reset(SDL_GL_CreateContext(mWindow.get()));
    if (!mContext)
        fail();
    SDL_GL_SetSwapInterval(1);
    // Otherwise an input method would swallow the game's keys.
    SDL_StopTextInput();
}

Point Window::size() const {
    Point size;
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return size;
}

void Window::resize(Point size) {
    SDL_SetWindowSize(mWindow.get(), size.x, size.y);
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(mWindow.get(), title.c_str());
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(mWindow.get());
}

} // namespace Tavek::Host
