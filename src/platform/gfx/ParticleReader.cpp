/*
 * Builds particle emitters from key-value lines, handed one at a time to read. A "name" line
 * creates an emitter, and each later line looks up a handler that writes to that emitter's
 * settings or notes a value in the reader. Noted values reach the settings only when a closing key
 * applies them: randomColor3 for the start colours, endBrightnessTime for brightness and alpha,
 * endScaleTime for size. Those keys therefore have to follow the rest of their group.
 */
#include "platform/gfx/ParticleReader.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "host/scene/Node.h"
#include "host/scene/ParticleEmitter.h"
#include "platform/gfx/ParticleRoot.h"
#include "platform/gfx/Texture.h"

namespace SharpQorGfx {

using namespace Tavek;
using Host::Range;

namespace {

constexpr float POINT_SIZE = 0.01f;
// The keys randomColor0 to randomColor3 and the four shares below are tied to this number. The
// last of those keys also applies the colours, so a fifth colour would need that step moved.
constexpr int MAX_RANDOM_COLORS = 4;
/// The stretch of the random pick that each colour takes.
constexpr std::array<Range, MAX_RANDOM_COLORS> RANDOM_COLOR_SHARES{
    {{0, 0.2499f}, {0.25f, 0.4999f}, {0.5f, 0.7499f}, {0.75f, 1}}};

Range spreadAround(float value, float spread) {
    return {value * (1 - spread / 2), value * (1 + spread / 2)};
}

// Pairs the two vectors axis by axis and doesn't sort them, so an axis keeps the order in which
// its ends are passed.
std::array<Range, 3> between(Vector3 low, Vector3 high) {
    return {{{low.x, high.x}, {low.y, high.y}, {low.z, high.z}}};
}

} // namespace

float ParticleReader::Line::number(size_t index) const {
    const float value = parseFloat(word(index)).value_or(0);
    // An infinite or NaN value becomes 0 here, before it can spread through the arithmetic of the
    // handlers.
    return std::isfinite(value) ? value : 0;
}

// Reads the word right after the key; unlike number, it can't be asked for a later one.
int ParticleReader::Line::integer() const {
    return parseInt(word(1)).value_or(0);
}

template <class T>
void ParticleReader::Stages<T>::setEndTime(float time) {
    // Needs the start time first. A start of 0.2 and an end of 0.8 give 0.2, 0.5 and 0.8. Equal
    // times mean the whole life, 0 to 1, and this replaces the noted start time too.
    times = time == times[0] ? std::array{0.0f, 0.5f, 1.0f} : std::array{times[0], (times[0] + time) / 2, time};
}

// The table is built at the first call and its keys view string literals, so they stay valid. A
// key must match the file's spelling exactly, odd spellings included. Several handlers depend on
// an earlier line: emitterSize on emitterType, particleLifeRandom on particleLifeTime, maxSize on
// minSize, angleRandRange on angle, and texPatternStart and texPatternEnd on both tile counts.
// Tile counts are held at 1 or more because tileFraction divides by them. Gravity uses only the
// second value, so -10 becomes a modifier of 1.
const std::unordered_map<std::string_view, ParticleReader::Handler>& ParticleReader::handlers() {
    using R = ParticleReader&;
    using L = const Line&;
    // clang-format off
    static const std::unordered_map<std::string_view, Handler> table = {
        {"emitterType",          [](R r, L l) { r.setType(l.word(1)); }},
        {"emitterAmount",        [](R r, L l) { r.settings().rate = l.number(); }},
        {"emitterSize",          [](R r, L l) { r.settings().shapeSize = r.mIsPoint ? Vector3(POINT_SIZE) : l.vector(); }},
        {"positionOffset",       [](R r, L l) { r.mEmitter->node().setLocalPosition(l.vector()); }},
        {"billboard",            [](R r, L l) { r.settings().billboard = Text::equalsIgnoringCase(l.word(1), "true"); }},
        {"particleLifeTime",     [](R r, L l) { r.mLifetime = l.number(); }},
        {"particleLifeRandom",   [](R r, L l) { r.settings().lifetime = spreadAround(r.mLifetime, l.number()); }},

        {"gravity",              [](R r, L l) { r.settings().gravityModifier = l.number(2) / -10; }},
        {"baseSpeed",            [](R r, L l) { r.settings().startSpeed = l.number(); }},
        {"linearVelocity",       [](R r, L l) { r.settings().velocity = between(l.vector(), l.vector()); }},
        {"linearVelocityRandom", [](R r, L l) { r.spreadVelocity(l.number()); }},
        {"angle",                [](R r, L l) { r.mAngle = l.vector(); }},
        {"angleRandRange",       [](R r, L l) { r.applyAngleRange(l.vector()); }},
        {"angluarVelocity",      [](R r, L l) { r.settings().angularVelocity = l.vector() * toRadians(1); }},

        {"randomColorCount",     [](R r, L l) { r.setRandomColorCount(l.integer()); }},
        {"randomColor0",         [](R r, L l) { r.setRandomColor(0, l); }},
        {"randomColor1",         [](R r, L l) { r.setRandomColor(1, l); }},
        {"randomColor2",         [](R r, L l) { r.setRandomColor(2, l); }},
        {"randomColor3",         [](R r, L l) { r.setRandomColor(3, l); r.applyRandomColors(); }},

        {"startAlpha",           [](R r, L l) { r.mAlpha.values[0] = l.number(); }},
        {"middleAlpha",          [](R r, L l) { r.mAlpha.values[1] = l.number(); }},
        {"endAlpha",             [](R r, L l) { r.mAlpha.values[2] = l.number(); }},
        {"startAlphaTime",       [](R r, L l) { r.mAlpha.times[0] = l.number(); }},
        {"endAlphaTime",         [](R r, L l) { r.mAlpha.setEndTime(l.number()); }},
        {"startBrightness",      [](R r, L l) { r.mBrightness.values[0] = l.number(); }},
        {"middleBrightness",     [](R r, L l) { r.mBrightness.values[1] = l.number(); }},
        {"endBrightness",        [](R r, L l) { r.mBrightness.values[2] = l.number(); }},
        {"startBrightnessTime",  [](R r, L l) { r.mBrightness.times[0] = l.number(); }},
        {"endBrightnessTime",    [](R r, L l) { r.mBrightness.setEndTime(l.number()); r.applyColorOverLife(); }},

        {"minSize",              [](R r, L l) { r.mMinSize = 2 * l.number(); }},
        {"maxSize",              [](R r, L l) { r.settings().startSize = {r.mMinSize, 2 * l.number()}; }},
        {"startScale",           [](R r, L l) { r.mScale.values[0] = l.vector(); }},
        {"middleScale",          [](R r, L l) { r.mScale.values[1] = l.vector(); }},
        {"endScale",             [](R r, L l) { r.mScale.values[2] = l.vector(); }},
        {"startScaleTime",       [](R r, L l) { r.mScale.times[0] = l.number(); }},
        {"endScaleTime",         [](R r, L l) { r.mScale.setEndTime(l.number()); r.applySizeOverLife(); }},

        {"texture",              [](R r, L l) { r.setTexture(l.word(1)); }},
        {"texPatternH",          [](R r, L l) { r.settings().tilesAcross = std::max(l.integer(), 1); }},
        {"texPatternV",          [](R r, L l) { r.settings().tilesDown = std::max(l.integer(), 1); }},
        {"texPatternStart",      [](R r, L l) { r.mStartTile = r.tileFraction(l.integer()); }},
        {"texPatternEnd",        [](R r, L l) { r.settings().startTile = {r.mStartTile, r.tileFraction(l.integer())}; }},
        {"texPatternCycle",      [](R r, L)   { r.settings().cycleTiles = false; }},
    };
    // clang-format on
    return table;
}

void ParticleReader::read(const Line& line) {
    if (line.word(0) == "name")
        startEmitter(line.word(1));
    else if (const auto handler = handlers().find(line.word(0)); mEmitter && handler != handlers().end())
        handler->second(*this, line);
}

Host::ParticleSettings& ParticleReader::settings() {
    return mEmitter->settings;
}

// The emitter sits on a new child of mEffect, and the reader only points to it. Later keys go to
// this emitter until the next "name" line moves the pointer.
void ParticleReader::startEmitter(std::string_view name) {
    mEmitter = &mEffect.createChild(std::string(name)).addComponent<Host::ParticleEmitter>(Host::engine().newRandom());
    settings().prewarm = true;
    // Without a baseSpeed line the start speed stays 0, whatever the settings hold by default.
    settings().startSpeed = 0;
}

void ParticleReader::setType(std::string_view type) {
    mIsPoint = type == "point";
    // A point emitter also turns scatter on. The flag is only ever added, so a later type line for
    // the same emitter doesn't clear it.
    settings().scatter |= mIsPoint;
    settings().worldSpace = true;
}

// linearVelocity has set both ends of each axis to the same speed, so max is that speed: 4 with a
// spread of 0.5 becomes 3 to 5. A spread of 0 or less leaves the velocity as it is.
void ParticleReader::spreadVelocity(float spread) {
    if (spread > 0)
        for (Range& axis : settings().velocity)
            axis = spreadAround(axis.max, spread);
}

void ParticleReader::setRandomColorCount(int count) {
    // Two keys for each colour, so a count of 3 makes 6. A count of 0 still leaves one key, which
    // is transparent black until randomColor0 replaces it. Assigning also wipes the colours of the
    // emitter before.
    mRandomColors.assign(std::max(2 * std::clamp(count, 0, MAX_RANDOM_COLORS), 1), {});
}

void ParticleReader::setRandomColor(size_t index, const Line& line) {
    // A colour beyond the count is dropped: a count of 2 makes 4 keys, and index 2 would need the
    // sixth. The same colour at both ends of its share keeps that stretch flat, with blending left
    // to the narrow gaps between shares.
    if (2 * index + 1 < mRandomColors.size()) {
        const Host::Rgba color{line.number(1), line.number(2), line.number(3), line.number(4)};
        mRandomColors[2 * index] = {color, RANDOM_COLOR_SHARES[index].min};
        mRandomColors[2 * index + 1] = {color, RANDOM_COLOR_SHARES[index].max};
    } else if (index == 0) {
        // Reached when the count is 0 or was never given. The line's own colour is ignored, and a
        // single white key stands for no random colour.
        mRandomColors = {{.color = {1, 1, 1, 1}}};
    }
}

void ParticleReader::applyRandomColors() {
    // The assignment empties the field and yields a reference to it, so the keys below go straight
    // into the settings.
    Host::Gradient& gradient = settings().startColor = {};
    for (const ColorKey& key : mRandomColors)
        gradient.addColor(key.time, key.color);
}

// Brightness becomes a grey colour and alpha a separate curve, each with its own three times.
void ParticleReader::applyColorOverLife() {
    Host::Gradient& gradient = settings().colorOverLife = {};
    for (size_t stage = 0; stage < mAlpha.values.size(); ++stage) {
        const float grey = mBrightness.values[stage];
        gradient.addColor(mBrightness.times[stage], {grey, grey, grey});
        gradient.alpha.add(mAlpha.times[stage], mAlpha.values[stage]);
    }
}

// The axes get separate curves that share the same three times.
void ParticleReader::applySizeOverLife() {
    for (int axis = 0; axis < 3; ++axis) {
        Host::Curve& curve = settings().sizeOverLife[axis] = {};
        for (size_t stage = 0; stage < mScale.values.size(); ++stage)
            curve.add(mScale.times[stage], mScale.values[stage][axis]);
    }
}

void ParticleReader::applyAngleRange(Vector3 range) {
    // The two ends of a whole circle would be one angle.
    for (int axis = 0; axis < 3; ++axis) {
        // A range of 360 turns into 180 plus or minus 179.95, so 0.05 to 359.95 degrees. The
        // changed mAngle stays for later emitters until another angle line sets it.
        if (range[axis] >= 360) {
            range.set(axis, 359.9f);
            mAngle.set(axis, 180);
        }
    }
    // The range is a full width centred on mAngle. Both ends are converted as whole rotations
    // first, and only then paired axis by axis.
    settings().startRotation = between(ParticleRoot::calcEulerRotateXYZ(mAngle - range / 2),
                                       ParticleRoot::calcEulerRotateXYZ(mAngle + range / 2));
}

// Tile 3 of a 4 by 2 grid gives 0.375. The double factor prevents an integer division and keeps
// the product from overflowing an int.
float ParticleReader::tileFraction(int tile) {
    return static_cast<float>(tile / (static_cast<double>(settings().tilesAcross) * settings().tilesDown));
}

// The name in the line is relative to the reader's texture folder, which ParticleRoot::apply
// places beside the definition file.
void ParticleReader::setTexture(std::string_view file) {
    const std::string name = Common::FileUtil::toResourceName(mTextureFolder + std::string(file), true);
    mEmitter->material.texture = Texture::findHostTexture(name);
}

} // namespace SharpQorGfx
