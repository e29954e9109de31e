#pragma once

#include <memory>
#include <string>

namespace Tavek::Engine {

class GraphicsCore;

/// Holds one reference to a loaded image, and converts to its id: 0 when empty. A copy holds another reference.
class ImageHandle {
public:
    ImageHandle() = default;
    /// Takes over the reference that Graphics::LoadImage gave.
    explicit ImageHandle(int imageId);
    ImageHandle(const ImageHandle& other);
    ImageHandle(ImageHandle&& other) noexcept;
    ImageHandle& operator=(ImageHandle other) noexcept;
    ~ImageHandle();

    static ImageHandle load(const std::string& fileName, int gridX = 0, int gridY = 0);
    static ImageHandle loadDiv(const std::string& fileName, int divX, int divY);
    void reset() { *this = ImageHandle(); }

    int id() const { return mId; }
    operator int() const { return mId; }

private:
    // Ids mean nothing to any core but the one that gave them.
    std::weak_ptr<GraphicsCore> mCore;
    int mId = 0;
};

} // namespace Tavek::Engine
