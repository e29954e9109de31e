#pragma once

#include <memory>
#include <vector>

#include "host/render/Canvas.h"
#include "host/render/GlyphAtlas.h"
#include "host/render/gl/Device.h"
#include "host/render/gl/Program.h"

namespace Tavek::Host {

/// Draws a canvas into the bound framebuffer; neighbouring items with one texture are one draw call, and all text
/// counts as one texture. The display owns it.
class CanvasRenderer {
public:
    explicit CanvasRenderer(Gl::Device& device);

    void render(const Canvas& canvas, Point screenSize);

private:
    struct Vertex {
        Vector2 position;
        Vector2 texCoord;
        Tint tint;
        /// The quad's whole source area.
        Area source;
    };

    /// The glyphs of the last text, in pixels from its position: the copies that outline a text share them.
    struct Run {
        const FontFace* font = nullptr;
        std::shared_ptr<const std::string> text;
        int pixelSize = 0;
        std::vector<FontFace::PlacedGlyph> glyphs;
    };

    void setState();
    void draw(const Quad& quad);
    void draw(const Label& label);
    const std::vector<FontFace::PlacedGlyph>& glyphsOf(const Label& label);
    const GlyphAtlas::Slot& slotOf(FontFace& font, const GlyphAtlas::Key& key);
    /// Null stands for the glyph atlas.
    void useTexture(const std::shared_ptr<const Texture>& texture);
    void append(const Area& destination, const Area& source, const Tint& tint, float rotation);
    void flush();

    Gl::Device& mDevice;
    Gl::Program mProgram;
    Gl::VertexArray mVertexArray;
    Gl::Buffer mVertexBuffer;
    GlyphAtlas mAtlas;
    Vector2 mScreenSize;
    std::shared_ptr<const Texture> mTexture;
    std::vector<Vertex> mVertices;
    Run mRun;
};

} // namespace Tavek::Host
