/*
 * Checks models from loading to unloading: motions, node matrices, materials, definition files,
 * damaged input and the release of host objects. Most tests write a small generated glTF file,
 * bring it up through show, advance the frame loop, and then compare node positions or screenshot
 * pixels. Expected values rest on two scales: the loop runs 60 ticks to a second, and one unit
 * covers 54 pixels in the front view. Host positions have the opposite x sign to map positions, so
 * some expectations are negated.
 */
#include "host/scene/Model.h"

#include <set>

#include <gmock/gmock.h>

#include "core/Log.h"
#include "host/render/Display.h"
#include "host/scene/MeshRenderer.h"
#include "platform/Entry.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/StaticModelBatcher.h"
#include "platform/gfx/VertexBuffer.h"
#include "platform/models/ModifiedModelInstance.h"
#include "support/GltfBuilder.h"
#include "support/Pictures.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using namespace SharpQorGfx;
using Engine::Graphics;
using SharpQorMath::Matrix4;
using Tavek::Color;
using Panel = GltfBuilder::Panel;

// These values are indices into the node list that figure builds, used there as parents and joints
// and in the takes as animation targets. Reordering either list breaks the other.
enum FigureNode { HIP, HEAD, HOOK };

/// A red panel, one cell high, whose top edge follows the head.
GltfBuilder figure(std::vector<GltfBuilder::Take> takes) {
    // The panel is no child of the skeleton and moves only through its two joints. At rest the
    // head is at (0, 1, 0) and the hook at (1, 1, 0).
    return {.nodes = {{"hip"},
                      {"head", HIP, {0, 1, 0}},
                      {"hook", HEAD, {1, 0, 0}},
                      {"body 1", -1, {}, Panel{.color = Colors::Red, .joints = {HIP, HEAD}}}},
            .takes = std::move(takes)};
}

// The head rises from 1 to 2 and sinks back within one second, so the panel is twice as high at
// half time.
const GltfBuilder::Take BOB{"Bob", 1, {{HEAD, {{0, 1, 0}, {0, 2, 0}, {0, 1, 0}}}}};
const GltfBuilder::Take SLIDE{"Slide", 0.5f, {{HIP, {{0, 0, 0}, {3, 0, 0}}}}};

class ModelTest : public testing::Test, public Stage {
protected:
    // Returns a reference into the model member, so it is good only while that member keeps the
    // same model. A failed load throws, because the callers use the reference at once.
    ModelInstance& show(const std::string& path) {
        start();
        floodlight();
        lookAt({}, FRONT);
        model = Graphics::LoadModel(path);
        if (!model)
            throw std::runtime_error("cannot load " + path);
        model->inst->setL2W(Matrix4::identity());
        return *model->inst;
    }

    // Reads the translation from the last row of the node's matrix. An unknown node yields the
    // identity matrix, so a misspelt name reads as the origin.
    Vector3 positionOf(std::string_view node) const {
        const Matrix4 matrix = model->inst->getNodeMatrix(node);
        return {matrix.m30, matrix.m31, matrix.m32};
    }

    std::shared_ptr<Engine::ModifiedModelInstance> model;
};

