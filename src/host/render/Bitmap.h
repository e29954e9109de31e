#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "core/Color.h"

namespace Tavek::Host {

/// A picture in memory as a file or a screen holds it: straight alpha, row 0 at the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Colors::Transparent);

    Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void flipVertically();

    bool operator==(const Bitmap&) const = default;
};

/// The longest side of an image that is accepted.
inline constexpr int maxImageSide = 16384;

/// Reads a PNG file of any colour type and depth. Throws `FormatError` with the decoder's reason for a damaged one.
Bitmap readPng(std::span<const uint8_t> file);
/// The same, with nothing for a damaged file.
std::optional<Bitmap> decodePng(std::span<const uint8_t> file);
std::vector<uint8_t> encodePng(const Bitmap& bitmap);
/// Makes the folders on the way. Throws std::runtime_error when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& path);

} // namespace Tavek::Host
