#pragma once

#include <cstdint>
#include <vector>

#include "core/Guid.h"
#include "shell/gamedata/IGameDataItem.h"

namespace Tavek::Common::GameData {

/// Who walks in the column behind the hero. The map engine keeps it up to date during play.
struct Followers final : IGameDataItem {
    struct Entry final : IGameDataItem {
        enum class FollowerType : int32_t { PARTY_MEMBER, GRAPHIC };

        void save(BinaryWriter& writer) const override;
        void load(Catalog& catalog, BinaryReader& reader) override;

        Guid graphic;
        FollowerType type = FollowerType::PARTY_MEMBER;
        int partyIndex = -1;
    };

    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    std::vector<Entry> list;
    bool visible = false;
};

} // namespace Tavek::Common::GameData