TEST_F(ModelTest, ASkinnedModelLoopsOneClipAndHoldsTheEndOfAnother) {
    figure({BOB, SLIDE}).write(files, "res/figure");
    // The file was written as res/figure; the lookup has to cope with backslashes, a leading dot
    // and different case.
    ModelInstance& inst = show(".\\res\\Figure.gltf");
    const auto outline = [&] { return boundsOf(host->engine.display().screenshot(), near(Colors::Red)); };
    EXPECT_EQ(outline(), (Rectangle{453, 216, 54, 54}));

    inst.playMotion("bob", 0);
    host->loop.wait(15);
    // None of these three calls may restart the clip: two name the motion already playing, in
    // whatever case, and one names a motion that does not exist. After 15 + 15 ticks the clip is
    // therefore at 0.5 seconds, where the head is at 2 and the outline is 108 pixels high.
    inst.playMotion("BOB", 0.2f);
    inst.playMotion("no such motion", 0);
    inst.playMotion("bob", 0);
    host->loop.wait(15);
    EXPECT_EQ(outline(), (Rectangle{453, 162, 54, 108}));
    EXPECT_EQ(inst.getMotionLoopCount(), 0);
    // 135 ticks are 2.25 seconds: two full loops and a quarter of the third, where the head is
    // half way up at 1.5.
    host->loop.wait(105);
    EXPECT_EQ(inst.getMotionLoopCount(), 2);
    EXPECT_THAT(positionOf("head"), IsAt({0, 1.5f, 0}));

    inst.playMotion("slide", 0);
    // Time runs on while the model is hidden. The slide lasts 30 ticks, so 29 hidden ones leave
    // the count at 0 and the next visible one completes it.
    inst.setVisibility(false);
    host->loop.wait(29);
    EXPECT_EQ(inst.getMotionLoopCount(), 0);
    EXPECT_EQ(outline(), Rectangle{});
    inst.setVisibility(true);
    host->loop.wait(1);
    EXPECT_EQ(inst.getMotionLoopCount(), 1);
    // The finished slide holds its last pose instead of starting over, so the count stays at 1.
    // Three units to the side are 162 pixels, which takes the left edge from 453 to 615.
    host->loop.wait(45);
    EXPECT_EQ(inst.getMotionLoopCount(), 1);
    EXPECT_EQ(outline(), (Rectangle{615, 216, 54, 54})) << "the head is back at rest, and the file's +x is the map's";

    EXPECT_TRUE(inst.containsMotion("SLIDE"));
    EXPECT_FALSE(inst.containsMotion("KO"));
    // The node was written as "body 1" but is found under "body".
    EXPECT_NE(inst.instance->find("body"), nullptr);
}

TEST_F(ModelTest, AWeaponFollowsItsHook) {
    figure({SLIDE}).write(files, "figure");
    GltfBuilder{.nodes = {{"blade"}, {"tip", 0, {0, 0, 2}}}}.write(files, "sword");
    ModelInstance& inst = show("figure.gltf");
    const auto sword = Graphics::LoadModel("sword.gltf");
    inst.playMotion("slide", 0);
    // 30 ticks bring the slide to its end, with the hip at x = 3 and the hook at (4, 1, 0) in the
    // model's own space.
    host->loop.wait(30);

    // This is how a character faces the map's +x, which puts its own +x toward -z.
    inst.setL2W(Matrix4::translate(10, 1, 20) * Matrix4::rotateY(PI / 2));
    EXPECT_THAT(inst.instance->position(), IsAt({-10, 1, 20}));
    sword->inst->setL2W(inst.getNodeMatrix("hook"));
    // The turn takes the hook's x of 4 to -4 in z, giving (10, 2, 16) on the map. The blade's tip,
    // 2 along its own z, then points along +x to (12, 2, 16), and the host negates x.
    EXPECT_THAT(sword->inst->instance->find("tip")->position(), IsAt({-12, 2, 16}));
    EXPECT_EQ(inst.getNodeMatrix("no such node"), Matrix4::identity());
}

TEST_F(ModelTest, ASingleTakeIsCutByTheDefinitionsFrames) {
    // The hip covers 60 units in 2 seconds, and the definition counts 30 frames to a second, so
    // the hip's x equals the frame number.
    figure({{"Take 001", 2, {{HIP, {{0, 0, 0}, {60, 0, 0}}}}}}).write(files, "figure");
    files.write("figure.def", "anim\nwalk 10 20 loop\nKO 40 90\nwin 70 80\n");
    ModelInstance& inst = show("figure.gltf");
    // 24 ticks are 12 definition frames. The walk is 10 frames long, so it has wrapped once and
    // stands 2 frames past its start, at 10 + 2 = 12.
    host->loop.wait(24);
    EXPECT_THAT(positionOf("hip"), IsAt({12, 0, 0})) << "the first motion plays by itself";
    EXPECT_EQ(inst.getMotionLoopCount(), 1);

    inst.playMotion("ko", 0);
    EXPECT_THAT(positionOf("hip"), IsAt({40, 0, 0}));
    // 60 ticks would lead from frame 40 to 70, but the take ends at 60 and the pose is held there.
    host->loop.wait(60);
    EXPECT_THAT(positionOf("hip"), IsAt({60, 0, 0}));
    // The range 70 to 80 lies wholly beyond the end of the take, so no motion is made of it.
    EXPECT_FALSE(inst.containsMotion("win"));
}

