#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Bytes.h"
#include "shell/gamedata/Party.h"
#include "shell/gamedata/StartSettings.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Common {

/// The state of one game, and its way into and out of the save slots of the host's preference store. GameMain owns
/// the one that is being played.
class GameDataManager {
public:
    static constexpr std::string_view SIGNATURE = "TAVKDATA";
    static constexpr int CURRENT_DATA_VERSION = 1;
    static constexpr std::string_view SAVE_FILENAME = "Save_{0:02}.tvs";
    static constexpr std::string_view SAVE_DATENAME = ".date";

    /// An empty state: no members, no money, no map.
    explicit GameDataManager(Catalog& catalog) : party(catalog) {}
    /// Becomes a new game, and keeps the player's settings.
    void inititalize(Catalog& catalog);

    /// Saved games belong to no account.
    static void InititalizeAccount() {}
    /// The store's key for a slot.
    static std::string GetDataPath(int index, bool legacyPath = false);
    /// The slot that the player sees, counted from 1, whose saved game a key of the store holds; none for any other
    /// key.
    static std::optional<int> GetSlotNumber(std::string_view key);
    /// False when the store could not be written; the slot is then as it was.
    [[nodiscard]] static bool Save(const GameDataManager& data, int index);
    /// An empty, foreign or damaged slot gives a new game, and the player is told of one that holds data. The store is
    /// never changed.
    static GameDataManager Load(Catalog& catalog, int index);
    /// The same, with nothing in place of the new game.
    static std::optional<GameDataManager> TryLoad(Catalog& catalog, int index);
    /// When a slot was saved; empty for an empty slot.
    static std::string LoadDate(int idx);

    /// A chunk is a byte count and a payload. One that is shorter or longer than its record knows is no error.
    /// A negative size or count, or a malformed string, throws FormatError.
    static void readChunk(Catalog& catalog, GameData::IGameDataItem& chunk, BinaryReader& reader);
    static void saveChunk(const GameData::IGameDataItem& chunk, BinaryWriter& writer);

    /// The version of the saved game that was read last.
    static int sRecentDataVersion;

    GameData::Party party;
    GameData::SystemData system;
    GameData::StartSettings start;

private:
    void read(Catalog& catalog, ByteView container);
};

} // namespace Tavek::Common
