#pragma once

#include <memory>
#include <optional>

#include "database/rom/Map.h"
#include "platform/math/Matrix4.h"

namespace SharpQorGfx {
class BoxFillPrimitive;
class Render;
} // namespace SharpQorGfx

namespace Tavek::Engine {

class ModifiedModelInstance;

/// One object that stands on a map: its model, or a box when the model is missing. MapData owns it.
class MapObjectInstance {
public:
    MapObjectInstance(std::shared_ptr<Rom::Map::MapObjectRef> placement, const Resource::MapObject& object,
                      bool lightOn);
    ~MapObjectInstance();

    /// Stands the object on the centre of its cell at height `y`, turned by `angle` radians.
    void place(float y, float angle);
    /// Motions are given `elapsed` seconds. The picking render shows no animation and nothing that only glows.
    void draw(SharpQorGfx::Render& render, float elapsed, bool isPicking);

    const std::shared_ptr<Rom::Map::MapObjectRef> info;
    const Resource::MapObject& mo;
    const std::shared_ptr<ModifiedModelInstance> minst; ///< Null when the model is missing.
    Vector3 lastPosition;                               ///< The corner of its cell.

private:
    void createBox();
    void prepareModel(bool lightOn);
    void setDepthTests(bool isPicking);
    void addToBatcher(const SharpQorMath::Matrix4& matrix);

    std::unique_ptr<SharpQorGfx::BoxFillPrimitive> mTentativeBox;
    std::optional<float> lastAngle;
};

} // namespace Tavek::Engine
