/*
 * Holds pixels with the bottom row first and counts the writes to them. A Bitmap is flipped once
 * on its way in, which both ways of decoding go through. Each `setPixels` that overlaps the
 * texture's columns raises the revision, and `Device::bind` compares that number to decide whether
 * to upload again.
 */
#include "host/render/Texture.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Log.h"
#include "host/assets/AssetStore.h"

namespace Tavek::Host {

Texture::Texture(int width, int height, Color fill)
    : mRows(std::clamp(width, 1, maxImageSide), std::clamp(height, 1, maxImageSide), fill) {}

Texture::Texture(Bitmap picture) : mRows(std::move(picture)) {
    mRows.flipVertically();
}

std::shared_ptr<Texture> Texture::decode(std::span<const uint8_t> file) {
    std::optional<Bitmap> picture = decodePng(file);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

std::shared_ptr<Texture> Texture::decode(const Asset& file) {
    try {
        // libpng would call an empty file truncated.
        if (file.bytes.empty())
            throw FormatError("it is empty");
        return std::make_shared<Texture>(readPng(file.bytes));
    } catch (const FormatError& error) {
        Log::write("Image " + file.path + " is damaged: " + error.what());
        return nullptr;
    }
}

Color Texture::pixel(int x, int y) const {
    const bool inside = x >= 0 && x < width() && y >= 0 && y < height();
    return inside ? mRows.at(x, y) : Colors::Transparent;
}

void Texture::setPixels(int x, int y, int width, int height, std::span<const Color> block) {
    // Clipping is done in 64 bits so that `x + width` cannot overflow. For x = -2 and width = 5 on
    // a texture 4 wide, columns 0 to 2 are written and each source row skips its first 2 pixels.
    const int64_t left = std::max(x, 0);
    const int64_t right = std::min<int64_t>(int64_t{x} + width, mRows.width);
    // This also catches a width of zero or less, so the division below has a positive divisor.
    if (left >= right)
        return;
    // Only whole rows that the block really holds are copied: 10 colours at width 4 give 2 rows,
    // even if `height` is 3.
    const int64_t top = std::min<int64_t>(y + std::min<int64_t>(height, std::ssize(block) / width), mRows.height);
    for (int row = std::max(y, 0); row < top; ++row) {
        const auto source = block.begin() + (int64_t{row} - y) * width + (left - x);
        std::copy_n(source, right - left, &mRows.at(static_cast<int>(left), row));
    }
    ++mRevision;
}

} // namespace Tavek::Host
