/*
 * Turns the state of a game into a save slot and back. Save writes a signature, a version and one
 * counted chunk each for the party, the system data and the start data, then stores the whole as
 * base64 in the preferences with its date under a second key. TryLoad undoes this and gives
 * nothing for an absent or damaged slot, where Load begins a new game instead. sRecentDataVersion
 * is shared by the whole process and holds the version that was read last.
 */
#include "shell/gamedata/GameDataManager.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "core/Log.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "host/Engine.h"
#include "host/storage/Preferences.h"
#include "shell/gamedata/Base64.h"
#include "shell/gamedata/Layout.h"

namespace Tavek::Common {

int GameDataManager::sRecentDataVersion = 0;

namespace {

const RunReset reset(RunReset::Layer::GameData, [] { GameDataManager::sRecentDataVersion = 0; });

/// A string's length has at most five 7-bit groups, and 31 bits.
bool startsWithOverlongLength(ByteView bytes) {
    // The high bit of a byte says that another group follows. Four groups hold 28 bits, so the
    // fifth may add only three, at most 0x07; a larger value would overflow 31 bits or continue
    // into a sixth group.
    return bytes.size() >= 5 && (bytes[0] & bytes[1] & bytes[2] & bytes[3] & 0x80) != 0 && bytes[4] > 0x07;
}

/// Refuses the malformed strings that BinaryReader gets by with: in a saved game they can only be damage.
class PayloadReader : public BinaryReader {
public:
    // Keeps its own view of the payload, so that ReadString can look at the raw bytes around the
    // current position.
    explicit PayloadReader(ByteView payload) : BinaryReader(payload), mPayload(payload) {}

