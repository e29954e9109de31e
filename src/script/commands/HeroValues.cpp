// The values of a hero or a combatant that scripts can read into variables.

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "database/rom/Monster.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Engine {
namespace {

using Kind = ScriptRunner::Command::VarHeroSourceType;

// The 64-bit parameter keeps `value * 100` from overflowing: 30,000,000 would already exceed an
// int. The division drops fractions, so 1 of 300 gives 0, and a value above its maximum gives more
// than 100. A maximum of 0 gives 0 instead of dividing by zero.
int32_t percentOf(int64_t value, int32_t maximum) {
    return maximum == 0 ? 0 : clampToInt(value * 100 / maximum);
}

} // namespace

// Reads the stored hero, for use where no combatant stands in for him. Kinds that are not listed
// read as 0.
int32_t ScriptRunner::getPartyStatus(const GameData::Hero& hero, Kind kind) {
    switch (kind) {
    case Kind::LEVEL: return hero.level;
    case Kind::HITPOINT: return hero.hitpoint;
    case Kind::MAGICPOINT: return hero.magicpoint;
    case Kind::MAXHITPOINT: return hero.maxHitpoint;
    case Kind::MAXMAGICPOINT: return hero.maxMagicpoint;
    // Attack and defense add the equipment's share to a base value. The sum goes through
    // Wrapping::add because overflow in a plain signed addition is undefined.
    case Kind::ATTACKPOWER: return Wrapping::add(hero.power, hero.equipmentEffect.attack);
    case Kind::DEFENSE: return Wrapping::add(hero.vitality, hero.equipmentEffect.defense);
    // Dexterity and evasion have no base value here; they come from the equipment alone.
    case Kind::DEXTERITY: return hero.equipmentEffect.dexterity;
    case Kind::EVASION: return hero.equipmentEffect.evation;
    case Kind::SPEED: return hero.speed;
    case Kind::EXP: return hero.exp;
    case Kind::MAGICPOWER: return hero.magic;
    case Kind::HP_PERCENT: return percentOf(hero.hitpoint, hero.maxHitpoint);
    case Kind::MP_PERCENT: return percentOf(hero.magicpoint, hero.maxMagicpoint);
    default: return 0;
    }
}

// The counterpart of getPartyStatus() for combatants: most values come from the combatant's own
// methods. `member` or `enemy` is null when the combatant is not of that sort, so each use is
// guarded.
int32_t ScriptRunner::getBattleStatus(const BattleCharacterBase& combatant, Kind kind) {
    const BattlePlayerData* member = combatant.asPlayer();
    const BattleEnemyData* enemy = combatant.asEnemy();
    switch (kind) {
    case Kind::LEVEL: return member ? member->player->level : 0;
    case Kind::HITPOINT: return combatant.HitPoint;
    case Kind::MAGICPOINT: return combatant.MagicPoint;
    case Kind::MAXHITPOINT: return combatant.MaxHitPoint();
    case Kind::MAXMAGICPOINT: return combatant.MaxMagicPoint();
    case Kind::ATTACKPOWER: return combatant.Attack();
    case Kind::DEFENSE: return combatant.Defense();
    case Kind::DEXTERITY: return combatant.Dexterity();
    case Kind::EVASION: return combatant.Evation();
    case Kind::SPEED: return combatant.Speed();
    // A member gives the hero's experience and an enemy the experience of its monster record. An
    // enemy without a record gives 0.
    case Kind::EXP: return member ? member->player->exp : enemy && enemy->monster ? enemy->monster->exp : 0;
    case Kind::MAGICPOWER: return combatant.Magic();
    case Kind::HP_PERCENT: return percentOf(combatant.HitPoint, combatant.MaxHitPoint());
    case Kind::MP_PERCENT: return percentOf(combatant.MagicPoint, combatant.MaxMagicPoint());
    default: return 0;
    }
}

} // namespace Tavek::Engine
