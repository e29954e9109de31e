#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

/// Reads what still reads of a damaged preference database, row by row, so that a damaged page costs only the rows
/// that stand on it.
namespace Tavek::Host::Salvage {

using Values = std::map<std::string, std::string, std::less<>>;

struct Row {
    std::int64_t number;
    std::string key;
};

/// The rows with their keys but without their values, whose overflow pages may be what is damaged: by the table, and
/// by the key's index, a tree of its own that lists the rows past a damaged page of the table.
struct Listing {
    std::vector<Row> table;
    /// In the index's order.
    std::vector<Row> index;
    /// Whether rows may have been left out that neither list could name.
    bool unnamed = false;
};

/// Each listed row's keys to keep its value under. Where the two lists give a row two keys, one was damaged: a key
/// that another row holds is not this row's, nor one that sorts out of the index's order; where both are left, either
/// may be the sound one.
std::map<std::int64_t, std::vector<std::string>> chooseKeys(const Listing& listing);

/// What a damaged database lost.
struct Losses {
    /// The keys whose values could not be read.
    std::set<std::string> keys;
    /// Whether rows may have been lost that no listing could name.
    bool unnamed = false;
};

struct Salvaged {
    Values values;
    Losses lost;
};

/// Throws Sqlite::Error where the file may be sound but cannot be read now. Without `locks`, the file is not locked.
Salvaged salvage(const std::filesystem::path& file, bool locks);

} // namespace Tavek::Host::Salvage
