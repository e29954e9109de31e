/*
 * Stores and restores encounter settings and picks out the encounters that can take place. `load`
 * reads the record head and then calls the virtual `Load`, through which an area setting adds its
 * rectangle and flag. One field list, `battleFields`, serves both reading and writing, which keeps
 * the two in the same order.
 */
#include <algorithm>

#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/rom/Map.h"
#include "database/rom/Monster.h"

namespace Tavek::Common::Rom {
namespace {

std::unique_ptr<Map::BattleSetting> emptySetting;
// The hook destroys the shared setting, so a reference from `Empty()` must not be kept beyond it;
// the next call builds a new one.
const RunReset reset(RunReset::Layer::Database, [] { emptySetting.reset(); });

int32_t readSteps(BinaryReader& reader) {
    return std::clamp(reader.read<int32_t>(), Map::minEncountSteps, Map::maxEncountSteps);
}

/// What follows the steps.
void battleFields(auto& io, auto& setting) {
    // The order of these calls is the stored layout; changing it makes saved settings unreadable.
    io(setting.encountPercent);
    io.list(setting.encounts, [&](auto& encount) { io(encount.weight, encount.enemy); });
    io(setting.maxMonsters, setting.battleBg, setting.battleBgCenterX, setting.battleBgCenterY);
    io(setting.useDefaultBattleBgm, setting.battleBgm, setting.battleBgs);
}

} // namespace

Map::BattleSetting& Map::BattleSetting::Empty() {
    if (!emptySetting) {
        emptySetting = std::make_unique<BattleSetting>();
        emptySetting->encountMinSteps = 0;
        emptySetting->encountMaxSteps = 0;
        emptySetting->encountPercent = 0;
        emptySetting->maxMonsters = 0;
    }
    return *emptySetting;
}

std::vector<Map::Encount> Map::BattleSetting::getAvailableEncounts(const Catalog& catalog) const {
    std::vector<Encount> available = encounts;
    // Only the copy is thinned out; the setting keeps entries whose monster is absent.
    std::erase_if(available, [&](const Encount& encount) { return !catalog.getItemFromGuid<Monster>(encount.enemy); });
    return available;
}

int32_t Map::BattleSetting::getAvailableMonsterCount(const Catalog& catalog) const {
    return countOf(getAvailableEncounts(catalog));
}

void Map::BattleSetting::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    writer(encountMinSteps, encountMaxSteps);
    battleFields(writer, *this);
}

void Map::BattleSetting::load(BinaryReader& reader) {
    RomItem::load(reader);
    Load(reader);
}

void Map::BattleSetting::Load(BinaryReader& reader) {
    encountMinSteps = readSteps(reader);
    encountMaxSteps = readSteps(reader);
    // Keeps the minimum at or below the maximum: a stored 100 and 20 become 20 and 100.
    if (encountMaxSteps < encountMinSteps)
        std::swap(encountMinSteps, encountMaxSteps);
    battleFields(reader, *this);
}

void Map::AreaBattleSetting::save(BinaryWriter& writer) const {
    BattleSetting::save(writer);
    writer(areaRect, enable);
}

void Map::AreaBattleSetting::Load(BinaryReader& reader) {
    BattleSetting::Load(reader);
    reader(areaRect, enable);
}

} // namespace Tavek::Common::Rom
