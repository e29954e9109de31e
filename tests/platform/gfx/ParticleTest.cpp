/*
 * Checks how the text of a particle file becomes emitter settings and how the emitters then behave
 * on screen. Each test loads its text through the fixture, which writes the file, starts the stage
 * and keeps the effect. An effect shows only in frames in which it is drawn, so the tests pass the
 * fixture's draw to the frame or picture call. Settings are read from the host's emitters and not
 * from the parsed file.
 */
#include <gtest/gtest.h>

#include "host/scene/ParticleEmitter.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"
#include "platform/gfx/ParticleInstance.h"
#include "support/Pictures.h"
#include "support/Stage.h"

namespace Tavek::Testing {
namespace {

using Engine::Graphics;
using Host::ParticleEmitter;
using Host::Range;
using SharpQorMath::Matrix4;
using testing::ElementsAre;
using Key = Host::Curve::Key;

class ParticleTest : public testing::Test, public Stage {
protected:
    void load(std::string_view text) {
        files.write("res/fx/effect.ptcl", text);
        start();
        lookAt({}, FRONT);
        effect = Graphics::LoadParticle(".\\res\\fx\\Effect.ptcl");
    }

    ParticleEmitter& emitter(size_t index = 0) {
        return *effect->GetHostObject()->getComponentsInChildren<ParticleEmitter>().at(index);
    }

    // Sets the place first and then submits the effect. The time step is 0 because the particles
    // advance with the host's frames.
    void draw(Vector3 at = {}) {
        effect->update(0, Matrix4::translate(at.x, at.y, at.z));
        effect->draw(render());
    }

