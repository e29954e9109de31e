/*
 * Records sprites, rectangles and text in one static list and turns them into screen output in
 * DrawAll. Recording keeps canvas coordinates; Fit works out the largest 16:9 area from the
 * current screen size and maps them to screen pixels as each call is handed over. The list is
 * emptied at each DrawAll, so whatever should stay visible has to be recorded again.
 */
#include "platform/gfx/SpriteBatch.h"

#include "core/RunReset.h"
#include "host/Engine.h"
#include "host/render/Display.h"
#include "host/render/Texture.h"
#include "host/scene/Camera.h"
#include "host/scene/World.h"
#include "platform/GameLink.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Texture.h"

namespace SharpQorGfx {
namespace {

namespace Host = Tavek::Host;
using DrawCall = SpriteBatch::DrawCall;

// Height over width, 540 / 960.
constexpr float CANVAS_ASPECT = 0.5625f;
constexpr int BAR_SIZE = 256;
// Fills the size of a text's area, which handOver doesn't use: a label takes only the position.
constexpr float TEXT_EXTENT = 1000;

/// How the canvas lies on the screen.
struct Fit {
    // On a 2400 by 1080 screen the aspect is 0.45, so the canvas is wide-fitted: 1920 by 1080 at a
    // scale of 2. On 1920 by 1200 it is 0.625, which gives the same canvas with margins above and
    // below. A screen without width takes the canvas aspect to avoid a division by zero.
    explicit Fit(Tavek::Point screen)
        : screenWidth(static_cast<float>(screen.x)),
          screenHeight(static_cast<float>(screen.y)),
          aspect(screen.x > 0 ? screenHeight / screenWidth : CANVAS_ASPECT),
          isWide(aspect < CANVAS_ASPECT),
          width(isWide ? screenHeight / CANVAS_ASPECT : screenWidth),
          height(isWide ? screenHeight : screenWidth * CANVAS_ASPECT),
          scale(width / SpriteBatch::DEFAULT_SCREEN_X) {}

    static Fit current() { return Fit(Host::engine().display().screenSize()); }

    Host::Area expand(Host::Area dest) const {
        // Writes the shared offsets although the method is const. On 2400 by 1080 offsetX becomes
        // 240, so a canvas x of 100 lands at 440.
        SpriteBatch::offsetX = (screenWidth - width) * 0.5f;
        SpriteBatch::offsetY = (screenHeight - height) * 0.5f;
        return {dest.x * scale + SpriteBatch::offsetX, dest.y * scale + SpriteBatch::offsetY, dest.width * scale,
                dest.height * scale};
    }

    // The same fit as shares of the screen: 0.45 / 0.5625 gives a width of 0.8 with a margin of
    // 0.1 on either side.
    Host::Camera::Viewport viewport() const {
        const float share = isWide ? aspect / CANVAS_ASPECT : CANVAS_ASPECT / aspect;
        const float margin = 0.5f - share * 0.5f;
        return isWide ? Host::Camera::Viewport{margin, 0, share, 1} : Host::Camera::Viewport{0, margin, 1, share};
    }

