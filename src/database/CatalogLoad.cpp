/*
 * Fills a catalog from the binary record files of a project, the common folder and DLC folders,
 * and builds the dictionary of DLC folders that names can be looked up in. A path goes through
 * loadFile to load, which lets loadRoot judge the root chunk and then has loadRecords turn the
 * chunks after it into items that loadRecord fills and registers. Where a record came from, which
 * file is being read and its version are static state shared with the record classes. Small scope
 * objects set or clear that state, so it must not be relied on after a load returns.
 */
#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/Errors.h"
#include "core/Log.h"
#include "core/Text.h"
#include "database/BinaryReaderWrapper.h"
#include "database/Catalog.h"
#include "database/DeviceFiles.h"
#include "database/RecordTypes.h"
#include "database/Util.h"
#include "database/rom/GameSettings.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"

namespace Tavek::Common {

using Resource::ResourceItem;
using Resource::ResourceSource;

namespace {

constexpr std::string_view CATALOG_FILES = "*.tvr";
/// The progress steps that are set aside for the resource scan.
constexpr int SCAN_STEPS = 17;
// A chunk starts with a 4-byte length and a 2-byte signature, 6 bytes in all. The length counts
// only the body that follows.
constexpr size_t CHUNK_HEADER_SIZE = sizeof(int32_t) + sizeof(int16_t);

/// Says where the resource records read in its lifetime come from.
class SourceScope {
public:
    explicit SourceScope(ResourceSource source, const Guid& dlcGuid = {}) { set(source, dlcGuid); }
    SourceScope(const SourceScope&) = delete;
    // Goes back to RES_USER and an empty guid, not to the values found on entry, so a scope opened
    // inside another would leave the outer one without its source.
    ~SourceScope() { set(ResourceSource::RES_USER, {}); }

private:
    static void set(ResourceSource source, const Guid& dlcGuid) {
        ResourceItem::sCurrentSourceMode = source;
        ResourceItem::sCurrentSourceGuid = dlcGuid;
    }
};

/// What the lines for the author call a file that came without a name.
std::string_view nameOr(std::string_view fileName) {
    return fileName.empty() ? "catalog data" : fileName;
}

/// Names the file being read while it is.
class ReadingScope {
public:
    explicit ReadingScope(std::string_view fileName) { BinaryReaderWrapper::currentFile = fileName; }
    ReadingScope(const ReadingScope&) = delete;
    // The record pointer is cleared here too, because an exception that leaves loadRecords skips
    // the line there that clears it.
    ~ReadingScope() {
        BinaryReaderWrapper::currentFile.clear();
        BinaryReaderWrapper::currentRecord = nullptr;
        BinaryReaderWrapper::currentRecordCut = false;
    }
};

/// Keeps a file's version from outliving the reading of it.
struct VersionScope {
    ~VersionScope() { Catalog::resetCurrentRomVersion(); }
};

// The type is optional so that a record of an unknown kind still gives its length and can be
// stepped over.
struct ChunkHeader {
    size_t length;
    std::optional<Catalog::RecordType> type;
};

// Gives nothing when fewer than 6 bytes are left or the length is negative. In the second case the
// length has already been consumed, so the reader no longer stands at a chunk start and the caller
// has to stop.
std::optional<ChunkHeader> readChunkHeader(BinaryReader& file) {
    if (file.remaining() < CHUNK_HEADER_SIZE)
        return std::nullopt;
    const auto length = file.read<int32_t>();
    if (length < 0)
        return std::nullopt;
    return ChunkHeader{static_cast<size_t>(length), Catalog::getType(file)};
}

/// Takes the last "guid" and "title" elements, wherever they stand.
struct DlcInfoWalker : pugi::xml_tree_walker {
    Guid guid;
    std::optional<std::string> title;