TEST_F(ModelTest, SeparateFilesGiveMotionsAndPoses) {
    figure({}).write(files, "res/Figure");
    figure({SLIDE}).write(files, "res/motion/Figure_o_Dash");
    GltfBuilder{.nodes = {{"hip"}, {"head", HIP, {0, 0.25f, 0}}}}.write(files, "res/motion/figure_sit");
    ModelInstance& inst = show("res/Figure.gltf");
    inst.addMotion("Dash", *ModelData::load("res/motion/Figure_o_Dash.gltf"), false);
    // The extension is not part of the motion's name: it is played as "sit" below. The file has no
    // take, so the pose comes from where its nodes rest.
    inst.addMotion("sit.fbx", *ModelData::load("res/motion/figure_sit.gltf"), true);
    inst.addMotion("gone", *ModelData::load("res/motion/figure_gone.gltf"), true);

    // Asking for the motion without data must leave the dash alone. If it interrupted the dash,
    // the next call would restart it in each frame and it would not reach its end at x = 3 or
    // count a loop.
    for (int frame = 0; frame < 40; ++frame) {
        inst.playMotion("gone", 0);
        inst.playMotion("dash", 0);
        host->frame();
    }
    EXPECT_THAT(positionOf("head"), IsAt({3, 1, 0}));
    EXPECT_EQ(inst.getMotionLoopCount(), 1);

    inst.playMotion("sit", 0);
    host->frame();
    EXPECT_THAT(positionOf("head"), IsAt({0, 0.25f, 0}));
}

TEST_F(ModelTest, ADefinitionScrollsOneTextureAndStepsAnother) {
    files.write("res/texture/grid.png",
                Host::encodePng(blocks(2, {Colors::Red, Colors::Green, Colors::Blue, Colors::Yellow}, 16)));
    // All three panels show the same picture. The last names it by a foreign absolute path with
    // another extension and case, and is still given grid.png.
    GltfBuilder{.nodes = {{"a", -1, {-2, 0, 0}, Panel{.material = "Still", .texture = "grid.png"}},
                          {"b", -1, {0, 0, 0}, Panel{.material = "RiverWater", .texture = "grid.png"}},
                          {"c", -1, {2, 0, 0}, Panel{.material = "Flame", .texture = "C:/art/Grid.tga"}}}}
        .write(files, "res/mill");
    // A definition entry finds its material by part of the name too: River.png applies to
    // RiverWater. Still has no entry and must not change.
    files.write("res/mill.def", "mtl Material::River.png\nuscrollspeed 1\nmtl Flame.png\ntexstopanim 2 2 4 0.25\n");
    show("res/mill.gltf");
    const auto topLeftCorners = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            host->frame([&] { model->update(); });
        const Host::Bitmap picture = host->engine.display().screenshot();
        return std::array{picture.at(358, 229), picture.at(466, 229), picture.at(574, 229)};
    };
    using testing::ElementsAre;
    EXPECT_THAT(topLeftCorners(1), testing::Each(IsColor(Colors::Red)));
    // After 20 frames, a third of a second, the stepped texture shows its second tile, as steps of
    // 0.25 seconds give.
    EXPECT_THAT(topLeftCorners(19).back(), IsColor(Colors::Green));
    // After 33 frames, or 0.55 seconds, the scrolled texture has moved by just over half its
    // width, which brings green to the corner. The stepped one has reached its third tile, blue.
    EXPECT_THAT(topLeftCorners(13), ElementsAre(IsColor(Colors::Red), IsColor(Colors::Green), IsColor(Colors::Blue)));
}

TEST_F(ModelTest, MaterialsAreFoundWithoutTheirLastFourCharacters) {
    GltfBuilder{.nodes = {{"a", -1, {}, Panel{.material = "Oak bark"}},
                          {"b", -1, {}, Panel{.material = "Oak"}},
                          {"empty"},
                          {"c", -1, {}, Panel{.material = "Leaf"}}}}
        .write(files, "tree");
    ModelInstance& inst = show("tree.gltf");
    const ModelData& data = inst.getModel();
    EXPECT_EQ(data.getMaterialIndex("Oak", 0), 1) << "a whole name beats a part of one";
    EXPECT_EQ(data.getMaterialIndex("Leaf.png", 0), 3);
    // Cutting four characters leaves "ea", which occurs only in Leaf. The index is 3 and not 2
    // because the node without a panel keeps its place in the count.
    EXPECT_EQ(data.getMaterialIndex("ea????", 1), 3);
    // No material contains "Stone", and the plain lookup then answers 0, whereas the strict one
    // below returns false.
    EXPECT_EQ(data.getMaterialIndex("Stone.png", 2), 0);
    int index = -1;
    EXPECT_FALSE(data.getMaterialIndexStrict("ea????", 1, 1, index));
    EXPECT_EQ(index, 1);
    // Cut down to "k", the name fits both Oak bark and Oak.
    EXPECT_EQ(data.getMesh("k.png").size(), 2);
    EXPECT_NE(inst.getDrawInfo(1), nullptr);
    EXPECT_EQ(inst.getDrawInfo(2), nullptr);
}

