#pragma once

#include <string>
#include <vector>

#include "core/Guid.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// The saved state of one event character, and of its script if that is a parallel one.
struct Event final : IGameDataItem {
    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    Guid guId;
    Guid graphic;
    std::string motion;
    int dir = 0;
    float x = 0;
    float y = 0;
    float z = 0;

    /// The three fields below count only when this is set.
    bool scriptRunning = false;
    int scriptState = 0;
    /// The lines of the open loops, the innermost last.
    std::vector<int> scriptStack;
    int scriptCur = 0;
};

} // namespace Tavek::Common::GameData
