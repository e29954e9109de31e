#pragma once

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A window frame: an image cut into nine by four margins, in pixels.
class Window : public ResourceItem {
public:
    enum class FillType : int32_t { FILL_STREATCH, FILL_REPEAT };

    int32_t top = 0;
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t right = 0;
    FillType fillType = FillType::FILL_STREATCH;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Resource
