// Captions: a text over a dark band or an image, which stands until the player confirms or scrolls by like credits.

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/resource/Sprite.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"

namespace Tavek::Engine {
namespace {

enum class Backdrop : int32_t { Band, Image };

constexpr int TEXT = SpriteManager::TELOP_SPRITE_TEXT;
constexpr int BACKDROP = SpriteManager::TELOP_SPRITE_BG;

constexpr int ZOOM = 100;
constexpr Point CENTER{Graphics::ScreenWidth() / 2, Graphics::ScreenHeight() / 2};
constexpr Point BAND_START{480, 272};
constexpr Color BAND_COLOR{0, 0, 0, 127};
constexpr int TEXT_MARGIN = 20;
constexpr float FADE_FRAMES = 20;
constexpr float SCROLL_FRAMES_PER_PIXEL = 2;
constexpr int EXTRA_STEPS_WHEN_HURRIED = 3;
constexpr int BOTTOM_OF_SCREEN = 2;
/// In UTF-16 units.
constexpr size_t PIECE_LENGTH = 1024;

/// Measures a long text a piece a frame, so that its glyphs are not all made in one.
Routine prepareGlyphs(std::string_view text) {
    if (Text::utf16Length(text) <= PIECE_LENGTH)
        co_return;
    while (!text.empty()) {
        co_await Routine::nextFrame();
        const std::string_view piece = Text::utf16Prefix(text, PIECE_LENGTH);
        TextDrawer().MeasureString(piece);
        text.remove_prefix(piece.size());
    }
}

/// One caption, for as long as its command runs.
class Telop {
public:
    /// `image` is the empty GUID for none.
    Telop(MapScene& ownerScene, bool withBand, const Guid& backdropImage)
        : scene(ownerScene), sprites(*scene.spManager), hasBand(withBand), image(backdropImage) {}

    Routine scroll(const std::string& text) {
        const int height = showText(text, Colors::White);
        sprites.SetPosition(TEXT, CENTER.x, Graphics::ScreenHeight() + height / 2);
        const float distance = static_cast<float>(height) + Graphics::ScreenHeight();
        sprites.Move(TEXT, ZOOM, distance * SCROLL_FRAMES_PER_PIXEL, Colors::White, CENTER.x, -height / 2);
        showBackdrop(Graphics::ScreenHeight());

        do {
            co_await Routine::nextFrame();
            if (Input::KeyTest(Input::DIRECT, Input::DECIDE) || Input::KeyTest(Input::DIRECT, Input::DASH)) {
                for (int step = 0; step < EXTRA_STEPS_WHEN_HURRIED; ++step)
                    sprites.Update(TEXT);
            }
        } while (sprites.isMoving(TEXT));

        fadeBackdrop(Colors::Transparent);
        while (sprites.isMoving(BACKDROP))
            co_await Routine::nextFrame();
    }

    Routine stand(const std::string& text) {
        showBackdrop(showText(text, Colors::Transparent));
        sprites.Move(TEXT, ZOOM, FADE_FRAMES, Colors::White);

        // An empty message without a window takes the player's confirmation.
        const int id = scene.PushMessage("", BOTTOM_OF_SCREEN, MessageEntry::WindowType::NONE);
        do {
            co_await Routine::nextFrame();
        } while (scene.IsQueuedMessage(id));

        if (!sprites.isMoving(TEXT)) {
            sprites.Move(TEXT, ZOOM, FADE_FRAMES, Colors::Transparent);
            fadeBackdrop(Colors::Transparent);
        }
        while (sprites.isMoving(TEXT))
            co_await Routine::nextFrame();
    }

private:
    /// Gives its height, with the margin.
    int showText(const std::string& text, Color color) {
        sprites.ShowText(TEXT, text, ZOOM, color, CENTER.x, CENTER.y, SpriteManager::Alignment::Center);
        int width = 0, height = 0;
        sprites.GetSpSize(TEXT, width, height);
        return clampToInt(int64_t{height} + TEXT_MARGIN);
    }

    void showBackdrop(int bandHeight) {
        if (hasBand) {
            backdropZoom = {Graphics::ScreenWidth() * ZOOM, clampToInt(int64_t{bandHeight} * ZOOM)};
            sprites.ShowRect(BACKDROP, backdropZoom.x, backdropZoom.y, BAND_COLOR, Colors::Transparent, BAND_START.x,
                             BAND_START.y);
        } else if (image != Guid()) {
            sprites.ShowPicture(BACKDROP, image, ZOOM, Colors::Transparent, 0, CENTER.x, CENTER.y, true);
        }
        fadeBackdrop(Colors::White);
    }

    void fadeBackdrop(Color color) {
        // Without one, this would bring back that of an earlier caption.
        if (hasBand || image != Guid())
            sprites.Move(BACKDROP, backdropZoom.x, backdropZoom.y, FADE_FRAMES, color, CENTER.x, CENTER.y);
    }

    MapScene& scene;
    SpriteManager& sprites;
    bool hasBand;
    Guid image;
    Point backdropZoom{ZOOM, ZOOM};
};

} // namespace

/// TELOP: text, backdrop, its image if it is one, 1 to scroll.
Routine ScriptRunner::FuncTelop() {
    const std::string text = scene->owner->replaceForFormat(textAt(0));
    ScriptMutexLock(scene->excludedScript);
    co_await prepareGlyphs(text);

    const auto backdrop = operand(1).GetEnum<Backdrop>();
    const bool namesImage = backdrop == Backdrop::Image;
    const bool hasImage = namesImage && catalog().getItemFromGuid<Resource::Sprite>(guidAt(2));
    Telop telop(*scene, backdrop == Backdrop::Band, hasImage ? guidAt(2) : Guid());
    const FinalizerId hide = addFinalizer([this] {
        sprites().Hide(TEXT);
        sprites().Hide(BACKDROP);
    });

    if (intAt(namesImage ? 3 : 2) == 1)
        co_await telop.scroll(text);
    else
        co_await telop.stand(text);
    executeFinalizer(hide);
    ScriptMutexUnlock(scene->excludedScript);
}

} // namespace Tavek::Engine
