#pragma once

#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {

/// In pixels; 0 x 0 for an empty handle.
inline Point sizeOf(const ImageHandle& image) {
    return image ? Point{Graphics::GetImageWidth(image), Graphics::GetImageHeight(image)} : Point{};
}

/// The source rectangle that shows all of an image.
inline Rectangle wholeOf(const ImageHandle& image) {
    const Point size = sizeOf(image);
    return {0, 0, size.x, size.y};
}

} // namespace Tavek::Engine
