#pragma once

#include <optional>
#include <string>

#include "database/resource/Icon.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

enum class ItemType : int32_t { NO_EFFECT, EXPENDABLE, EXPENDABLE_WITH_SKILL, WEAPON, SHIELD, HEAD, ARMOR, ACCESSORY };

/// An item and what it does. Owned by the catalog. A loaded item has exactly the parts that its type calls for.
class Item : public RomItem {
public:
    class Expendable : public IChunk {
    public:
        Guid effect;
        int32_t hitpoint = 0, magicpoint = 0;
        int32_t hitpointPercent = 0, magicpointPercent = 0;
        int32_t maxHitpoint = 0, maxMagitpoint = 0;
        int32_t power = 0, vitality = 0, magic = 0, speed = 0;
        bool recoveryPoison = false, recoverySleep = false, recoveryParalysis = false;
        bool recoveryConfusion = false, recoveryFascination = false, recoveryDown = false;
        bool availableInField = false, availableInBattle = false;
        /// The common event that using the item starts.
        Guid commonExec;

        /// True when using the item changes nothing about its target.
        bool isEmptyEffect() const;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    class ExpendableWithSkill : public IChunk {
    public:
        Guid skill;
        bool availableInField = false, availableInBattle = false;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    class Equipable : public IChunk {
    public:
        int32_t defense = 0, weight = 0;
        int32_t hitpoint = 0, magicpoint = 0;
        /// A stored vitality bonus is read as defense, so `vitality` is 0 in a loaded item.
        int32_t power = 0, vitality = 0, magic = 0, speed = 0;
        int32_t evasion = 0, dexterity = 0, critical = 0;
        int32_t attrADefense = 0, attrBDefense = 0, attrCDefense = 0;
        int32_t attrDDefense = 0, attrEDefense = 0, attrFDefense = 0;
        int32_t poisonResistant = 0, sleepResistant = 0, paralysisResistant = 0;
        int32_t confusionResistant = 0, fascinationResistant = 0, deathResistant = 0;
        /// The reduction of MP costs.
        int32_t magicCostPercent = 0;
        bool cannotRemove = false;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    class Weapon : public IChunk {
    public:
        /// The first attribute number that is an ailment attack.
        static constexpr int32_t ATTR_POISON_INDEX = 7;

        Guid effect;
        int32_t attack = 0;
        /// 0 none, 1 to 6 the attributes, 7 to 12 poison, sleep, paralysis, death, confusion, fascination.
        int32_t attribute = 0;
        /// The attribute's attack, or the ailment's chance.
        int32_t attrAttack = 0;
        std::string motion;
        /// Replaces the battle's damage rule unless empty.
        std::string formula;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    std::string description;
    int32_t price = 1;
    Resource::Icon::Ref icon;
    ItemType type = ItemType::NO_EFFECT;
    Guid model;
    int32_t maxNum = 99;

    std::optional<Expendable> expendable;
    std::optional<ExpendableWithSkill> expendableWithSkill;
    std::optional<Equipable> equipable;
    std::optional<Weapon> weapon;

    bool IsSellable() const { return price > 0; }

    /// Sets the type and gives the item the parts that it calls for, with their defaults, and no others.
    void setType(ItemType newType);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
