#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "database/resource/Icon.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// A world map: spots that lead to maps, and the routes between them. Owned by the catalog.
class Field : public RomItem {
public:
    /// Pixels to a cell.
    static constexpr int32_t FIELD_GRID = 24;

    struct Spot {
        int32_t id = 0;
        std::string name;
        Resource::Icon::Ref icon;
        int32_t x = 0, y = 0;
        int32_t switchIndex = -1;
        Guid map;
        /// The entrance cell on `map`.
        int32_t entX = 0, entY = 0;
    };

    struct Route {
        std::array<int32_t, 2> spotId{};
        int32_t switchIndex = -1;
    };

    Guid refMap;
    int32_t nextId = 0;
    OrderedMap<int32_t, Spot> spots;
    std::vector<Route> routes;

    /// Hands out the id for a new spot.
    int32_t getEmptyID();
    Spot* findSpot(int32_t x, int32_t y);
    /// The route that joins two spots, in either direction.
    Route* findRoute(int32_t a, int32_t b);
    /// Drops the routes that name a missing spot.
    void consistency();
    /// The first route that passes close to a pixel.
    Route* checkHitRoute(int32_t x, int32_t y);
    /// Whether the line from pixel A to pixel B passes close to the pixel (x, y).
    static bool checkHitRouteImpl(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t bx, int32_t by);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