    std::string ReadString() override {
        // Checked before the base class reads the length, while the position is still at its first
        // byte.
        if (startsWithOverlongLength(mPayload.subspan(position())))
            throw FormatError("A saved game holds a string of an impossible length.");
        std::string text = BinaryReader::ReadString();
        // The raw bytes just before the new position must equal the text. If they differ, decoding
        // has altered them.
        if (!asText(mPayload.first(position())).ends_with(text))
            throw FormatError("A saved game holds a string that is not UTF-8.");
        return text;
    }

private:
    ByteView mPayload;
};

/// A record may stop short inside its chunk, but the container's own chunks must be whole.
void requireWholeChunk(BinaryReader ahead) {
    // The reader is a copy, so looking at the count does not move the caller's position.
    const size_t size = GameData::Layout::readCount(ahead);
    // This is thrown outside the catch in readChunk, so it refuses the whole save, whereas a
    // record that runs out inside its chunk is only logged.
    if (size > ahead.remaining())
        throw EndOfData("A saved game is cut short.");
}

std::string dateKey(int index) {
    return GameDataManager::GetDataPath(index) + std::string(GameDataManager::SAVE_DATENAME);
}

std::string currentDate() {
    return Host::engine().clock().now().toString();
}

} // namespace

// Sets up a new game from the settings: the party with its money and items, and the start
// position.
void GameDataManager::inititalize(Catalog& catalog) {
    const Rom::GameSettings& settings = *catalog.getGameSettings();
    party = GameData::Party(catalog);
    for (const Guid& hero : settings.party)
        party.AddMember(catalog.getItemFromGuid<Rom::Hero>(hero));
    party.SetMoney(settings.money);
    for (const Rom::GameSettings::ItemStack& stack : settings.items)
        party.AddItem(stack.guid, stack.num);

    // The player's configuration survives a new game, while the rest of the system data returns to
    // its defaults.
    const GameData::SystemData old = std::exchange(system, {});
    system.copyConfigFrom(old);

    start = {};
    start.map = settings.startMap;
    start.x = settings.startX;
    start.y = settings.startY;
}

std::string GameDataManager::GetDataPath(int index, bool legacyPath) {
    return (legacyPath ? "" : "savedata/") + fmt::format(SAVE_FILENAME, index);
}

// Gives the slot's number as shown on screen, counted from 1, so the key that GetDataPath writes
// for index 0 gives 1.
std::optional<int> GameDataManager::GetSlotNumber(std::string_view key) {
    // The index stands where GetDataPath writes it, and a key that GetDataPath would not write is no slot's.
    const size_t at = GetDataPath(0).find("00");
    // Stays at -1 when the key is too short or has no number at that place.
    int index = -1;
    if (key.size() > at)
        std::from_chars(key.data() + at, key.data() + key.size(), index);
    // The largest int is refused because adding 1 would overflow. Writing the path again and
    // comparing it catches wrong folders, endings and zero padding.
    if (index < 0 || index == std::numeric_limits<int>::max() || GetDataPath(index) != key)
        return std::nullopt;
    return index + 1;
}

// The chunks must be written in the order in which read expects them. The result tells whether the
// preferences could be flushed.
bool GameDataManager::Save(const GameDataManager& data, int index) {
    BinaryWriter writer;
    writer.writeBytes(asBytes(SIGNATURE));
    writer(CURRENT_DATA_VERSION);
    saveChunk(data.party, writer);
    saveChunk(data.system, writer);
    saveChunk(data.start, writer);

    Host::Preferences& store = Host::engine().preferences();
    store.set(GetDataPath(index), Base64::encode(writer.bytes()));
    store.set(dateKey(index), currentDate());
    return store.flush();
}

// Damage is logged and gives an empty result; exceptions other than these two kinds pass through
// to the caller.
std::optional<GameDataManager> GameDataManager::TryLoad(Catalog& catalog, int index) {
    if (const auto text = Host::engine().preferences().get(GetDataPath(index))) {
        const auto report = [&](const std::exception& error) {
            Log::write(fmt::format("{}: {}", GetDataPath(index), error.what()));
        };
        try {
            // Reading into a fresh object means that a failure halfway leaves the caller's data
            // untouched.
            GameDataManager saved(catalog);
            saved.read(catalog, Base64::decode(*text));
            return saved;
        } catch (const EndOfData& error) {
            report(error);
        } catch (const FormatError& error) {
            report(error);
        }
    }
    return std::nullopt;
}

GameDataManager GameDataManager::Load(Catalog& catalog, int index) {
    // An empty result covers both an unused slot and a damaged one; the test of the key below
    // tells them apart, so only damage is reported to the player.
    if (auto saved = TryLoad(catalog, index))
        return std::move(*saved);
    // The title listed the slot by its date, so a new game in its place needs a word; slots count from 1 on screen.
    if (Host::engine().preferences().has(GetDataPath(index)))
        Log::tellPlayer(
            fmt::format("Slot {} could not be read (its data is damaged); a new game starts instead", index + 1));
    GameDataManager newGame(catalog);
    newGame.inititalize(catalog);
    return newGame;
}

void GameDataManager::read(Catalog& catalog, ByteView container) {
    BinaryReader reader(container);
    if (asText(reader.readBytes(SIGNATURE.size())) != SIGNATURE)
        throw FormatError("This is not a saved game.");
    // Read ahead of the chunks, so the version is already set while the records load.
    reader(sRecentDataVersion);
    for (auto* record : std::initializer_list<GameData::IGameDataItem*>{&party, &system, &start}) {
        requireWholeChunk(reader);
        readChunk(catalog, *record, reader);
    }
}

// Gives an empty string for an unused slot. A slot with data but no stored date gets the current
// one.
std::string GameDataManager::LoadDate(int idx) {
    const Host::Preferences& store = Host::engine().preferences();
    return store.has(GetDataPath(idx)) ? store.get(dateKey(idx)).value_or(currentDate()) : std::string();
}

void GameDataManager::readChunk(Catalog& catalog, GameData::IGameDataItem& chunk, BinaryReader& reader) {
    // Takes the whole chunk out of the container first, so the next one starts in the right place
    // however much the record reads.
    PayloadReader payload(reader.readBytes(GameData::Layout::readCount(reader)));
    try {
        chunk.load(catalog, payload);
    } catch (const EndOfData& error) {
        // The record keeps what it had read before its data ran out, and the fields after that
        // keep the values they had.
        Log::write(error.what());
    }
}

void GameDataManager::saveChunk(const GameData::IGameDataItem& chunk, BinaryWriter& writer) {
    // The record goes into a buffer of its own because its size has to be written ahead of it.
    BinaryWriter payload;
    chunk.save(payload);
    writer.writeCounted(payload.bytes());
}

} // namespace Tavek::Common
