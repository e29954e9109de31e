/*
 * Keeps recently stored meshes of all maps in one shared list, keyed by x, z and map GUID. Storing
 * puts a mesh at the back and drops the front one beyond the limit, while looking one up does not
 * renew it.
 */
#include <algorithm>
#include <deque>

#include "core/RunReset.h"
#include "database/rom/Map.h"

namespace Tavek::Common::Rom {
namespace {

struct CacheInfo {
    int32_t x;
    // Holds the z that the callers pass.
    int32_t y;
    Guid guid;

    bool operator==(const CacheInfo&) const = default;
};

struct CachedMesh {
    CacheInfo key;
    Map::Mesh vertices;
};

/// The mesh stored longest ago comes first.
std::deque<CachedMesh> caches;
const RunReset reset(RunReset::Layer::Database, Map::clearAllCaches);

} // namespace

void Map::setCache(int32_t x, int32_t z, Mesh vertices) const {
    const CacheInfo key{x, z, guId};
    // Removing the old entry first keeps keys unique and moves a mesh that is stored again to the
    // back.
    std::erase_if(caches, [&](const CachedMesh& cached) { return cached.key == key; });
    caches.push_back({key, std::move(vertices)});
    if (caches.size() > MAX_CACHE_NUM)
        caches.pop_front();
}

Map::Mesh Map::getCache(int32_t x, int32_t z) const {
    const auto found = std::ranges::find(caches, CacheInfo{x, z, guId}, &CachedMesh::key);
    return found == caches.end() ? nullptr : found->vertices;
}

void Map::clearCache() const {
    std::erase_if(caches, [&](const CachedMesh& cached) { return cached.key.guid == guId; });
}

void Map::clearAllCaches() {
    caches.clear();
}

} // namespace Tavek::Common::Rom
