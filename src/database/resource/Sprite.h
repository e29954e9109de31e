#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A picture that scripts and the title screen show.
class Sprite : public ResourceItem {};

} // namespace Tavek::Common::Resource
