/*
 * Keeps the game's records in two structures: a dictionary that owns them by GUID, and a list of
 * plain pointers that holds their order. Registering adds to both, and the removals here run
 * through one method that keeps them and the cached settings pointer in step. A withdrawn record
 * is replaced by a marker that occupies its GUID, so ordinary lookups miss it and a later
 * registration can be refused. The conversions between signatures and types rest on the table of
 * record types.
 */
#include "database/Catalog.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <unordered_set>

#include "core/Log.h"
#include "core/RunReset.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "database/RecordTypes.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Common {

using Resource::ErrorType;
using Resource::ResourceItem;
using Resource::ResourceSource;
using Rom::RomItem;

namespace {

const RunReset reset(RunReset::Layer::Database, [] {
    Catalog::sInstance = nullptr;
    Catalog::sResourceDir = ".\\";
    Catalog::sCommonResourceDir.clear();
    Catalog::sDlcDir.clear();
    Catalog::sDlcDictionary.clear();
    Catalog::sProgressListener = nullptr;
    Catalog::resetCurrentRomVersion();
});

// Tells the marker of a withdrawn record from a real one.
bool isIgnoreItem(const RomItem* item) {
    return dynamic_cast<const Rom::IgnoreItem*>(item) != nullptr;
}

template <class Key>
const RecordTypes::Row& requireRow(Key key) {
    const RecordTypes::Row* row = RecordTypes::find(key);
    if (!row)
        throw std::out_of_range("not in the table of record types");
    return *row;
}

} // namespace

Catalog::Catalog() = default;

Catalog::~Catalog() {
    // Another catalog may have become the instance since, and its entry must stay.
    if (sInstance == this)
        sInstance = nullptr;
}

RomItem* Catalog::getItemFromGuid(const Guid& guid, bool includeIgnoreItem) const {
    const auto found = itemDic.find(guid);
    if (found == itemDic.end() || (!includeIgnoreItem && isIgnoreItem(found->second.get())))
        return nullptr;
    return found->second.get();
}

RomItem* Catalog::getItemFromIndex(int index) const {
    // A negative index becomes a huge unsigned one, so `at` throws for it as well.
    return itemList.at(static_cast<size_t>(index));
}

ResourceItem* Catalog::getItemFromPath(std::string_view path) const {
    const std::string key = FileUtil::pathKey(path);
    return findFirst<ResourceItem>([&](const ResourceItem& resource) {
        // Both sides go through `pathKey`, so different spellings are compared in one form.
        return std::ranges::count(resource.getPathList(), key, FileUtil::pathKey) > 0;
    });
}

Rom::GameSettings* Catalog::getGameSettings() {
    // The pointer is cached after the first search; `deleteItemsIf` clears it when its record
    // goes.
    if (!gameSettings)
        gameSettings = findFirstItem<Rom::GameSettings>();
    if (!gameSettings)
        gameSettings = addItem(std::make_unique<Rom::GameSettings>());
    return gameSettings;
}

std::vector<Catalog::DlcInfo> Catalog::getUsingDlcInfoList() {
    std::vector<DlcInfo> infos;
    for (const Guid& guid : getGameSettings()->dlcList) {
        const auto found = sDlcDictionary.find(guid);
        // An unknown DLC is skipped and a repeated one is listed once, at its first mention.
        if (found != sDlcDictionary.end() && std::ranges::count(infos, guid, &DlcInfo::guid) == 0)
            infos.push_back(found->second);
    }
    return infos;
}

ResourceItem* Catalog::getRemovedRomInfo(const Guid& guid) const {
    const auto* found = missingItemDic.find(guid);
    return found ? found->get() : nullptr;
}

RomItem* Catalog::registerItem(std::unique_ptr<RomItem> item, OVERWRITE_RULES rule) {
    if (!item || item->guId.empty())
        return nullptr;
    if (const RomItem* registered = getItemFromGuid(item->guId, true)) {
        // EQUAL_TO_IGNOREITEM lets a record take the place of a marker but not of a real record.
        const bool replaces = rule == OVERWRITE_RULES::ALWAYS ||
                              (rule == OVERWRITE_RULES::EQUAL_TO_IGNOREITEM && isIgnoreItem(registered));
        if (!replaces)
            return nullptr;
        // Without this, `emplace` would keep the old record in the dictionary and destroy the new
        // one, whose pointer would stay in the list.
        deleteItem(item->guId);
        if (auto* settings = dynamic_cast<Rom::GameSettings*>(item.get()))
            gameSettings = settings;
    }
    // Moving the owner into the dictionary does not move the record, so the pointer in the list
    // stays valid.
    RomItem* added = itemList.emplace_back(item.get());
    itemDic.emplace(added->guId, std::move(item));
    return added;
}

