/*
 * Gathers the draw calls for one camera and puts them in order. The constructor does all of it:
 * the matrix and frustum must be ready before the components' draw hooks run, since these call
 * sees and add, and sorting waits until the last hook is done.
 */
#include "host/scene/DrawList.h"

#include <algorithm>

#include "host/scene/Camera.h"
#include "host/scene/World.h"

namespace Tavek::Host {

DrawList::Pass DrawList::Item::pass() const {
    if (background)
        return Pass::Background;
    // What leaves no depth would be painted over by any opaque thing that came after it.
    return material->isTransparent() || !material->depthWrite ? Pass::Transparent : Pass::Opaque;
}

DrawList::DrawList(const Camera& camera)
    : mWorldToClip(camera.projectionMatrix() * camera.viewMatrix()),
      mFrustum(mWorldToClip),
      mCameraRotation(camera.node().rotation()) {
    for (const Node* node : camera.node().world().nodes(false))
        for (const auto& component : node->components())
            component->draw(*this);
    sort(camera.node().forward());
}

void DrawList::sort(Vector3 viewDirection) {
    std::ranges::stable_sort(mItems, {}, [&](const Item& item) {
        const Pass pass = item.pass();
        const float depth = pass == Pass::Transparent ? Vector3::dotProduct(item.bounds.center(), viewDirection) : 0;
        // Keys sort upwards, so depths 5 and 9 become -5 and -9 and the farther item is drawn
        // first.
        return std::pair(pass, -depth);
    });
}

} // namespace Tavek::Host
