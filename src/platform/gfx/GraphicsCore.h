/*
 * Declares the state behind the drawing facade and the operations on it. Images are handed out as
 * integer ids, while models and particles are handed out as shared instances whose definitions
 * stay cached here. Loads and unloads have to be paired, because an entry leaves its cache when
 * its count runs out. The drawing methods read mSpriteBatch and mSpriteOffset at the time of each
 * call, so a change to either affects later draws only.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Color.h"
#include "core/Geometry.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"

namespace SharpQorGfx {
// Forward declarations are enough here, because the class holds these types through shared_ptr or
// takes them by reference.
class ParticleInstance;
class ParticleRoot;
class Shader;
} // namespace SharpQorGfx

namespace Tavek::Engine {

class ModifiedModelData;
class ModifiedModelInstance;

/// Does the work of the Graphics facade, which owns it: the image registry, the model and particle caches, the game
/// font and the drawing origin.
class GraphicsCore {
public:
    static constexpr int GAME_FONT_SIZE = 24;

    struct TextureDef {
        int id = 0;
        // Starts at 1 because registering an image counts as its first reference.
        int refCount = 1;
        /// The chip size in pixels.
        Point grid;
        std::shared_ptr<SharpQorGfx::Texture> tex;
    };

    GraphicsCore(const std::string& fontName, bool useGdi);
    // mSpriteBatch points into this very object by default, so a copied pointer would go on
    // drawing into the batch of the source object.
    GraphicsCore(const GraphicsCore&) = delete;
    GraphicsCore& operator=(const GraphicsCore&) = delete;
    void finalize();

    int LoadImage(const std::string& resolvedPath, Point grid);
    // Division is the number of chips across and down, whereas the grid of LoadImage is the size
    // of one chip.
    int LoadImageDiv(const std::string& resolvedPath, Point division);
    /// Registers a texture that no path names.
    int addImage(std::shared_ptr<SharpQorGfx::Texture> texture, Point grid);
    void retainImage(int imageId);
    // Gives back one reference, from a load, from addImage or from retainImage.
    void UnloadImage(int imageId);
    /// Null for an unknown id.
    const TextureDef* findImage(int imageId) const;

    void drawTexture(const SharpQorGfx::Texture& texture, Rectangle destination, SharpQorGfx::SpriteBatch::TexCoords uv,
                     Color color, int angle, int zOrder);
    void DrawFillRect(Rectangle area, Color color, int zOrder);
    void DrawString(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Color color, float scale,
                    int zOrder, bool bold = false, bool italic = false);
    void DrawStringSoloColor(const SharpQorGfx::Font& font, std::string_view text, Vector2 position, Color color,
                             float scale, int zOrder);
    /// Adds the drawing origin.
    Rectangle shifted(Rectangle area) const;
    static SharpQorGfx::Color normalized(Color color);

    // Returns null when the path is rejected as invalid or the model is not found.
    std::shared_ptr<ModifiedModelInstance> LoadModel(const std::string& path);
    void UnloadModel(ModifiedModelInstance& inst);
    // Returns null when the particle file does not exist.
    std::shared_ptr<SharpQorGfx::ParticleInstance> LoadParticle(const std::string& path);
    void UnloadParticle(SharpQorGfx::ParticleInstance& inst);

    void setGameFont(const std::string& fontName, bool gdi);
    // Makes a new font from the stored name and GDI flag and leaves mFont alone.
    SharpQorGfx::Font createFont(int fontSize) const;
    // Has to follow setGameFont for the new settings to show in mFont.
    void refreshFont();

    SharpQorGfx::SpriteBatch mSpriteBatchMaster;
    // The batch that the drawing methods write to. It starts at the master batch and is not owned
    // through this pointer, so another batch put here has to outlive its use.
    SharpQorGfx::SpriteBatch* mSpriteBatch = &mSpriteBatchMaster;
    SharpQorGfx::Font mFont;
    std::unordered_map<int, TextureDef> mTextureDictionary;
    /// By full path.
    std::unordered_map<std::string, std::shared_ptr<ModifiedModelData>> mModelDictionary;
    /// By the path that was asked for.
    std::unordered_map<std::string, std::shared_ptr<SharpQorGfx::ParticleRoot>> mParticleDictionary;
    /// The drawing origin.
    Vector2 mSpriteOffset;
    Point mViewportSize{SharpQorGfx::SpriteBatch::DEFAULT_SCREEN_X, SharpQorGfx::SpriteBatch::DEFAULT_SCREEN_Y};

private:
    // For text positions. It drops the fractions, so text starts on a whole pixel.
    Point shifted(Vector2 position) const;

    std::shared_ptr<ModifiedModelData> findModelDefinition(const std::string& fullPath);

    // Loaded by the first LoadModel that gets as far as an instance, then shared by the draw
    // records without a texture until finalize drops it.
    std::shared_ptr<SharpQorGfx::Shader> mNoTexShader;
    // From resolved path to image id. Each id in here must also be in mTextureDictionary, so
    // UnloadImage removes from both.
    std::unordered_map<std::string, int> mCacheDictionary;
    // The next id to give out. It starts at 1, so 0 does not name a registered image.
    int mTextureCount = 1;
    std::string mGameFont;
    bool useGdi = false;
};

} // namespace Tavek::Engine
