#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "database/Catalog.h"
#include "database/Forward.h"
#include "sample/Asset.h"

namespace Tavek::Sample {

namespace Resource = Common::Resource;
namespace Rom = Common::Rom;
using Common::Catalog;

/// A file of the game, by its path from the top of the game's folder.
struct File {
    std::string path;
    Bytes bytes;
};

using Files = std::vector<File>;

File textFile(std::string path, std::string_view text);
/// A path as records store it (".\res\a.png").
std::string storedPath(std::string path);
/// The identity of the game's one DLC folder.
Guid dlcGuid();

/// Throws when the record's GUID is taken.
void registerRecord(Catalog& catalog, std::unique_ptr<Rom::RomItem> record);

template <class Record>
Record& addRecord(Catalog& catalog, const Guid& guid, std::string_view name) {
    auto owned = std::make_unique<Record>();
    Record& record = *owned;
    record.guId = guid;
    record.name = name;
    registerRecord(catalog, std::move(owned));
    return record;
}

/// A game being put together: its records, and the jobs that will make its files.
class Project {
public:
    Catalog& catalog() { return mCatalog; }
    /// The records of the system folder. A map among them is read-only in the game.
    Catalog& systemCatalog() { return mSystemCatalog; }
    Rom::GameSettings& settings() { return *mCatalog.getGameSettings(); }

    /// Registers a new record. Throws when the GUID is taken.
    template <class Record>
    Record& add(const Guid& guid, std::string_view name, Asset::Home home = Asset::Home::Game) {
        return addRecord<Record>(home == Asset::Home::System ? mSystemCatalog : mCatalog, guid, name);
    }

    /// Registers the record of an asset, pointing at the asset's file.
    template <class Record>
    Record& addResource(const Asset& asset) {
        Record& record = add<Record>(asset, asset.name, asset.home);
        locate(record, asset);
        return record;
    }

    /// Jobs run side by side when the project is written, so they must change nothing that they share.
    void addFiles(std::function<Files()> job);
    void addFile(std::string path, std::function<Bytes()> job);

    /// Writes the files and the catalogs into a folder. Throws on failure.
    void write(const std::filesystem::path& folder);

private:
    static void locate(Resource::ResourceItem& record, const Asset& asset);
    void runJobs(const std::filesystem::path& folder) const;

    Catalog mCatalog;
    Catalog mSystemCatalog;
    std::vector<std::function<Files()>> mJobs;
};

/// Writes some records as one catalog file.
void writeCatalogFile(const std::filesystem::path& file, const Catalog& catalog, const Catalog::RecordList& records);

} // namespace Tavek::Sample
