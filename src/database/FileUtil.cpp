/*
 * Keeps the game's asset list in memory and answers path queries from it. Initialisation parses
 * the tab-separated lines into entries first and then indexes them by path, name and folder,
 * because the indexes refer to the entries' own memory. A query normalises its path, takes
 * candidates from an index or from a scan of the whole list, and filters them by type and name. A
 * name search within one folder also builds a suffix index the first time and keeps it in the
 * shared listing, so even a query can change that state.
 */
#include "database/FileUtil.h"

#include <algorithm>
#include <set>
#include <span>
#include <unordered_map>

#include "core/Numbers.h"
#include "core/RunReset.h"
#include "core/Text.h"
#include "database/Catalog.h"
#include "database/DeviceFiles.h"
#include "database/Util.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"

namespace Tavek::Common {

namespace {

using AssetEntry = FileUtil::AssetEntry;
using EntryType = AssetEntry::EntryType;
using Entries = std::span<const AssetEntry* const>;

/// The entries that share each value of one field, in list order.
class EntryIndex {
public:
    void add(std::string_view key, const AssetEntry& entry) { mEntries[key].push_back(&entry); }

    // Looks up without inserting, so asking for an unknown key leaves the index as it was and
    // gives an empty span.
    Entries operator[](std::string_view key) const {
        const auto found = mEntries.find(key);
        return found == mEntries.end() ? Entries() : found->second;
    }

private:
    // The keys are views of strings inside the entries and the values are their addresses. Adding,
    // moving or editing an entry after indexing would invalidate both.
    std::unordered_map<std::string_view, std::vector<const AssetEntry*>> mEntries;
};

/// Finds the entries of one folder whose names hold a text anywhere. Every character sheet searches its folder that
/// way for its motions, which would otherwise cost the square of the folder's size.
class NameSearch {
public:
    // Stores every suffix of every name in sorted order. A name holds a text anywhere exactly when
    // one of its suffixes starts with it, which turns the search into a prefix lookup: "hero_walk"
    // is found for "walk" through its suffix "walk".
    explicit NameSearch(Entries entries) {
        for (const AssetEntry* entry : entries) {
            for (std::string_view suffix = entry->name; !suffix.empty(); suffix.remove_prefix(1))
                mSuffixes.emplace_back(suffix, entry);
        }
        std::ranges::sort(mSuffixes, {}, &Suffix::first);
    }

    /// Ordered by address, which is list order.
    std::set<const AssetEntry*> containing(std::string_view text) const {
        // A set, because a name that holds the text twice, as "walk_walk" does, is met through two
        // suffixes but must be reported once.
        std::set<const AssetEntry*> found;
        // The suffixes that start with the text lie side by side from the first one not less than
        // it, so the loop can stop at the first mismatch.
        auto suffix = std::ranges::lower_bound(mSuffixes, text, {}, &Suffix::first);
        for (; suffix != mSuffixes.end() && suffix->first.starts_with(text); ++suffix)
            found.insert(suffix->second);
        return found;
    }

private:
    using Suffix = std::pair<std::string_view, const AssetEntry*>;

