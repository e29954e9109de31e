/*
 * Finds, decodes and edits the images behind texture handles. A path becomes a resource name, is
 * looked up first under the language folder and then without it, and ends in a placeholder if
 * neither gives an image, so callers of load need no null check. Handles hold host textures by
 * shared pointer: a change made through one is seen by every holder of the same host texture,
 * while create gives the handle a new one and leaves the other holders alone.
 */
#include "platform/gfx/Texture.h"

#include <algorithm>

#include "core/Log.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"
#include "host/render/Texture.h"
#include "platform/gfx/Graphics.h"

namespace SharpQorGfx {
namespace {

namespace Host = Tavek::Host;
using Tavek::Common::FileUtil;

std::shared_ptr<Host::Texture> findImage(const std::string& name) {
    return Host::engine().assets().load<Host::Texture>(
        Host::AssetKind::Image, name, [](const Host::Asset& asset) { return Host::Texture::decode(asset); });
}

std::shared_ptr<Host::Texture> placeholder() {
    return std::make_shared<Host::Texture>(1, 1);
}

} // namespace

std::shared_ptr<Host::Texture> Texture::findHostTexture(const std::string& name) {
    // A translated image that cannot be loaded falls through to the common one.
    if (!FileUtil::language.empty())
        if (auto translated = findImage(FileUtil::language + "/" + name))
            return translated;
    return findImage(name);
}

bool Texture::hasHostTexture(const std::string& name) {
    const Host::AssetStore& assets = Host::engine().assets();
    return assets.contains(Host::AssetKind::Image, name) ||
           (!FileUtil::language.empty() && assets.contains(Host::AssetKind::Image, FileUtil::language + "/" + name));
}

std::shared_ptr<Host::Texture> Texture::createHostTextureFromPath(const std::string& path) {
    const std::string name = FileUtil::toResourceName(path, true);
    if (auto image = findHostTexture(name))
        return image;
    // A damaged image has had its line from the decoder.
    if (!hasHostTexture(name))
        Tavek::Log::write("Texture data " + name + " is not found.");
    return placeholder();
}

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    return std::make_shared<Texture>(createHostTextureFromPath(path));
}

std::shared_ptr<Texture> Texture::load(std::span<const uint8_t> file) {
    auto image = Host::Texture::decode(file);
    return std::make_shared<Texture>(image ? std::move(image) : placeholder());
}

std::shared_ptr<Texture> Texture::loadFromResourceServer(const std::string& name) {
    // Folder order decides: the first one that holds the file wins, even if the file then proves
    // undecodable and load gives the placeholder.
    for (const std::string& folder : Tavek::Engine::Graphics::sAddedTexturePath) {
        const std::string path = folder + "/" + name;
        // The store knows the game folder's files alone, so a name cannot probe the rest of the machine.
        if (Host::engine().assets().contains(Host::AssetKind::Data, FileUtil::toResourceName(path, false)))
            return load(path);
    }
    return nullptr;
}

void Texture::getColor(const std::string& path, std::span<uint32_t> colors) {
    // For a missing image the placeholder supplies one pixel, and the words after it become 0.
    const auto image = createHostTextureFromPath(path);
    const auto pixels = image->pixels();
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = i < pixels.size() ? pixels[i].toRgba() : 0;
}

void Texture::create(int width, int height) {
    mObj = std::make_shared<Host::Texture>(width, height);
}

int Texture::getWidth() const {
    return mObj ? mObj->width() : 0;
}

int Texture::getHeight() const {
    return mObj ? mObj->height() : 0;
}

void Texture::setMagFilter(TEXTUREFILTER) {
    if (mObj)
        mObj->filter = Host::Texture::Filter::Nearest;
}

void Texture::storeSubPixel2D(int x, int y, int w, int h, std::span<const uint32_t> pix, TEXTUREFFORMAT, int sx, int sy,
                              int swidth) {
    if (!mObj || w <= 0 || h <= 0)
        return;
    std::vector<Tavek::Color> block;
    block.reserve(static_cast<size_t>(w) * h);
    // The counters are 64-bit, so that a large row times swidth does not overflow. With sx 2, sy 1
    // and swidth 8, row 1 and column 3 read word (1 + 1) * 8 + 2 + 3 = 21.
    for (int64_t row = 0; row < h; ++row) {
        for (int64_t column = 0; column < w; ++column) {
            const int64_t index = (sy + row) * swidth + sx + column;
            // An index outside the source reads as 0, which has no alpha and so gives a
            // transparent pixel.
            const uint32_t word = Tavek::isIndexOf(index, pix) ? pix[index] : 0;
            // The low byte is the alpha; when it is 0, the word's colour bits are dropped.
            block.push_back((word & 0xff) != 0 ? Tavek::Color::fromRgba(word) : Tavek::Colors::Transparent);
        }
    }
    mObj->setPixels(x, y, w, h, block);
}

} // namespace SharpQorGfx
