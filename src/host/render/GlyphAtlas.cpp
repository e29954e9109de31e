/*
 * Packs glyph images into one square texture and remembers where each went. find answers from the
 * map alone, while add places a new glyph on the current shelf, uploads it and records its slot.
 * When add returns null, clear makes the whole texture available again, and with it every slot
 * pointer handed out before becomes invalid.
 */
#include "host/render/GlyphAtlas.h"

#include <algorithm>

#include "host/render/gl/Device.h"

namespace Tavek::Host {
namespace {

/// The largest texture that every OpenGL ES 3 driver has.
constexpr int side = 2048;
/// A blank frame around each glyph keeps its neighbours out of the filter.
constexpr int margin = 1;

} // namespace

GlyphAtlas::GlyphAtlas() {
    bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, side, side);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    Gl::setSampling(Texture::Filter::Bilinear, Gl::Wrap::Clamp);
}

const GlyphAtlas::Slot* GlyphAtlas::find(const Key& key) const {
    const auto slot = mSlots.find(key);
    return slot == mSlots.end() ? nullptr : &slot->second;
}

const GlyphAtlas::Slot* GlyphAtlas::add(const Key& key, const FontFace::GlyphImage& image) {
    const int width = image.width + 2 * margin;
    const int height = image.height + 2 * margin;
    // Such a glyph gets a blank slot, so find knows it next time. Null would wrongly say that
    // clearing makes room.
    if (image.coverage.empty() || width > side || height > side)
        return &mSlots[key];
    // At x = 2040 a framed width of 12 would end at 2052, so a new shelf starts above the tallest
    // glyph of this one.
    if (mNext.x + width > side) {
        mNext = {0, mNext.y + mShelfHeight};
        mShelfHeight = 0;
    }
    if (mNext.y + height > side)
        return nullptr;

    upload(image, mNext);
    const auto area = [](int x, int y, int w, int h, float unit) {
        return Area{x * unit, y * unit, w * unit, h * unit};
    };
    Slot& slot = mSlots[key];
    // The image's top counts upwards from the pen and the bounds count downwards, hence the sign.
    slot.bounds = area(image.left, -image.top, image.width, image.height, 1);
    slot.source = area(mNext.x + margin, mNext.y + margin, image.width, image.height, 1.0f / side);
    mNext.x += width;
    mShelfHeight = std::max(mShelfHeight, height);
    return &slot;
}

void GlyphAtlas::upload(const FontFace::GlyphImage& image, Point corner) const {
    const int width = image.width + 2 * margin;
    const int height = image.height + 2 * margin;
    std::vector<uint8_t> framed(static_cast<size_t>(width) * height);
    // GL's first row is the bottom one, so rows are flipped: of 3 rows in a frame 5 high, row 0
    // goes to 3 and row 2 to 1.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&image.coverage[y * image.width], image.width, &framed[(height - 1 - margin - y) * width + margin]);
    bind();
    // Rows are packed without padding, which GL's default alignment of 4 would misread for most
    // widths.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, height, GL_RED, GL_UNSIGNED_BYTE, framed.data());
}

void GlyphAtlas::clear() {
    mSlots.clear();
    mNext = {};
    mShelfHeight = 0;
}

} // namespace Tavek::Host