    bool for_each(pugi::xml_node& node) override {
        const std::string_view name = node.name();
        // A name without a prefix makes find return npos, and npos + 1 wraps to 0, so the whole
        // name is kept; "dc:title" becomes "title".
        const std::string_view localName = name.substr(name.find(':') + 1);
        if (localName == "guid")
            guid = Guid::parse(Text::trim(node.text().get()));
        else if (localName == "title")
            title = node.text().get();
        // Returning true keeps the traversal going, which is why a later element replaces an
        // earlier one.
        return true;
    }
};

} // namespace

// Rebuilds the dictionary from nothing. When two folders carry the same guid the first one listed
// stays, since try_emplace does not replace. A runtime_error in one folder is logged and the scan
// goes on with the next.
void Catalog::createDlcList(bool jpPreferred) {
    sDlcDictionary.clear();
    for (const std::string& folder : FileUtil::getDirectories(sDlcDir)) {
        if (folder.ends_with("/basic") || folder.ends_with("/common"))
            continue;
        try {
            if (const std::optional<DlcInfo> info = readDlcInfo(folder, jpPreferred))
                sDlcDictionary.try_emplace(info->guid, *info);
        } catch (const std::runtime_error& error) {
            Log::write(fmt::format("{} : {}", folder, error.what()));
        }
    }
}

// Gives nothing when the folder has no info file or the file has no title. A missing guid element
// is not checked, and the entry then carries a default Guid.
std::optional<Catalog::DlcInfo> Catalog::readDlcInfo(const std::string& folder, bool jpPreferred) {
    const std::optional<std::string> infoPath = Util::getDLCInfoPath(folder, jpPreferred);
    if (!infoPath)
        return std::nullopt;
    DlcInfoWalker found;
    FileUtil::getXmlReader(*infoPath)->traverse(found);
    if (!found.title)
        return std::nullopt;

    DlcInfo info{.guid = found.guid, .path = folder, .name = *found.title};
    const std::string settingsPath = folder + '/' + getRomFileName(typeid(Rom::GameSettings));
    if (DeviceFiles::sCurrent.exists(settingsPath)) {
        // The settings go into a temporary catalog so that the DLC's records do not mix with those
        // of the running one. Only the two export fields are copied out before it is destroyed.
        Catalog dlc;
        dlc.loadFile(settingsPath, OVERWRITE_RULES::NEVER);
        info.allowExport = dlc.getGameSettings()->allowExport;
        info.disallowExportGuidList = dlc.getGameSettings()->notAllowExportResources;
    }
    return info;
}

// Loads the project first, then the common folder and the battle folder beside it, and only then
// scans for new resources, because the scan skips paths that already have an item.
int Catalog::load(bool autoAddNewResource, std::string_view useBackup) {
    sInstance = this;
    BinaryReaderWrapper::init();

    // The slash is added because loadGameFolder appends "map" directly to the folder; sResourceDir
    // has to end with one for the same reason.
    loadGameFolder(useBackup.empty() ? sResourceDir : FileUtil::GetFullPath(useBackup) + '/');
    if (!sCommonResourceDir.empty()) {
        loadSystemFolder(sCommonResourceDir);
        if (const std::string battleDir = sCommonResourceDir + "../3dbattle";
            DeviceFiles::sCurrent.dirExists(battleDir))
            loadSystemFolder(battleDir);
    }
    BinaryReaderWrapper::SetToUseDictionary(BinaryReaderWrapper::DictionaryType::NOT_USE);

    if (autoAddNewResource)
        addNewResources(Host::engine().assets().folder());
    // The scan may report more or fewer steps than were set aside, so a closing 1 of 1 tells the
    // listener that loading is done.
    if (sProgressListener)
        sProgressListener(1, 1, "");
    return RESULT_NOERROR;
}

void Catalog::loadGameFolder(const std::string& folder) {
    std::vector<std::string> files = FileUtil::getFiles(folder, CATALOG_FILES);
    if (const std::string mapFolder = folder + "map"; FileUtil::dirExists(mapFolder))
        std::ranges::move(FileUtil::getFiles(mapFolder, CATALOG_FILES), std::back_inserter(files));

    // The total must be set before the first report. With 8 files it is 8 + 17 = 25, and the first
    // file is reported as 0/25.
    currentProgress = 0;
    maxProgress = static_cast<int32_t>(files.size()) + SCAN_STEPS;
    const SourceScope source(ResourceSource::RES_USER);
    for (const std::string& path : files) {
        loadFile(path, OVERWRITE_RULES::NEVER);
        reportProgress(path);
    }
}

// Takes no part in the progress count, which covers only the project's files and the resource
// scan.
void Catalog::loadSystemFolder(const std::string& folder) {
    const SourceScope source(ResourceSource::RES_SYSTEM);
    for (const std::string& path : FileUtil::getFiles(folder, CATALOG_FILES))
        loadFile(path, OVERWRITE_RULES::NEVER);
}

// Needs createDlcList to have run, as an unlisted guid returns without a message. Only the DLC's
// resource file is read, and its records are marked with the guid.
void Catalog::addDlcRoms(const Guid& dlcGuid) {
    const auto dlc = sDlcDictionary.find(dlcGuid);
    if (dlc == sDlcDictionary.end())
        return;
    const SourceScope source(ResourceSource::RES_DLC, dlcGuid);
    if (const std::string path = dlc->second.path + '/' + getRomFileName(typeid(ResourceItem)); FileUtil::exists(path))
        loadFile(path, OVERWRITE_RULES::NEVER);
}

void Catalog::restoreSystemResources(std::string_view fileName) {
    if (sCommonResourceDir.empty())
        return;
    const SourceScope source(ResourceSource::RES_SYSTEM);
    loadFile(FileUtil::removeRelativePathElementForDir(sCommonResourceDir).append(fileName),
             OVERWRITE_RULES::EQUAL_TO_IGNOREITEM);
}

// A file that cannot be found is logged and passed over, so a list of files is read on to its end.
// Exceptions of other types go to the caller.
void Catalog::loadFile(std::string_view path, OVERWRITE_RULES rule) {
    try {
        const Bytes file = Util::getFileStream(path);
        // Counted once the bytes are in hand, so a file that load then refuses is counted as well.
        ++loadedFiles;
        load(file, rule, FileUtil::getFileStreamName(path));
    } catch (const NotFound&) {
        Log::write("File not found: " + FileUtil::getFileStreamName(path));
    }
}

// Returns RESULT_ERROR only when the root is refused; damaged or cut records still end in
// RESULT_NOERROR and are found in the reports instead.
int Catalog::load(ByteView file, OVERWRITE_RULES rule, std::string_view fileName) {
    const VersionScope version;
    const ReadingScope reading(fileName);
    BinaryReader reader(file);
    const Root root = loadRoot(reader, fileName);
    if (root == Root::REFUSED)
        return RESULT_ERROR;
    loadRecords(reader, rule, fileName, root == Root::ENDS_EARLY);
    // The records just read may have brought in settings, so the cached pointer is looked up
    // again. It keeps its old value when the catalog holds none.
    if (auto* settings = findFirstItem<Rom::GameSettings>())
        gameSettings = settings;
    return RESULT_NOERROR;
}

// Tests the opening text, the chunk header, the length and the version in that order, since each
// step can be read only if the one before it held. On success the reader stands at the first
// record.
Catalog::Root Catalog::loadRoot(BinaryReader& file, std::string_view fileName) {
    const auto report = [&](std::string line) {
        refused.push_back(std::move(line));
        Log::write(refused.back());
    };
    const auto refuse = [&](std::string_view why) {
        report(fmt::format("{} is damaged: {}; none of its records was read", nameOr(fileName), why));
        return Root::REFUSED;
    };
    if (asText(file.readBytes(ROM_HEADER.size())) != ROM_HEADER)
        return refuse(fmt::format("it does not begin with \"{}\"", ROM_HEADER));
    const std::optional<ChunkHeader> header = readChunkHeader(file);
    if (!header)
        return refuse("its root header is cut short or has a negative length");
    if (header->length > file.storedRemaining())
        return refuse(fmt::format("its root header is {} bytes long, past the end of the file", header->length));
    // The list of missing resources that may follow these fields is only a note for the author.
    BinaryReader body(file.readBytes(header->length));
    // A short root is not refused at once: the version is its first field and may have been read,
    // and it decides whether the records can be used.
    std::optional<std::string> endsEarly;
    try {
        loadSystemContainer(body);
    } catch (const EndOfData& error) {
        endsEarly = error.what();
    }
    if (sRomVersion < 0)
        return refuse(fmt::format("its version {} is below 0", sRomVersion));
    if (sRomVersion <= ROM_VERSION) {
        // Its records are still read, so it is not counted among the refused files; but what follows may be garbage.
        if (!endsEarly)
            return Root::WHOLE;
        reportStop(fmt::format("{} is damaged: its root header ends early: {}", nameOr(fileName), *endsEarly));
        return Root::ENDS_EARLY;
    }
    // A file from a newer editor is sound, so it is not called damaged.
    report(fmt::format("{} is too new: its version {} is above {}, the newest that this runtime reads; none of its "
                       "records was read",
                       nameOr(fileName), sRomVersion, ROM_VERSION));
    return Root::REFUSED;
}

// The version is stored twice: the static copy lasts only while this file is read, and romVersion
// stays with the catalog. It must be read before lastUsedSwitch, in the order in which
// saveSystemContainer writes them.
void Catalog::loadSystemContainer(BinaryReader& reader) {
    sRomVersion = romVersion = reader.read<int16_t>();
    reader(lastUsedSwitch);
}

void Catalog::loadRecords(BinaryReader& file, OVERWRITE_RULES rule, std::string_view fileName, bool rootEndsEarly) {
    // The name is added before any record is read, so that fileNames.size() - 1 is this file's
    // index throughout the loop.
    if (!fileName.empty())
        fileNames.emplace_back(fileName);
    // A root that ends early may be one whose length is damaged, and its records are then read from inside it, out of
    // step: what stops them is no fault of their own.
    const auto stop = [&](std::string line) {
        if (!rootEndsEarly)
            reportStop(std::move(line));
    };
    while (file.hasMore()) {
        const size_t offset = file.position();
        // Has to be taken before readChunkHeader moves the reader; afterwards a negative length
        // could not be told from a header cut short.
        const bool headerStored = file.storedRemaining() >= CHUNK_HEADER_SIZE;
        const std::optional<ChunkHeader> header = readChunkHeader(file);
        if (!header) {
            stop(headerStored ? fmt::format("{}, the record at byte {} has a negative length; the rest of the "
                                            "file was not read",
                                            nameOr(fileName), offset)
                              : fmt::format("{}, the record header at byte {}: {}", nameOr(fileName), offset,
                                            EndOfData().what()));
            return;
        }
        // An unknown or missing type leaves item null. Its body is still consumed below, so the
        // loop goes on at the next chunk.
        std::unique_ptr<Rom::RomItem> item = header->type ? createItem(header->type) : nullptr;
        BinaryReaderWrapper::currentRecordCut = header->length > file.storedRemaining();
        if (BinaryReaderWrapper::currentRecordCut)
            stop(fmt::format("{}, the {} record at byte {} is {} bytes long, past the end of the file; the rest "
                             "of the file was not read",
                             nameOr(fileName),
                             header->type ? RecordTypes::shortName(*header->type) : std::string("unknown"), offset,
                             header->length));
        // Taking the whole body out of the file at once keeps the next header in step, however
        // much of it the item's own load reads.
        BinaryReaderWrapper body(file.readBytes(header->length), header->length);
        if (!item)
            continue;
        // A plain pointer to an item whose ownership moves into loadRecord. That call may destroy
        // the item, so the pointer is cleared as soon as it returns.
        BinaryReaderWrapper::currentRecord = item.get();
        BinaryReaderWrapper::currentOffset = offset;
        const Rom::RomItem* registered = loadRecord(std::move(item), body, rule);
        BinaryReaderWrapper::currentRecord = nullptr;
        BinaryReaderWrapper::currentRecordCut = false;
        // A record that was set aside returns null and gets no entry. When a guid is registered
        // again, the later file replaces the earlier one.
        if (registered && !fileName.empty())
            recordFiles.insert_or_assign(registered->guId, fileNames.size() - 1);
    }
}

// Collects files of which at least some part was used, whereas loadRoot puts those that gave no
// records in refused.
void Catalog::reportStop(std::string line) {
    stopped.push_back(std::move(line));
    Log::write(stopped.back());
}

// Takes ownership of the item. Missing data or a bad format is reported and the item is still
// added, but a NotFound puts it aside and returns null.
Rom::RomItem* Catalog::loadRecord(std::unique_ptr<Rom::RomItem> item, BinaryReader& body, OVERWRITE_RULES rule) {
    // A damaged record is kept, with defaults for what could not be read.
    try {
        item->load(body);
    } catch (const EndOfData& error) {
        BinaryReaderWrapper::reportError(error);
    } catch (const FormatError& error) {
        BinaryReaderWrapper::reportError(error);
    } catch (const NotFound& error) {
        // A cut record may fail to find something merely because its data is incomplete, and the
        // damage has been reported by then.
        if (!BinaryReaderWrapper::currentRecordCut)
            Log::write(fmt::format("{} : {}", item->name, error.what()));
        setAside(std::move(item));
        return nullptr;
    }
    return addItem(std::move(item), rule);
}

// Gives an empty view for an unknown guid and for records read from unnamed data. The view borrows
// from fileNames, so copy it before loading another file.
std::string_view Catalog::fileOf(const Guid& guid) const {
    const auto found = recordFiles.find(guid);
    return found == recordFiles.end() ? std::string_view() : std::string_view(fileNames[found->second]);
}

// Keeps resources only, for saveMissingRomList to write out later. An item of another kind is
// destroyed on return.
void Catalog::setAside(std::unique_ptr<Rom::RomItem> item) {
    if (!dynamic_cast<ResourceItem*>(item.get()))
        return;
    // Copied first because release empties the pointer, and the order in which the arguments of
    // add are evaluated is not fixed.
    const Guid guid = item->guId;
    missingItemDic.add(guid, std::unique_ptr<ResourceItem>(static_cast<ResourceItem*>(item.release())));
}

// Reports the count before raising it, so numbers start at 0. Without a listener the count does
// not move.
void Catalog::reportProgress(std::string_view path) {
    if (!sProgressListener)
        return;
    sProgressListener(currentProgress, maxProgress, fmt::format("{}({}/{})", path, currentProgress, maxProgress));
    ++currentProgress;
}

} // namespace Tavek::Common
