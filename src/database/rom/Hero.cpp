/*
 * Stores a hero after its `RomItem` part and answers whether the hero may use an item. One field
 * template serves both directions, while `itemRights` is overloaded because the map is written as
 * a list but rebuilt entry by entry.
 */
#include "database/rom/Hero.h"

#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

void itemRights(BinaryWriter& writer, const OrderedMap<Guid, bool>& rights) {
    writer.list(rights, [&](const auto& right) { writer(right.first, right.second); });
}

void itemRights(BinaryReader& reader, OrderedMap<Guid, bool>& rights) {
    // Rights left from an earlier load would otherwise mix with the stored ones.
    rights.clear();
    readEntries(reader, [&] {
        Hero::AvailableItem right;
        reader(right.item, right.isAvailable);
        rights.add(right.item, right.isAvailable);
    });
}

void heroFields(auto& io, auto& hero) {
    auto& worn = hero.equipments;
    io(hero.graphic, hero.level);
    io(hero.power, hero.powerGrowth, hero.powerGrowthRate);
    io(hero.vitality, hero.vitalityGrowth, hero.vitalityGrowthRate);
    io(hero.magic, hero.magicGrowth, hero.magicGrowthRate);
    io(hero.speed, hero.speedGrowth, hero.speedGrowthRate);
    io.list(hero.skillLearnLevelsList, [&](auto& learned) { io(learned.skill, learned.level); });
    itemRights(io, hero.availableItemsList);
    io(worn.weapon, worn.shield, worn.head, worn.body, worn.accessory[0]);
    io(hero.isAutoBattle, hero.isLevelFixed);
    io.list(hero.battleCommandList);
    // The second accessory is stored here, apart from the first; moving it next to `accessory[0]`
    // would shift the fields between them.
    io(worn.accessory[1], hero.description, hero.face);
    io(hero.hp, hero.hpGrowth, hero.hpGrowthRate);
    io(hero.mp, hero.mpGrowth, hero.mpGrowthRate);
    io(hero.fixEquipments, hero.levelGrowthRate, hero.poisonDamegePercent);
}

} // namespace

bool Hero::isItemAvailable(const Guid& item) const {
    // `find` gives a pointer to the flag, so null means no entry, and the item is allowed.
    const bool* available = availableItemsList.find(item);
    return !available || *available;
}

void Hero::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    heroFields(writer, *this);
}

void Hero::load(BinaryReader& reader) {
    RomItem::load(reader);
    heroFields(reader, *this);
}

} // namespace Tavek::Common::Rom
