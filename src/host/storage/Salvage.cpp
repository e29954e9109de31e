#include "host/storage/Salvage.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "host/storage/Sqlite.h"

namespace Tavek::Host::Salvage {
namespace {

/// Runs a reading step, which stops where it meets damage. False when it stopped.
template <class Step>
bool unlessDamaged(const Step& step) {
    try {
        step();
        return true;
    } catch (const Sqlite::Error& error) {
        if (error.mayPass())
            throw;
        return false;
    }
}

Listing list(Sqlite::Database& database) {
    Listing listing;
    bool listedWhole = false;
    for (const auto& [rows, sql] :
         {std::pair(&listing.table, "SELECT rowid, key FROM preferences NOT INDEXED"),
          std::pair(&listing.index, "SELECT rowid, key FROM preferences INDEXED BY sqlite_autoindex_preferences_1 "
                                    "WHERE key IS NOT NULL")}) {
        listedWhole |= unlessDamaged([&] {
            Sqlite::Statement listed = database.prepare(sql);
            while (listed.step()) {
                // A row without a key is one whose cell was cut off or zeroed: its slot cannot be named.
                if (listed.null(1))
                    listing.unnamed = true;
                else
                    rows->push_back({listed.integer(0), listed.text(1)});
            }
        });
    }
    listing.unnamed |= !listedWhole;
    return listing;
}

/// The key and the value of the row that a statement finds; none where there is none or it meets damage.
template <class Parameter>
std::optional<std::pair<std::string, std::string>> first(Sqlite::Database& database, const char* sql,
                                                         const Parameter& parameter) {
    std::optional<std::pair<std::string, std::string>> found;
    unlessDamaged([&] {
        Sqlite::Statement row = database.prepare(sql);
        row.bind(1, parameter);
        if (row.step())
            found.emplace(row.text(0), row.text(1));
    });
    return found;
}

Salvaged read(Sqlite::Database& database, const Listing& listing) {
    Salvaged salvaged{.lost = {.unnamed = listing.unnamed}};
    for (const auto& [number, keys] : chooseKeys(listing)) {
        const auto found = first(database, "SELECT key, value FROM preferences WHERE rowid = ?", number);
        for (const std::string& key : keys) {
            // That row may be another whose number was damaged into this one's, so the value of the row that holds
            // the key comes first. Where none does, the key of the row found is what was damaged.
            auto value = found && found->first == key
                             ? found
                             : first(database, "SELECT key, value FROM preferences NOT INDEXED WHERE key = ?", key);
            if (!value)
                value = found;
            // No value is stored with a NUL byte: one that reads it was read from a page cut off or zeroed.
            if (value && value->second.find('\0') == std::string::npos)
                salvaged.values[key] = value->second;
            else
                salvaged.lost.keys.insert(key);
        }
    }
    return salvaged;
}

/// Those of the keys for which the test holds.
template <class Test>
std::vector<std::string> filter(const std::vector<std::string>& keys, const Test& test) {
    std::vector<std::string> passed;
    std::ranges::copy_if(keys, std::back_inserter(passed), test);
    return passed;
}

} // namespace

std::map<std::int64_t, std::vector<std::string>> chooseKeys(const Listing& listing) {
    std::map<std::int64_t, std::vector<std::string>> keysOf;
    std::map<std::string, std::set<std::int64_t>, std::less<>> holders;
    for (const std::vector<Row>* rows : {&listing.table, &listing.index}) {
        for (const auto& [number, key] : *rows) {
            if (holders[key].insert(number).second)
                keysOf[number].push_back(key);
        }
    }
    // The sound key of a row sorts between its neighbours where the index holds the row; a damaged one may not.
    std::map<std::int64_t, size_t> placeOf;
    for (size_t at = 0; at < listing.index.size(); ++at)
        placeOf.try_emplace(listing.index[at].number, at);
    const auto sortsInPlace = [&](std::int64_t number, const std::string& key) {
        const auto place = placeOf.find(number);
        if (place == placeOf.end())
            return true;
        const size_t at = place->second;
        return (at == 0 || listing.index[at - 1].key < key) &&
               (at + 1 == listing.index.size() || key < listing.index[at + 1].key);
    };
    for (auto& [number, keys] : keysOf) {
        std::vector<std::string> own =
            filter(keys, [&](const auto& key) { return holders.find(key)->second.size() == 1; });
        if (std::vector<std::string> inPlace = filter(own, [&](const auto& key) { return sortsInPlace(number, key); });
            !inPlace.empty())
            own = std::move(inPlace);
        keys = own.empty() ? std::vector{keys.front()} : std::move(own);
    }
    return keysOf;
}

Salvaged salvage(const std::filesystem::path& file, bool locks) {
    Sqlite::Database database(file, locks);
    // Lets a file that was cut short at a page's end be read up to where it ends.
    database.execute("PRAGMA writable_schema = ON");
    return read(database, list(database));
}

} // namespace Tavek::Host::Salvage
