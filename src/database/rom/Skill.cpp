/*
 * Stores skills as binary data through field lists that serve both directions: each list takes a
 * reader or a writer and names the fields in their stored order. The save and load methods only
 * pass themselves to these lists. A skill's target decides which of its two effects the data
 * holds, so loading has to know the target before it reaches the effects.
 */
#include "database/rom/Skill.h"

#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

// A target type that is not known affects both sides.

bool affectsFriends(TargetType target) {
    return target != TargetType::ENEMY_ONE && target != TargetType::ENEMY_ALL;
}

// PARTY_ONE_ENEMY_ALL passes this test and the one for friends, while SELF passes only the other
// and ENEMY_ALL only this.
bool affectsEnemies(TargetType target) {
    using enum TargetType;
    return target != PARTY_ONE && target != PARTY_ALL && target != SELF && target != OTHERS;
}

// The order of the calls and of their arguments is the stored layout, so moving a field changes
// how existing data reads.
void optionFields(auto& io, auto& option) {
    io(option.availableInField, option.availableInBattle);
    io(option.consumptionHitpoint, option.consumptionMagicpoint, option.target);
    io(option.drain, option.selfDestruct, option.group, option.motion, option.onlyForDown, option.commonExec);
}

void effectFields(auto& io, auto& effect) {
    io(effect.effect, effect.hitpoint, effect.magicpoint, effect.hitpointPercent, effect.magicpointPercent);
    io(effect.power, effect.vitality, effect.magic, effect.speed, effect.dexterity, effect.evation);
    io(effect.poison, effect.sleep, effect.paralysis, effect.confusion, effect.fascination, effect.down);
    io(effect.attrAdefense, effect.attrBdefense, effect.attrCdefense);
    io(effect.attrDdefense, effect.attrEdefense, effect.attrFdefense);
    io(effect.attribute, effect.hitRate, effect.hitpoint_powerParcent, effect.hitpoint_magicParcent);
    io(effect.hitpointFormula);
}

void skillFields(auto& io, auto& skill) {
    io(skill.description, skill.icon);
    chunk(io, skill.option);
    // A reader has to create the effects here, after the option gave the target and before the
    // chunks below fill them. A writer skips this, as its skill is const and already has them.
    if constexpr (isReader<decltype(io)>)
        skill.setTarget(skill.option.target);
    if (affectsFriends(skill.option.target))
        requiredChunk(io, skill.friendEffect);
    if (affectsEnemies(skill.option.target))
        requiredChunk(io, skill.enemyEffect);
}

} // namespace

void Skill::Option::save(BinaryWriter& writer) const {
    optionFields(writer, *this);
}

void Skill::Option::load(BinaryReader& reader) {
    optionFields(reader, *this);
}

void Skill::SkillEffect::save(BinaryWriter& writer) const {
    effectFields(writer, *this);
}

void Skill::SkillEffect::load(BinaryReader& reader) {
    effectFields(reader, *this);
}

void Skill::setTarget(TargetType target) {
    option.target = target;
    // An effect that the new target doesn't call for is dropped along with its values.
    resetPart(friendEffect, affectsFriends(target));
    resetPart(enemyEffect, affectsEnemies(target));
}

void Skill::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    skillFields(writer, *this);
}

void Skill::load(BinaryReader& reader) {
    // The data may end before the option, and the default target needs its effect too.
    setTarget(option.target);
    RomItem::load(reader);
    skillFields(reader, *this);
}

} // namespace Tavek::Common::Rom
