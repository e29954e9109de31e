#include <algorithm>
#include <unordered_map>

#include "map/data/MapData.h"
#include "map/data/MapObjectInstance.h"
#include "platform/GameLink.h"
#include "platform/models/ModifiedModelData.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

namespace {

constexpr int MAX_BATCH_SIZE = 32;

bool isPickable(const Resource::MapObject& object, MapData::PICKUP_DRAW_MAPOBJECT choice) {
    using enum MapData::PICKUP_DRAW_MAPOBJECT;
    return choice == kALL || (choice == kBUILDING_ONLY && object.isFoothold);
}

} // namespace

MapObjectInstance* MapData::getMapObjectInstance(int idx) const {
    return isIndexOf(idx, mapobjects) ? mapobjects[idx].get() : nullptr;
}

MapObjectInstance* MapData::getMapObjectInstance(const Rom::Map::MapObjectRef& ref) const {
    const auto found = std::ranges::find(mapobjects, &ref, [](const auto& instance) { return instance->info.get(); });
    return found == mapobjects.end() ? nullptr : found->get();
}

MapObjectInstance* MapData::addMapObjectInstance(std::shared_ptr<Rom::Map::MapObjectRef> ref) {
    const Resource::MapObject* object = findMapObject(*ref);
    if (!object)
        return nullptr;
    mapobjects.push_back(std::make_unique<MapObjectInstance>(std::move(ref), *object, mapRom->lightOnForBuildings));
    return mapobjects.back().get();
}

void MapData::recalcMapObjectInstanceMaxCount() {
    std::unordered_map<ModifiedModelData*, int> users;
    for (const auto& instance : mapobjects)
        if (instance->minst)
            ++users[instance->minst->modifiedModel.get()];
    for (const auto& [definition, count] : users) {
        definition->userCount = count;
        definition->setBacherMaxCount(std::min(count, MAX_BATCH_SIZE));
    }
}

void MapData::drawObjects(SharpQorGfx::Render& render, std::optional<float> billboardAngle) {
    const bool isPicking = pickupscene == &render;
    // Of a frame's passes only the shadow pass hands out its time.
    const float elapsed = isShadowScene(render) ? GameLink::current().getElapsedTime() : 0;
    for (const auto& instance : mapobjects) {
        const Rom::Map::MapObjectRef& placement = *instance->info;
        const Resource::MapObject& object = instance->mo;
        if (isPicking && !isPickable(object, drawMapObject))
            continue;
        const float placedAngle = static_cast<float>(floorMod(placement.r, 4)) * PI / 2;
        instance->place(static_cast<float>(getBaseHeight(placement, object)),
                        object.isBillboard ? billboardAngle.value_or(placedAngle) : placedAngle);
        if (isInRange(instance->lastPosition.x, instance->lastPosition.z, clusterviewrange))
            instance->draw(render, elapsed, isPicking);
    }
}

} // namespace Tavek::Engine
