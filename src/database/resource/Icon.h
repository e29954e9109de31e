#pragma once

#include "core/Geometry.h"
#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A sheet of icons.
class Icon : public ResourceItem {
public:
    static constexpr int ICON_WIDTH = 32;
    static constexpr int ICON_HEIGHT = 32;

    /// One cell of a sheet, as other records embed it.
    struct Ref {
        Guid guId;
        uint8_t x = 0;
        uint8_t y = 0;

        bool operator==(const Ref&) const = default;

        Rectangle getRect() const { return {x * ICON_WIDTH, y * ICON_HEIGHT, ICON_WIDTH, ICON_HEIGHT}; }

        template <class Archive>
        void fields(Archive& io) {
            io(guId, x, y);
        }
    };
};

} // namespace Tavek::Common::Resource
