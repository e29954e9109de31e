/*
 * Stores the loop flag after the shared resource fields; reading must follow the writing order.
 */
#include "database/resource/Bgm.h"

namespace Tavek::Common::Resource {

void Bgm::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    writer(isLoop);
}

void Bgm::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    reader(isLoop);
}

} // namespace Tavek::Common::Resource
