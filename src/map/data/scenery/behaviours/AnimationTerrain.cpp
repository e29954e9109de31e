/*
 * Animates terrain chips by painting their next frame into the texture that the mesh's material
 * uses. All chips share one frame counter, which showFrame wraps to the frame count of each.
 */
#include "map/data/scenery/behaviours/AnimationTerrain.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/scene/MeshRenderer.h"
#include "host/scene/Node.h"
#include "map/data/ChipSetInfo.h"

using Tavek::Engine::ChipImage;

void AnimationTerrain::start() {
    if (auto* renderer = node().getComponent<Tavek::Host::MeshRenderer>())
        mTexture = SharpQorGfx::Texture(renderer->material().texture);
}

void AnimationTerrain::update() {
    mElapsedTime += Tavek::Host::engine().clock().frameTime();
    if (mElapsedTime <= ChipImage::FRAME_SECONDS)
        return;
    // Keeps the remainder, so that the pace does not drift. A long frame still advances by a
    // single step per update.
    mElapsedTime -= ChipImage::FRAME_SECONDS;
    ++mCurrentUvIndex;
    for (const AnimationTerrain_ChipVariations& chip : ChipVariations)
        showFrame(chip);
}

void AnimationTerrain::showFrame(const AnimationTerrain_ChipVariations& chip) {
    const ChipImage image{Tavek::truncated(chip.TextureSize), chip.ColorData};
    // A chip with a single frame has nothing to animate, and a count of zero must not reach the
    // modulo below.
    if (image.frameCount() < 2)
        return;
    for (int tile = 0; tile < std::min(image.tileCount(), Tavek::countOf(chip.UvList)); ++tile)
        image.paint(mTexture, Tavek::truncated(chip.UvList[tile]), tile, mCurrentUvIndex % image.frameCount());
}
