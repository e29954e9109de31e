#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A monster's image.
class Monster : public ResourceItem {};

} // namespace Tavek::Common::Resource
