/*
 * Works out where the party's panels and portraits and the monsters stand on the screen.
 * refreshLayout writes the members' positions straight into their data, but gives a monster a slot
 * chosen by the number of monsters. The monster getters look that slot up again on each call and
 * turn it into a position, a scale or a rectangle. A monster's slot therefore has to be set before
 * its position is asked for.
 */
#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer.h"
#include "battle/view/ImageSize.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using Slot = BattleEnemyData::MonsterArrangementType;
using enum BattleEnemyData::MonsterArrangementType;

constexpr Vector2 FACE_SIZE{192, 272};
/// With fewer, the rows behind are not drawn smaller.
constexpr int CROWD = 4;

struct Place {
    /// As fractions of the screen.
    float x = 0, y = 0;
    float scaleInCrowd = 1;
};

/// In the order of the slots.
constexpr Place PLACES[] = {
    {0.5f, 0.7f, 1},     {0.25f, 0.7f, 1},      {0.75f, 0.7f, 1},      // forward
    {0.5f, 0.55f, 0.8f}, {0.325f, 0.55f, 0.8f}, {0.675f, 0.55f, 0.8f}, // middle
    {0.5f, 0.4f, 0.6f},  {0.4f, 0.4f, 0.6f},    {0.6f, 0.4f, 0.6f},    // back
};

/// For one monster, two, and so on.
constexpr Slot FORMATIONS[][std::size(PLACES)] = {
    {MiddleCenter},
    {MiddleLeft, MiddleRight},
    {ForwardLeft, MiddleCenter, ForwardRight},
    {ForwardLeft, MiddleLeft, MiddleRight, ForwardRight},
    {ForwardLeft, MiddleLeft, BackCenter, MiddleRight, ForwardRight},
    {ForwardLeft, MiddleLeft, BackLeft, BackRight, MiddleRight, ForwardRight},
    {ForwardLeft, MiddleLeft, BackLeft, BackCenter, BackRight, MiddleRight, ForwardRight},
    {ForwardLeft, MiddleLeft, BackLeft, BackCenter, MiddleCenter, BackRight, MiddleRight, ForwardRight},
    {ForwardLeft, MiddleLeft, BackLeft, BackCenter, MiddleCenter, ForwardCenter, ForwardRight, MiddleRight, BackRight},
};

// A slot that has no entry in PLACES gets the default Place, which is the top left corner at full
// size.
Place placeOf(const BattleEnemyData& monster) {
    const int slot = numberOf(monster.arrangmentType);
    return isIndexOf(slot, PLACES) ? PLACES[slot] : Place{};
}

/// Each member has a quarter of the screen, and stands on its lower edge at the outer side.
void placeMember(BattlePlayerData& player, int index) {
    constexpr Vector2 PANEL = BattleViewer::StatusWindowSize;
    const float left = index % 2 == 0 ? 0 : Graphics::ScreenWidth() - PANEL.x;
    // Even indexes go to the left and odd ones to the right, the first two on the middle line.
    // Index 1 stands at the right above the middle, index 2 at the left on the bottom edge.
    const float baseLine = index < 2 ? Graphics::ScreenHeight() / 2 : Graphics::ScreenHeight();
    player.statusWindowDrawPosition = {left, baseLine - PANEL.y};
    player.characterImageSize = FACE_SIZE;
    // Panel and portrait share their lower edge, whatever their heights: on a base line of 360 the
    // portrait starts at 88.
    player.characterImagePosition = {left, baseLine - FACE_SIZE.y};
    player.EffectPosition = player.DamageTextPosition = player.statusWindowDrawPosition + PANEL * 0.5f;
}

} // namespace

// The result is a view into `playerData`, which has to outlive it. Members past MAX_PARTY are left
// out and so keep the positions they had.
std::span<const std::shared_ptr<BattlePlayerData>> BattleViewer::fielded(const Players& playerData) {
    return std::span(playerData).first(std::min<size_t>(playerData.size(), GameData::Party::MAX_PARTY));
}

void BattleViewer::refreshLayout(const Players& playerData, const Monsters& enemyMonsterData) {
    for (int index = 0; const auto& player : fielded(playerData))
        placeMember(*player, index++);

    // The row for n monsters is n - 1 and names exactly n slots, so the loop below never reads the
    // padding of a shorter row. No monsters give -1, and more than nine have no row; both leave
    // the monsters as they are.
    const int formation = countOf(enemyMonsterData) - 1;
    if (!isIndexOf(formation, FORMATIONS))
        return;
    for (int index = 0; const auto& monster : enemyMonsterData) {
        // An author's own layout is in cells of the 3D field, which mean nothing on a flat picture.
        if (monster->arrangmentType == Manual && !game.IsBattle2D())
            break;
        // The slot comes first because GetMonsterDrawPosition reads it.
        monster->arrangmentType = FORMATIONS[formation][index++];
        monster->DamageTextPosition = GetMonsterDrawPosition(*monster);
    }
}

Vector2 BattleViewer::GetMonsterDrawPosition(const BattleEnemyData& monster) {
    const Place place = placeOf(monster);
    return {Graphics::ScreenWidth() * place.x, Graphics::ScreenHeight() * place.y};
}

// `enemyCount` decides whether the slot's scale counts at all: MiddleCenter is drawn at 1 among
// three monsters and at 0.8 among eight.
float BattleViewer::GetMonsterDrawScale(const BattleEnemyData& monster, int enemyCount) {
    return enemyCount < CROWD ? 1 : placeOf(monster).scaleInCrowd;
}

Rectangle BattleViewer::GetMonsterDrawRect(const BattleEnemyData& monster, float scale) {
    const Point image = sizeOf(monster.imageId);
    // The slot's position is the centre of the picture, so half the scaled size is taken off. An
    // image of 200 by 100 at scale 0.5 around (640, 396) gets its corner at (590, 371) and a size
    // of 100 by 50.
    const Point corner = truncated(GetMonsterDrawPosition(monster) - Vector2(image.x / 2, image.y / 2) * scale);
    const Point size = truncated(Vector2(image.x, image.y) * scale);
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace Tavek::Engine
