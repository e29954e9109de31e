#pragma once

#include <memory>
#include <optional>

#include "host/render/RenderStats.h"
#include "host/render/Texture.h"
#include "host/render/gl/MirrorCache.h"
#include "host/render/gl/Objects.h"

namespace Tavek::Host::Gl {

enum class Wrap { Clamp, Repeat };
enum class Alpha { Premultiplied, Straight };

/// What the 2D and 3D renderers share: the uploaded textures and the figures of the picture in hand. The display owns
/// it. Each renderer sets the GL state that it relies on.
class Device {
public:
    /// Forgets textures that have gone, and starts the figures afresh.
    void beginPicture();
    /// Binds the texture to the active unit, after uploading it if it is new or has changed.
    void bind(const std::shared_ptr<const Texture>& texture, Wrap wrap, Alpha alpha = Alpha::Premultiplied);

    RenderStats stats;

private:
    struct Upload {
        TextureObject object;
        std::optional<uint32_t> revision;
    };

    MirrorCache<Texture, Upload> mPremultiplied;
    MirrorCache<Texture, Upload> mStraight;
};

/// Sets how the bound texture is sampled.
void setSampling(Texture::Filter filter, Wrap wrap);

} // namespace Tavek::Host::Gl
