/*
 * Collects a game's records and file-making jobs, then writes them all out. Records go into one of
 * two catalogs as they are added, while jobs only queue up until `write`. That runs the jobs on
 * several threads, waits for them, and saves both catalogs afterwards, so a failed job means that
 * no catalog is written.
 */
#include "sample/Project.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "core/BinaryWriter.h"
#include "core/Files.h"
#include "database/resource/ResourceItem.h"

namespace Tavek::Sample {

File textFile(std::string path, std::string_view text) {
    return {std::move(path), Bytes(text.begin(), text.end())};
}

// For example, "res/a.png" becomes ".\res\a.png".
std::string storedPath(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return ".\\" + path;
}

// Derived from the folder's name, so each call gives the same GUID, and renaming the folder
// changes it.
Guid dlcGuid() {
    return stableGuid(folderOf(Asset::Home::Dlc));
}

void registerRecord(Catalog& catalog, std::unique_ptr<Rom::RomItem> record) {
    // Copied first, because `record` is empty once it has been moved into the call, and the
    // message still needs the name.
    const std::string name = record->name;
    if (!catalog.addItem(std::move(record)))
        throw std::logic_error("the record \"" + name + "\" has the GUID of another");
}

void Project::locate(Resource::ResourceItem& record, const Asset& asset) {
    record.path = record.relatedPath = storedPath(asset.path());
    if (asset.home == Asset::Home::Dlc) {
        record.source = Resource::ResourceSource::RES_DLC;
        record.dlcGuid = dlcGuid();
    }
}

void Project::addFiles(std::function<Files()> job) {
    mJobs.push_back(std::move(job));
}

void Project::addFile(std::string path, std::function<Bytes()> job) {
    addFiles([path = std::move(path), job = std::move(job)] { return Files{{path, job()}}; });
}

void Project::runJobs(const std::filesystem::path& folder) const {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker only. A worker stops when its index
        // reaches the number of jobs, or when a job throws; the others carry on.
        for (size_t job = next++; job < mJobs.size(); job = next++)
            for (const File& file : mJobs[job]())
                writeFile(folder / file.path, file.bytes);
    };
    // `hardware_concurrency` may return 0, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // `get` rethrows a worker's exception. The remaining futures then wait for their threads as
    // they are destroyed, before `work` and `next`, which those threads still use.
    for (std::future<void>& worker : workers)
        worker.get();
}

void Project::write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    runJobs(folder);
    if (mCatalog.save(folder, true) != Catalog::RESULT_NOERROR)
        throw std::runtime_error("cannot write the catalog into " + folder.string());
    writeCatalogFile(folder / folderOf(Asset::Home::System) / "System.tvr", mSystemCatalog,
                     mSystemCatalog.getFullList());
}

void writeCatalogFile(const std::filesystem::path& file, const Catalog& catalog, const Catalog::RecordList& records) {
    BinaryWriter writer;
    catalog.save(records, writer, true);
    writeFile(file, writer.bytes());
}

} // namespace Tavek::Sample
