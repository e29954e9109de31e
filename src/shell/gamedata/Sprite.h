#pragma once

#include <cstdint>

#include "core/Color.h"
#include "core/Guid.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// The saved state of one picture that a script has put on the screen.
struct Sprite final : IGameDataItem {
    enum class SpriteType : int32_t { PICTURE, TEXT, RECT };

    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    int index = 0;
    SpriteType type = SpriteType::PICTURE;
    Guid guid;
    /// In percent.
    int zoom = 0;
    Color color;
    bool centerBase = false;
    int x = 0;
    int y = 0;
    bool visible = true;
    int faceType = 0;
};

} // namespace Tavek::Common::GameData
