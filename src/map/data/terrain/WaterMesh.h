#pragma once

#include <memory>

#include "platform/gfx/VertexBuffer.h"

namespace Tavek::Engine {

class MapData;

/// One cluster's worth of the flat surface around a map: its background chip, liquid or not. MapData owns it and draws
/// it repeated along the border.
class WaterMesh {
public:
    explicit WaterMesh(MapData& owner);

    void Reset() { vb.reset(); }

    std::unique_ptr<SharpQorGfx::VertexBuffer> vb; ///< Null when the map has no background chip.
};

} // namespace Tavek::Engine
