/*
 * Passes static calls on to one shared GraphicsCore, which Initialize creates and Destroy drops.
 * Most calls reach it through core(), which throws when there is none, but SetViewport,
 * UnloadImage and Destroy tolerate its absence. Images are looked up by id on each call, and an
 * unknown id gives a fallback size or NotFound, depending on the method.
 */
#include "platform/gfx/Graphics.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/RunReset.h"
#include "host/render/Texture.h"
#include "platform/gfx/GraphicsCore.h"

namespace Tavek::Engine {
namespace {

constexpr int UNKNOWN_IMAGE_SIZE = std::numeric_limits<int32_t>::max();

const SharpQorGfx::Texture& requireTexture(const GraphicsCore& core, int imageId) {
    const auto* image = core.findImage(imageId);
    if (!image)
        throw NotFound(fmt::format("No image has the id {}.", imageId));
    return *image->tex;
}

// Hands Destroy to RunReset under the platform layer, as part of static initialisation.
const RunReset reset(RunReset::Layer::Platform, Graphics::Destroy);

} // namespace

std::shared_ptr<GraphicsCore> Graphics::sInstance;

GraphicsCore& Graphics::core() {
    if (!sInstance)
        throw std::logic_error("the graphics have not been initialised");
    return *sInstance;
}

GraphicsCore& Graphics::Initialize(const std::string& fontName, bool inIsInitializeForce, bool useGdi) {
    // A forced call builds the new core before letting go of the old one, so the old one stays if
    // the constructor throws.
    if (!sInstance || inIsInitializeForce)
        sInstance = std::make_shared<GraphicsCore>(fontName, useGdi);
    return *sInstance;
}

void Graphics::Destroy() {
    // The resource server is released even when no core exists. The core is finalised while
    // sInstance still points to it, so code called from there can still use this class.
    releaseResourceServer();
    if (sInstance)
        sInstance->finalize();
    sInstance.reset();
}

int Graphics::ViewportWidth() {
    return core().mViewportSize.x;
}

int Graphics::ViewportHeight() {
    return core().mViewportSize.y;
}

void Graphics::SetViewport(int x, int y, int width, int height) {
    if (!sInstance)
        return;
    sInstance->mSpriteOffset = {static_cast<float>(x), static_cast<float>(y)};
    sInstance->mViewportSize = {width, height};
}

void Graphics::RestoreViewport() {
    SetViewport(0, 0, ScreenWidth(), ScreenHeight());
}

Vector2 Graphics::origin() {
    return core().mSpriteOffset;
}

void Graphics::setOrigin(Vector2 origin) {
    core().mSpriteOffset = origin;
}

SharpQorGfx::SpriteBatch& Graphics::getSpriteBatch() {
    return *core().mSpriteBatch;
}

// Only the address is kept, so the batch must live until another replaces it or revertSpriteBatch
// returns to the core's own.
void Graphics::replaceSpriteBatch(SharpQorGfx::SpriteBatch& batch) {
    core().mSpriteBatch = &batch;
}

void Graphics::revertSpriteBatch() {
    replaceSpriteBatch(core().mSpriteBatchMaster);
}

// The name is resolved to an available path first, so the core works with the path that was found.
int Graphics::LoadImage(const std::string& fileName, int gridX, int gridY) {
    return core().LoadImage(getAvailablePath(fileName), {gridX, gridY});
}

// Bytes in memory have no path to resolve, so the decoded texture is added to the core directly.
int Graphics::LoadImage(std::span<const uint8_t> file, int gridX, int gridY) {
    return core().addImage(SharpQorGfx::Texture::load(file), {gridX, gridY});
}

int Graphics::LoadImageDiv(const std::string& fileName, int divX, int divY) {
    return core().LoadImageDiv(getAvailablePath(fileName), {divX, divY});
}

void Graphics::UnloadImage(int imageId) {
    if (sInstance)
        sInstance->UnloadImage(imageId);
}

int Graphics::GetImageWidth(int imageId) {
    const auto* image = core().findImage(imageId);
    return image ? image->tex->getWidth() : UNKNOWN_IMAGE_SIZE;
}

int Graphics::GetImageHeight(int imageId) {
    const auto* image = core().findImage(imageId);
    return image ? image->tex->getHeight() : UNKNOWN_IMAGE_SIZE;
}

// The width of one chip, not the number of divisions: an image 256 wide, first loaded with a divX
// of 8, gives 32.
int Graphics::GetDivWidth(int imageId) {
    const auto* image = core().findImage(imageId);
    return image ? image->grid.x : 0;
}

int Graphics::GetDivHeight(int imageId) {
    const auto* image = core().findImage(imageId);
    return image ? image->grid.y : 0;
}

std::string Graphics::getTexturePath(int imageId) {
    return requireTexture(core(), imageId).loadpath;
}

// The result is a copy, so edits reach the texture only through setTextureColorBuffer.
std::vector<Color> Graphics::getTextureColorBuffer(int imageId) {
    const auto pixels = requireTexture(core(), imageId).obj()->pixels();
    return {pixels.begin(), pixels.end()};
}

// Replaces the whole texture, so `colors` needs width times height entries: 2048 for 64 by 32.
void Graphics::setTextureColorBuffer(int imageId, std::span<const Color> colors) {
    Host::Texture& texture = *requireTexture(core(), imageId).obj();
    texture.setPixels(0, 0, texture.width(), texture.height(), colors);
}

void Graphics::refreshFont() {
    core().refreshFont();
}

} // namespace Tavek::Engine
