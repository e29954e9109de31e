/*
 * Checks where the camera rig stands after steps of yaw, distance and height, and that drawing
 * without a headset leaves the scene alone. The tests start from the same rig, whose position is
 * its fixed offset plus the turned distance and the height.
 */
#include <gtest/gtest.h>

#include "host/Engine.h"
#include "platform/gfx/Render.h"
#include "platform/vr/VrCameraData.h"
#include "platform/vr/VrDrawer.h"

namespace Tavek::Engine {
namespace {

VrCameraData mapRig() {
    VrCameraData rig;
    rig.SetupParam(VrCameraData::ParamType::RotateY, 0, 8, true, 0, 0);
    // Starts at step 2 of 8, counted from 0, so the distance is 6 + 2 * 1.5 = 9.
    rig.SetupParam(VrCameraData::ParamType::Distance, 2, 8, false, 6, 1.5f);
    rig.SetupParam(VrCameraData::ParamType::Height, 2, 8, false, 0, 1.5f);
    rig.SetOutOffsetPos(10, 0, 20);
    rig.UpdateInfo(VrCameraData::Mode::NORMAL);
    return rig;
}

TEST(VrRig, StepsAroundItsPointWrappingTheYawAndClampingTheRest) {
    VrCameraData rig = mapRig();
    EXPECT_EQ(rig.GetCombinedOffsetPos(), Vector3(10, 3, 29));

    rig.ChangeRotateY(-1);
    // One of eight steps is 45 degrees, and -1 wraps round. The distance of 9 splits into -6.364
    // and 6.364, added to 10 and 20.
    EXPECT_LT((rig.GetCombinedOffsetPos() - Vector3(3.636, 3, 26.364)).length(), 1e-3f);

    rig.ChangeRotateY(1);
    rig.ChangeDistance(100);
    rig.ChangeHeight(-100);
    // The distance stops at step 7, 6 + 7 * 1.5 = 16.5, and the height at 0.
    EXPECT_EQ(rig.GetCombinedOffsetPos(), Vector3(10, 0, 36.5));
}

TEST(VrRig, IgnoresStepsInFirstPerson) {
    VrCameraData rig = mapRig();
    rig.UpdateInfo(VrCameraData::Mode::VIEW);
    rig.ChangeDistance(1);
    EXPECT_EQ(rig.GetCombinedOffsetPos(), Vector3());

    rig.UpdateInfo(VrCameraData::Mode::NORMAL);
    // A step taken in the other mode would show here as 30.5 instead of 29.
    EXPECT_EQ(rig.GetCombinedOffsetPos(), Vector3(10, 3, 29));
}

TEST(VrDrawer, DrawsNothingWithoutADisplay) {
    struct Counter : SharpQorGfx::Drawable {
        void draw(SharpQorGfx::Render&) override { ++draws; }
        int draws = 0;
    } scene;
    Host::Engine host;
    SharpQorGfx::Render::InitializeRender();
    VrDrawer::Init();

    const VrCameraData rig = mapRig();
    VrDrawer::DrawVr(scene, &rig);
    VrDrawer::DrawVr(scene, &rig, SharpQorMath::Matrix4::identity(), SharpQorMath::Matrix4::identity());
    EXPECT_EQ(scene.draws, 0);
}

} // namespace
} // namespace Tavek::Engine
