#pragma once

#include <map>
#include <utility>

#include "database/resource/ResourceItem.h"

namespace Tavek::Common::Resource {

/// A model that is placed on maps, with the cells that it takes up.
class MapObject : public ResourceItem {
public:
    struct CollisionInfo {
        /// 0 for a free cell.
        int32_t height = 0;
        bool isRoof = false;

        bool operator==(const CollisionInfo&) const = default;
    };

    static constexpr int32_t MAX_HALF_SIZE = 256;

    /// The collision grid is twice this on each side, with the object's own cell at [h, h].
    int32_t heightMapHalfSize = 32;
    /// The cells that are set, by (x, z) in the grid. Nearly all of a grid is free, so the rest is left out.
    std::map<std::pair<int, int>, CollisionInfo> collisionMap;
    /// The bounds of the occupied cells around the object's own; `maxy` is the greatest height.
    int32_t maxx = 0;
    int32_t maxz = 0;
    int32_t maxy = 1;
    int32_t minx = 0;
    int32_t minz = 0;
    bool isAnimated = true;
    bool isBillboard = false;
    /// Whether the object is ground to stand on.
    bool isFoothold = false;
    std::string category;

    /// A cell of the grid; one outside it is free.
    CollisionInfo collisionAt(int i, int j) const;
    void updateMinMax();
    static ErrorType getModelError(std::string_view) { return ErrorType::NONE; }

    bool isOptionMatched(std::string_view option) const override { return category == option; }
    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
    void setPath(std::string_view storedPath) override;
    std::vector<std::string> getRelatedFiles() const override;

private:
    void loadWholeGrid(BinaryReader& reader);
    void loadOccupiedCells(BinaryReader& reader);
};

} // namespace Tavek::Common::Resource
