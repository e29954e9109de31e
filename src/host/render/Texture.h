#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/Color.h"
#include "host/render/Bitmap.h"

namespace Tavek::Host {

struct Asset;

/// An RGBA8 image with straight alpha and row 0 at the bottom, shared by all who draw it. It is plain data: the
/// renderers upload it when they first draw it, and again after it has changed.
class Texture {
public:
    enum class Filter : int32_t { Bilinear, Nearest };

    /// Each side is brought into 1..maxImageSide.
    Texture(int width, int height, Color fill = Colors::Transparent);
    explicit Texture(Bitmap picture);
    /// The texture of an image file; null when the file is damaged.
    static std::shared_ptr<Texture> decode(std::span<const uint8_t> file);
    /// The same for a file of the game. A damaged one is also named in the log, with the reason.
    static std::shared_ptr<Texture> decode(const Asset& file);

    int width() const { return mRows.width; }
    int height() const { return mRows.height; }
    /// Transparent outside the texture.
    Color pixel(int x, int y) const;
    std::span<const Color> pixels() const { return mRows.pixels; }
    /// Writes a block of `width` x `height` pixels, bottom row first; what falls outside the texture is dropped.
    void setPixels(int x, int y, int width, int height, std::span<const Color> block);
    /// Changes whenever the pixels do.
    uint32_t revision() const { return mRevision; }

    Filter filter = Filter::Bilinear;

private:
    Bitmap mRows;
    uint32_t mRevision = 0;
};

} // namespace Tavek::Host
