#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Guid.h"
#include "core/OrderedMap.h"
#include "database/Forward.h"
#include "database/resource/ResourceItem.h"
#include "database/rom/RomItem.h"

namespace Tavek::Common {

/// The game's database: it owns every record, and finds them by GUID and in the order they were registered. A lookup
/// by type takes in derived classes. The entry object owns the one that is played.
class Catalog {
public:
    using RecordType = std::type_index;
    using RecordList = std::vector<Rom::RomItem*>;
    using ProgressListener = std::function<bool(int current, int maximum, const std::string& text)>;

    /// What `addItem` does when the GUID is taken.
    enum class OVERWRITE_RULES : int32_t { NEVER, ALWAYS, EQUAL_TO_IGNOREITEM };

    struct DlcInfo {
        Guid guid;
        std::string path;
        std::string name;
        bool allowExport = true;
        std::vector<Guid> disallowExportGuidList;
    };

    static constexpr int RESULT_NOERROR = 0;
    static constexpr int RESULT_IO_ERROR = 1;
    static constexpr int RESULT_ERROR = -1;

    static constexpr size_t GUID_SIZE = 16;
    static constexpr size_t GUID_STR_SIZE = 36;

    static constexpr std::string_view ROM_HEADER = "TAVEK";
    static constexpr std::string_view ROM_EXTENSION = ".tvr";
    static constexpr std::string_view BACKUPDIR_PREFIX = "mrls_backup_";
    static constexpr int16_t ROM_VERSION = 9;

    static constexpr int16_t SIGNATURE_ROOT = 0x0001;
    static constexpr int16_t SIGNATURE_SETTINGS = 0x0100;
    static constexpr int16_t SIGNATURE_HERO = 0x0200;
    static constexpr int16_t SIGNATURE_MAP = 0x0300;
    static constexpr int16_t SIGNATURE_FIELD = 0x0310;
    static constexpr int16_t SIGNATURE_MAPOBJECT_REF = 0x0320;
    static constexpr int16_t SIGNATURE_STAIR_REF = 0x0330;
    static constexpr int16_t SIGNATURE_ITEM = 0x0400;
    static constexpr int16_t SIGNATURE_SKILL = 0x0500;
    static constexpr int16_t SIGNATURE_BATTLE_COMMAND = 0x0600;
    static constexpr int16_t SIGNATURE_EVENT = 0x0700;
    static constexpr int16_t SIGNATURE_SCRIPT = 0x0710;
    static constexpr int16_t SIGNATURE_MONSTER = 0x0800;
    static constexpr int16_t SIGNATURE_EFFECT = 0x0900;
    static constexpr int16_t SIGNATURE_RESOURCE = 0x1100;
    static constexpr int16_t SIGNATURE_BGM = 0x1101;
    static constexpr int16_t SIGNATURE_SE = 0x1102;
    static constexpr int16_t SIGNATURE_MAPCHIP_OLD = 0x1103;
    static constexpr int16_t SIGNATURE_CHARACTER = 0x1104;
    static constexpr int16_t SIGNATURE_ICON = 0x1105;
    static constexpr int16_t SIGNATURE_MONSTER_IMG = 0x1106;
    static constexpr int16_t SIGNATURE_SPRITE = 0x1107;
    static constexpr int16_t SIGNATURE_WINDOW = 0x1108;
    static constexpr int16_t SIGNATURE_EFFECT_SOURCE = 0x1109;
    static constexpr int16_t SIGNATURE_SYSTEM_IMG = 0x1110;
    static constexpr int16_t SIGNATURE_BUILDING = 0x1111;
    static constexpr int16_t SIGNATURE_MAPITEM = 0x1112;
    static constexpr int16_t SIGNATURE_FACE = 0x1113;
    static constexpr int16_t SIGNATURE_BGS = 0x1114;
    static constexpr int16_t SIGNATURE_BATTLE_BG = 0x1115;
    static constexpr int16_t SIGNATURE_MAPCHIP = 0x1116;
    static constexpr int16_t SIGNATURE_ITEM_MODEL = 0x1117;
    static constexpr int16_t SIGNATURE_MAP_BG = 0x1118;
    static constexpr int16_t SIGNATURE_IGNORE = 0x1200;

    /// The catalog whose start-up load ran last, while it lives.
    static inline Catalog* sInstance = nullptr;
    /// Path prefixes of the game's own folder, the system folder and the folder that holds the DLC folders.
    static inline std::string sResourceDir = ".\\";
    static inline std::string sCommonResourceDir;
    static inline std::string sDlcDir;
    static inline std::unordered_map<Guid, DlcInfo> sDlcDictionary;
    /// The version of the file being read; `ROM_VERSION` at any other time.
    static inline int32_t sRomVersion = ROM_VERSION;
    static inline ProgressListener sProgressListener;

