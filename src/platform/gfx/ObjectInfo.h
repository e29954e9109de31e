#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"

/// Tags an object of a pre-built scene, so that a map built from its record can take it over.
class ObjectInfo : public Tavek::Host::Component {
public:
    enum class ObjectType : int32_t { None = 0, Model = 1, Terrain = 2 };

    ObjectType objectType = ObjectType::None;
    int terrainClusterNo = 0;
    std::string modelPath;
};
