#pragma once

#include <string>

#include "database/resource/Icon.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// One entry of a hero's battle menu; its name is the menu text. Owned by the catalog.
class BattleCommand : public RomItem {
public:
    enum class CommandType : int32_t { ATTACK, CHARGE, GUARD, SKILL, SKILLMENU, ITEMMENU, ESCAPE, BACK };

    std::string description;
    Resource::Icon::Ref icon;
    CommandType type = CommandType::ATTACK;
    int32_t turn = 100;
    int32_t skillType = 1;
    /// The enhancement, in percent, that CHARGE and GUARD give.
    int32_t power = 50;
    int32_t percent = 0;
    /// The skill of a SKILL command.
    Guid refGuid;

    void save(BinaryWriter& writer) const override;
    void load(BinaryReader& reader) override;
};

} // namespace Tavek::Common::Rom
