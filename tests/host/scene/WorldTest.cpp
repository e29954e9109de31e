/*
 * Tests the scene without drawing: rotations, the tree of nodes, the order of component hooks, the
 * camera's projection, ray hits and the list of things to draw. The fixture's world has a screen
 * of 1000 by 500 and a camera at the origin looking along positive z, on which the expected
 * numbers rest. Recorder writes each hook it receives into a shared log, so the order across
 * components can be compared as one list. Destroying and updating take effect through calls to
 * endFrame and updateComponents, which the tests make themselves.
 */
#include "host/scene/World.h"

#include <gtest/gtest.h>

#include "host/scene/BoxCollider.h"
#include "host/scene/Camera.h"
#include "host/scene/DrawList.h"
#include "host/scene/MeshRenderer.h"
#include "support/Stage.h"

namespace Tavek::Host {
namespace {

using testing::ElementsAre;
using Testing::IsAt;

class WorldTest : public testing::Test {
protected:
    World world{[] { return Point{1000, 500}; }};
    Camera& camera = *world.mainCamera();

    WorldTest() { camera.node().setLocal({}); }

    // The triangle reaches from its position one unit to the right and one up. The name goes to
    // the node first, since the material then takes it by move.
    MeshRenderer& addTriangle(std::string name, Vector3 position, Material::Blend blend) {
        Node& node = world.createNode(name);
        node.setLocalPosition(position);
        auto& renderer = node.addComponent<MeshRenderer>();
        renderer.setMesh(Mesh::fromTriangles({{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}));
        renderer.material() = {.name = std::move(name), .blend = blend};
        return renderer;
    }
};

struct Recorder : Component {
    std::vector<std::string>& log;
    std::string label;
    std::function<void()> onUpdate;

