#pragma once

#include "database/resource/SoundResource.h"

namespace Tavek::Common::Resource {

/// A sound effect.
class Se : public SoundResource {};

} // namespace Tavek::Common::Resource
