#pragma once

#include <memory>

#include "platform/input/TouchState.h"

namespace Tavek::Engine {

class TouchCore;

/// The facade of the gesture recogniser. For the touch points themselves, see pad/Touch.h.
class Touch {
public:
    static void Initialize();
    static void finalize();
    /// Once a frame, after Input::Update.
    static void Update();
    /// No touch while there is no recogniser.
    static TouchState GetState();

    static std::unique_ptr<TouchCore> sInstance;
};

} // namespace Tavek::Engine
