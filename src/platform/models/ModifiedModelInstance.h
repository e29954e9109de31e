#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/gfx/ModelInstance.h"
#include "platform/models/ModifiedModelData.h"

namespace Tavek::Engine {

/// One placed copy of a model, with the state of its texture animation. Whoever loaded it holds it, and moves and
/// draws `inst` directly.
class ModifiedModelInstance {
public:
    /// Starts the definition's first motion.
    explicit ModifiedModelInstance(std::shared_ptr<ModifiedModelData> data);

    /// Advances the texture animation by the frame's time, and applies it and the map's fog.
    void update();
    void reapplyMtlScrollState();
    void resetShader(std::string_view name);
    void Release() { inst->Release(); }

    const std::shared_ptr<ModifiedModelData> modifiedModel;
    const std::unique_ptr<SharpQorGfx::ModelInstance> inst;

private:
    struct TextureOffset {
        float uscroll = 0;
        float vscroll = 0;
        float stopanimTime = 0;

        void advance(const ModifiedModelData::TextureAnimation& animation, float seconds);
    };

    /// By material index.
    std::array<TextureOffset, ModifiedModelData::MAX_MATERIAL> offsets;
};

} // namespace Tavek::Engine
