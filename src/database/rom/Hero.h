#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// A playable character as authored; a party member's running state is built from it. Owned by the catalog.
class Hero : public RomItem {
public:
    struct Equipments {
        Guid weapon, shield, head, body;
        std::array<Guid, 2> accessory;
    };

    struct SkillLearnLevel {
        Guid skill;
        int32_t level = 1;
    };

    struct AvailableItem {
        Guid item;
        bool isAvailable = false;
    };

    Guid graphic;
    Guid face;
    std::string description;
    int32_t level = 1;
    /// The row of the experience table.
    int32_t levelGrowthRate = 2;

    // Each parameter has its value at level 1, its gain to level 2, and the factor on that gain at each further level.
    int32_t hp = 30;
    float hpGrowth = 5, hpGrowthRate = 1.01f;
    int32_t mp = 10;
    float mpGrowth = 2, mpGrowthRate = 1.01f;
    int32_t power = 10;
    float powerGrowth = 2, powerGrowthRate = 1.01f;
    int32_t vitality = 10;
    float vitalityGrowth = 2, vitalityGrowthRate = 1.01f;
    int32_t magic = 10;
    float magicGrowth = 2, magicGrowthRate = 1.01f;
    int32_t speed = 10;
    float speedGrowth = 2, speedGrowthRate = 1.01f;

    /// Percent of the maximum HP that poison takes in each battle turn.
    int32_t poisonDamegePercent = 10;
    std::vector<SkillLearnLevel> skillLearnLevelsList;
    OrderedMap<Guid, bool> availableItemsList;
    std::vector<Guid> battleCommandList;
    Equipments equipments;
    /// The slots that the player cannot change: weapon, shield, head, body, first and second accessory.
    std::array<bool, 6> fixEquipments{};
    bool isAutoBattle = false;
    bool isLevelFixed = false;

    /// Whether the hero may use or equip an item. Only an entry of false in `availableItemsList` forbids it.
    bool isItemAvailable(const Guid& item) const;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
