#pragma once

#include <optional>
#include <string>

#include "database/resource/Icon.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

enum class TargetType : int32_t {
    PARTY_ONE,
    PARTY_ALL,
    ENEMY_ONE,
    ENEMY_ALL,
    SELF,
    OTHERS,
    ALL,
    SELF_ENEMY_ONE,
    SELF_ENEMY_ALL,
    OTHERS_ALL,
    PARTY_ONE_ENEMY_ALL,
    PARTY_ALL_ENEMY_ONE,
    OTHERS_ENEMY_ONE,
};

/// A skill and what it does to each side. Owned by the catalog. A loaded skill has exactly the effects that its target
/// calls for.
class Skill : public RomItem {
public:
    class Option : public IChunk {
    public:
        bool availableInField = false, availableInBattle = false;
        int32_t consumptionHitpoint = 0, consumptionMagicpoint = 0;
        int32_t group = 0;
        TargetType target = TargetType::PARTY_ONE;
        /// The user gains the damage that it deals.
        bool drain = false;
        bool selfDestruct = false;
        std::string motion;
        /// A reviving skill can target only the fallen, and any other only the standing.
        bool onlyForDown = true;
        /// The common event that using the skill starts.
        Guid commonExec;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    class SkillEffect : public IChunk {
    public:
        Guid effect;
        int32_t hitpoint = 0, magicpoint = 0;
        /// In percent of the target's maximum.
        int32_t hitpointPercent = 0, magicpointPercent = 0;
        /// In percent of the user's power and magic.
        int32_t hitpoint_powerParcent = 0, hitpoint_magicParcent = 0;
        int32_t power = 0, vitality = 0, magic = 0, speed = 0, dexterity = 0, evation = 0;
        bool poison = false, sleep = false, paralysis = false, confusion = false, fascination = false, down = false;
        int32_t attrAdefense = 0, attrBdefense = 0, attrCdefense = 0;
        int32_t attrDdefense = 0, attrEdefense = 0, attrFdefense = 0;
        int32_t attribute = 0;
        int32_t hitRate = 100;
        /// Added to the HP amount unless empty.
        std::string hitpointFormula;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    std::string description;
    Resource::Icon::Ref icon;
    Option option;
    std::optional<SkillEffect> friendEffect;
    std::optional<SkillEffect> enemyEffect;

    Skill() { option.group = 1; }

    /// Sets the target and gives the skill the effects that it calls for, with their defaults, and no others.
    void setTarget(TargetType target);

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