    Recorder(std::vector<std::string>& into, std::string name) : log(into), label(std::move(name)) {}
    void onEnable() override { log.push_back(label + " enable"); }
    void start() override { log.push_back(label + " start"); }
    void lateUpdate() override { log.push_back(label + " late"); }
    void update() override {
        log.push_back(label + " update");
        if (onUpdate)
            onUpdate();
    }
};

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Quaternion::euler({0, 90, 0}) * Vector3(0, 0, 1), IsAt({1, 0, 0}));
    EXPECT_THAT(Quaternion::euler({90, 0, 0}) * Vector3(0, 0, 1), IsAt({0, -1, 0}));
    // Z turns (1, 0, 0) to (0, 1, 0), X turns that to (0, 0, 1), and Y brings it back to (1, 0,
    // 0). Turning about Y first and Z last would end at (-1, 0, 0).
    EXPECT_THAT(Quaternion::euler({90, 90, 90}) * Vector3(1, 0, 0), IsAt({1, 0, 0}));
    EXPECT_THAT(Quaternion::lookRotation({2, 0, 0}) * Vector3(1, 0, 0), IsAt({0, 0, -1}));
    EXPECT_THAT(Quaternion::lookRotation({0, -1, 0}) * Vector3(0, 0, 1), IsAt({0, -1, 0}));
    EXPECT_THAT(Quaternion::euler({-20, 200, 30}).eulerAngles(), IsAt({340, 200, 30}));
    EXPECT_THAT(Quaternion::euler({90, 40, 0}).eulerAngles(), IsAt({90, 40, 0}, 0.05f));
}

TEST_F(WorldTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyChangeIt) {
    Node& parent = world.createNode("parent");
    Node& child = parent.createChild("child");
    child.setLocalPosition({0, 0, 1});
    EXPECT_THAT(child.position(), IsAt({0, 0, 1}));
    parent.setLocal({{5, 0, 0}, Quaternion::euler({0, 90, 0}), Vector3(2)});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 5.
    EXPECT_THAT(child.position(), IsAt({7, 0, 0}));

    // A parent cannot go below its own child; the call is ignored and the tree stays as it was.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);

    child.setParent(nullptr);
    EXPECT_THAT(child.localPosition(), IsAt({7, 0, 0}));
    EXPECT_THAT(child.localScale(), IsAt({2, 2, 2}));
    EXPECT_THAT(child.forward(), IsAt({1, 0, 0}));
    EXPECT_TRUE(parent.children().empty());
}

TEST_F(WorldTest, ADestroyedNodeLastsUntilTheEndOfTheFrameAndThenReadsAsAbsent) {
    OwnedNode owned(world.createNode("owned"));
    const Ref<Node> child = owned->createChild("child");
    const Ref<BoxCollider> collider = child->addComponent<BoxCollider>();
    child->destroy();
    owned.reset();
    // Both destructions only mark the nodes, so references stay valid for the rest of the frame.
    EXPECT_TRUE(child && collider);

    world.endFrame();
    EXPECT_FALSE(child || collider);
    EXPECT_EQ(world.find("owned"), nullptr);
}

TEST_F(WorldTest, HooksRunInPhasesOnActiveNodesOnly) {
    std::vector<std::string> log;
    Node& parent = world.createNode("parent");
    parent.setActive(false);
    parent.createChild("a").addComponent<Recorder>(log, "a");
    world.createNode("b").addComponent<Recorder>(log, "b");
    world.updateComponents();
    // Under an inactive parent not even the enabling hook of "a" runs. It comes once the parent is
    // activated, and the start follows in the next update.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("b enable", "b start", "b update", "b late"));

    parent.setActive(true);
    world.updateComponents();
    EXPECT_THAT(log, ElementsAre("a enable", "a start", "a update", "b update", "a late", "b late"));
}

TEST_F(WorldTest, AHookMayDestroyAndAddComponents) {
    std::vector<std::string> log;
    auto& first = world.createNode("a").addComponent<Recorder>(log, "a");
    Node& victim = world.createNode("b").addComponent<Recorder>(log, "b").node();
    first.onUpdate = [&] {
        victim.destroyNow();
        world.createNode("c").addComponent<Recorder>(log, "c");
    };
    log.clear();
    world.updateComponents();
    // Both start before any update. The first update then destroys "b", which gets neither update
    // nor late update, and adds "c", which is enabled at once but not started in this pass.
    EXPECT_THAT(log, ElementsAre("a start", "b start", "a update", "c enable", "a late"));
}

TEST_F(WorldTest, TheCameraConvertsBothWaysWithinItsViewport) {
    camera.fieldOfView = 90;
    camera.viewport = {0.25f, 0, 0.5f, 1};
    // The viewport is 500 pixels square from x = 250. At depth 10 and 90 degrees the view reaches
    // 10 each way, so x = 5 is halfway to the right edge, 250 + 0.75 * 500 = 625, and y = 2 gives
    // 0.6 * 500 = 300. The shift of 0.2 below adds 0.1 * 500 = 50 pixels.
    EXPECT_THAT(camera.worldToScreenPoint({5, 2, 10}), IsAt({625, 300, 10}, 0.01f));
    EXPECT_THAT(camera.screenPointToRay({625, 300}).direction, IsAt(Vector3::normalize({5, 2, 10})));

    camera.setProjectionMatrix(Matrix::translation({0.2f, 0, 0}) * camera.projectionMatrix());
    EXPECT_THAT(camera.worldToScreenPoint({5, 2, 10}), IsAt({675, 300, 10}, 0.01f));
    camera.resetProjectionMatrix();
    EXPECT_THAT(camera.worldToScreenPoint({5, 2, 10}), IsAt({625, 300, 10}, 0.01f));
}

TEST_F(WorldTest, ARayHitsTheNearestActiveCollider) {
    const auto addBox = [&](float z) -> Node& {
        Node& node = world.createNode("box");
        // The scale of 100 makes the box 1 wide, 2 high and 1 deep, standing on y = 0. So x = 0.4
        // hits and 0.6 misses, and the slanted ray is at y = 4.5 + 1 when it reaches the near box.
        node.setLocal({.position = {0, 0, z}, .scale = Vector3(100)});
        auto& box = node.addComponent<BoxCollider>();
        box.center = {0, 0.01f, 0};
        box.size = {0.01f, 0.02f, 0.01f};
        return node;
    };
    // The farther box is created first, so taking the first hit in order of creation would give
    // the wrong one.
    Node &far = addBox(9), &near = addBox(5);
    addBox(-3);
    EXPECT_EQ(world.raycast({{0.4f, 1.9f, 0}, {0, 0, 1}}), &near);
    EXPECT_EQ(world.raycast({{0.6f, 1, 0}, {0, 0, 1}}), nullptr);
    EXPECT_EQ(world.raycast({{0, 1, 0}, {0, 1, 1}}), nullptr);
    near.setActive(false);
    EXPECT_EQ(world.raycast({{0, 1, 0}, {0, 0, 1}}), &far);
}

TEST_F(WorldTest, APictureHasTheSkyThenOpaqueThenTransparentThingsBackToFrontAndNothingOutOfView) {
    using enum Material::Blend;
    addTriangle("near glass", {0, 0, 3}, Alpha);
    addTriangle("far glass", {0, 0, 8}, Premultiplied);
    addTriangle("wall", {0, 0, 5}, Opaque);
    addTriangle("sky", {0, 0, 2}, Opaque).background = true;
    // This triangle ends at x = -5.5 and is still partly in view; the next ends at -6 and is not.
    // The sky is nearest of the visible ones, yet its background flag puts it first.
    addTriangle("at the edge", {-6.5f, 0, 5}, Cutout);
    addTriangle("beside", {-7, 0, 5}, Opaque);
    addTriangle("behind", {0, 0, -1}, Opaque);
    addTriangle("too far", {0, 0, 1100}, Opaque);
    addTriangle("disabled", {0, 0, 5}, Opaque).enabled = false;
    addTriangle("inactive", {0, 0, 5}, Opaque).node().setActive(false);

    std::vector<std::string> names;
    for (const DrawList list(camera); const DrawList::Item& item : list.items())
        names.push_back(item.material->name);
    EXPECT_THAT(names, ElementsAre("sky", "wall", "at the edge", "far glass", "near glass"));
}

} // namespace
} // namespace Tavek::Host
