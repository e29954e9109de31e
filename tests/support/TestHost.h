#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "host/Engine.h"
#include "host/render/Bitmap.h"

namespace Tavek::Testing {

/// A headless host with the file system and the 2D graphics started, and callbacks in place of a game.
/// Write the game folder's files first: it is indexed once.
///
/// To run an entry object of your own, put an App::FrameLoop on a plain Host::Engine instead.
class TestHost : private Host::Entry {
public:
    explicit TestHost(Host::Options options = {});

    /// Runs one frame, in which `step` follows `onUpdate`.
    void frame(const std::function<void()>& step = {});
    /// The same, and gives the frame's picture.
    Host::Bitmap picture(const std::function<void()>& step = {});

    Host::Engine engine;
    /// Runs more frames, and works the keys and the pointer.
    App::FrameLoop loop{engine, *this};
    /// Runs in every frame.
    std::function<void()> onUpdate;

private:
    void update() override;
    void repaint() override;

    std::function<void()> mStep;
};

/// The texts of the running host's last frame in drawing order, each once however it is outlined. Renders nothing.
std::vector<std::string> drawnTexts();

} // namespace Tavek::Testing
