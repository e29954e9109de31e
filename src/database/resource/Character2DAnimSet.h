#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// One sheet of a 2D character: a column for each frame and a row for each facing.
class Character2DAnimSet : public ResourceItem {
public:
    enum class DirectionType : int32_t { DIRTYPE_SINGLE, DIRTYPE_4, DIRTYPE_8 };
    enum class AnimationType : int32_t { ANIMTYPE_SINGLE, ANIMTYPE_REVERSE, ANIMTYPE_LOOP };
    enum class DisplayType : int32_t { BILLBOARD, MODEL, PARTICLE };

    int32_t animationFrame = 2;
    /// Milliseconds a frame.
    int32_t animationSpeed = 500;
    DirectionType directionType = DirectionType::DIRTYPE_4;
    AnimationType animationType = AnimationType::ANIMTYPE_REVERSE;

    /// The number of rows.
    int getDivY() const;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Resource