    /// Of the last file read.
    int32_t romVersion = ROM_VERSION;
    int32_t lastUsedSwitch = 0;

    Catalog();
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Lookups

    /// Null for an unknown GUID, and for a withdrawn one unless its `IgnoreItem` is asked for.
    Rom::RomItem* getItemFromGuid(const Guid& guid, bool includeIgnoreItem = false) const;

    template <class T>
    T* getItemFromGuid(const Guid& guid) const {
        return dynamic_cast<T*>(getItemFromGuid(guid));
    }

    template <class T>
    T* getItemFromName(std::string_view name) const {
        return findFirst<T>([&](const T& item) { return item.name == name; });
    }

    template <class T>
    T* findFirstItem() const {
        return findFirst<T>([](const T&) { return true; });
    }

    /// The flag matters only when T is `Rom::Map`.
    template <class T>
    std::vector<T*> getFilteredItemList([[maybe_unused]] bool excludeReadOnlyMap = true) const {
        std::vector<T*> items;
        for (Rom::RomItem* item : itemList) {
            if (T* typed = dynamic_cast<T*>(item))
                items.push_back(typed);
        }
        if constexpr (std::is_same_v<T, Rom::Map>)
            std::erase_if(items, [&](const T* map) { return excludeReadOnlyMap && map->isReadOnly(); });
        return items;
    }

    template <class T>
    std::vector<T*> getFilteredItemList(std::string_view option) const {
        std::vector<T*> items = getFilteredItemList<T>(false);
        std::erase_if(items, [&](const Rom::RomItem* item) { return !item->isOptionMatched(option); });
        return items;
    }

    /// Keeps a literal from being taken for the flag.
    template <class T>
    std::vector<T*> getFilteredItemList(const char* option) const {
        return getFilteredItemList<T>(std::string_view(option));
    }

    const RecordList& getFullList() const { return itemList; }
    /// Throws `std::out_of_range`.
    Rom::RomItem* getItemFromIndex(int index) const;
    /// The first resource that has this file among its own, however the path is spelled.
    Resource::ResourceItem* getItemFromPath(std::string_view path) const;
    /// Never null: a game without settings gets default ones.
    Rom::GameSettings* getGameSettings();
    std::vector<DlcInfo> getUsingDlcInfoList();
    /// The record that was set aside because its file is missing, or null.
    Resource::ResourceItem* getRemovedRomInfo(const Guid& guid) const;

    // The registry. A record that is replaced or removed is destroyed.

    /// Returns the registered record, or null when the rule dropped it. Its GUID must not change afterwards.
    template <class T>
    T* addItem(std::unique_ptr<T> item, OVERWRITE_RULES rule = OVERWRITE_RULES::NEVER) {
        return static_cast<T*>(registerItem(std::move(item), rule));
    }

    Resource::ErrorType addNewItem(std::unique_ptr<Resource::ResourceItem> item, bool overwrite);
    void appendItem(const Rom::RomItem* oldItem, std::unique_ptr<Rom::RomItem> newItem);
    void deleteItem(const Rom::RomItem* item);
    void deleteItem(Guid guid);
    /// Withdraws a record, so that no later file brings it back.
    void deleteAndIgnoreItem(const Rom::RomItem* item);
    /// With the flag, removes only the resources that are not the system's.
    void clear(bool userResOnly);
    /// Removes the resources whose files are gone.
    void verifyAllResource();

    /// Moves the records of a class to the end, by descending signature and then by name.
    template <class T>
    void sort() {
        const std::vector<T*> items = getFilteredItemList<T>();
        sortToEnd({items.begin(), items.end()});
    }

    // Loading

    static void createDlcList(bool jpPreferred);
    /// The start-up load: the game's folder, its "map" folder, then the system folder. The first record of a GUID wins.
    int load(bool autoAddNewResource = false, std::string_view useBackup = {});
    /// Reads one catalog file, which the lines for the author call `fileName`. `RESULT_ERROR` when it is refused as a
    /// whole.
    int load(ByteView file, OVERWRITE_RULES rule, std::string_view fileName = {});
    void addDlcRoms(const Guid& dlcGuid);
    /// The catalog files that could be opened, refused ones included.
    int32_t loadedFileCount() const { return loadedFiles; }
    /// A line for each file whose root header is damaged ("... is damaged: ...") or too new ("... is too new: ...").
    const std::vector<std::string>& refusedFiles() const { return refused; }
    /// A line for each file that was not read whole: its root body ends before its fields (its records are read all
    /// the same), or its reading stopped at a record header that is cut short or damaged, or at a record that runs past
    /// the end.
    const std::vector<std::string>& stoppedFiles() const { return stopped; }
    /// The file, as the game's folder names it, that a record was read from; empty for one that came from none.
    std::string_view fileOf(const Guid& guid) const;
    /// Logs a line for each graphic or model that a record names and the catalog lacks, and for a start map that is
    /// not there or a start outside it. The game plays on as it is.
    void reportAuthorMistakes() const;
    /// Brings back the records of one system file that were withdrawn or are absent.
    void restoreSystemResources(std::string_view fileName);
    static void resetCurrentRomVersion() { sRomVersion = ROM_VERSION; }
    /// Not implemented: throws `std::logic_error`.
    static void SetCurrentDirectory(std::string_view path);