TEST_F(ModelTest, AnAlphaBlendedRecordTintsSkinnedMeshesUntilTheNextUpdate) {
    figure({}).write(files, "figure");
    ModelInstance& inst = show("figure.gltf");
    const auto drawnWith = [&](BLENDTYPE blend) {
        // Undoes the tint of the preceding call, so that each blend mode starts from the plain red
        // panel.
        inst.update(0);
        inst.getDrawInfo(0)->setColor({0, 0, 1, 0.5f});
        inst.getDrawInfo(0)->setBlend(blend);
        render().draw(*inst.getDrawInfo(0));
        return host->picture().at(480, 250);
    };
    // Blue times the alpha of 0.5 adds 128 while the red stays at 255, so this is a tint and not a
    // mix with what lies behind. The additive record leaves the panel as it was.
    EXPECT_THAT(drawnWith(BLENDTYPE::kALPHA), IsColor({255, 0, 128}));
    EXPECT_THAT(drawnWith(BLENDTYPE::kADD), IsColor(Colors::Red));
}

TEST_F(ModelTest, AForeignSkeletonAnimates) {
    files.write("bones.fbx", foreignFbx("huesitos.fbx"));
    ModelInstance& inst = show("bones.fbx");
    lookAt({}, {.yaw = 60, .pitch = -20, .distance = 950, .fov = 30});
    inst.setL2W(Matrix4::identity());
    inst.instance->setLocalScale(Vector3(30));
    const Host::Bitmap rest = host->picture();
    const Host::AnimationClip& take = inst.getModel().resource()->clips.at(0);
    inst.playMotion(take.name, 0);
    // With 60 ticks to a second, 30 for each second of the clip stops half way through it.
    host->loop.wait(toInt(take.length() * 30));
    const Host::Bitmap moved = host->picture();
    keepPicture(rest, "skeleton-rest");
    keepPicture(moved, "skeleton-moved");

    // A wrong skin would collapse the mesh or fling it apart.
    const int area = countPixels(rest, farFrom(Colors::Black));
    EXPECT_GT(area, 1000);
    EXPECT_NEAR(countPixels(moved, farFrom(Colors::Black)), area, area / 2);
    EXPECT_NE(boundsOf(moved, farFrom(Colors::Black)), boundsOf(rest, farFrom(Colors::Black)));
}

TEST_F(ModelTest, AForeignModelWithPivotsAndMirroringHasItsPiecesInPlace) {
    files.write("cubes.fbx", foreignFbx("cubes_with_mirroring_and_pivot.fbx"));
    ModelInstance& inst = show("cubes.fbx");
    std::vector<std::string> names;
    std::vector<Vector3> positions;
    const std::vector<Host::Node*> nodes = HostUtil::getChildren(*inst.instance, true);
    for (const Host::Node* node : nodes) {
        names.push_back(node->name);
        // Turns the host's x back into the file's, so that the positions can be compared with the
        // file's figures.
        positions.push_back(node->position() * Vector3(-1, 1, 1));
    }
    // Worked out from the file's own figures.
    ASSERT_THAT(names, testing::ElementsAre("Cube2", "Cube1", "Cube3", "Cube1"));
    EXPECT_THAT(positions, testing::ElementsAre(IsAt({-0.0104, 0.0100, -0.0104}), IsAt({0.0936, 0.1098, 0.0939}),
                                                IsAt({-0.0107, 0.0100, 0.0939}), IsAt({0.0934, -0.0898, 0.2120})));
    // A mirroring transform reverses the winding of the triangles. Unless that is made up for, the
    // cube shows its inside, which the picture further down would reveal as a dark spot.
    EXPECT_TRUE(nodes[1]->localToWorld().mirrors());
    EXPECT_THAT(nodes[3]->localScale(), IsAt(Vector3(0.7738f)));
    EXPECT_EQ(inst.getMesh(3)->material().name, "Mat_Red");

    // Lit from the camera, only a face that shows its outside is bright.
    world().environment.ambientLight = {0, 0, 0, 1};
    lookAt({0.05f, 0, 0.1f}, {.yaw = 20, .pitch = -20, .distance = 2, .fov = 6});
    world().find("Directional Light")->setRotation(world().find("Main Camera")->rotation());
    const Host::Bitmap picture = host->picture();
    keepPicture(picture, "pivots");
    const Point mirrored = screenPosOf(positions[1]);
    EXPECT_GT(picture.at(mirrored.x, mirrored.y).g, 30);
}

