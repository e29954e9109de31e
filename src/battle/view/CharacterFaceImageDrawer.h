#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

namespace Tavek::Engine {

class BattlePlayerData;

/// Draws a member's portrait behind the status panel, in the 2D battle and on its result screen.
class CharacterFaceImageDrawer {
public:
    static void Draw(const BattlePlayerData& player);
    /// Where the portrait is drawn, with its slide and shake, and which part of the image it shows.
    static void GetDrawRect(const BattlePlayerData& player, Rectangle& outDrawRect, Rectangle& outImageRect);
    /// Dark for a fallen member.
    static Color GetImageColor(const BattlePlayerData& player);
    static constexpr Rectangle GetTrimming() { return {0, 64, 320, 448}; }
};

} // namespace Tavek::Engine
