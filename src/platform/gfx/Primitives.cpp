/*
 * Draws a box by working out its 36 vertices from size, matrix and colour at each call and passing
 * them to a host object that is kept between draws.
 */
#include "platform/gfx/Primitives.h"

#include <array>

#include "platform/gfx/HostUtil.h"
#include "platform/gfx/VolatilePremitive.h"

namespace SharpQorGfx {
namespace {

/// Two triangles a face. Bits 0, 1 and 2 of a corner choose its x, y and z.
constexpr std::array BOX_CORNERS{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};

} // namespace

void BoxFillPrimitive::draw(Render&) {
    // Release empties mObject, so a draw after it builds the object again.
    if (!mObject) {
        mObject = Tavek::Host::OwnedNode(HostUtil::createObject(HostUtil::ParentType::OBJECT, "Box"));
        auto& created = mObject->addComponent<VolatilePremitive>();
        created.initialize(BLENDTYPE::kOPAQUE);
        created.material().blend = Tavek::Host::Material::Blend::Opaque;
    }

    std::array<VertexPositionTextureColor, BOX_CORNERS.size()> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const int corner = BOX_CORNERS[i];
        // Here y runs from 0 to 2, not from -1 to 1, which puts the base on the origin: a half
        // height of 0.5 spans 0 to 1.
        const SharpQorMath::Vector3 unit(corner & 1 ? 1 : -1, corner & 2 ? 2 : 0, corner & 4 ? 1 : -1);
        vertices[i].pos = (mMatrix * (unit * mHalfSize)).getXYZ();
    }
    auto& primitive = *mObject->getComponent<VolatilePremitive>();
    primitive.setColor(mColor);
    primitive.setVolatileVertex(vertices);
}

} // namespace SharpQorGfx