    // Signatures

    /// Reads a signature; nothing when it names no type.
    static std::optional<RecordType> getType(BinaryReader& reader);
    static void writeType(BinaryWriter& writer, RecordType type);
    /// These two throw `std::out_of_range` for what the table lacks.
    static RecordType getTypeFromSignature(int16_t signature);
    static int16_t getSignatureFromType(RecordType type);
    /// Null for a type that is no record.
    static std::unique_ptr<Rom::RomItem> createItem(std::optional<RecordType> type);
    static std::string getRomFileName(RecordType type);

    // Writing

    /// Replaces the catalog files of a project folder with this database. Packaging it is a step of its own.
    int save(const std::filesystem::path& projectDir, bool includeReadonlyMap = false, bool createBackup = false);
    /// Writes one catalog file.
    int save(const RecordList& items, BinaryWriter& writer, bool writeMissingRomList) const;
    int save(BinaryWriter& writer) const;
    /// Whether saving now would change any file.
    bool checkDiffForSavedFiles(const std::filesystem::path& projectDir);
    /// An event and the scripts of its pages.
    RecordList getEventRomList(const Guid& eventGuid) const;

    static void clearOldRomFiles(const std::filesystem::path& projectDir, bool createBackup);
    static void clearBackup(const std::filesystem::path& projectDir);
    static void DeleteFilesAndFoldersRecursively(const std::filesystem::path& folder);

    /// Registers a record for each file below `folder` (".\res\bgm") that none describes yet. The extensions are in
    /// upper case; without any list, each subfolder is a record.
    Resource::ErrorType addNewResourcesType(const std::filesystem::path& projectDir, RecordType type,
                                            const std::string& folder,
                                            const std::optional<std::vector<std::string>>& extensions,
                                            bool removeInvalidResources);

private:
    struct ProjectFile;

    template <class T, class Predicate>
    T* findFirst(Predicate matches) const {
        for (Rom::RomItem* item : itemList) {
            if (T* typed = dynamic_cast<T*>(item); typed && matches(*typed))
                return typed;
        }
        return nullptr;
    }

    Rom::RomItem* registerItem(std::unique_ptr<Rom::RomItem> item, OVERWRITE_RULES rule);
    void deleteItemsIf(const std::function<bool(const Rom::RomItem&)>& matches);
    void sortToEnd(RecordList items);

    static std::optional<DlcInfo> readDlcInfo(const std::string& folder, bool jpPreferred);
    void loadFile(std::string_view path, OVERWRITE_RULES rule);
    void loadGameFolder(const std::string& folder);
    void loadSystemFolder(const std::string& folder);
    enum class Root { REFUSED, WHOLE, ENDS_EARLY };
    Root loadRoot(BinaryReader& file, std::string_view fileName);
    void loadSystemContainer(BinaryReader& reader);
    /// `rootEndsEarly`: the file's line says so, and says nothing else.
    void loadRecords(BinaryReader& file, OVERWRITE_RULES rule, std::string_view fileName, bool rootEndsEarly);
    /// The record, or null when it was not registered.
    Rom::RomItem* loadRecord(std::unique_ptr<Rom::RomItem> item, BinaryReader& body, OVERWRITE_RULES rule);
    void reportStart() const;
    void reportMissingGraphics() const;
    void reportStop(std::string line);
    void setAside(std::unique_ptr<Rom::RomItem> item);
    void reportProgress(std::string_view path);

    void saveSystemContainer(BinaryWriter& writer) const;
    void saveMissingRomList(BinaryWriter& writer) const;
    RecordList settingsRecords();
    RecordList resourceRecords() const;
    std::vector<ProjectFile> projectFiles(bool includeReadonlyMap);
    ProjectFile mapFile(Rom::Map& map, size_t number) const;
    Bytes bytesOf(const ProjectFile& file) const;
    void addNewResources(const std::filesystem::path& projectDir);

    RecordList itemList;
    std::unordered_map<Guid, std::unique_ptr<Rom::RomItem>> itemDic;
    OrderedMap<Guid, std::unique_ptr<Resource::ResourceItem>> missingItemDic;
    Rom::GameSettings* gameSettings = nullptr;
    int32_t currentProgress = 0;
    int32_t maxProgress = 0;
    int32_t loadedFiles = 0;
    std::vector<std::string> refused;
    std::vector<std::string> stopped;
    std::vector<std::string> fileNames;
    std::unordered_map<Guid, size_t> recordFiles;
};

} // namespace Tavek::Common
