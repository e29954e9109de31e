#pragma once

namespace Tavek::Host {

/// The one object through which the host drives a game.
class Entry {
public:
    virtual ~Entry() = default;

    virtual void start() {}
    /// Once a frame, after the input snapshot.
    virtual void update() {}
    /// Once a frame, over the 3D scene, whether or not the frame becomes a picture.
    virtual void repaint() {}
    virtual void quit() {}
};

} // namespace Tavek::Host
