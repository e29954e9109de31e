#pragma once

#include <SDL_keyboard.h>

#include "host/input/Key.h"

namespace Tavek::Host {

/// The key of a keyboard event.
Key keyFromSdl(const SDL_Keysym& keysym);

} // namespace Tavek::Host
