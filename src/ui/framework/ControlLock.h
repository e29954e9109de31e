#pragma once

namespace Tavek::Engine {

/// Keeps the player from moving while a window has the keys. Locks are counted, so each needs its own unlock. The
/// scene that owns the windows provides it.
class ControlLock {
public:
    virtual void LockControl() = 0;
    virtual void UnlockControl() = 0;

protected:
    ~ControlLock() = default;
};

} // namespace Tavek::Engine