    // Members are initialised in the order declared here, and the later ones are computed from the
    // earlier ones, so this order must stay.
    float screenWidth;
    float screenHeight;
    /// Height over width.
    float aspect;
    bool isWide;
    float width;
    float height;
    float scale;
};

Host::Area toArea(Tavek::Rectangle r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
            static_cast<float>(r.height)};
}

Host::Tint toTint(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Moves the text or texture out of the call, which is spent afterwards. Rotation reaches quads
// only.
void handOver(DrawCall& call, const Fit& fit, Host::FontFace* font, Host::Canvas& canvas) {
    const Host::Area area = fit.expand(call.dest);
    if (call.type == DrawCall::CallType::TEXT)
        canvas.draw(Host::Label{font, std::move(call.text), {area.x, area.y}, call.style});
    else
        canvas.draw(Host::Quad{std::move(call.tex), area, call.src, call.col, call.rot});
}

const Tavek::RunReset reset(Tavek::RunReset::Layer::Platform, [] {
    SpriteBatch::drawCalls.clear();
    SpriteBatch::offsetX = SpriteBatch::offsetY = 0;
});

} // namespace

float SpriteBatch::offsetX = 0;
float SpriteBatch::offsetY = 0;
std::vector<DrawCall> SpriteBatch::drawCalls;

void SpriteBatch::drawSprite(const Texture& tex, Tavek::Rectangle dest, float rot, TexCoords uv, Color color,
                             int zOrder) {
    // The source area counts v from the bottom, so v0 = 0.25 and v1 = 0.5 become y = 0.5 with a
    // height of 0.25.
    drawCalls.push_back({.tex = tex.obj(),
                         .src = {uv.u0, 1 - uv.v1, uv.u1 - uv.u0, uv.v1 - uv.v0},
                         .dest = toArea(dest),
                         .col = toTint(color),
                         .rot = rot,
                         .zOrder = zOrder});
}

void SpriteBatch::drawRect(Tavek::Rectangle dest, float rot, Color color, int zOrder) {
    // One white pixel, made at the first call and reused; the tint gives the rectangle its colour.
    static const Texture rectTex(std::make_shared<Host::Texture>(1, 1, Tavek::Colors::White));
    drawSprite(rectTex, dest, rot, {}, color, zOrder);
}

void SpriteBatch::drawText(const Font& font, std::shared_ptr<const std::string> text, Tavek::Point position,
                           Color color, float scale, int zOrder, bool italic) {
    // The font size is converted to screen pixels here because handOver scales only the position:
    // size 20 at a canvas scale of 2 becomes 40.
    drawCalls.push_back(
        {.type = DrawCall::CallType::TEXT,
         .dest = {static_cast<float>(position.x), static_cast<float>(position.y), TEXT_EXTENT, TEXT_EXTENT},
         .zOrder = zOrder,
         .text = std::move(text),
         .style = {Tavek::toInt(calcScale() * font.fontSize * scale), italic, toTint(color)}});
}

void SpriteBatch::DrawAll() {
    Host::Display& display = Host::engine().display();
    if (display.screenWidth() > 0 && display.screenHeight() > 0) {
        const Fit fit = Fit::current();
        Tavek::Engine::GameLink::current().drawCapturedFB();
        if (Host::Camera* camera = Host::engine().world().mainCamera())
            camera->viewport = fit.viewport();
        // Appends the bars to the list, so they come after the frame's own calls and cover what
        // spills over the canvas edge. It must precede the loop, since growing the vector inside
        // it would invalidate the iteration.
        drawLetterBox();
        Host::FontFace* font = &defaultFont();
        for (DrawCall& call : drawCalls)
            handOver(call, fit, font, display.canvas());
    }
    // Also runs when the screen has no size, so that undrawn calls don't pile up.
    drawCalls.clear();
}

void SpriteBatch::drawLetterBox() {
    constexpr Color black{0, 0, 0, 1};
    SpriteBatch batch;
    // The bars lie just outside the canvas, for example from x = -256 to 0 and from 960 to 1216.
    // At exactly 16:9 the second branch runs, and its bars fall off the screen.
    if (Fit::current().isWide) {
        batch.drawRect({-BAR_SIZE, 0, BAR_SIZE, DEFAULT_SCREEN_Y}, 0, black);
        batch.drawRect({DEFAULT_SCREEN_X, 0, BAR_SIZE, DEFAULT_SCREEN_Y}, 0, black);
    } else {
        batch.drawRect({0, -BAR_SIZE, DEFAULT_SCREEN_X, BAR_SIZE}, 0, black);
        batch.drawRect({0, DEFAULT_SCREEN_Y, DEFAULT_SCREEN_X, BAR_SIZE}, 0, black);
    }
}

float SpriteBatch::calcContentWidth() {
    return Fit::current().width;
}

float SpriteBatch::calcContentHeight() {
    return Fit::current().height;
}

float SpriteBatch::calcScale() {
    return Fit::current().scale;
}

Host::Area SpriteBatch::expandDestRect(Host::Area dest) {
    return Fit::current().expand(dest);
}

Host::FontFace& SpriteBatch::defaultFont() {
    return Host::engine().font();
}

} // namespace SharpQorGfx
