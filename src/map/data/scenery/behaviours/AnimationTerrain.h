#pragma once

#include <vector>

#include "core/Geometry.h"
#include "host/scene/Component.h"
#include "platform/gfx/Texture.h"

/// One chip of a pre-built terrain's texture.
struct AnimationTerrain_ChipVariations {
    Tavek::Vector2 TextureSize;
    std::vector<uint32_t> ColorData;    ///< 0xRRGGBBAA, bottom row first.
    std::vector<Tavek::Vector2> UvList; ///< Where each of its tiles lies, in pixels from the top left.
};

/// Animates the chips in the texture of its node's mesh. For pre-built scenes.
class AnimationTerrain : public Tavek::Host::Component {
public:
    std::vector<AnimationTerrain_ChipVariations> ChipVariations;

    void start() override;
    void update() override;

private:
    void showFrame(const AnimationTerrain_ChipVariations& chip);

    SharpQorGfx::Texture mTexture;
    float mElapsedTime = 0;
    int mCurrentUvIndex = 0;
};
