#pragma once

#include "database/resource/SoundResource.h"

namespace Tavek::Common::Resource {

/// A piece of music.
class Bgm : public SoundResource {
public:
    bool isLoop = true;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Resource
