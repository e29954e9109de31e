/*
 * Writes a catalog as one binary stream or as the set of files of a project folder, and tells
 * whether the folder differs from what is in memory. projectFiles sorts the records into files,
 * bytesOf turns one such file into bytes, and both the folder save and checkDiffForSavedFiles
 * build on these two. A folder save runs in a fixed order: form the bytes, back up and remove the
 * old files, write the new ones, then drop the backups. Records are borrowed pointers throughout,
 * so the catalog must not change while a list of them is in use.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/Files.h"
#include "core/Log.h"
#include "database/Catalog.h"
#include "database/DeviceFiles.h"
#include "database/RecordTypes.h"
#include "database/Util.h"
#include "database/rom/BattleCommand.h"
#include "database/rom/Effect.h"
#include "database/rom/Event.h"
#include "database/rom/Field.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Map.h"
#include "database/rom/Monster.h"
#include "database/rom/Script.h"
#include "database/rom/Skill.h"
#include "host/Engine.h"

namespace Tavek::Common {

namespace fs = std::filesystem;

using RecordList = Catalog::RecordList;

/// One catalog file of a project folder, and what goes into it.
struct Catalog::ProjectFile {
    // Relative to the project folder; for a map it includes the map folder.
    fs::path name;
    RecordList records;
    bool withMissingRomList = false;
    /// Set in a map's file.
    Rom::Map* map = nullptr;
};

namespace {

constexpr const char* MAP_FOLDER = "map";

template <class T>
void append(RecordList& list, const std::vector<T*>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

template <class... T>
RecordList recordsOf(const Catalog& catalog) {
    // The fold runs from left to right, so records are grouped in the order of the type arguments:
    // all heroes before the battle commands, for example.
    RecordList records;
    (append(records, catalog.getFilteredItemList<T>()), ...);
    return records;
}

// Mirrors readChunkHeader: a body of 10 bytes is stored as the length 10, the signature and the
// body, 16 bytes in all. The length is a signed 32-bit number, which bounds the size of a body.
void writeFileChunk(BinaryWriter& writer, int16_t signature, const BinaryWriter& body) {
    writer(static_cast<int32_t>(body.bytes().size()), signature);
    writer.writeBytes(body.bytes());
}

// A null item or a class without a row in RecordTypes is logged and left out, and the save still
// counts as successful.
void writeRecord(BinaryWriter& writer, const Rom::RomItem* item) {
    if (!item) {
        Log::write("不正なROMデータがあります");
        return;
    }
    const RecordTypes::Row* row = RecordTypes::find(typeid(*item));
    if (!row) {
        Log::write(fmt::format("カテゴリ {0} は未対応です。", RecordTypes::fullName(typeid(*item))));
        return;
    }
    // The body is formed in a buffer of its own because its length has to be written ahead of it.
    BinaryWriter body;
    item->save(body);
    writeFileChunk(writer, row->signature, body);
}

/// Runs one step of a save, and turns its failure into a result code.
template <class Step>
int attempt(Step step) {
    try {
        step();
        return Catalog::RESULT_NOERROR;
    } catch (const std::exception& error) {
        Log::write(error.what());
        // Only file system errors become RESULT_IO_ERROR. The read-only error thrown by
        // clearOldRomFiles is a plain runtime_error and so gives RESULT_ERROR.
        return dynamic_cast<const fs::filesystem_error*>(&error) ? Catalog::RESULT_IO_ERROR : Catalog::RESULT_ERROR;
    }
}

bool isCatalogFile(const fs::path& path) {
    return FileUtil::getExtension(path.string()) == Catalog::ROM_EXTENSION;
}

// Looks in the project folder and its map folder and no deeper, so files inside backup folders are
// not picked up.
std::vector<fs::path> catalogFilesOf(const fs::path& projectDir) {
    const DeviceFiles project(projectDir);
    std::vector<fs::path> files;
    for (const char* folder : {"", MAP_FOLDER}) {
        for (const std::string& name : project.fileNames(folder)) {
            if (isCatalogFile(name))
                files.push_back(projectDir / folder / name);
        }
    }
    return files;
}

std::string backupFolderName() {
    Host::Clock& clock = Host::engine().clock();
    const DateTime now = clock.now();
    // Keeps the part below one second: 5032 ms leaves 32, written as 032. At 14:07:09 the name
    // then ends in "_140709_032".
    const int64_t milliseconds = clock.ticks() / Host::Clock::TICKS_PER_MILLISECOND % 1000;
    return fmt::format("{}{:04}{:02}{:02}_{:02}{:02}{:02}_{:03}", Catalog::BACKUPDIR_PREFIX, now.year, now.month,
                       now.day, now.hour, now.minute, now.second, milliseconds);
}

// Searches all levels below the folder. An empty folder also counts as true.
bool holdsOnlyCatalogFiles(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory() && !isCatalogFile(entry.path()))
            return false;
    }
    return true;
}

} // namespace

// The layout is the opening text, the root chunk and then one chunk for each record, which is the
// order load expects.
int Catalog::save(const RecordList& items, BinaryWriter& writer, bool writeMissingRomList) const {
    writer.writeBytes(asBytes(ROM_HEADER));
    BinaryWriter root;
    // Must come before the missing list, since the loader reads these fields from the start of the
    // root and leaves the rest of it alone.
    saveSystemContainer(root);
    if (writeMissingRomList)
        saveMissingRomList(root);
    writeFileChunk(writer, SIGNATURE_ROOT, root);
    for (const Rom::RomItem* item : items)
        writeRecord(writer, item);
    return RESULT_NOERROR;
}

int Catalog::save(BinaryWriter& writer) const {
    return save(itemList, writer, false);
}

// Writes ROM_VERSION and not the romVersion that was loaded, because the records are stored in the
// current form even if they came from an older file.
void Catalog::saveSystemContainer(BinaryWriter& writer) const {
    writer(ROM_VERSION, lastUsedSwitch);
}

void Catalog::saveMissingRomList(BinaryWriter& writer) const {
    writer.list(missingItemDic,
                [&](const auto& entry) { writer(entry.first, entry.second->name, entry.second->path); });
}

// The event comes first and its scripts follow in sheet order. An unknown event gives an empty
// list, and a sheet whose script is not found is passed over: two sheets with one script found
// give two records.
RecordList Catalog::getEventRomList(const Guid& eventGuid) const {
    auto* event = getItemFromGuid<Rom::Event>(eventGuid);
    if (!event)
        return {};
    RecordList records{event};
    for (const Rom::Event::Sheet& sheet : event->sheetList) {
        if (auto* script = getItemFromGuid<Rom::Script>(sheet.script))
            records.push_back(script);
    }
    return records;
}

// The settings are dereferenced unchecked, so the catalog must have them before a save. Common and
// battle events are stored in the same file.
RecordList Catalog::settingsRecords() {
    const Rom::GameSettings& settings = *getGameSettings();
    RecordList records = recordsOf<Rom::GameSettings>(*this);
    for (const auto* events : {&settings.commonEvents, &settings.battleEvents}) {
        for (const Guid& event : *events)
            append(records, getEventRomList(event));
    }
    return records;
}

// System resources are left out because they are loaded from the common folder; those from a DLC
// are kept along with the user's own.
RecordList Catalog::resourceRecords() const {
    RecordList records;
    for (auto* resource : getFilteredItemList<Resource::ResourceItem>()) {
        if (resource->source != Resource::ResourceSource::RES_SYSTEM)
            records.push_back(resource);
    }
    append(records, getFilteredItemList<Rom::IgnoreItem>());
    return records;
}

// The number is the map's place in the list and not an id: place 7 gives Map_007 and 1000 gives
// Map_1000. Removing a map shifts the names of those after it, so old files have to be cleared
// before a save.
Catalog::ProjectFile Catalog::mapFile(Rom::Map& map, size_t number) const {
    ProjectFile file{.name = fmt::format("{}/Map_{:03}{}", MAP_FOLDER, number, ROM_EXTENSION), .map = &map};
    file.records.push_back(&map);
    for (const auto& placement : map.getEvents())
        append(file.records, getEventRomList(placement->guId));
    return file;
}

// The files listed first are made even when they hold no records, while the one for fields needs
// at least one field.
std::vector<Catalog::ProjectFile> Catalog::projectFiles(bool includeReadonlyMap) {
    std::vector<ProjectFile> files{
        {getRomFileName(typeid(Rom::GameSettings)), settingsRecords()},
        {getRomFileName(typeid(Rom::Hero)), recordsOf<Rom::Hero, Rom::BattleCommand>(*this)},
        {getRomFileName(typeid(Rom::Item)), recordsOf<Rom::Item>(*this)},
        {getRomFileName(typeid(Rom::Skill)), recordsOf<Rom::Skill>(*this)},
        {getRomFileName(typeid(Rom::Monster)), recordsOf<Rom::Monster>(*this)},
        {getRomFileName(typeid(Rom::Effect)), recordsOf<Rom::Effect>(*this)},
        {getRomFileName(typeid(Resource::ResourceItem)), resourceRecords(), true},
    };
    if (findFirstItem<Rom::Field>())
        files.push_back({getRomFileName(typeid(Rom::Field)), recordsOf<Rom::Field>(*this)});

    std::vector<Rom::Map*> maps = getFilteredItemList<Rom::Map>();
    // Read-only maps go to the end so that including them does not change the numbers of the
    // others.
    if (includeReadonlyMap)
        std::ranges::copy(getFilteredItemList<Rom::Map>(Rom::Map::READ_ONLY_CATEGORY), std::back_inserter(maps));
    for (size_t number = 0; number < maps.size(); ++number)
        files.push_back(mapFile(*maps[number], number));
    return files;
}

Bytes Catalog::bytesOf(const ProjectFile& file) const {
    BinaryWriter writer;
    save(file.records, writer, file.withMissingRomList);
    return writer.bytes();
}

// Returns the preparation's failure before anything is written. After that, a file that fails does
// not stop the rest, and the last failure is returned.
int Catalog::save(const fs::path& projectDir, bool includeReadonlyMap, bool createBackup) {
    // Every file is formed before the old ones go, so that a record which cannot be stored costs none of them.
    const std::vector<ProjectFile> files = projectFiles(includeReadonlyMap);
    std::vector<Bytes> contents;
    const int prepared = attempt([&] {
        for (const ProjectFile& file : files)
            contents.push_back(bytesOf(file));
        clearOldRomFiles(projectDir, createBackup);
    });
    if (prepared != RESULT_NOERROR)
        return prepared;

    int lastFailure = RESULT_NOERROR;
    for (size_t i = 0; i < files.size(); ++i) {
        // The bytes already hold modifiedTime, so loadedTime has to match it for
        // checkDiffForSavedFiles to find the saved map unchanged.
        if (Rom::Map* map = files[i].map)
            map->loadedTime = map->modifiedTime;
        // The condition relies on RESULT_NOERROR being zero.
        if (const int result = attempt([&] { writeFile(projectDir / files[i].name, contents[i]); }))
            lastFailure = result;
    }
    // Backups stay in place after a failed write, when they may be the only whole copy of the
    // project.
    if (lastFailure == RESULT_NOERROR)
        clearBackup(projectDir);
    return lastFailure;
}

// True means that something differs. A field file left on disk when the catalog has no fields is
// tested on its own, because projectFiles would not list it.
bool Catalog::checkDiffForSavedFiles(const fs::path& projectDir) {
    if (!findFirstItem<Rom::Field>() && DeviceFiles(projectDir).exists(getRomFileName(typeid(Rom::Field))))
        return true;
    return std::ranges::any_of(projectFiles(false), [&](const ProjectFile& file) {
        // The time of a map's last edit is not a change in itself.
        const int64_t modifiedTime = file.map ? std::exchange(file.map->modifiedTime, file.map->loadedTime) : 0;
        const Bytes current = bytesOf(file);
        // The swap above is only for forming the bytes. If a map was loaded at 400 and edited at
        // 500, it is compared as 400 and then gets its 500 back.
        if (file.map)
            file.map->modifiedTime = modifiedTime;
        const std::optional<Bytes> saved = readFile(projectDir / file.name);
        // A file that cannot be read back counts as a difference.
        return !saved || Util::compareBinary(current, *saved);
    });
}

// Throws on failure and leaves it to the attempt in save to turn that into a result code.
void Catalog::clearOldRomFiles(const fs::path& projectDir, bool createBackup) {
    const std::vector<fs::path> files = catalogFilesOf(projectDir);
    if (createBackup) {
        const fs::path backup = projectDir / backupFolderName();
        fs::create_directories(backup);
        // The copies lie side by side without a map folder, which loadGameFolder can read, since
        // it takes the catalog files directly inside the folder it is given.
        for (const fs::path& file : files)
            fs::copy_file(file, backup / file.filename(), fs::copy_options::skip_existing);
    }
    // All files are checked before the first is removed, so a single read-only one leaves the
    // project complete.
    for (const fs::path& file : files) {
        if ((fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none)
            throw std::runtime_error("Read-only file: " + file.string());
    }
    for (const fs::path& file : files)
        fs::remove(file);
}

// Removes older backups as well as the latest. Each folder has its own attempt, so one that cannot
// be deleted is logged and changes neither the others nor the result of the save.
void Catalog::clearBackup(const fs::path& projectDir) {
    for (const std::string& name : DeviceFiles(projectDir).folderNames("")) {
        attempt([&] {
            // A backup folder in which something else has been put is kept whole.
            if (name.starts_with(BACKUPDIR_PREFIX) && holdsOnlyCatalogFiles(projectDir / name))
                DeleteFilesAndFoldersRecursively(projectDir / name);
        });
    }
}

void Catalog::DeleteFilesAndFoldersRecursively(const fs::path& folder) {
    fs::remove_all(folder);
}

} // namespace Tavek::Common
