/*
 * Places a model's template in the host scene for one map object at a time: setNextDrawInstance
 * picks the object, then addInstance puts the template on its node, through static state that
 * every batcher shares.
 */
#include "platform/gfx/StaticModelBatcher.h"

#include <unordered_map>

#include "core/RunReset.h"
#include "platform/gfx/ModelInstance.h"

namespace SharpQorGfx {
namespace {

std::unordered_map<const ModelInstance*, Tavek::Host::Ref<Tavek::Host::Node>> instances;
ModelInstance* currentMapObject = nullptr;

const Tavek::RunReset reset(Tavek::RunReset::Layer::Platform, [] {
    instances.clear();
    currentMapObject = nullptr;
});

} // namespace

void StaticModelBatcher::setNextDrawInstance(ModelInstance* mapObject) {
    currentMapObject = mapObject;
}

void StaticModelBatcher::clearPlacedObjects() {
    instances.clear();
}

size_t StaticModelBatcher::placedObjectCount() {
    return instances.size();
}

void StaticModelBatcher::addInstance(const SharpQorMath::Matrix4& m) {
    if (!currentMapObject || !mTemplate->obj)
        return;
    // The lookup adds an empty entry on first use, which is then filled from the model instance;
    // later calls reuse the node.
    auto& object = instances[currentMapObject];
    if (!object)
        object = currentMapObject->instance.get();
    if (object)
        mTemplate->place(*object, m);
}

} // namespace SharpQorGfx
