/*
 * Draws three button hints along the bottom of the screen and slides them in and out. Show() and
 * Hide() restart a count that Update() advances, and the vertical offset follows from that count
 * and the direction alone. Update() has to run each frame for the slide to move and for a closing
 * guide to disappear.
 */
#include "ui/menu/HintDisplay.h"

#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "host/Engine.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {
namespace {

using Rom::Glossary;

constexpr float TEXT_SCALE = 0.75f;
constexpr int GLYPH_Z_ORDER = 1;

/// Three cells of the sheet (a pad's button, a slash and a key), then what they do.
struct Hint {
    // The first three are the positions of the cells, and the last is where the text begins.
    std::array<int, 4> x;
    Point button;
    Point key;
    std::string Glossary::*text;
};

constexpr Point SLASH{3, 0};

using Guide = std::array<Hint, 3>;

constexpr Guide STATUS_GUIDE = {{{{224, 244, 264, 304}, {0, 3}, {1, 2}, &Glossary::changeCharacter},
                                 {{464, 484, 514, 564}, {1, 3}, {2, 0}, &Glossary::close},
                                 {{660, 680, 700, 740}, {2, 3}, {1, 0}, &Glossary::battle_cancel}}};

/// Japanese players decide with the button that others cancel with.
Guide defaultGuide() {
    // The two buttons are in columns 1 and 2 of the sheet, so 3 - decide is always the other one,
    // used for cancelling.
    const int decide = Text::equalsIgnoringCase(Host::engine().options().language, "Japanese") ? 1 : 2;
    return {{{{200, 220, 244, 290}, {0, 3}, {0, 0}, &Glossary::moveCursor},
             {{450, 470, 500, 550}, {decide, 3}, {2, 0}, &Glossary::decide},
             {{646, 666, 686, 726}, {3 - decide, 3}, {1, 0}, &Glossary::battle_cancel}}};
}

} // namespace

HintDisplay::HintDisplay(const WindowParamSet& res)
    : p(res),
      imgId(ImageHandle::loadDiv("./res/system/button_guide.png", 4, 4)),
      imgHeight(Graphics::GetDivHeight(imgId)) {}

void HintDisplay::Show(HintType hintType) {
    state = hintType;
    closing = false;
    count = 0;
}

void HintDisplay::Hide() {
    closing = true;
    count = 0;
}

void HintDisplay::Update() {
    if (count >= ANIM_TIME)
        return;
    count += GameMain::getRelativeParam60FPS();
    // Only now does a closing guide lose its kind. Clearing it in Hide() would make Draw() stop at
    // once, without a slide.
    if (count >= ANIM_TIME && closing)
        state = HintType::NONE;
}

void HintDisplay::addOffsetY(Vector2& pos) const {
    if (count >= ANIM_TIME)
        return;
    const float left = 1 - count / ANIM_TIME;
    // The cube makes the slide start fast and end softly. At count 10 of 20, left is 0.5 and
    // hidden 0.125, so an opening guide sits an eighth of its height too low and a closing one
    // seven eighths.
    const float hidden = left * left * left;
    pos.y += (closing ? 1 - hidden : hidden) * static_cast<float>(imgHeight);
}

void HintDisplay::Draw() const {
    if (state != HintType::DEFAULT && state != HintType::STATUS)
        return;
    Vector2 top(0, Graphics::ScreenHeight() - imgHeight);
    addOffsetY(top);
    for (const Hint& hint : state == HintType::STATUS ? STATUS_GUIDE : defaultGuide()) {
        const Point cells[] = {hint.button, SLASH, hint.key};
        for (size_t i = 0; i < std::size(cells); ++i)
            Graphics::DrawChipImage(imgId, hint.x[i], toInt(top.y), cells[i].x, cells[i].y, GLYPH_Z_ORDER);
        p.textDrawer.DrawString(p.gs->glossary.*hint.text, {hint.x.back(), top.y}, imgHeight,
                                TextDrawer::VerticalAlignment::Center, Colors::White, TEXT_SCALE);
    }
}

} // namespace Tavek::Engine
