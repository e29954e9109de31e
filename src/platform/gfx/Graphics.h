#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/ImageHandle.h"

namespace SharpQorGfx {
class ParticleInstance;
class Render;
class SpriteBatch;
class Texture;
} // namespace SharpQorGfx

namespace SharpQorMath {
struct Matrix4;
}

namespace Tavek::Engine {

class GraphicsCore;
class ModifiedModelInstance;

/// The facade through which the game loads images, models and particles and draws on the 960 x 540 canvas.
///
/// Things are drawn in call order, whatever their z-order, and shifted by the drawing origin. Tints are premultiplied:
/// (d, d, d, d) fades. An id that names no image draws nothing. Negative sizes mirror, in sources and destinations.
class Graphics {
public:
    /// Keeps the core that exists, unless forced.
    static GraphicsCore& Initialize(const std::string& fontName = {}, bool inIsInitializeForce = false,
                                    bool useGdi = false);
    static void Destroy();
    static bool IsInitialized() { return sInstance != nullptr; }
    static void SetGraphics(std::shared_ptr<GraphicsCore> core) { sInstance = std::move(core); }
    /// The back ends raise no error flags, so there is nothing to notice.
    static void errorCheck(std::string_view /*module*/) {}

    static constexpr int ScreenWidth() { return 960; }
    static constexpr int ScreenHeight() { return 540; }
    static int ViewportWidth();
    static int ViewportHeight();
    /// Moves the drawing origin and sets the size that is reported. Nothing is clipped.
    static void SetViewport(int x, int y, int width, int height);
    static void RestoreViewport();
    /// The drawing origin alone.
    static Vector2 origin();
    static void setOrigin(Vector2 origin);

    static void BeginDraw() {}
    static void EndDraw() {}
    static SharpQorGfx::SpriteBatch& getSpriteBatch();
    static void replaceSpriteBatch(SharpQorGfx::SpriteBatch& batch);
    static void revertSpriteBatch();
    static void flushSpriteBatch(SharpQorGfx::Render*) {}

    // Images. Each load needs an UnloadImage: hold ids in an ImageHandle. A path keeps the chip size of its first load.

    static int LoadImage(const std::string& fileName, int gridX = 0, int gridY = 0);
    static int LoadImage(std::span<const uint8_t> file, int gridX = 0, int gridY = 0);
    /// The chip size is the image's size over the division; a division of 0 gives 0.
    static int LoadImageDiv(const std::string& fileName, int divX, int divY);
    static void UnloadImage(int imageId);
    /// The largest int for an unknown id.
    static int GetImageWidth(int imageId);
    static int GetImageHeight(int imageId);
    /// 0 for an unknown id.
    static int GetDivWidth(int imageId);
    static int GetDivHeight(int imageId);

    // These throw NotFound for an unknown id. Buffers hold the bottom row first.
    static std::string getTexturePath(int imageId);
    static std::vector<Color> getTextureColorBuffer(int imageId);
    static void setTextureColorBuffer(int imageId, std::span<const Color> colors);

    static void DrawImage(int imageId, int x, int y, int zOrder = 0);
    static void DrawImage(int imageId, int x, int y, Color color, int zOrder = 0);
    static void DrawImage(int imageId, int x, int y, Rectangle source, int zOrder = 0);
    static void DrawImage(int imageId, int x, int y, Rectangle source, Color color, int zOrder = 0);
    static void DrawImage(int imageId, Rectangle destination, Rectangle source, int zOrder = 0);
    static void DrawImage(int imageId, Rectangle destination, Rectangle source, Color color, int zOrder = 0);
    static void DrawImage(const SharpQorGfx::Texture& texture, int x, int y, int w, int h, int zOrder = 0);
    static void DrawImageVr(const SharpQorGfx::Texture& texture, int x, int y, int w, int h, int zOrder = 0);

    static void DrawChipImage(int imageId, int x, int y, int srcChipX, int srcChipY, int zOrder = 0);
    static void DrawChipImage(int imageId, int x, int y, int srcChipX, int srcChipY, Color color, int zOrder = 0);
    static void DrawChipImage(int imageId, Rectangle destination, Point chip, Color color, int zOrder = 0);
    /// A block of `chips.width` x `chips.height` chips, turned clockwise by `angle` degrees about its centre. It is
    /// inset by a texel, also at angle 0, to keep its neighbours from bleeding in.
    static void DrawChipImage(int imageId, Rectangle destination, Rectangle chips, Color color, int angle,
                              int zOrder = 0);

    static void DrawFillRect(int x, int y, int w, int h, Color color, int zOrder = 0);
    /// An outline of one pixel.
    static void DrawRect(int x, int y, int w, int h, Color color, int zOrder = 0);
    static void DrawLineRect(int x, int y, int w, int h, Color color, int zOrder = 0);
    static void DrawTexturedRect(Vector3 /*centre*/, Vector2 /*halfSize*/, int /*axis*/, Color) {}
    static void setMatrix(const SharpQorMath::Matrix4& /*projection*/, const SharpQorMath::Matrix4& /*view*/,
                          int /*zOrder*/ = 0) {}

    // Text is UTF-8, and outlined unless it is "SoloColor". Every font id stands for the game font of 24 pixels.

    static void DrawString(int fontId, std::string_view text, Vector2 position, Color color, float scale = 1,
                           int zOrder = 0, bool bold = false, bool italic = false);
    static void DrawString(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Color color,
                           float scale = 1, int zOrder = 0);
    static void DrawStringSoloColor(int fontId, std::string_view text, Vector2 position, Color color, float scale = 1,
                                    int zOrder = 0);
    static void DrawStringSoloColor(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Color color,
                                    float scale = 1, int zOrder = 0);
    static Vector2 MeasureString(int fontId, std::string_view text);
    static Vector2 MeasureString(const SharpQorGfx::Font& font, std::string_view text);
    static void refreshFont();

    // Models and particle effects. Each load gives a new instance of a definition that is read once, or null when the
    // file is missing or damaged. Unloading null, or an instance that has been unloaded, does nothing.

    static std::shared_ptr<ModifiedModelInstance> LoadModel(const std::string& path);
    static void UnloadModel(const std::shared_ptr<ModifiedModelInstance>& inst);
    static std::shared_ptr<SharpQorGfx::ParticleInstance> LoadParticle(const std::string& path);
    static void UnloadParticle(const std::shared_ptr<SharpQorGfx::ParticleInstance>& inst);

    // Resource folders.

    /// The path itself, else below the game folder, else below the common folder, else unchanged.
    static std::string getAvailablePath(const std::string& fileName);
    static std::optional<std::vector<uint8_t>> getFileStream(const std::string& fileName);
    static void ClearResourceServer();
    static void AddResourceDir(const std::string& prefix);
    /// Only the first call counts.
    static void SetCommonResourceDir(const std::string& prefix);
    static void searchTexturePath(const std::string& prefix);
    static void AddTextureDir(const std::string& path);
    static void setCurrentResourceDir(const std::string& path);

    static std::shared_ptr<GraphicsCore> sInstance;
    /// Where Texture::loadFromResourceServer looks.
    static std::vector<std::string> sAddedTexturePath;

private:
    /// Throws std::logic_error before Initialize.
    static GraphicsCore& core();
    static void releaseResourceServer();
};

} // namespace Tavek::Engine
