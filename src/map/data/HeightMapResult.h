#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/Geometry.h"
#include "core/Guid.h"
#include "database/Forward.h"
#include "database/resource/MapObject.h"

namespace Tavek::Engine {

/// An occupied cell of an object, relative to the object's own cell.
struct FootprintCell {
    int dx = 0, dz = 0;
    Resource::MapObject::CollisionInfo info;
};

/// Turns each object's collision grid once for each angle. MapData owns it.
class FootprintCache {
public:
    std::span<const FootprintCell> get(const Resource::MapObject& object, int quarterTurns);
    void clear() { footprints.clear(); }

private:
    std::map<std::pair<Guid, int>, std::vector<FootprintCell>> footprints;
};

/// A turned collision grid, which belongs to the caller. With h the object's half size, cell (u, v) lies at the offset
/// (u - h, v - h) from the object's own cell.
class HeightMapResult {
public:
    using CollisionInfo = Resource::MapObject::CollisionInfo;

    HeightMapResult(int halfSize, std::span<const FootprintCell> footprint);

    int side() const { return mSide; }
    /// u and v lie in 0..side - 1.
    CollisionInfo& operator()(int u, int v) { return cells[static_cast<size_t>(u + v * mSide)]; }
    const CollisionInfo& operator()(int u, int v) const { return cells[static_cast<size_t>(u + v * mSide)]; }

private:
    int mSide;
    std::vector<CollisionInfo> cells;
};

} // namespace Tavek::Engine