TEST_F(ModelTest, AForeignModelShowsItsEmbeddedTexture) {
    files.write("box.FBX", foreignFbx("embedded_ascii/box.FBX"));
    show("box.FBX");
    lookAt({}, {.yaw = 30, .pitch = -30, .distance = 10, .fov = 20});
    const Host::Bitmap picture = host->picture();
    keepPicture(picture, "embedded-texture");
    std::set<uint32_t> colors;
    for (const Color pixel : picture.pixels)
        colors.insert(pixel.packed());
    // A flat face under a directional light has a single shade, so an untextured box would give
    // only a few colours.
    EXPECT_GT(colors.size(), 50);
}

TEST_F(ModelTest, AMissingOrDamagedModelIsNullAndLeavesNothingBehind) {
    Bytes cut = foreignFbx("huesitos.fbx");
    cut.resize(cut.size() / 2);
    files.write("cut.fbx", cut);
    files.write("empty.fbx", "");
    files.write("other format.gltf", "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                     "vertex 0 1 0\nendloop\nendfacet\nendsolid a\n");
    figure({}).write(files, "no buffer");
    std::filesystem::remove(files / "no buffer.bin");
    start();
    // The stage has nodes of its own, so the count before the loads is the measure for what a
    // failed load leaves.
    const size_t nodeCount = world().nodes(true).size();

    // The cases fail at different points: a file cut in half, an empty one, another format under a
    // glTF name, a glTF file whose buffer is gone, and paths that lead to no model.
    for (const char* path :
         {"cut.fbx", "empty.fbx", "other format.gltf", "no buffer.gltf", "gone.fbx", "", "../../../a"})
        EXPECT_EQ(Graphics::LoadModel(path), nullptr) << path;
    host->frame();
    EXPECT_TRUE(Graphics::sInstance->mModelDictionary.empty());
    EXPECT_EQ(world().nodes(true).size(), nodeCount);
}

TEST_F(ModelTest, ADamagedModelOrTextureIsToldOnceAndAMissingModelAsMissing) {
    Bytes cut = foreignFbx("huesitos.fbx");
    cut.resize(cut.size() / 2);
    files.write("cut.fbx", cut);
    files.write("res/character/3D/Elder/elder.FBX", cut);
    files.write("empty.fbx", "");
    files.write("skin.png", "\x89PNG but no more");
    figure({}).write(files, "figure");
    GltfBuilder skinned{.nodes = {{"panel", -1, {}, Panel{.texture = "skin.png"}}}};
    skinned.write(files, "skinned");
    start();
    using testing::ElementsAre;
    using testing::StartsWith;
    // ElementsAre with one matcher also demands that exactly one line is logged, so a repeated
    // message fails as well.
    const std::pair<const char*, testing::Matcher<std::vector<std::string>>> cases[] = {
        {"cut.fbx", ElementsAre(StartsWith("Model cut.fbx is damaged: "))},
        // Named below the game folder as it is spelled on disk.
        {"res/character/3d/elder/elder.fbx",
         ElementsAre(StartsWith("Model res/character/3D/Elder/elder.FBX is damaged: "))},
        {"empty.fbx", ElementsAre("Model empty.fbx is damaged: it is empty")},
        {"gone.fbx", ElementsAre("Model data gone is not found.")},
        {"skinned.gltf", ElementsAre(StartsWith("Image skin.png is damaged: "))},
    };
    for (const auto& [path, lines] : cases) {
        std::vector<std::string> log;
        Log::setListener([&](std::string_view line) { log.emplace_back(line); });
        Graphics::LoadModel(path);
        // The listener refers to the log of this round, so it must be taken off before that vector
        // goes out of scope.
        Log::setListener({});
        EXPECT_THAT(log, lines) << path;
    }
}

TEST_F(ModelTest, InstancesShareADefinitionUntilTheLastIsUnloaded) {
    figure({}).write(files, "figure");
    start();
    const auto first = Graphics::LoadModel("figure.gltf"), second = Graphics::LoadModel("./figure.gltf");
    EXPECT_EQ(first->modifiedModel, second->modifiedModel);
    Graphics::UnloadModel(first);
    // Unloading the same instance again must not use up the second one's share; the definition
    // stays until that is unloaded too.
    Graphics::UnloadModel(first);
    EXPECT_EQ(Graphics::sInstance->mModelDictionary.size(), 1);
    Graphics::UnloadModel(second);
    EXPECT_TRUE(Graphics::sInstance->mModelDictionary.empty());

    const auto third = Graphics::LoadModel("figure.gltf");
    // A late repeat for an instance of the old definition must not touch the new entry under the
    // same path.
    Graphics::UnloadModel(second);
    EXPECT_NE(third->modifiedModel, first->modifiedModel);
    EXPECT_EQ(Graphics::sInstance->mModelDictionary.size(), 1);
}

TEST_F(ModelTest, TheBatcherPlacesEveryObjectWhateverItsLimit) {
    figure({}).write(files, "figure");
    show("figure.gltf");
    StaticModelBatcher batcher(model->modifiedModel->model, 0);
    // 40 objects are placed against a limit of 32, so the last eight show that the limit does not
    // drop any.
    batcher.setMaxInstanceCount(32);
    std::vector<std::shared_ptr<Engine::ModifiedModelInstance>> objects;
    for (int i = 0; i < 40; ++i) {
        StaticModelBatcher::setNextDrawInstance(objects.emplace_back(Graphics::LoadModel("figure.gltf"))->inst.get());
        batcher.addInstance(Matrix4::translate(static_cast<float>(i), 2, 3));
    }
    // Without a next instance, addInstance has nothing to place, which is why the count below is
    // 40 and not 41.
    StaticModelBatcher::setNextDrawInstance(nullptr);
    batcher.addInstance(Matrix4::identity());
    EXPECT_THAT(objects.back()->inst->instance->position(), IsAt({-39, 2, 3}));
    EXPECT_THAT(objects.back()->inst->instance->localScale(), IsAt(Vector3(100)));

    EXPECT_EQ(StaticModelBatcher::placedObjectCount(), 40);
    SharpQor::Entry::gfxMemoryCleanup();
    EXPECT_EQ(StaticModelBatcher::placedObjectCount(), 0);
}

TEST_F(ModelTest, UnloadingEverythingInMidFrameLeavesNoHostObject) {
    figure({BOB}).write(files, "figure");
    files.write("spark.ptcl", "name spark\n");
    start();
    lookAt({}, FRONT);
    const size_t nodeCount = world().nodes(true).size();

    model = Graphics::LoadModel("figure.gltf");
    model->inst->playMotion("bob", 0);
    const auto spark = Graphics::LoadParticle("spark.ptcl");
    auto record = std::make_unique<DrawInfo>();
    VertexBuffer ground;
    ground.setData(groundSquare({0, -1, 0}, 2, {1, 1, 1, 0}));
    BoxFillPrimitive box;
    const auto draw = [&] {
        model->inst->setL2W(Matrix4::identity());
        spark->draw(render());
        // One record serves both the ground and the upright square. Each still counts as a draw of
        // its own among the five below.
        record->setVertexBuffer(ground, DrawInfo::STATE_MAP, 1, 1);
        record->setVolatileVertex(uprightSquare({}, 1));
        box.draw(render());
    };
    host->frame(draw);
    host->engine.display().captureScene();
    EXPECT_EQ(host->engine.display().stats().drawCalls, 5);

    // A weak pointer, so that the test does not itself keep the mesh alive.
    const std::weak_ptr mesh = model->inst->instance->find("body")->getComponent<Host::MeshRenderer>()->mesh();
    // Everything is drawn and then released within the same frame, before the capture. The test
    // still holds model and spark, so unloading has to free the host objects without waiting for
    // the last handle to go.
    const Host::Bitmap picture = host->picture([&] {
        draw();
        Graphics::UnloadModel(model);
        Graphics::UnloadParticle(spark);
        record.reset();
        ground.Release();
        box.Release();
        host->engine.display().captureScene();
    });
    EXPECT_EQ(countPixels(picture, farFrom(Colors::Black)), 0);
    EXPECT_EQ(world().nodes(true).size(), nodeCount);
    EXPECT_TRUE(mesh.expired());
}

} // namespace
} // namespace Tavek::Testing
