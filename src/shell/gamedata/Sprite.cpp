/*
 * Saves and loads a sprite through one shared field list, so that both directions keep the same
 * order; a field added there reaches both.
 */
#include "shell/gamedata/Sprite.h"

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"

namespace Tavek::Common::GameData {
namespace {

void layout(auto& io, auto& sprite) {
    io(sprite.index, sprite.type, sprite.guid, sprite.zoom, sprite.color);
    io(sprite.centerBase, sprite.x, sprite.y, sprite.visible, sprite.faceType);
}

} // namespace

void Sprite::save(BinaryWriter& writer) const {
    layout(writer, *this);
}

void Sprite::load(Catalog&, BinaryReader& reader) {
    layout(reader, *this);
}

} // namespace Tavek::Common::GameData
