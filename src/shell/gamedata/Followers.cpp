/*
 * Saves and loads the column as its visible flag followed by a list of entries, each through its
 * own save and load.
 */
#include "shell/gamedata/Followers.h"

#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {

void Followers::Entry::save(BinaryWriter& writer) const {
    // The order must match the one in load, as nothing in the data names the fields.
    writer(graphic, type, partyIndex);
}

void Followers::Entry::load(Catalog&, BinaryReader& reader) {
    reader(graphic, type, partyIndex);
}

void Followers::save(BinaryWriter& writer) const {
    writer(visible);
    Layout::saveRecords(list, writer);
}

void Followers::load(Catalog& catalog, BinaryReader& reader) {
    reader(visible);
    Layout::readRecords(catalog, list, reader);
}

} // namespace Tavek::Common::GameData
