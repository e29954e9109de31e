/*
 * Turns a table of particle effects into the text of particle files and the glyph textures that
 * those files name. `particleEffects` holds the table, and `emitterText` writes one emitter as
 * lines of a key and its values. `addParticles` joins the emitters of an effect into one text,
 * registers the effect as a resource, and gathers the textures in a map before adding their
 * images. The texture named in the text and the path of the image both come from `textureName`,
 * which keeps the two in step.
 */
#include <map>

#include <fmt/format.h>

#include "database/resource/Character.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/art/Glyphs.h"

namespace Tavek::Sample {

namespace {

using namespace Palette;

/// Lengths are in cells and times in seconds.
struct Emitter {
    Glyph glyph;
    // Needs at least one colour, since `emitterText` takes an index modulo the size.
    std::vector<Color> colors;
    double perSecond, lifetime, size;
    /// The box that particles start in, and its middle.
    Vec3 area, offset;
    Vec3 velocity;
    double opacity = 1;
    /// Width as a part of height, and the size at the end of life as a part of that at the start.
    double narrowness = 1, growth = 1;
    /// Degrees: the lean of a particle, and how far it turns in a second.
    double lean = 0, spin = 0;
    /// Lying on the ground instead of facing the camera.
    bool flat = false;
};

std::string textureName(Glyph glyph) {
    return fmt::format("glyph{}.png", int(glyph));
}

/// The order of the keys matters: several take effect only with the key that follows them.
std::string emitterText(const Emitter& emitter, size_t number) {
    std::string text = fmt::format("name emitter{}\nemitterType box\nbillboard {}\ntexture {}\n", number, !emitter.flat,
                                   textureName(emitter.glyph));
    const auto put = [&](std::string_view key, double value) { text += fmt::format("{} {:g}\n", key, value); };
    const auto putVector = [&](std::string_view key, Vec3 value) {
        text += fmt::format("{} {:g} {:g} {:g}\n", key, value.x, value.y, value.z);
    };
    // Particles in the air differ in lifetime, speed and size. Flat ones are all alike, so that a
    // mark on the ground keeps one size and rhythm.
    const double variety = emitter.flat ? 0 : 0.4;

    put("emitterAmount", emitter.perSecond);
    putVector("emitterSize", emitter.area);
    putVector("positionOffset", emitter.offset);
    put("particleLifeTime", emitter.lifetime);
    put("particleLifeRandom", variety);
    putVector("linearVelocity", emitter.velocity);
    put("linearVelocityRandom", variety);
    // `size` is a full height and is halved here. With 0.9, facing particles run from 0.27 to
    // 0.45, and flat ones are all 0.45.
    put("minSize", emitter.size / 2 * (1 - variety));
    put("maxSize", emitter.size / 2);
    put("randomColorCount", 4);
    // Four colour slots are filled by going round the list: two colours take two slots each, and
    // of three the first comes twice.
    for (size_t i = 0; i < 4; ++i) {
        const Color color = emitter.colors[i % emitter.colors.size()];
        text +=
            fmt::format("randomColor{} {:.2f} {:.2f} {:.2f} 1\n", i, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    }
    // Full opacity is reached only in the middle of a life, so particles fade in and out instead
    // of popping up and vanishing.
    text +=
        fmt::format("startAlpha 0\nmiddleAlpha {}\nendAlpha 0\nstartAlphaTime 0\nendAlphaTime 1\n", emitter.opacity);
    text += "startBrightness 1\nmiddleBrightness 1\nendBrightness 1\nstartBrightnessTime 0\nendBrightnessTime 1\n";
    const Vec3 shape{emitter.narrowness, 1, 1};
    putVector("startScale", shape);
    // Halfway between start and end: a growth of 0.3 gives 0.65 here.
    putVector("middleScale", shape * ((1 + emitter.growth) / 2));
    putVector("endScale", shape * emitter.growth);
    text += "startScaleTime 0\nendScaleTime 1\n";
    putVector("angle", {emitter.flat ? 90.0 : 0.0, 0, emitter.lean});
    // Spinning particles start at a random angle, or they would all turn in step. The others keep
    // their exact lean, which streaks of rain need.
    putVector("angleRandRange", {0, 0, emitter.spin != 0 ? 360.0 : 0.0});
    putVector("angluarVelocity", {0, 0, emitter.spin});
    return text;
}

struct ParticleEffect {
    Asset asset;
    std::vector<Emitter> emitters;
};

constexpr Asset weather(std::string_view name) {
    return {Asset::Kind::Particles, name, Asset::Home::System};
}

std::vector<ParticleEffect> particleEffects() {
    using enum Glyph;
    // Weather is centred on the hero and has to fill the view.
    constexpr Vec3 overhead{22, 2, 20}, allAround{26, 5, 20};
    // Height, speed and lifetime belong together: rain starts around 7 cells up and falls 13 a
    // second for 0.8 seconds, so it drops about 10 cells and ends below the centre. A lean has to
    // fit the velocity too: the storm moves 5 across for 16 down, about 17 degrees, and its
    // streaks lean by 18.
    return {
        {weather("ef001_Rain"), {{Beam, {ice, sky}, 520, 0.8, 0.9, overhead, {0, 7, 0}, {0, -13, 0}, 1, 0.08}}},
        {weather("ef002_Snow"), {{Glow, {white}, 110, 5, 0.32, overhead, {0, 6, 0}, {0.3, -1.4, 0}}}},
        {weather("ef010_Storm"),
         {{Beam, {ice, steel}, 900, 0.65, 1.2, overhead, {-2, 7, 0}, {5, -16, 0}, 1, 0.07, 1, 18},
          {Smoke, {slate}, 8, 3, 6, allAround, {-6, 3, 0}, {5, 0, 0}, 0.3}}},
        {weather("ef012_Paper"),
         {{Scrap, {red, yellow, sky, pink}, 100, 4.5, 0.28, overhead, {0, 6, 0}, {0.2, -1.5, 0}, 1, 1, 1, 0, 260}}},
        {weather("ef014_Mist"),
         {{Smoke, {white, steel}, 7, 8, 7, {26, 1, 20}, {0, 2, 0}, {0.35, 0, 0}, 0.2, 1, 1.4, 0, 5}}},
        {weather("ef015_ColdWind"),
         {{Glow, {white, ice}, 260, 1.6, 0.24, allAround, {-6, 3, 0}, {9, -1.2, 0}},
          {Beam, {ice}, 40, 1.2, 2.4, allAround, {-6, 3, 0}, {12, 0, 0}, 0.7, 0.05, 1, 90}}},
        {Particles::campfire,
         {{Flame, {orange, gold, red}, 22, 0.7, 0.55, {0.25, 0.05, 0.25}, {0, 0.2, 0}, {0, 0.9, 0}, 1, 1, 0.3},
          {Glow, {yellow}, 6, 1.2, 0.09, {0.4, 0.1, 0.4}, {0, 0.5, 0}, {0, 1.1, 0}}}},
        {Particles::sparkle, {{Spark, {yellow, white}, 6, 0.9, 0.4, {0.6, 0.5, 0.6}, {0, 0.35, 0}, {0, 0.25, 0}}}},
        {Particles::glowPanel,
         {{.glyph = Panel,
           .colors = {yellow},
           .perSecond = 2,
           .lifetime = 1.2,
           .size = 1.1,
           .offset = {0, 0.03, 0},
           .flat = true}}},
        {Particles::skillGlow,
         {{.glyph = Ring,
           .colors = {sky},
           .perSecond = 3,
           .lifetime = 0.9,
           .size = 0.9,
           .offset = {0, 0.04, 0},
           .growth = 2.2,
           .flat = true},
          {Spark, {ice, sky}, 24, 0.9, 0.26, {1, 0.1, 1}, {0, 0.1, 0}, {0, 1.6, 0}}}},
    };
}

} // namespace

void addParticles(Project& project) {
    // Keyed by path, so effects in one folder that use the same glyph share an entry, while
    // another folder gets its own.
    std::map<std::string, Glyph> textures;
    for (const ParticleEffect& effect : particleEffects()) {
        const std::filesystem::path file = effect.asset.file();
        std::string text;
        for (size_t i = 0; i < effect.emitters.size(); ++i) {
            const Glyph glyph = effect.emitters[i].glyph;
            text += emitterText(effect.emitters[i], i);
            textures[file.parent_path() / "textures" / textureName(glyph)] = glyph;
        }
        project.addResource<Resource::Character>(effect.asset);
        // The closure takes copies, because `file` and `text` end with this pass of the loop.
        project.addFiles([file, text] { return Files{textFile(file, text)}; });
    }
    for (const auto& [path, glyph] : textures)
        addImage(project, path, [glyph = glyph] { return paintGlyph(glyph); });
}

} // namespace Tavek::Sample
