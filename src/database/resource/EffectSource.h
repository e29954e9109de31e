#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// The image of an effect, cut into a grid of cells.
class EffectSource : public ResourceItem {
public:
    uint8_t xDiv = 1;
    uint8_t yDiv = 1;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Resource
