/*
 * Keeps GL copies of textures in two caches, one with colour multiplied by alpha and one with the
 * pixels as they are. `bind` picks the cache, uploads when the copy's revision is behind the
 * texture's, and then sets the sampling. `beginPicture` drops the copies of dead textures and
 * zeroes the counters, so it belongs before a picture's first `bind`.
 */
#include "host/render/gl/Device.h"

#include <vector>

namespace Tavek::Host::Gl {
namespace {

std::vector<Color> premultiplied(std::span<const Color> pixels) {
    std::vector<Color> result(pixels.begin(), pixels.end());
    for (Color& pixel : result) {
        if (pixel.a == 255)
            continue;
        // Adding 127 rounds to the nearest value: 101 at alpha 128 gives 13055 / 255 = 51, where
        // plain division would give 50.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<uint8_t>((*channel * pixel.a + 127) / 255);
    }
    return result;
}

void upload(const Texture& texture, std::span<const Color> pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

} // namespace

void Device::beginPicture() {
    mPremultiplied.sweep();
    mStraight.sweep();
    stats = {};
}

void Device::bind(const std::shared_ptr<const Texture>& texture, Wrap wrap, Alpha alpha) {
    Upload& copy = (alpha == Alpha::Premultiplied ? mPremultiplied : mStraight)[texture];
    glBindTexture(GL_TEXTURE_2D, copy.object.name());
    // A new copy has no revision, which differs even from a texture's initial 0, so the first bind
    // uploads.
    if (copy.revision != texture->revision()) {
        if (alpha == Alpha::Premultiplied)
            upload(*texture, premultiplied(texture->pixels()));
        else
            upload(*texture, texture->pixels());
        copy.revision = texture->revision();
        ++stats.textureUploads;
    }
    setSampling(texture->filter, wrap);
}

void setSampling(Texture::Filter filter, Wrap wrap) {
    const GLint glFilter = filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint glWrap = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // GL's default minifying filter reads mipmaps, and only level 0 is uploaded, so a texture
    // without this setting would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
}

} // namespace Tavek::Host::Gl
