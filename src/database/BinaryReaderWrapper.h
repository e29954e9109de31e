#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/BinaryReader.h"
#include "core/OrderedMap.h"
#include "database/Forward.h"

namespace Tavek::Common {

/// The reader of catalog records, which can translate their texts as it reads them. The player never switches that on.
class BinaryReaderWrapper : public BinaryReader {
public:
    enum class DictionaryType : int32_t { NOT_USE, SYSTEM, USER };

    using WordDictionary = std::unordered_map<std::string, std::string>;
    /// Keyed by the record's GUID and the source text.
    using UserDictionary = OrderedMap<std::pair<Guid, std::string>, std::string, PairHash>;

    /// The record, and the event, read last.
    static inline Guid currentGuid;
    static inline Guid currentEventGuid;
    static inline std::string currentEventName;
    /// The file that the catalog reads, and the record in it with its offset while one is read, for the lines that
    /// tell the author where something went wrong.
    static inline std::string currentFile;
    static inline const Rom::RomItem* currentRecord = nullptr;
    static inline size_t currentOffset = 0;
    /// Whether the record's length runs past the end of its file, which has been told already.
    static inline bool currentRecordCut = false;

    /// Such as `Hero.tvr, Hero "Alex" at byte 17: `, to put before a line; empty outside a record.
    static std::string currentPlace();
    /// Logs what stopped the reading of a record, after the place; nothing for a record already told to be cut short,
    /// whose end comes too soon anyway.
    static void reportError(const std::exception& error);

    using BinaryReader::BinaryReader;

    std::string ReadString() override;

    /// Loads or drops the word dictionary, as the mode asks.
    static void init();
    /// Reads "dic.txt" from the loading path, or else from beside the program.
    static std::optional<WordDictionary> createSystemDict();
    static void SetToUseDictionary(DictionaryType type, std::string loadingPath = {});
    static void SetToUseDictionary(DictionaryType type, UserDictionary dictionary);

    static std::string getExecDir([[maybe_unused]] bool withSeparator = true) { return "./"; }
};

} // namespace Tavek::Common
