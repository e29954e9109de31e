/*
 * Makes short texts jump over their targets, character by character, and removes them when they
 * are done. One SetDamageTextInfo overload stores the list and the other starts the timers; texts
 * without started characters are skipped. drawDamageTexts moves the timers on as it draws, so it
 * has to run once a frame. IsPlayDamageTextAnimation stays true until the list is empty.
 */
#include <algorithm>

#include "battle/engine/BattleDamageTextInfo.h"
#include "battle/view/BattleViewer.h"
#include "battle/view/ImageSize.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using CharacterInfo = BattleDamageTextInfo::CharacterInfo;
using TextType = BattleDamageTextInfo::TextType;

// In frames of a character's own timer.
constexpr float FIRST_DELAY = 5, DIGIT_DELAY = 3, JUMP_FRAMES = 30, SHOWN_FRAMES = 40;
constexpr float JUMP_HEIGHT = 25;
constexpr float HOP = 0.33f;
/// Digits overlap a little.
constexpr float DIGIT_PITCH = 0.8f;

/// A jump and then a small hop, in pixels.
float liftAt(float timer) {
    // t covers the 30 frames in 4 units: up until 1.2 (frame 9), down until 2.4 (frame 18), the
    // hop's peak of 8.25 pixels at 3.2 (frame 24) and down again at 4. Negative timers clamp to 0,
    // which means no lift.
    const float t = std::clamp(timer / JUMP_FRAMES * 4, 0.0f, 4.0f);
    const auto arc = [](float fromPeak) { return 1 - fromPeak * fromPeak; };
    if (t > 3.2f)
        return JUMP_HEIGHT * (HOP * arc((t - 3.2f) / 0.8f));
    if (t > 2.4f)
        return JUMP_HEIGHT * (HOP * arc(1 - (t - 2.4f) / 0.8f));
    return JUMP_HEIGHT * arc(t > 1.2f ? (t - 1.2f) / 1.2f : 1 - t / 1.2f);
}

void start(BattleDamageTextInfo& text) {
    const float stagger = text.type == TextType::Miss ? 0 : DIGIT_DELAY;
    text.textInfo.clear();
    // Characters start one after another: timers begin at -5, -8, -11 for a number, and at -5
    // throughout for a miss, which jumps as one word. The clear above matters because the list's
    // size serves as the index.
    for (const char16_t c : Text::toUtf16(text.text))
        text.textInfo.push_back({c, -FIRST_DELAY - stagger * static_cast<float>(text.textInfo.size())});
}

/// Tells whether any character is still to be shown.
bool advance(BattleDamageTextInfo& text) {
    for (CharacterInfo& character : text.textInfo)
        character.timer += GameMain::getRelativeParam60FPS();
    // The text ends with its last character: a third digit starts at -11 and needs 51 frames to
    // reach 40.
    return std::ranges::any_of(text.textInfo, [](const CharacterInfo& c) { return c.timer < SHOWN_FRAMES; });
}

void drawDigits(const BattleDamageTextInfo& text, const ImageHandle& sheet, Vector2 anchor, Color color) {
    const float pitch = static_cast<float>(Graphics::GetDivWidth(sheet)) * DIGIT_PITCH;
    const float offset =
        -static_cast<float>(sizeOf(sheet).x) * 0.5f - pitch * static_cast<float>(countOf(text.textInfo) - 1) * 0.5f;
    float x = anchor.x;
    for (const CharacterInfo& digit : text.textInfo) {
        if (digit.c < u'0')
            continue;
        // A digit still waiting is hidden but keeps its place, so the others do not shift.
        if (digit.timer > 0)
            Graphics::DrawChipImage(sheet, toInt(x + offset), toInt(anchor.y - liftAt(digit.timer)), 0, digit.c - u'0',
                                    color);
        x += pitch;
    }
}

void drawLetters(const BattleDamageTextInfo& text, const TextDrawer& pen, Vector2 anchor, Color color) {
    const std::u16string units = Text::toUtf16(text.text);
    float x = anchor.x - pen.MeasureString(text.text).x * 0.5f;
    // textInfo has one entry per UTF-16 unit. A character of two units uses the timer of its
    // first, and i moves past both.
    for (size_t i = 0; i < std::min(units.size(), text.textInfo.size());) {
        const std::u16string_view character = Text::firstCharacter(std::u16string_view(units).substr(i));
        const std::string letter = Text::toUtf8(character);
        pen.DrawString(letter, {x, anchor.y - liftAt(text.textInfo[i].timer)}, color);
        x += pen.MeasureString(letter).x;
        i += character.size();
    }
}

} // namespace

void BattleViewer::SetDamageTextInfo(std::vector<BattleDamageTextInfo> damageTextInfo) {
    damageTextList = std::move(damageTextInfo);
}

void BattleViewer::SetDamageTextInfo() {
    // An empty text would get no characters, be skipped by drawDamageTexts for good and keep
    // IsPlayDamageTextAnimation true.
    std::erase_if(damageTextList, [](const BattleDamageTextInfo& text) { return text.text.empty(); });
    std::ranges::for_each(damageTextList, start);
}

bool BattleViewer::IsPlayDamageTextAnimation() const {
    return !damageTextList.empty();
}

void BattleViewer::drawDamageTexts(const DamageTextAnchor& anchorOf) {
    // The texts of one target take turns.
    std::vector<const BattleCharacterBase*> served;
    for (auto text = damageTextList.begin(); text != damageTextList.end();) {
        BattleCharacterBase& target = *text->targetCharacter;
        if (text->textInfo.empty() || std::ranges::find(served, &target) != served.end()) {
            ++text;
            continue;
        }
        served.push_back(&target);

        const bool goesOn = advance(*text);
        const std::optional<Vector2> anchor = anchorOf(target);
        if (anchor)
            drawDamageText(*text, *anchor);
        // A text whose target has no place goes at once, so that it cannot hold back the target's
        // next one.
        text = anchor && goesOn ? text + 1 : damageTextList.erase(text);
    }
}

void BattleViewer::drawDamageText(const BattleDamageTextInfo& text, Vector2 anchor) const {
    const auto& colors = catalog->getGameSettings()->damageNumColors;
    const Color color = isIndexOf(numberOf(text.type), colors) ? colors[numberOf(text.type)] : Colors::White;
    if (text.IsNumberOnlyText)
        drawDigits(text, damageNumberImageId, anchor, color);
    else
        drawLetters(text, textDrawer, anchor, color);
}

} // namespace Tavek::Engine
