#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

enum class SoundType : int32_t { SOUND_WAV, SOUND_OGG };

/// What the three kinds of sound record share.
class SoundResource : public ResourceItem {
public:
    SoundType soundType = SoundType::SOUND_WAV;

    void setPath(std::string_view storedPath) override;
};

} // namespace Tavek::Common::Resource
