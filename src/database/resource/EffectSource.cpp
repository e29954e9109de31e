/*
 * Stores the grid divisions after the shared resource fields, columns first in both directions.
 */
#include "database/resource/EffectSource.h"

namespace Tavek::Common::Resource {

void EffectSource::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    writer(xDiv, yDiv);
}

void EffectSource::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    reader(xDiv, yDiv);
}

} // namespace Tavek::Common::Resource
