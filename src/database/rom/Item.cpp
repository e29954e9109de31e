/*
 * Stores items, whose data depends on their type: common fields first, then a chunk for each part
 * the type calls for, then the model and the maximum count. Loading reads the type, lets `setType`
 * create the matching parts and fills them; saving walks the same templates. Two values are
 * adjusted on reading only: a vitality bonus is folded into defense, and older weapons get an
 * ailment chance.
 */
#include "database/rom/Item.h"

#include "core/Numbers.h"
#include "database/Catalog.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

/// Up to this catalog version an ailment attack stored no chance, and had this one.
constexpr int32_t LAST_VERSION_WITH_FIXED_AILMENT_CHANCE = 7;
constexpr int32_t FIXED_AILMENT_CHANCE = 20;

// Relies on the order of `ItemType`: a value put between WEAPON and ACCESSORY would count as
// equipment.
bool isEquipment(ItemType type) {
    return type >= ItemType::WEAPON && type <= ItemType::ACCESSORY;
}

void expendableFields(auto& io, auto& use) {
    io(use.effect, use.hitpoint, use.magicpoint, use.hitpointPercent, use.magicpointPercent);
    io(use.maxHitpoint, use.maxMagitpoint, use.power, use.vitality, use.speed);
    io(use.recoveryPoison, use.recoverySleep, use.recoveryParalysis, use.recoveryConfusion, use.recoveryFascination);
    io(use.availableInField, use.availableInBattle, use.recoveryDown, use.magic, use.commonExec);
}

void skillUseFields(auto& io, auto& use) {
    io(use.availableInField, use.availableInBattle, use.skill);
}

void vitalityBonus(BinaryWriter& writer, const Item::Equipable& gear) {
    writer(gear.vitality);
}

void vitalityBonus(BinaryReader& reader, Item::Equipable& gear) {
    // Defense must already be read, as `equipableFields` sees to. Stored defense 10 and vitality 3
    // load as 13 and 0; saving writes 13 and 0, so the bonus is not added twice.
    gear.defense = Wrapping::add(gear.defense, reader.read<int32_t>());
}

void equipableFields(auto& io, auto& gear) {
    io(gear.defense, gear.weight, gear.hitpoint, gear.magicpoint, gear.power);
    vitalityBonus(io, gear);
    io(gear.magic, gear.speed, gear.evasion, gear.dexterity);
    reserved<int32_t>(io);
    io(gear.attrADefense, gear.attrBDefense, gear.attrCDefense);
    io(gear.attrDDefense, gear.attrEDefense, gear.attrFDefense);
    io(gear.poisonResistant, gear.sleepResistant, gear.paralysisResistant);
    io(gear.confusionResistant, gear.fascinationResistant, gear.deathResistant);
    io(gear.magicCostPercent, gear.cannotRemove, gear.critical);
}

void supplyAilmentChance(Item::Weapon& weapon) {
    // Only a chance of 0 is replaced: at version 7, attribute 8 with 0 gets 20, while at version 8
    // it keeps its 0. The catalog's version must be set before its weapons are read.
    if (Catalog::sRomVersion <= LAST_VERSION_WITH_FIXED_AILMENT_CHANCE &&
        weapon.attribute >= Item::Weapon::ATTR_POISON_INDEX && weapon.attrAttack == 0)
        weapon.attrAttack = FIXED_AILMENT_CHANCE;
}

void weaponFields(auto& io, auto& weapon) {
    io(weapon.effect, weapon.attack, weapon.attribute, weapon.attrAttack);
    // The writer's weapon is const, so this call must not be compiled for it. It needs `attribute`
    // and `attrAttack`, both read just above.
    if constexpr (isReader<decltype(io)>)
        supplyAilmentChance(weapon);
    io(weapon.motion, weapon.formula);
}

void itemFields(auto& io, auto& item) {
    io(item.description, item.price, item.icon, item.type);
    // Every part exists before the first is read, since the data may end at any of them.
    if constexpr (isReader<decltype(io)>)
        item.setType(item.type);
    if (item.type == ItemType::EXPENDABLE)
        requiredChunk(io, item.expendable);
    if (item.type == ItemType::EXPENDABLE_WITH_SKILL)
        requiredChunk(io, item.expendableWithSkill);
    // A weapon passes this test and the next, so it stores an equipment chunk and then a weapon
    // chunk.
    if (isEquipment(item.type))
        requiredChunk(io, item.equipable);
    if (item.type == ItemType::WEAPON)
        requiredChunk(io, item.weapon);
    io(item.model, item.maxNum);
}

} // namespace

bool Item::Expendable::isEmptyEffect() const {
    const bool recovers = hitpoint || magicpoint || hitpointPercent || magicpointPercent;
    const bool strengthens = maxHitpoint || maxMagitpoint || power || vitality || magic || speed;
    const bool cures = recoveryPoison || recoverySleep || recoveryParalysis || recoveryConfusion ||
                       recoveryFascination || recoveryDown;
    // Any nonzero amount counts, a negative one too. `commonExec` is not looked at, so an item
    // that only starts a common event counts as empty.
    return !recovers && !strengthens && !cures;
}

void Item::Expendable::save(BinaryWriter& writer) const {
    expendableFields(writer, *this);
}

void Item::Expendable::load(BinaryReader& reader) {
    expendableFields(reader, *this);
}

void Item::ExpendableWithSkill::save(BinaryWriter& writer) const {
    skillUseFields(writer, *this);
}

void Item::ExpendableWithSkill::load(BinaryReader& reader) {
    skillUseFields(reader, *this);
}

void Item::Equipable::save(BinaryWriter& writer) const {
    equipableFields(writer, *this);
}

void Item::Equipable::load(BinaryReader& reader) {
    equipableFields(reader, *this);
}

void Item::Weapon::save(BinaryWriter& writer) const {
    weaponFields(writer, *this);
}

void Item::Weapon::load(BinaryReader& reader) {
    weaponFields(reader, *this);
}

void Item::setType(ItemType newType) {
    type = newType;
    // Parts are replaced even when the type stays the same, so calling this on a finished weapon
    // puts its values back to the defaults.
    resetPart(expendable, type == ItemType::EXPENDABLE);
    resetPart(expendableWithSkill, type == ItemType::EXPENDABLE_WITH_SKILL);
    resetPart(equipable, isEquipment(type));
    resetPart(weapon, type == ItemType::WEAPON);
}

void Item::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    itemFields(writer, *this);
}

void Item::load(BinaryReader& reader) {
    RomItem::load(reader);
    itemFields(reader, *this);
}

} // namespace Tavek::Common::Rom
