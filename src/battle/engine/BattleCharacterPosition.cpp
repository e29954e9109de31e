/*
 * Places combatants by fixed tables, as offsets from the centre of the field. The size of the side
 * picks the row and the combatant's number the column. The monsters' position and slot tables
 * share one layout, so a change to one row usually needs the same change in the others.
 */
#include "battle/engine/BattleCharacterPosition.h"

#include <algorithm>

namespace Tavek::Engine {
namespace {

using Slot = BattleEnemyData::MonsterArrangementType;
using enum BattleEnemyData::MonsterArrangementType;

// Each table has a row for every number of combatants, and a column for each of them.

constexpr float FRIEND_POS_X[4][4] = {{0}, {-1, 1}, {-2, 0, 2}, {-3, -1, 1, 3}};
constexpr float FRIEND_POS_Y = 3;

constexpr float ENEMY_POS_X[6][6] = {
    {0}, {-2, 2}, {-3, 0, 3}, {-3, 0, 0, 3}, {-3, -2, 0, 2, 3}, {-3, -3, 0, 0, 3, 3},
};
constexpr float ENEMY_POS_Y[6][6] = {
    {-3}, {-3, -3}, {-3, -3, -3}, {-3, -3, -1, -3}, {-1, -3, -1, -3, -1}, {-3, -1, -3, -1, -3, -1},
};
constexpr Slot ENEMY_POS_TYPE[6][6] = {
    {BackCenter},
    {BackLeft, BackRight},
    {BackLeft, BackCenter, BackRight},
    {BackLeft, BackCenter, ForwardCenter, BackRight},
    {ForwardLeft, BackLeft, ForwardCenter, BackRight, ForwardRight},
    {BackLeft, ForwardLeft, BackCenter, ForwardCenter, BackRight, ForwardRight},
};

// Monster 1 of 3 reads row 2, column 1, which is x 0. Clamping sends a side of 0 to the first row.
template <class T, int Size>
T lookUp(const T (&table)[Size][Size], int num, int max) {
    return table[std::clamp(max, 1, Size) - 1][std::clamp(num, 0, Size - 1)];
}

} // namespace

Vector2 BattleCharacterPosition::getPosition(Vector2 centerOfField, PosType type, int num, int max) {
    if (type == PosType::FRIEND)
        return centerOfField + Vector2{lookUp(FRIEND_POS_X, num, max), FRIEND_POS_Y};
    return centerOfField + Vector2{lookUp(ENEMY_POS_X, num, max), lookUp(ENEMY_POS_Y, num, max)};
}

Slot BattleCharacterPosition::getPositionType(int num, int max) {
    // Columns that a row leaves out hold 0, which is ForwardCenter, so a number past the end of
    // its side is caught before the lookup.
    return num < max ? lookUp(ENEMY_POS_TYPE, num, max) : BackCenter;
}

} // namespace Tavek::Engine
