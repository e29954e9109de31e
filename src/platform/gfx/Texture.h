#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Tavek::Host {
class Texture;
}

namespace SharpQorGfx {

enum class WRAPTYPE : int32_t { kCLAMP };
enum class TEXTUREFILTER : int32_t { kNEAREST };
enum class TEXTUREFFORMAT : int32_t { kRGBA };

/// A handle on a host texture, which lives until its last handle is released or destroyed.
///
/// Pixel words are 0xRRGGBBAA, and rows count from the bottom.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<Tavek::Host::Texture> texture) : mObj(std::move(texture)) {}

    /// Never null: a missing or damaged image gives a transparent 1 x 1 placeholder.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// The same from the bytes of an image file.
    static std::shared_ptr<Texture> load(std::span<const uint8_t> file);
    /// From the first texture folder of the graphics facade that holds the file; null when none does.
    static std::shared_ptr<Texture> loadFromResourceServer(const std::string& name);
    /// Looks in the language folder first.
    static std::shared_ptr<Tavek::Host::Texture> createHostTextureFromPath(const std::string& path);
    /// The same by resource name, but null when the image is missing.
    static std::shared_ptr<Tavek::Host::Texture> findHostTexture(const std::string& name);
    /// Whether the game holds an image of that resource name, in the language folder or not, decodable or not.
    static bool hasHostTexture(const std::string& name);
    /// Fills `colors` with the first pixels of an image; words beyond its last pixel become 0.
    static void getColor(const std::string& path, std::span<uint32_t> colors);

    /// Lets go of the texture held, and takes a new transparent one.
    void create(int width, int height);
    void Release() { mObj.reset(); }

    /// Null once released.
    const std::shared_ptr<Tavek::Host::Texture>& obj() const { return mObj; }
    /// 0 once released.
    int getWidth() const;
    int getHeight() const;

    void setMagFilter(TEXTUREFILTER filter);
    /// The renderers choose the wrap mode by what they draw.
    void setWrap(WRAPTYPE) {}
    /// Copies the w x h block at (sx, sy) of `pix`, whose rows are `swidth` long, to (x, y).
    void storeSubPixel2D(int x, int y, int w, int h, std::span<const uint32_t> pix, TEXTUREFFORMAT format, int sx,
                         int sy, int swidth);

    std::string loadpath;

private:
    std::shared_ptr<Tavek::Host::Texture> mObj;
};

} // namespace SharpQorGfx
