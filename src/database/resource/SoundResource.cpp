/*
 * Resolves a sound's path, then derives its type: ".ogg" gives SOUND_OGG, any other extension
 * SOUND_WAV.
 */
#include "database/resource/SoundResource.h"

#include "database/FileUtil.h"

namespace Tavek::Common::Resource {

void SoundResource::setPath(std::string_view storedPath) {
    ResourceItem::setPath(storedPath);
    soundType = FileUtil::getExtension(path) == ".ogg" ? SoundType::SOUND_OGG : SoundType::SOUND_WAV;
}

} // namespace Tavek::Common::Resource
