#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/scene/ParticleSettings.h"

namespace Tavek::Host {
class Node;
class ParticleEmitter;
} // namespace Tavek::Host

namespace SharpQorGfx {

/// Turns the lines of one particle file into emitters. Many keys only note a value for a later key to use, and what
/// has been noted carries over from one emitter to the next.
class ParticleReader {
public:
    /// A key and its values. A value that is missing or does not parse is 0.
    struct Line {
        std::vector<std::string> words;

        std::string_view word(size_t index) const { return index < words.size() ? words[index] : std::string_view(); }
        float number(size_t index = 1) const;
        int integer() const;
        Tavek::Vector3 vector() const { return {number(1), number(2), number(3)}; }
    };

    /// The emitters become children of `effect`. `textureFolder` is a resource name that ends with "/".
    ParticleReader(Tavek::Host::Node& effect, std::string textureFolder)
        : mEffect(effect), mTextureFolder(std::move(textureFolder)) {}

    /// Unknown keys are ignored, and so is everything before the first emitter's name.
    void read(const Line& line);

private:
    using Handler = void (*)(ParticleReader&, const Line&);

    /// A value at the start, in the middle and at the end of a stretch of a particle's life.
    template <class T>
    struct Stages {
        std::array<T, 3> values{};
        std::array<float, 3> times{};

        void setEndTime(float time);
    };

    struct ColorKey {
        Tavek::Host::Rgba color{0, 0, 0, 0};
        float time = 0;
    };

    static const std::unordered_map<std::string_view, Handler>& handlers();

    Tavek::Host::ParticleSettings& settings();
    void startEmitter(std::string_view name);
    void setType(std::string_view type);
    void spreadVelocity(float spread);
    void setRandomColorCount(int count);
    void setRandomColor(size_t index, const Line& line);
    void applyRandomColors();
    void applyColorOverLife();
    void applySizeOverLife();
    void applyAngleRange(Tavek::Vector3 range);
    float tileFraction(int tile);
    void setTexture(std::string_view file);

    Tavek::Host::Node& mEffect;
    std::string mTextureFolder;
    Tavek::Host::ParticleEmitter* mEmitter = nullptr;

    bool mIsPoint = false;
    float mLifetime = 0;
    float mMinSize = 0;
    Stages<float> mAlpha;
    Stages<float> mBrightness;
    Stages<Tavek::Vector3> mScale;
    Tavek::Vector3 mAngle;
    float mStartTile = 0;
    std::vector<ColorKey> mRandomColors;
};

} // namespace SharpQorGfx
