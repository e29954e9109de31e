#pragma once

#include "core/Geometry.h"
#include "database/Forward.h"

namespace Tavek::Engine {

struct WindowParamSet;

/// Fills the inside of the shop's detail panel: what an item is, how many the party holds and, for equipment, what it
/// would change for each member.
void drawWareDetails(const WindowParamSet& res, Rom::Item& item, Vector2 origin, Vector2 size);

} // namespace Tavek::Engine
