/*
 * Stores the layout of a 2D sheet after the shared resource fields; `save` and `load` must list
 * the fields in the same order.
 */
#include "database/resource/Character2DAnimSet.h"

namespace Tavek::Common::Resource {

// A value outside the enum counts as one row.
int Character2DAnimSet::getDivY() const {
    switch (directionType) {
    case DirectionType::DIRTYPE_4: return 4;
    case DirectionType::DIRTYPE_8: return 8;
    default: return 1;
    }
}

void Character2DAnimSet::save(BinaryWriter& writer) const {
    ResourceItem::save(writer);
    writer(animationFrame, animationSpeed, directionType, animationType);
}

void Character2DAnimSet::load(BinaryReader& reader) {
    ResourceItem::load(reader);
    reader(animationFrame, animationSpeed, directionType, animationType);
}

} // namespace Tavek::Common::Resource
