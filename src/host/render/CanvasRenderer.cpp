/*
 * Turns a canvas into triangles and draws them in the order of its items. Quads and glyphs both
 * end up as vertices in one batch, which is drawn whenever the texture changes, the glyph atlas
 * fills up, or the canvas ends. A null current texture means that the batch uses the atlas.
 * Rendering sets the GL state before the first item, and each flush relies on the buffer, program
 * and blending bound there.
 */
#include "host/render/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Tavek::Host {
namespace {

// Pixels from the top left become clip coordinates: on an 800 by 600 screen, (0, 0) goes to (-1,
// 1) and (400, 150) to (0, 0.5). A source from 0 to 0.5 in an image 64 texels wide is sampled
// between 0.5/64 and 31.5/64. One narrower than a texel shrinks to its centre, and abs lets
// mirrored sources work too.
constexpr std::string_view vertexShader = R"(
uniform vec2 screenSize;
uniform sampler2D image;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 source;
out vec2 vTexCoord;
flat out vec4 vTint;
flat out vec4 vLimits;

void main() {
    gl_Position = vec4(position / screenSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    vTexCoord = texCoord;
    vTint = tint;
    // Sampling stays half a texel inside the source, or its neighbours in the image would bleed in as seams.
    vec2 centre = source.xy + source.zw / 2.0;
    vec2 reach = max(abs(source.zw) - 1.0 / vec2(textureSize(image, 0)), 0.0) / 2.0;
    vLimits = vec4(centre - reach, centre + reach);
}
)";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D image;
in vec2 vTexCoord;
flat in vec4 vTint;
flat in vec4 vLimits;
out vec4 color;

void main() {
    color = texture(image, clamp(vTexCoord, vLimits.xy, vLimits.zw)) * vTint;
}
)";

// The vertex array and its buffer must be bound already, as GL records the current buffer with
// each attribute. The offset travels as a pointer but counts bytes into that buffer.
void setAttribute(GLuint location, GLint floats, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

CanvasRenderer::CanvasRenderer(Gl::Device& device) : mDevice(device), mProgram(vertexShader, fragmentShader) {
    glBindVertexArray(mVertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer.name());
    setAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, texCoord));
    setAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, tint));
    setAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, source));
    glBindVertexArray(0);
}

void CanvasRenderer::render(const Canvas& canvas, Point screenSize) {
    mScreenSize = {static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
    glViewport(0, 0, screenSize.x, screenSize.y);
    setState();
    for (const Canvas::Item& item : canvas.items())
        std::visit([this](const auto& thing) { draw(thing); }, item);
    flush();
    // Lets go of the last texture, so that the renderer does not keep it alive between frames. The
    // next canvas then starts on the atlas.
    mTexture.reset();
    glBindVertexArray(0);
}

void CanvasRenderer::setState() {
    // Earlier drawing may have left these on. Culling has to be off because a negative width or
    // height reverses the winding of a quad.
    for (GLenum feature : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_CULL_FACE})
        glDisable(feature);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(mVertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer.name());
    mProgram.use();
    glUniform2f(mProgram.uniform("screenSize"), mScreenSize.x, mScreenSize.y);
}

void CanvasRenderer::draw(const Quad& quad) {
    if (!quad.texture)
        return;
    useTexture(quad.texture);
    append(quad.destination, quad.source, quad.tint, quad.rotation);
}

