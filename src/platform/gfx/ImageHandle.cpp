/*
 * Counts references to images: a copy retains the id, destruction gives one reference back, and a
 * move passes it on uncounted. The core is held weakly, so a handle that outlives it skips both
 * calls.
 */
#include "platform/gfx/ImageHandle.h"

#include <utility>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/GraphicsCore.h"

namespace Tavek::Engine {

ImageHandle::ImageHandle(int imageId) : mCore(Graphics::sInstance), mId(imageId) {}

ImageHandle::ImageHandle(const ImageHandle& other) : mCore(other.mCore), mId(other.mId) {
    if (const auto core = mCore.lock())
        core->retainImage(mId);
}

ImageHandle::ImageHandle(ImageHandle&& other) noexcept
    : mCore(std::move(other.mCore)), mId(std::exchange(other.mId, 0)) {}

// The by-value parameter already holds its own reference. After the swap its destructor releases
// the old image.
ImageHandle& ImageHandle::operator=(ImageHandle other) noexcept {
    std::swap(mCore, other.mCore);
    std::swap(mId, other.mId);
    return *this;
}

ImageHandle::~ImageHandle() {
    if (const auto core = mCore.lock())
        core->UnloadImage(mId);
}

ImageHandle ImageHandle::load(const std::string& fileName, int gridX, int gridY) {
    return ImageHandle(Graphics::LoadImage(fileName, gridX, gridY));
}

ImageHandle ImageHandle::loadDiv(const std::string& fileName, int divX, int divY) {
    return ImageHandle(Graphics::LoadImageDiv(fileName, divX, divY));
}

} // namespace Tavek::Engine
