#pragma once

#include <cstdint>
#include <string_view>

#include "host/scene/Node.h"
#include "platform/gfx/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Vector.h"

namespace SharpQorGfx {

class Render;

struct CommonPrimitive {
    enum class CULLTYPE : int32_t { BACK = 0 };
};

/// An unlit box in one colour, which stands in for a graphic that is missing. It shows in the frames in which it is
/// drawn, and rests on its matrix's origin.
class BoxFillPrimitive {
public:
    void setColor(float r, float g, float b, float a) { mColor = {r, g, b, a}; }
    /// Half the box's edges.
    void setSize(float x, float y, float z) { mHalfSize = {x, y, z}; }
    void setMatrix(const SharpQorMath::Matrix4& matrix) { mMatrix = matrix; }
    // The box has one look.
    void setShaderName(std::string_view) {}
    void setCull(CommonPrimitive::CULLTYPE) {}

    void draw(Render& render);
    void Release() { mObject.reset(); }

private:
    Color mColor = Color::White;
    SharpQorMath::Vector3 mHalfSize{0.5f, 0.5f, 0.5f};
    SharpQorMath::Matrix4 mMatrix = SharpQorMath::Matrix4::identity();
    Tavek::Host::OwnedNode mObject;
};

/// A character's shadow quad. Shadows are not drawn, so it shows nothing.
class QuadTexturedPrimitive {
public:
    void setMatrix(const SharpQorMath::Matrix4&) {}
    void draw(Render&) {}
    void Release() {}
};

} // namespace SharpQorGfx
