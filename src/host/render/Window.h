#pragma once

#include <memory>
#include <string>

#include "core/Geometry.h"

struct SDL_Window;

namespace Tavek::Host {

struct Options;

/// An SDL window with a current OpenGL ES 3 context; an off-screen one when headless. The display owns it.
class Window {
public:
    /// Throws std::runtime_error when there is no usable display.
    explicit Window(const Options& options);

    Point size() const;
    void resize(Point size);
    void setTitle(const std::string& title);
    void swapBuffers();

private:
    struct Video {
        explicit Video(bool headless);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
};

} // namespace Tavek::Host
