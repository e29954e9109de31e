// The values of a hero or a combatant that scripts can read into variables.

#include "script/ScriptRunner.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Engine {
namespace {

using Kind = ScriptRunner::Command::VarHeroSourceType;

int32_t percentOf(int64_t value, int32_t maximum) {
    return maximum == 0 ? 0 : clampToInt(value * 100 / maximum);
}

} // namespace

int32_t ScriptRunner::getPartyStatus(const GameData::Hero& hero, Kind kind) {
    switch (kind) {
    case Kind::LEVEL: return hero.level;
    case Kind::HITPOINT: return hero.hitpoint;
    case Kind::MAGICPOINT: return hero.magicpoint;
    case Kind::MAXHITPOINT: return hero.maxHitpoint;
    case Kind::MAXMAGICPOINT: return hero.maxMagicpoint;
    case Kind::ATTACKPOWER: return Wrapping::add(hero.power, hero.equipmentEffect.attack);
    case Kind::DEFENSE: return Wrapping::add(hero.vitality, hero.equipmentEffect.defense);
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

} // namespace Tavek::Engine
