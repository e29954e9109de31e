#pragma once

#include <string>
#include <vector>

#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// An enemy: its battle values, how it acts and what it leaves behind. Owned by the catalog.
class Monster : public RomItem {
public:
    enum class AIPattern : int32_t { NORMAL, CLEVER, TRICKY };
    enum class ActionType : int32_t { ATTACK, CRITICAL, DO_NOTHING, SKILL, GUARD, CHARGE, ESCAPE };

    class ActionPattern : public IChunk {
    public:
        /// The turn in which the rule applies; 0 marks a fallback.
        int32_t turn = 1;
        /// Both bounds are inclusive.
        int32_t minHPPercent = 0, maxHPPercent = 100;
        ActionType action = ActionType::ATTACK;
        /// The skill of a SKILL action.
        Guid refByAction;
        int32_t option = 50;

        void save(BinaryWriter& writer) const override;
        void load(BinaryReader& reader) override;
    };

    Guid graphic;
    Guid attackEffect;
    std::string description;

    int32_t hitpoint = 1, magicpoint = 0;
    int32_t attack = 0, magic = 0, defense = 0;
    int32_t evasion = 0, dexterity = 100;
    int32_t power = 1, vitarity = 1, speed = 1;
    int32_t attrADefense = 0, attrBDefense = 0, attrCDefense = 0;
    int32_t attrDDefense = 0, attrEDefense = 0, attrFDefense = 0;
    int32_t poisonResistant = 0, sleepResistant = 0, paralysisResistant = 0;
    int32_t confusionResistant = 0, fascinationResistant = 0, deathResistant = 0;
    /// Percent of the maximum HP that poison takes in each battle turn.
    int32_t poisonDamegePercent = 10;

    AIPattern aiPattern = AIPattern::NORMAL;
    std::vector<ActionPattern> actionList;
    int32_t encountType = 1;

    int32_t money = 0, exp = 0;
    Guid dropItemA, dropItemB;
    int32_t dropItemAPercent = 0, dropItemBPercent = 0;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