void CanvasRenderer::draw(const Label& label) {
    const TextStyle& style = label.style;
    // Also keeps glyphSize from being 0, by which the stretch is divided.
    if (style.pixelSize < 1)
        return;
    useTexture(nullptr);
    // Text above the atlas limit is rasterised at the limit and enlarged: with a limit of 100,
    // size 150 would give a stretch of 1.5. Pen positions are laid out at the full size, so only
    // the glyph bounds are stretched.
    const int glyphSize = std::min(style.pixelSize, GlyphAtlas::maxPixelSize);
    const float stretch = static_cast<float>(style.pixelSize) / glyphSize;
    const Tint& color = style.color;
    // Labels carry straight alpha, but blending needs it multiplied in: (1, 0.5, 0, 0.5) becomes
    // (0.5, 0.25, 0, 0.5).
    const Tint tint{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    // Glyphs stand on whole pixels to stay sharp. Rounding the origin apart keeps an outline's copies alike.
    const Vector2 origin{std::round(label.position.x), std::round(label.position.y)};
    for (const auto& [glyph, pen] : glyphsOf(label)) {
        // The slot belongs to the atlas, which a later lookup may clear, so its values are used
        // before the next glyph is fetched.
        const auto& [bounds, source] = slotOf(*label.font, {label.font, glyph, glyphSize, style.italic});
        if (bounds.width > 0)
            append({origin.x + std::round(pen.x) + bounds.x * stretch,
                    origin.y + std::round(pen.y) + bounds.y * stretch, bounds.width * stretch, bounds.height * stretch},
                   source, tint, 0);
    }
}

const std::vector<FontFace::PlacedGlyph>& CanvasRenderer::glyphsOf(const Label& label) {
    // Compares the text by pointer, not by content. Holding a share of it keeps the address from
    // being reused by another text. Colour and italics play no part in the layout, so they do not
    // force a new one.
    if (mRun.font != label.font || mRun.text != label.text || mRun.pixelSize != label.style.pixelSize) {
        mRun.font = label.font;
        mRun.text = label.text;
        mRun.pixelSize = label.style.pixelSize;
        label.font->layOut(*label.text, mRun.pixelSize, mRun.glyphs);
    }
    return mRun.glyphs;
}

// Looks a glyph up, and on a miss rasterises and adds it. If the atlas is full, it is emptied and
// the same image added again, so any single glyph must fit into an empty atlas. The caller has
// selected the atlas beforehand, so the flush draws with it.
const GlyphAtlas::Slot& CanvasRenderer::slotOf(FontFace& font, const GlyphAtlas::Key& key) {
    if (const GlyphAtlas::Slot* slot = mAtlas.find(key))
        return *slot;
    ++mDevice.stats.glyphUploads;
    const FontFace::GlyphImage image = font.rasterize(key.glyph, key.pixelSize, key.italic);
    if (const GlyphAtlas::Slot* slot = mAtlas.add(key, image))
        return *slot;
    // The text that waits in the batch still needs the glyphs that are about to go.
    flush();
    mAtlas.clear();
    return *mAtlas.add(key, image);
}

void CanvasRenderer::useTexture(const std::shared_ptr<const Texture>& texture) {
    if (texture == mTexture)
        return;
    // The waiting vertices belong to the old texture, so they are drawn before it is replaced.
    flush();
    mTexture = texture;
}

void CanvasRenderer::append(const Area& destination, const Area& source, const Tint& tint, float rotation) {
    const float left = destination.x;
    const float right = left + destination.width;
    const float top = destination.y;
    const float bottom = top + destination.height;
    // Screen y runs down and texture y runs up, so the top corners take the upper edge of the
    // source: with a full source, the top left gets (0, 1).
    Vertex corners[] = {
        {{left, top}, {source.x, source.y + source.height}, tint, source},
        {{right, top}, {source.x + source.width, source.y + source.height}, tint, source},
        {{right, bottom}, {source.x + source.width, source.y}, tint, source},
        {{left, bottom}, {source.x, source.y}, tint, source},
    };
    if (rotation != 0) {
        const float radians = toRadians(rotation);
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        const Vector2 centre{(left + right) / 2, (top + bottom) / 2};
        for (Vertex& corner : corners) {
            const Vector2 arm = corner.position - centre;
            // With y pointing down, a positive angle turns clockwise: at 90 degrees, an arm of (1,
            // 0) becomes (0, 1), below the centre. Texture coordinates stay with their corners, so
            // the picture turns along.
            corner.position = centre + Vector2{arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos};
        }
    }
    // Two triangles share the diagonal from corner 0 to corner 2. Without an index buffer, those
    // corners are stored twice, making six vertices per quad.
    for (int corner : {0, 1, 2, 0, 2, 3})
        mVertices.push_back(corners[corner]);
}

void CanvasRenderer::flush() {
    // Texture changes with nothing waiting, as at the start of a canvas, cost no draw call.
    if (mVertices.empty())
        return;
    if (mTexture)
        mDevice.bind(mTexture, Gl::Wrap::Clamp);
    else
        mAtlas.bind();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mVertices) * sizeof(Vertex), mVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mVertices.size()));
    ++mDevice.stats.drawCalls;
    mVertices.clear();
}

} // namespace Tavek::Host
