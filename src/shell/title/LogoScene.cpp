/*
 * Runs the logo sequence as a small state machine that Update advances and Draw shows. The image
 * fades in, is held, and is then covered by a rectangle that fades in over it. A queued second
 * logo sends the sequence round again; otherwise the next Update changes to the title.
 */
#include "shell/title/LogoScene.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "platform/vr/VrDrawer.h"
#include "shell/GameMain.h"

namespace Tavek::Engine {
namespace {

constexpr float OPAQUE = 255;
constexpr float FADE_PER_FRAME = 4;
constexpr float HOLD_FRAMES = 60;
constexpr int Z_ORDER = 1;

// Where getRelativeParam60FPS gives 1, a fade takes 64 updates: 63 reach 252, and the next is
// capped at 255.
float fadedFurther(float alpha) {
    return std::min(alpha + FADE_PER_FRAME * GameMain::getRelativeParam60FPS(), OPAQUE);
}

bool skipped() {
    return Input::KeyTest(Input::TRIGGER, Input::DECIDE);
}

} // namespace

// Without a splash image the handle stays empty, and the sequence still runs its full course over
// plain white.
LogoScene::LogoScene(GameMain& owner) : owner(owner) {
    const Guid& splash = owner.catalog->getGameSettings()->title.splashImage;
    if (const auto* image = owner.catalog->getItemFromGuid<Resource::ResourceItem>(splash))
        logoImageId = ImageHandle::load(image->path);
}

void LogoScene::init() {
    state = State::FadeIn;
    imgAlpha = 0;
    screenAlpha = 0;
    wait = 0;
}

void LogoScene::Update() {
    switch (state) {
    case State::FadeIn: return fadeIn();
    case State::Hold: return hold();
    case State::FadeOut: return fadeOut();
    case State::Done: return owner.ChangeScene(GameMain::Scenes::TITLE);
    }
}

void LogoScene::fadeIn() {
    // Skipping here only completes the fade; the hold begins with the next Update and can be
    // skipped in its turn.
    imgAlpha = skipped() ? OPAQUE : fadedFurther(imgAlpha);
    if (imgAlpha >= OPAQUE)
        state = State::Hold;
}

void LogoScene::hold() {
    wait += GameMain::getRelativeParam60FPS();
    if (wait >= HOLD_FRAMES || skipped())
        state = State::FadeOut;
}

void LogoScene::fadeOut() {
    screenAlpha = fadedFurther(screenAlpha);
    if (screenAlpha < OPAQUE)
        return;
    // Moving the second logo out empties its slot, so the next pass through here ends the
    // sequence.
    logoImageId = std::exchange(logoImageId2, {});
    if (logoImageId)
        init();
    else
        state = State::Done;
}

void LogoScene::Draw() const {
    const int width = Graphics::ViewportWidth();
    const int height = Graphics::ViewportHeight();
    Graphics::DrawFillRect(0, 0, width, height, Colors::White, Z_ORDER);
    if (logoImageId) {
        // The same value goes into all four channels, so colour and alpha fade together.
        const int a = toInt(imgAlpha);
        Graphics::DrawImage(logoImageId, (width - Graphics::GetImageWidth(logoImageId)) / 2,
                            (height - Graphics::GetImageHeight(logoImageId)) / 2, Color{a, a, a, a}, Z_ORDER);
    }
    // To white when another logo follows, to black after the last.
    const int cover = toInt(screenAlpha);
    // At a cover of 128 the rectangle is {128, 128, 128, 128} before another logo and {0, 0, 0,
    // 128} after the last.
    const int shade = logoImageId2 ? cover : 0;
    Graphics::DrawFillRect(0, 0, width, height, {shade, shade, shade, cover}, Z_ORDER);
    VrDrawer::DrawSimple(GameMain::getScreenAspect());
}

} // namespace Tavek::Engine
