#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>

#include "core/Bytes.h"
#include "host/assets/AssetList.h"

namespace Tavek::Host {

/// What an asset is asked for as. `Data` is any file, named with its extension; the other kinds are named without.
enum class AssetKind : int32_t {
    Data,
    Image, ///< .png
    Sound, ///< .ogg, .wav
    Model, ///< .fbx, .gltf, .glb
    Xml,   ///< .xml
    Font,  ///< .ttf, .otf
};

/// What a decoder is given.
struct Asset {
    /// The file's name as `AssetKind::Data`: below the game folder, in lower case, with its extension.
    std::string fileName;
    Bytes bytes;
    /// The same name as it is spelled on disk, which is how the lines for the author name the file.
    std::string path;
};

/// How long a decoded object stays in the store.
enum class Retention : int32_t {
    WhileUsed,
    UntilUnloaded,
};

/// The files of one game folder, indexed once and found by kind and name. Names use "/" and ignore ASCII case. Only
/// indexed files are ever opened, so no name reaches outside the folder. Owned by the engine.
class AssetStore {
public:
    /// A folder that cannot be read gives an empty store. One without an asset list gets its list made in memory.
    explicit AssetStore(std::filesystem::path folder = {});

    const std::filesystem::path& folder() const { return mFolder; }
    /// Whether the asset list was made when the store was, as the folder ships none.
    bool madeItsList() const { return mMadeList.has_value(); }

    bool contains(AssetKind kind, std::string_view name) const;
    std::optional<Asset> read(AssetKind kind, std::string_view name) const;
    std::optional<Bytes> bytes(AssetKind kind, std::string_view name) const;
    /// The asset's bytes as text, less a UTF-8 byte-order mark.
    std::optional<std::string> text(AssetKind kind, std::string_view name) const;

    /// The one shared T of that name, made by `decode(Asset&)` when there is none. Null for an absent asset and for
    /// one that the decoder answered with null, which is not tried again.
    template <class T, class Decoder>
    std::shared_ptr<T> load(AssetKind kind, std::string_view name, Decoder&& decode,
                            Retention retention = Retention::WhileUsed) {
        auto untyped = [&](Asset& asset) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(decode(asset)));
        };
        return std::static_pointer_cast<T>(loadObject(typeid(T), kind, name, untyped, retention));
    }

    /// Stops keeping an object. It stays the one object of its name while anything else holds it.
    void unload(const void* object);

private:
    using UntypedDecoder = std::function<std::shared_ptr<void>(Asset&)>;

    struct Decoded {
        std::weak_ptr<void> object;
        std::shared_ptr<void> kept;
        bool undecodable = false;
    };

    const std::string* find(AssetKind kind, std::string_view name) const;
    std::shared_ptr<void> loadObject(std::type_index type, AssetKind kind, std::string_view name,
                                     const UntypedDecoder& decode, Retention retention);

    std::filesystem::path mFolder;
    /// Each file's path below the folder, as it is spelled on disk.
    std::map<std::pair<AssetKind, std::string>, std::string> mFiles;
    /// Set when the folder ships no list.
    std::optional<std::string> mMadeList;
    std::map<std::tuple<std::type_index, AssetKind, std::string>, Decoded> mDecoded;
};

} // namespace Tavek::Host