ErrorType Catalog::addNewItem(std::unique_ptr<ResourceItem> item, bool overwrite) {
    // NONE means no error, not that the item was added: it also comes back when the item is turned
    // away here.
    if (item->guId.empty() || (!overwrite && itemDic.contains(item->guId)))
        return ErrorType::NONE;
    deleteItem(item->guId);
    const ErrorType result = item->verify();
    if (result == ErrorType::NONE)
        addItem(std::move(item));
    return result;
}

void Catalog::appendItem(const RomItem* oldItem, std::unique_ptr<RomItem> newItem) {
    // The old record goes first; otherwise a new one with the same GUID would be dropped under the
    // default rule NEVER. The new one lands at the end of the list.
    deleteItem(oldItem);
    addItem(std::move(newItem));
}

void Catalog::deleteItem(const RomItem* item) {
    if (item)
        deleteItem(item->guId);
}

// The GUID is a copy because callers pass the one inside the record that is about to be destroyed.
void Catalog::deleteItem(Guid guid) {
    if (const RomItem* registered = getItemFromGuid(guid, true))
        deleteItemsIf([&](const RomItem& item) { return &item == registered; });
}

// The dictionary comes last, because erasing there destroys the records that the cached pointer
// and the list still refer to. `matches` can run several times for one record and must give the
// same answer each time.
void Catalog::deleteItemsIf(const std::function<bool(const RomItem&)>& matches) {
    if (gameSettings && matches(*gameSettings))
        gameSettings = nullptr;
    std::erase_if(itemList, [&](const RomItem* item) { return matches(*item); });
    std::erase_if(itemDic, [&](const auto& entry) { return matches(*entry.second); });
}

void Catalog::deleteAndIgnoreItem(const RomItem* item) {
    if (!item)
        return;
    auto marker = std::make_unique<Rom::IgnoreItem>(item->name);
    // Name and GUID are copied before `appendItem` destroys the record they come from.
    marker->guId = item->guId;
    appendItem(item, std::move(marker));
}

void Catalog::clear(bool userResOnly) {
    deleteItemsIf([&](const RomItem& item) {
        const auto* resource = dynamic_cast<const ResourceItem*>(&item);
        // With the flag, records that are no resources stay too.
        return !userResOnly || (resource && resource->source != ResourceSource::RES_SYSTEM);
    });
}

void Catalog::verifyAllResource() {
    deleteItemsIf([](const RomItem& item) {
        const auto* resource = dynamic_cast<const ResourceItem*>(&item);
        return resource && !FileUtil::findEntry(resource->path);
    });
}

void Catalog::sortToEnd(RecordList items) {
    // The negated signature gives the descending order: 0x0200 becomes -512 and comes before
    // 0x0100 with -256. A type without a row counts as 0 and follows those. Names compare without
    // regard to case, and equal ones keep their order.
    std::ranges::stable_sort(items, {}, [](const RomItem* item) {
        const RecordTypes::Row* row = RecordTypes::find(typeid(*item));
        return std::tuple(row ? -row->signature : 0, Text::toLower(item->name));
    });
    const std::unordered_set<RomItem*> moved(items.begin(), items.end());
    // Only the order changes; the dictionary still owns the records. Taking the pointers out
    // before the insertion keeps each from being listed twice.
    std::erase_if(itemList, [&](RomItem* item) { return moved.contains(item); });
    itemList.insert(itemList.end(), items.begin(), items.end());
}

void Catalog::SetCurrentDirectory(std::string_view) {
    throw std::logic_error("Catalog::SetCurrentDirectory is not implemented");
}

std::optional<Catalog::RecordType> Catalog::getType(BinaryReader& reader) {
    // The two bytes of the signature are consumed even when it is unknown.
    const RecordTypes::Row* row = RecordTypes::find(reader.read<int16_t>());
    return row ? std::optional(row->type) : std::nullopt;
}

void Catalog::writeType(BinaryWriter& writer, RecordType type) {
    writer(getSignatureFromType(type));
}

Catalog::RecordType Catalog::getTypeFromSignature(int16_t signature) {
    return requireRow(signature).type;
}

int16_t Catalog::getSignatureFromType(RecordType type) {
    return requireRow(type).signature;
}

std::unique_ptr<RomItem> Catalog::createItem(std::optional<RecordType> type) {
    // No type and a type without a row end the same way: a log line and null.
    const RecordTypes::Row* row = type ? RecordTypes::find(*type) : nullptr;
    if (!row) {
        Log::write("未対応のカテゴリのアイテムを追加しようとしました");
        return nullptr;
    }
    return row->create();
}

std::string Catalog::getRomFileName(RecordType type) {
    return RecordTypes::shortName(type).append(ROM_EXTENSION);
}

} // namespace Tavek::Common
