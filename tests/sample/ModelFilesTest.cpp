/*
 * Writes generated models to files, loads them back through the game's own loader and checks that
 * shape, colour and motion survive. The fixture's load does the whole trip and places the model at
 * the origin; tests then play clips, run frames and look at pixels or node matrices.
 */
#include "sample/models/ModelFiles.h"

#include <gmock/gmock.h>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/ModelInstance.h"
#include "platform/models/ModifiedModelInstance.h"
#include "sample/models/Clips.h"
#include "sample/models/Figures.h"
#include "support/Pictures.h"
#include "support/Stage.h"

namespace Tavek::Sample {
namespace {

using namespace Testing;

class ModelFilesTest : public testing::Test {
protected:
    SharpQorGfx::ModelInstance& load(const Model& model, ClipStorage storage = ClipStorage::OneTake) {
        for (const File& file : modelFiles(model, "thing/thing.fbx", storage))
            stage.files.write(file.path, file.bytes);
        stage.start();
        stage.floodlight();
        loaded = Engine::Graphics::LoadModel("assets/resources/thing/thing.fbx");
        loaded->inst->setL2W(SharpQorMath::Matrix4::identity());
        // The reference points into the loaded model, which the fixture keeps alive. Another call
        // to load would replace that model.
        return *loaded->inst;
    }

    Stage stage;
    // Declared after the stage, so it is released before the stage is torn down.
    std::shared_ptr<Engine::ModifiedModelInstance> loaded;
};

TEST_F(ModelFilesTest, ThePlayerShowsAJointedModelInItsColoursAndMovesIt) {
    Model model;
    model.add(box(1, 1, 1), Colors::Blue)
        .joint(Joint::Mover, Joint::Root, {1, 0, 0})
        .add(box(1, 1, 1).at(3, 0, 0), Colors::Red);
    model.animate(
        twoStateClips("raise", "raised", [](Pose& pose, double part) { pose[Joint::Mover].turn.z = 90 * part; }));
    SharpQorGfx::ModelInstance& instance = load(model);
    Host::Bitmap picture;
    // Reads whichever picture was taken last, since it captures the variable and not its content.
    const auto colorAt = [&](Vector3 point) {
        return picture.at(Stage::screenPosOf(point).x, Stage::screenPosOf(point).y);
    };
    const auto look = [] { Stage::lookAt({}, Stage::FRONT); };

    picture = stage.host->picture(look);
    EXPECT_THAT(colorAt({0, 0, 0}), IsColor(Colors::Blue));
    EXPECT_THAT(colorAt({3, 0, 0}), IsColor(Colors::Red));

    instance.playMotion("raise", 0);
    for (int frame = 0; frame < 60; ++frame)
        stage.host->frame();
    picture = stage.host->picture(look);
    // The joint is at x 1 and the red box 2 to its right. A turn of 90 degrees about z puts the
    // box 2 above the joint, at {1, 2, 0}.
    EXPECT_THAT(colorAt({1, 2, 0}), IsColor(Colors::Red));
    EXPECT_THAT(colorAt({3, 0, 0}), testing::Not(IsColor(Colors::Red)));
}

TEST_F(ModelFilesTest, AHeroHasTheMotionsAndHandsThatBattlesAskFor) {
    SharpQorGfx::ModelInstance& hero = load(Figures::person(Cast::rowan));
    // The clip is looked up before it is used, so a missing one fails with its name instead of
    // crashing.
    for (const char* motion : {"wait", "walk", "run", "keepdown", "wait2", "charge", "guard", "win", "escape"})
        EXPECT_TRUE(hero.findClip(motion) && hero.findClip(motion)->loops) << motion;
    for (const char* motion : {"attack", "skill", "item", "damage", "KO"})
        EXPECT_TRUE(hero.findClip(motion) && !hero.findClip(motion)->loops) << motion;
    // Facing +z, the right hand is toward -x.
    EXPECT_LT(hero.getNodeMatrix("R_itemhook").m30, -0.2f);
    // With the model at the origin, m30 is the hook's x position.
    EXPECT_GT(hero.getNodeMatrix("L_itemhook").m30, 0.2f);
}

TEST_F(ModelFilesTest, ClipsInFilesOfTheirOwnMoveTheModel) {
    SharpQorGfx::ModelInstance& elder = load(Figures::person(Cast::elder), ClipStorage::MotionFiles);
    const auto motion = Engine::Graphics::LoadModel("assets/resources/thing/motion/thing_o_ko.fbx");
    elder.addMotion("ko", motion->inst->getModel(), false);
    // m31 is the height of the head; it must start high for the later drop to mean anything.
    EXPECT_GT(elder.getNodeMatrix("head").m31, 0.6f);

    // The clip was added as "ko", so this also relies on names matching whatever their case.
    elder.playMotion("KO", 0);
    for (int frame = 0; frame < 80; ++frame)
        stage.host->frame();
    EXPECT_LT(elder.getNodeMatrix("head").m31, 0.3f);
}

} // namespace
} // namespace Tavek::Sample
