/*
 * Saves and loads a battle command after its base record. One field list serves writer and reader,
 * so changing its order changes the stored format.
 */
#include "database/rom/BattleCommand.h"

namespace Tavek::Common::Rom {
namespace {

void commandFields(auto& io, auto& command) {
    io(command.description, command.icon, command.type);
    io(command.turn, command.skillType, command.power, command.percent, command.refGuid);
}

} // namespace

void BattleCommand::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    commandFields(writer, *this);
}

void BattleCommand::load(BinaryReader& reader) {
    RomItem::load(reader);
    commandFields(reader, *this);
}

} // namespace Tavek::Common::Rom