    std::vector<Suffix> mSuffixes;
};

/// The indexes point into `entries`, which never changes once they are built.
struct Listing {
    std::vector<AssetEntry> entries;
    EntryIndex byPath;
    EntryIndex byName;
    EntryIndex byDir;
    /// By folder, made on first use.
    std::unordered_map<std::string, NameSearch> nameSearches;
} listing;

const RunReset reset(RunReset::Layer::Database, [] {
    // Replaces entries, indexes and name searches together, as the latter two point into the
    // first.
    listing = {};
    FileUtil::language.clear();
    Util::file = {};
    DeviceFiles::sCurrent = {};
});

// Reads one line of the list. A file has "F", its path, its folder and then numbers; any other
// line is a folder, with its path second and numbers after it. Lines with too few fields are
// dropped.
std::optional<AssetEntry> parseLine(const std::string& line) {
    const std::vector<std::string> fields = Text::split(line, '\t');
    const bool isFile = fields[0] == "F";
    const size_t firstExtra = isFile ? 3 : 2;
    if (fields.size() < firstExtra)
        return std::nullopt;

    AssetEntry entry;
    entry.t = isFile ? EntryType::FILE : EntryType::DIRECTORY;
    entry.path = Text::toLower(Catalog::sResourceDir + fields[1]);
    // Listed paths become those of records, and the path helpers refuse an invalid one.
    if (!FileUtil::tryNormalize(entry.path))
        return std::nullopt;
    // A file's folder comes from the list and need not be its direct parent: the path
    // "map/old/a.png" with the folder "map/" gets the name "old/a.png". For a folder entry it is
    // the part of the path up to the last slash.
    entry.dir =
        isFile ? Text::toLower(Catalog::sResourceDir + fields[2]) : entry.path.substr(0, entry.path.rfind('/') + 1);
    // The limit keeps substr from throwing when the listed folder is longer than the path; the
    // name is then empty.
    entry.name = entry.path.substr(std::min(entry.dir.size(), entry.path.size()));
    // A field that is not a number becomes 0 instead of being skipped, so the later numbers keep
    // their positions.
    for (size_t i = firstExtra; i < fields.size(); ++i)
        entry.extras.push_back(parseInt(fields[i]).value_or(0));
    entry.listed = fields[1];
    return entry;
}

// The lower-cased key lives only for the lookup. The returned span points into the index and lasts
// until the listing is replaced.
Entries entriesAt(std::string_view path) {
    const std::optional<std::string> normalized = FileUtil::tryNormalize(path);
    return normalized ? listing.byPath[Text::toLower(*normalized)] : Entries();
}

bool hasEntryAt(std::string_view path, EntryType type) {
    return std::ranges::any_of(entriesAt(path), [&](const AssetEntry* entry) { return entry->t == type; });
}

/// The entries in or below a folder. Those whose name lacks `namePiece` may be left out.
std::vector<const AssetEntry*> entriesOf(std::string_view path, SearchOption option, std::string_view namePiece = {}) {
    std::vector<const AssetEntry*> found;
    // Checked first because removeRelativePathElementForDir throws for an invalid path, while
    // queries must simply find nothing.
    if (!FileUtil::tryNormalize(path))
        return found;
    const std::string dir = FileUtil::removeRelativePathElementForDir(path);
    // The prefix ends with a slash, so "res/map/" takes in "res/map/old/a.png" but neither
    // "res/map2/a.png" nor the folder entry "res/map" itself. The name piece is ignored here,
    // which leaves the name test to the caller.
    if (option != SearchOption::TopDirectoryOnly) {
        for (const AssetEntry& entry : listing.entries) {
            if (entry.path.starts_with(dir))
                found.push_back(&entry);
        }
    } else if (namePiece.empty()) {
        std::ranges::copy(listing.byDir[dir], std::back_inserter(found));
    } else {
        // The search object is constructed only when the folder has none yet; later calls reuse
        // its sorted suffixes.
        const NameSearch& search = listing.nameSearches.try_emplace(dir, listing.byDir[dir]).first->second;
        std::ranges::copy(search.containing(namePiece), std::back_inserter(found));
    }
    return found;
}

template <class Predicate>
std::vector<std::string> pathsOf(Entries entries, EntryType type, Predicate accepts) {
    std::vector<std::string> paths;
    for (const AssetEntry* entry : entries) {
        if (entry->t == type && accepts(*entry))
            paths.push_back(entry->path);
    }
    return paths;
}

// In UTF-8 the bytes after a character's first one have 10 as their top two bits.
bool isUtf8Continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// What follows `piece` when the text starts with it, "?" standing for one character.
std::optional<std::string_view> skipPiece(std::string_view text, std::string_view piece) {
    for (const char wanted : piece) {
        if (text.empty() || (wanted != '?' && wanted != text.front()))
            return std::nullopt;
        // A "?" takes the first byte and then its continuation bytes, so it matches a two-byte "é"
        // as a whole. Other characters are compared byte by byte.
        text.remove_prefix(1);
        while (wanted == '?' && !text.empty() && isUtf8Continuation(text.front()))
            text.remove_prefix(1);
    }
    return text;
}

/// Whether the pieces between a pattern's stars occur one after another.
bool containsInOrder(std::string_view text, const std::vector<std::string>& pieces) {
    // Takes the earliest place for each piece, which leaves the most text for the next. For "a*c"
    // the name "xabcd" passes: "a" is found after the "x", then "c" in the remaining "bcd".
    // Neither end of the name is anchored.
    for (const std::string& piece : pieces) {
        std::optional<std::string_view> rest;
        // The start may equal the size, so that an empty piece, as a star at the pattern's edge
        // can leave, also matches an empty rest.
        for (size_t start = 0; !rest && start <= text.size(); ++start)
            rest = skipPiece(text.substr(start), piece);
        if (!rest)
            return false;
        text = *rest;
    }
    return true;
}

} // namespace

void FileUtil::initialize() {
    const Host::AssetStore& store = Host::engine().assets();
    // A language folder counts as present only if it holds an asset list of its own. Clearing the
    // name makes the later reads go straight to the plain files.
    if (!store.contains(Host::AssetKind::Data, language + '/' + std::string(Host::ASSET_LIST_NAME)))
        language.clear();

    listing = {};
    // The entries come from the plain list whatever the language is. Without that list the listing
    // stays empty and queries find nothing.
    const std::string list = store.text(Host::AssetKind::Data, Host::ASSET_LIST_NAME).value_or("");
    for (std::string& line : Text::split(list, '\n')) {
        // A list saved by an editor that ends its lines with CR LF reads the same.
        if (line.ends_with('\r'))
            line.pop_back();
        if (auto entry = parseLine(line))
            listing.entries.push_back(std::move(*entry));
    }
    // Indexing waits until all entries are in, since a growing vector moves its elements and would
    // leave the indexes pointing at freed memory.
    for (const AssetEntry& entry : listing.entries) {
        listing.byPath.add(entry.path, entry);
        listing.byName.add(entry.name, entry);
        listing.byDir.add(entry.dir, entry);
    }
}

const std::vector<AssetEntry>& FileUtil::entryList() {
    return listing.entries;
}

bool FileUtil::exists(std::string_view path) {
    return hasEntryAt(path, EntryType::FILE);
}

bool FileUtil::dirExists(std::string_view path) {
    return hasEntryAt(path, EntryType::DIRECTORY);
}

const AssetEntry* FileUtil::findEntry(std::string_view path) {
    const Entries entries = entriesAt(path);
    return entries.empty() ? nullptr : entries.front();
}

const AssetEntry* FileUtil::findEntryByName(std::string_view dir, std::string_view name) {
    // The folder is normalised without a closing slash, so this is a plain text prefix: "res/map"
    // also accepts an entry below "res/map2". The name is compared as given and must already be in
    // lower case.
    const std::optional<std::string> prefix = tryNormalize(toLower(dir));
    for (const AssetEntry* entry : listing.byName[name]) {
        if (prefix && entry->path.starts_with(*prefix))
            return entry;
    }
    return nullptr;
}

std::vector<int32_t> FileUtil::getExtras(std::string_view path) {
    const AssetEntry* entry = findEntry(path);
    return entry ? entry->extras : std::vector<int32_t>();
}

bool FileUtil::isContainsFileName(std::string_view fileName) {
    return !listing.byName[fileName].empty();
}

std::vector<std::string> FileUtil::getFiles(std::string_view path, std::string_view pattern,
                                            SearchOption searchOption) {
    const std::vector<std::string> pieces = Text::split(pattern, '*');
    // The text before the first wildcard must occur in every matching name, so it can narrow the
    // candidates without losing any. "hero*.png" looks up "hero", while "*.png" has no such start
    // and goes through the whole folder.
    const std::string_view literalStart = pattern.substr(0, pattern.find_first_of("*?"));
    return pathsOf(entriesOf(path, searchOption, literalStart), EntryType::FILE,
                   [&](const AssetEntry& entry) { return containsInOrder(entry.name, pieces); });
}

std::vector<std::string> FileUtil::getDirectories(std::string_view path) {
    return pathsOf(entriesOf(path, SearchOption::TopDirectoryOnly), EntryType::DIRECTORY,
                   [](const AssetEntry&) { return true; });
}

std::vector<std::string> FileUtil::getDirectories(std::string_view path, std::string_view pattern,
                                                  SearchOption searchOption) {
    // The slash makes the pattern match whole path elements: "old" finds "map/old" but not
    // "map/very_old".
    const std::string ending = '/' + std::string(pattern);
    return pathsOf(entriesOf(path, searchOption), EntryType::DIRECTORY,
                   [&](const AssetEntry& entry) { return entry.path.ends_with(ending); });
}

std::vector<std::string> FileUtil::getFileSystemEntries(std::string_view path) {
    // As in findEntryByName the prefix has no closing slash, so the folder's own entry is
    // included.
    const std::optional<std::string> prefix = tryNormalize(path);
    std::vector<std::string> paths;
    for (const AssetEntry& entry : listing.entries) {
        if (prefix && entry.path.starts_with(*prefix))
            paths.push_back(entry.path);
    }
    return paths;
}

} // namespace Tavek::Common
