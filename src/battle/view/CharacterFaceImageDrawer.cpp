/*
 * Draws a party member's portrait from the position, size, tweens and colour kept in the player's
 * data. Draw asks GetDrawRect for both rectangles and picks the tint itself; it changes nothing in
 * the player.
 */
#include "battle/view/CharacterFaceImageDrawer.h"

#include "battle/engine/BattlePlayerData.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/WindowDrawer.h"

namespace Tavek::Engine {

// A negative image id means that there is no portrait to draw.
void CharacterFaceImageDrawer::Draw(const BattlePlayerData& player) {
    if (player.characterImageId < 0)
        return;
    Rectangle destination, source;
    GetDrawRect(player, destination, source);
    // While the portrait is faded, its alpha is applied to white and `characterImageColor` is left
    // out.
    const Color color = player.imageAlpha < 1 ? Colors::White * player.imageAlpha : player.characterImageColor;
    Graphics::DrawImage(player.characterImageId, destination, source, color);
}

void CharacterFaceImageDrawer::GetDrawRect(const BattlePlayerData& player, Rectangle& outDrawRect,
                                           Rectangle& outImageRect) {
    Vector2 move = player.characterImageTween.CurrentValue();
    if (player.characterImageEffectTween.IsPlayTween())
        move = move + player.characterImageEffectTween.CurrentValue();
    // A mirrored portrait also moves the other way: a slide of 30 to the right becomes 30 to the
    // left.
    if (player.isCharacterImageReverse)
        move.x = -move.x;

    // Position and movement lose their fractions separately, so 10.6 moved by 0.6 gives 10, not
    // 11.
    const Point corner = truncated(player.characterImagePosition) + truncated(move);
    const Point size = truncated(player.characterImageSize);
    outDrawRect = {corner.x, corner.y, size.x, size.y};
    outImageRect = WindowDrawer::CalcSourceRect(GetTrimming(), player.isCharacterImageReverse, false);
}

Color CharacterFaceImageDrawer::GetImageColor(const BattlePlayerData& player) {
    constexpr Color DARK_SLATE_GRAY{47, 79, 79};
    return player.isDown() ? DARK_SLATE_GRAY : Colors::White;
}

} // namespace Tavek::Engine
