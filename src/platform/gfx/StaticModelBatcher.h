#pragma once

#include <memory>

#include "platform/gfx/DrawInfo.h"

namespace SharpQorGfx {

class ModelData;
class ModelInstance;
class Render;

/// Places the map objects that share a model. Their copies stand in the host scene for good, so there is nothing to
/// batch and no limit to their number. The model's definition owns it.
class StaticModelBatcher {
public:
    StaticModelBatcher(std::shared_ptr<ModelData> model, int /*count*/) : mTemplate(std::move(model)) {}

    /// Names the map object, by its model instance, that the next `addInstance` places; null for none.
    static void setNextDrawInstance(ModelInstance* mapObject);
    /// Forgets the objects that have been placed.
    static void clearPlacedObjects();
    static size_t placedObjectCount();

    void addInstance(const SharpQorMath::Matrix4& m);
    /// A new record at every call, whatever the index.
    std::unique_ptr<DrawInfo> getDrawInfo(int /*i*/) const { return std::make_unique<DrawInfo>(); }
    bool isAvailable() const { return false; }

    void draw(Render&) {}
    void clearInstances() {}
    void setMaxInstanceCount(int) {}
    void Release() {}

private:
    std::shared_ptr<ModelData> mTemplate;
};

} // namespace SharpQorGfx
