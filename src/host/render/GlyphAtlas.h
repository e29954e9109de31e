#pragma once

#include <cstdint>
#include <map>

#include "host/render/Canvas.h"
#include "host/render/FontFace.h"
#include "host/render/gl/Objects.h"

namespace Tavek::Host {

/// One GL texture with the glyphs drawn so far, as premultiplied white. The canvas renderer owns it.
class GlyphAtlas {
public:
    /// Larger text is drawn by stretching glyphs of this size.
    static constexpr int maxPixelSize = 256;

    struct Key {
        const FontFace* font;
        uint32_t glyph;
        int pixelSize;
        bool italic;

        auto operator<=>(const Key&) const = default;
    };

    struct Slot {
        /// In pixels from the pen, y down. Empty for a glyph without ink.
        Area bounds;
        Area source;
    };

    GlyphAtlas();

    const Slot* find(const Key& key) const;
    /// Null when the atlas is full; an empty atlas takes any glyph.
    const Slot* add(const Key& key, const FontFace::GlyphImage& image);
    void clear();
    void bind() const { glBindTexture(GL_TEXTURE_2D, mTexture.name()); }

private:
    void upload(const FontFace::GlyphImage& image, Point corner) const;

    Gl::TextureObject mTexture;
    std::map<Key, Slot> mSlots;
    // Glyphs are shelved left to right, and shelves bottom to top.
    Point mNext;
    int mShelfHeight = 0;
};

} // namespace Tavek::Host