    std::shared_ptr<SharpQorGfx::ParticleInstance> effect;
};

TEST_F(ParticleTest, KeysSetUpEmittersAndNotedValuesCarryOver) {
    // Keys before the first name belong to no emitter, so the amount of 99 is dropped. Lines may
    // end in either style, and useDirection counts as set without a value.
    load("emitterAmount 99\r\nname first\r\nemitterType point\nemitterSize 4 4 4\nparticleLifeTime 2\n"
         "minSize 0.5\nmaxSize 1\ngravity 0 9.8 0\nlinearVelocity 1 -2 x\nlinearVelocityRandom 1\nBaseSpeed 7\n"
         "startAlpha 1\nmiddleAlpha 0.5\nstartAlphaTime 0.3\nendAlphaTime 0.3\nendBrightnessTime 1\n"
         "texPatternH 4\ntexPatternV 2\ntexPatternStart 2\ntexPatternEnd 5\nbillboard FALSE\n"
         "useDirection\n"
         "name second\nparticleLifeRandom 0.5\nmaxSize  3\nemitterSize 4 4 4\npositionOffset 1 2 3\n"
         "startScale 1 2 3\nstartScaleTime 0.2\nendScaleTime 0.6\nangle 10 20 0\nangleRandRange 0 0 0\n");
    const Host::ParticleSettings &first = emitter(0).settings, &second = emitter(1).settings;
    const Host::ParticleSettings defaults;

    EXPECT_EQ(first.rate, defaults.rate);
    // particleLifeTime alone is only noted. It takes effect with particleLifeRandom, which the
    // first emitter lacks; the second has it and so gets 1.5 to 2.5 from the carried value of 2.
    EXPECT_EQ(first.lifetime, defaults.lifetime);
    EXPECT_EQ(first.startSpeed, 0);
    // The sizes are doubled: 0.5 and 1 become 1 and 2.
    EXPECT_EQ(first.startSize, (Range{1, 2}));
    EXPECT_FLOAT_EQ(first.gravityModifier, -0.98f);
    // A random share of 1 spreads each speed from half to one and a half times its value, so -2
    // gives -1 to -3. The unreadable x counts as 0.
    EXPECT_THAT(first.velocity, ElementsAre(Range{0.5f, 1.5f}, Range{-1, -3}, Range{0, 0}));
    EXPECT_THAT(first.colorOverLife.alpha.keys, ElementsAre(Key{0, 1}, Key{0.5f, 0.5f}, Key{1, 0}));
    // The pattern has 4 * 2 = 8 tiles, so tiles 2 and 5 become 2/8 and 5/8.
    EXPECT_EQ(first.startTile, (Range{0.25f, 0.625f}));
    EXPECT_TRUE(first.scatter && first.worldSpace && !first.billboard);

    EXPECT_EQ(second.lifetime, (Range{1.5f, 2.5f}));
    // The minimum of 1 comes from the first emitter's minSize of 0.5, which carries over.
    EXPECT_EQ(second.startSize, (Range{1, 0})) << "two blanks make an empty value";
    EXPECT_THAT(second.shapeSize, IsAt(Vector3(0.01f)));
    // The middle key lies half way between the two times: 0.2 and 0.6 give 0.4.
    EXPECT_THAT(second.sizeOverLife[1].keys, ElementsAre(Key{0.2f, 2}, Key{0.4f, 0}, Key{0.6f, 0}));
    // The angle about x changes its sign, so 10 degrees become 350, while the one about y stays at
    // 20.
    EXPECT_NEAR(toDegrees(second.startRotation[0].min), 350, 0.01);
    EXPECT_NEAR(toDegrees(second.startRotation[1].max), 20, 0.01);
    EXPECT_FALSE(second.scatter || second.worldSpace);
    EXPECT_THAT(emitter(1).node().localPosition(), IsAt({1, 2, 3}));
    EXPECT_TRUE(effect->getUseDirection());
}

TEST_F(ParticleTest, EachParticleTakesOneOfTheRandomColours) {
    load("name a\nemitterAmount 200\nrandomColorCount 2\nrandomColor0 1 0 0 1\nrandomColor1 0 0 1 1\n"
         "randomColor2 0 1 0 1\nrandomColor3 0 1 0 1\n");
    host->frame([&] { draw(); });
    const auto count = [&](Host::Rgba color) {
        return std::ranges::count(emitter().particles(), color, &ParticleEmitter::Particle::color);
    };
    // Emitters start as if they had been running for a while, so one frame gives about 1000
    // particles. With a count of 2 the green entries go unused, and blue takes three quarters of
    // the particles.
    EXPECT_NEAR(count({1, 0, 0, 1}), 250, 50);
    EXPECT_NEAR(count({0, 0, 1, 1}), 750, 50);
}

TEST_F(ParticleTest, ParticlesMoveFadeShowTheirTileAndVanishWhenNotDrawn) {
    files.write("res/fx/textures/sheet.png",
                Host::encodePng(blocks(2, {Colors::Red, Colors::Yellow, Colors::Blue, Colors::White}, 16)));
    load("name a\nemitterType point\nemitterSize 0 0 0\nemitterAmount 0.5\nparticleLifeTime 2\nparticleLifeRandom 0\n"
         "linearVelocity 0 2 0\nstartAlpha 1\nmiddleAlpha 0.5\nendAlphaTime 1\n"
         "startBrightness 1\nmiddleBrightness 1\nendBrightness 1\nendBrightnessTime 1\ntexture Sheet.png\n"
         "texPatternH 2\ntexPatternV 2\ntexPatternStart 1\ntexPatternEnd 1\ntexPatternCycle 0\n");
    const auto drawAside = [&] { draw({2, 0, 0}); };

    // The emitter starts with one particle, half way through its life.
    const Host::Bitmap first = host->picture(drawAside);
    const Rectangle area = boundsOf(first, farFrom(Colors::Black));
    // Two units to the side are 108 pixels. At 2 units a second the particle has risen 108 pixels
    // in its first second and nearly 2 more in the frame drawn.
    EXPECT_NEAR(area.center().x, 480 + 108, 1);
    EXPECT_NEAR(area.center().y, 270 - 110, 1);
    EXPECT_NEAR(area.width, 54, 1);
    // Tile 1 is the yellow one. Alpha is just under 0.5 at this age, which over black leaves 125
    // of 255.
    EXPECT_THAT(first.at(area.center().x, area.center().y), IsColor({125, 125, 0}));

    // It stays behind when the effect moves.
    for (int frame = 0; frame < 29; ++frame)
        host->frame([&] { draw(); });
    // 30 frames later the particle has risen for 91/60 seconds, about 164 pixels, and its alpha
    // has fallen to about 0.24, which gives 62.
    EXPECT_THAT(host->picture([&] { draw(); }).at(480 + 108, 270 - 164), IsColor({62, 62, 0}));

    // A frame without a draw call shows no particles; drawing again brings back one of full size.
    EXPECT_EQ(countPixels(host->picture(), farFrom(Colors::Black)), 0);
    EXPECT_NEAR(countPixels(host->picture(drawAside), farFrom(Colors::Black)), 54 * 54, 120);
}

TEST_F(ParticleTest, HostileFiguresStayWithinBounds) {
    // Covers missing values, counts and indices out of range, tile counts whose product overflows
    // an int, and figures that are huge, negative, infinite or not a number. The third emitter has
    // no expectation beyond getting through both frames.
    load("name\nemitterType\ntexture\nrandomColor0 1 0 0 1\nrandomColorCount 2000000000\nrandomColor3 1 1 1 1\n"
         "randomColorCount -5\nrandomColor3 1 1 1 1\ntexPatternH 0\ntexPatternV -3\ntexPatternStart 7\n"
         "texPatternEnd 2147483647\nemitterAmount 3e38\nparticleLifeTime 1e30\nparticleLifeRandom 0\n"
         "name b\nemitterAmount -4\nmaxSize nan\ntexPatternH 2147483647\ntexPatternV 2147483647\n"
         "name c\ngravity 0 3e38 0\nangleRandRange 1e38 -1e38 inf\ntexPatternH 2147483647\ntexPatternV 2147483647\n");
    host->frame([&] { draw(); });
    host->picture([&] { draw(); });
    EXPECT_EQ(emitter(0).particles().size(), ParticleEmitter::MAX_PARTICLES);
    // Tile counts of 0 and -3 are treated as one tile, so the start tile of 7 is divided by 1.
    EXPECT_EQ(emitter(0).settings.startTile.min, 7);
    EXPECT_TRUE(emitter(1).particles().empty());
}

TEST_F(ParticleTest, InstancesShareADefinitionAndAMissingFileIsNull) {
    load("name a\n");
    const auto& cache = Graphics::sInstance->mParticleDictionary;
    const auto second = Graphics::LoadParticle(".\\res\\fx\\Effect.ptcl");
    EXPECT_EQ(Graphics::LoadParticle("res/fx/gone.ptcl"), nullptr);
    EXPECT_EQ(second->basedef, effect->basedef);

    Graphics::UnloadParticle(effect);
    // The repeat must not release the share of the second instance. The size of 1 also shows that
    // the failed load left no entry.
    Graphics::UnloadParticle(effect);
    EXPECT_EQ(cache.size(), 1);
    Graphics::UnloadParticle(second);
    EXPECT_TRUE(cache.empty());
}

} // namespace
} // namespace Tavek::Testing
