#pragma once

#include "database/resource/SoundResource.h"

namespace Tavek::Common::Resource {

/// A background sound, which always loops.
class Bgs : public SoundResource {};

} // namespace Tavek::Common::Resource
