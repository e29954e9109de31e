/*
 * Feeds one deliberately untidy definition text to the model loader and to the small loader, and
 * compares what each keeps. The files are written before the stage starts and are then loaded or
 * parsed by name. The two loaders agree on motions but differ on a repeated shader, so a change to
 * one need not suit the other.
 */
#include <gtest/gtest.h>

#include "database/FileUtil.h"
#include "platform/gfx/Graphics.h"
#include "platform/models/ModifiedModelInstance.h"
#include "platform/models/TinyDefLoader.h"
#include "support/GltfBuilder.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using Engine::ModifiedModelData;
using Motions = std::vector<ModifiedModelData::MotionInfo>;
using Panel = GltfBuilder::Panel;

// Lines before a section are ignored, and section names are case-sensitive: "Anim" must not end
// the material, or the shader lines after it would become motions. A motion with one number starts
// and ends there, one with an unreadable number gets 0, and a name alone is dropped.
constexpr const char* DEFINITION = "early 1 2\n"
                                   "anim 3 4\n"
                                   "walk 10\n"
                                   "run 0 20 loop\r\n"
                                   "jump x\n"
                                   "alone\n"
                                   "mtl Material::Water.png\n"
                                   "Anim\n"
                                   "shader first\n"
                                   "shader second\n"
                                   "blend add\n"
                                   "depthwrite FALSE\n"
                                   "depthwrite true\n"
                                   "uscrollspeed 1\n"
                                   "uscrollspeed   0.25\n"
                                   "texstopanim 4 0 8 0.1\n"
                                   "preview\n"
                                   "angle 0 90 0\n"
                                   "offset 0 1 2\n";
const Motions MOTIONS{{"walk", 10, 10, false}, {"run", 0, 20, true}, {"jump", 0, 0, false}};

class DefinitionFileTest : public testing::Test, public Stage {};

TEST_F(DefinitionFileTest, GivesAModelItsMotionsMaterialsAndPreview) {
    // Stone comes first, so Water has index 1, the key used in the checks below. It is found
    // although the definition writes it with a prefix and an extension.
    GltfBuilder{.nodes = {{"a", -1, {}, Panel{.material = "Stone"}}, {"b", -1, {}, Panel{.material = "Water"}}}}.write(
        files, "well");
    files.write("well.def", DEFINITION);
    start();
    const auto well = Engine::Graphics::LoadModel("well.gltf");
    ASSERT_NE(well, nullptr);
    const ModifiedModelData& data = *well->modifiedModel;

    EXPECT_EQ(data.motions, MOTIONS);
    // Of repeated lines, the first shader and the first depthwrite count, but the last scroll
    // speed does.
    EXPECT_EQ(data.shader, (std::map<int32_t, std::string>{{1, "first"}}));
    EXPECT_EQ(data.depthWrite, (std::map<int32_t, bool>{{1, false}}));
    EXPECT_EQ(data.textureAnimations[1].uspeed, 0.25f);
    EXPECT_EQ(data.textureAnimations[1].stopanimFrames, 0) << "a grid without rows has no cells";
    // The origin moves to {0, 1, 2}, and the quarter turn about y takes it to {-2, 1, 0}. In the
    // other order it would stay at {0, 1, 2}.
    EXPECT_THAT((data.previewMatrix * Vector3()).getXYZ(), IsAt({-2, 1, 0})) << "the offset applies before the turn";
}

TEST_F(DefinitionFileTest, AsksForWorkInEveryFrameOnlyWithAMotionOrAMovingTexture) {
    // The false cases fall just short: an animation with three numbers instead of four, a scroll
    // speed outside a material, and a motion without a frame.
    const std::pair<const char*, bool> cases[] = {
        {"anim\nwalk 1\n", true},
        {"mtl a\nvscrollspeed 1\n", true},
        {"mtl a\ntexstopanim 1 1 1 1\n", true},
        {"mtl a\ntexstopanim 1 1 1\nshader sky\n", false},
        {"uscrollspeed 1\nanim\nwalk\n", false},
    };
    const auto nameOf = [](size_t index) { return std::to_string(index) + ".def"; };
    for (size_t i = 0; i < std::size(cases); ++i)
        files.write(nameOf(i), cases[i].first);
    start();

    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ModifiedModelData::lightParseDef(Common::FileUtil::GetFullPath(nameOf(i))), cases[i].second)
            << cases[i].first;
    EXPECT_FALSE(ModifiedModelData::lightParseDef(Common::FileUtil::GetFullPath("missing.def")));
}

TEST_F(DefinitionFileTest, TheSmallLoaderKeepsTheLastShaderAndFollowsAByteOrderMark) {
    std::string utf16 = "\xFF\xFE";
    for (const char letter : std::string_view(DEFINITION))
        utf16 += {letter, '\0'};

    for (const std::string& text : {std::string(DEFINITION), utf16}) {
        files.write("well.def", text);
        TinyDefLoader loader(files.path() / "well.def");
        EXPECT_EQ(loader.motions, MOTIONS);
        EXPECT_EQ(loader.materials["Water.png"].shader, "second");
        EXPECT_EQ(loader.materials["Water.png"].blend, 2);
    }
}

} // namespace
} // namespace Tavek::Testing
