/*
 * Indexes a folder's files once by kind and lower-case name, then answers lookups from that index.
 * A text request goes through bytes and read to find, which alone turns a name into a path on
 * disk. Decoded objects sit in a second map keyed by type, kind and name, held weakly unless a
 * caller asks for them to be kept.
 */
#include "host/assets/AssetStore.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"

namespace Tavek::Host {

namespace {

constexpr std::pair<std::string_view, AssetKind> KIND_BY_EXTENSION[] = {
    {".png", AssetKind::Image}, {".ogg", AssetKind::Sound},  {".wav", AssetKind::Sound},
    {".fbx", AssetKind::Model}, {".gltf", AssetKind::Model}, {".glb", AssetKind::Model},
    {".xml", AssetKind::Xml},   {".ttf", AssetKind::Font},   {".otf", AssetKind::Font},
};

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

} // namespace

AssetStore::AssetStore(std::filesystem::path folder) : mFolder(std::move(folder)) {
    const std::vector<FolderEntry> entries = scanFolder(mFolder);
    for (const FolderEntry& entry : entries) {
        if (entry.isFolder)
            continue;
        const std::string name = Text::toLower(entry.path);
        // Entries that differ only in case share a key, and the first one scanned keeps it.
        mFiles.try_emplace({AssetKind::Data, name}, entry.path);
        for (const auto& [extension, kind] : KIND_BY_EXTENSION) {
            // "Music/Theme.OGG" is found as Data "music/theme.ogg" and as Sound "music/theme".
            // With both a.ogg and a.wav present, Sound "a" is a.ogg, since the scan is ordered by
            // path and the first entry stays.
            if (name.ends_with(extension))
                mFiles.try_emplace({kind, name.substr(0, name.size() - extension.size())}, entry.path);
        }
    }
    // The insertion succeeds only if the scan found no list, and only then is one made. Its index
    // entry has no file behind it.
    if (mFiles.try_emplace({AssetKind::Data, std::string(ASSET_LIST_NAME)}, ASSET_LIST_NAME).second)
        mMadeList = makeAssetList(mFolder, entries);
}

const std::string* AssetStore::find(AssetKind kind, std::string_view name) const {
    const auto found = mFiles.find({kind, Text::toLower(name)});
    return found == mFiles.end() ? nullptr : &found->second;
}

bool AssetStore::contains(AssetKind kind, std::string_view name) const {
    return find(kind, name) != nullptr;
}

std::optional<Asset> AssetStore::read(AssetKind kind, std::string_view name) const {
    const std::string* path = find(kind, name);
    if (!path)
        return std::nullopt;
    // Must come before the file is read, as a made list exists only in memory.
    if (mMadeList && *path == ASSET_LIST_NAME)
        return Asset{*path, {mMadeList->begin(), mMadeList->end()}, *path};
    auto content = readFile(mFolder / *path);
    if (!content) {
        // Listed, so neither missing nor damaged as far as its reader can tell.
        Log::write(*path + " cannot be read.");
        return std::nullopt;
    }
    return Asset{Text::toLower(*path), std::move(*content), *path};
}

std::optional<Bytes> AssetStore::bytes(AssetKind kind, std::string_view name) const {
    auto asset = read(kind, name);
    if (!asset)
        return std::nullopt;
    return std::move(asset->bytes);
}

std::optional<std::string> AssetStore::text(AssetKind kind, std::string_view name) const {
    const auto content = bytes(kind, name);
    if (!content)
        return std::nullopt;
    std::string result(content->begin(), content->end());
    if (result.starts_with(UTF8_MARK))
        result.erase(0, UTF8_MARK.size());
    return result;
}

std::shared_ptr<void> AssetStore::loadObject(std::type_index type, AssetKind kind, std::string_view name,
                                             const UntypedDecoder& decode, Retention retention) {
    if (!contains(kind, name))
        return nullptr;
    // The reference stays valid even if the decoder loads other assets, because inserting into a
    // map moves no entries.
    Decoded& decoded = mDecoded[{type, kind, Text::toLower(name)}];
    std::shared_ptr<void> object = decoded.object.lock();
    if (!object && !decoded.undecodable) {
        if (auto asset = read(kind, name))
            object = decode(*asset);
        decoded.object = object;
        // A failed read is remembered just like a null from the decoder, so neither is tried again
        // for this key.
        decoded.undecodable = !object;
    }
    // Also applies to an object that was already alive. A later WhileUsed request does not undo
    // it.
    if (retention == Retention::UntilUnloaded)
        decoded.kept = object;
    return object;
}

void AssetStore::unload(const void* object) {
    for (auto& [key, decoded] : mDecoded) {
        // The same object may be kept under several keys, so the search goes on after a match.
        if (decoded.kept.get() == object)
            decoded.kept.reset();
    }
}

} // namespace Tavek::Host
