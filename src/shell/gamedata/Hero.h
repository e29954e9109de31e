#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Guid.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// The running state of one hero, shared between the party and whoever shows or changes it.
///
/// Call `consistency` after changing points, parameters or ailments, and `refreshEquipmentEffect` after changing slots.
class Hero final : public IGameDataItem {
public:
    static constexpr int MAX_STATUS = 9999;
    static constexpr int MIN_STATUS = 0;
    static constexpr int MAX_LEVEL = 99;
    static constexpr int MAX_ELEMENTS = 6;
    static constexpr int MAX_STATUS_AILMENTS = 6;

    /// Flags.
    enum class StatusAilments : int32_t {
        NONE = 0,
        POISON = 1,
        SLEEP = 2,
        PARALYSIS = 4,
        CONFUSION = 8,
        FASCINATION = 16,
        DOWN = 32,
    };

    /// Indexes of `equipments`.
    enum Slot { WEAPON_SLOT, SHIELD_SLOT, HEAD_SLOT, BODY_SLOT, ACCESSORY1_SLOT, ACCESSORY2_SLOT, SLOT_COUNT };
    /// Null for an empty slot.
    using Equipments = std::array<Rom::Item*, SLOT_COUNT>;

    /// What the equipment adds.
    struct EquipmentEffect {
        int maxHitpoint = 0;
        int maxMagicpoint = 0;
        // Saved, but no item gives these two.
        int hitpoint = 0;
        int magicpoint = 0;
        int power = 0;
        int vitality = 0;
        int magic = 0;
        int speed = 0;
        int attack = 0;
        int attackElement = 0;
        int elementAttack = 0;
        Guid attackEffect;
        int defense = 0;
        int weight = 0;
        int evation = 0;
        int dexterity = 0;
        std::array<int, MAX_ELEMENTS> elementDefense{};
        /// Against poison, sleep, paralysis, confusion, fascination and death.
        std::array<int, MAX_STATUS_AILMENTS> ailmentDefense{};
        int reduceMagicCostPercent = 0;
        int critical = 0;
    };

    // What growth alone gives at the present level.
    int calcMaxHitPoint(const Rom::Hero& record) const;
    int calcMaxMagicPoint(const Rom::Hero& record) const;
    int calcStatus(int start, float growth, float growthRate) const;
    /// Sets the two maxima and the four parameters to that.
    void resetParameters();

    /// Gains or loses experience, and with it levels. Skills are learnt, never lost; HP and MP are not raised.
    void AddExp(int addexp, Catalog& catalog);
    /// Moves to the first point of experience of a level, and heals.
    void SetLevel(int newLevel, Catalog& catalog);

    /// Replaces the bonus by that of the present slots. A preview passes false, to leave HP and MP alone.
    void refreshEquipmentEffect(bool applyConsistency = true);
    static EquipmentEffect calcEquipmentEffect(const Equipments& slots);
    /// Clips the bonus so that adding it keeps every value in range.
    void equipmentConsistency();
    /// Clamps the values, and sets DOWN exactly when HP is 0.
    void consistency();
    /// Whether any of `ailments` is set.
    bool has(StatusAilments ailments) const;

    void save(BinaryWriter& writer) const override;
    /// Leaves `rom` null when the game no longer has the hero.
    void load(Catalog& catalog, BinaryReader& reader) override;

    Rom::Hero* rom = nullptr;
    int level = 1;
    // The maxima and the four parameters include the equipment's bonus.
    int maxHitpoint = 0;
    int maxMagicpoint = 0;
    int hitpoint = 0;
    int magicpoint = 0;
    int power = 0;
    int vitality = 0;
    int magic = 0;
    int speed = 0;
    int exp = 0;
    StatusAilments statusAilments = StatusAilments::NONE;
    Equipments equipments{};
    /// In the order learnt.
    std::vector<Rom::Skill*> skills;
    EquipmentEffect equipmentEffect;

private:
    void learnSkills(Catalog& catalog);
    void addBonus();
    void removeBonus();
    /// The bonus that a refresh would give now.
    EquipmentEffect freshBonus() const;
    void loadBonus(BinaryReader& reader);
};

constexpr Hero::StatusAilments operator|(Hero::StatusAilments a, Hero::StatusAilments b) {
    return Hero::StatusAilments{static_cast<int32_t>(a) | static_cast<int32_t>(b)};
}

constexpr Hero::StatusAilments operator&(Hero::StatusAilments a, Hero::StatusAilments b) {
    return Hero::StatusAilments{static_cast<int32_t>(a) & static_cast<int32_t>(b)};
}

constexpr Hero::StatusAilments operator~(Hero::StatusAilments a) {
    return Hero::StatusAilments{~static_cast<int32_t>(a)};
}

constexpr Hero::StatusAilments& operator|=(Hero::StatusAilments& a, Hero::StatusAilments b) {
    return a = a | b;
}

constexpr Hero::StatusAilments& operator&=(Hero::StatusAilments& a, Hero::StatusAilments b) {
    return a = a & b;
}

/// Whether any of `wanted` is among `ailments`.
constexpr bool hasAny(Hero::StatusAilments ailments, Hero::StatusAilments wanted) {
    return (ailments & wanted) != Hero::StatusAilments::NONE;
}

inline bool Hero::has(StatusAilments ailments) const {
    return hasAny(statusAilments, ailments);
}

} // namespace Tavek::Common::GameData
