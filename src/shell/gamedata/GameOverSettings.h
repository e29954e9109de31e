#pragma once

#include <cstdint>

#include "core/Guid.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// What a defeat leads to. Scripts change it during play.
struct GameOverSettings final : IGameDataItem {
    enum class GameOverType : int32_t {
        /// The game-over screen.
        DEFAULT,
        /// Revival on the spot.
        RIVIVAL,
        /// Revival at another place, followed by an event.
        ADVANCED_RIVIVAL,
    };
    enum class RivivalType : int32_t { SOLO, ALL };

    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    GameOverType gameOverType = GameOverType::DEFAULT;
    Guid mapGuid;
    int x = 0;
    int y = 0;
    RivivalType rivivalType = RivivalType::SOLO;
    // In percent of the maximum; -1 gives 1 HP and leaves MP as it is.
    int rivivalHp = -1;
    int rivivalMp = -1;
    Guid eventGuid;
};

} // namespace Tavek::Common::GameData
