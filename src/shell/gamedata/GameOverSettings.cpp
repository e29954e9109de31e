/*
 * Moves the defeat settings to and from a saved game through one shared field list, so both
 * directions keep the same order; changing that order would misread existing saves.
 */
#include "shell/gamedata/GameOverSettings.h"

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"

namespace Tavek::Common::GameData {
namespace {

void layout(auto& io, auto& settings) {
    io(settings.gameOverType, settings.mapGuid, settings.x, settings.y);
    io(settings.rivivalType, settings.rivivalHp, settings.rivivalMp, settings.eventGuid);
}

} // namespace

void GameOverSettings::save(BinaryWriter& writer) const {
    layout(writer, *this);
}

void GameOverSettings::load(Catalog&, BinaryReader& reader) {
    layout(reader, *this);
}

} // namespace Tavek::Common::GameData
