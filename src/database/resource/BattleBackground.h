#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// The image behind a 2D battle.
class BattleBackground : public ResourceItem {};

} // namespace Tavek::Common::Resource
