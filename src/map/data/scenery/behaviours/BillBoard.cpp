/*
 * Turns nodes to face the main camera while keeping the rotation they started with. The first
 * update in a frame works out the shared turn, the others reuse it, and lateUpdate clears it so
 * that the next frame follows the camera again.
 */
#include "map/data/scenery/behaviours/BillBoard.h"

#include "core/RunReset.h"
#include "host/scene/Camera.h"
#include "host/scene/Node.h"
#include "host/scene/World.h"

using Tavek::Host::Quaternion;

namespace {

/// The turn that all billboards share in this frame; the first of them works it out.
Quaternion sRotation;
const Tavek::RunReset reset(Tavek::RunReset::Layer::Game, [] { sRotation = {}; });

Quaternion turnToward(const Tavek::Host::Camera& camera) {
    const Tavek::Vector3 forward = camera.node().forward();
    // Dropping the camera's height component keeps the nodes upright.
    return Quaternion::lookRotation({-forward.x, 0, -forward.z});
}

} // namespace

void BillBoard::start() {
    origRotation = node().localRotation();
}

void BillBoard::update() {
    // The default value stands for a turn not worked out yet.
    if (sRotation == Quaternion{})
        if (const Tavek::Host::Camera* camera = node().world().mainCamera())
            sRotation = turnToward(*camera);
    node().setRotation(sRotation * origRotation);
}

void BillBoard::lateUpdate() {
    sRotation = {};
}
