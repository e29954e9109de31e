#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/Catalog.h"
#include "host/Engine.h"
#include "support/ByteBuilder.h"
#include "support/TempFolder.h"

namespace Tavek::Testing {

/// A game in a temporary folder: add records and files, then load it the way the player does.
///
///     GameFolder game;
///     game.add<Rom::Hero>("Ada");
///     game.addResource<Resource::Se>("res/se/ding.wav", wavBytes);
///     Catalog& catalog = game.saveAndLoad();
class GameFolder {
public:
    TempFolder files;
    /// What `save` writes. The loaded catalog is another, with copies of these records.
    Common::Catalog authored;
    /// For the host that `open` starts; `gameFolder` is already set.
    Host::Options options{.gameFolder = files.path()};

    template <class T>
    T& add(std::string name = {}) {
        auto record = std::make_unique<T>();
        record->guId = nextGuid();
        record->name = std::move(name);
        return *authored.addItem(std::move(record));
    }

    /// Writes the file as well, and names the record after it.
    template <class T>
    T& addResource(const std::filesystem::path& file, ByteView content = {}) {
        files.write(file, content);
        T& record = add<T>(file.stem().string());
        record.path = storedPath(file.string());
        return record;
    }

    /// Empty files.
    void touch(std::initializer_list<const char*> names) const;

    /// Writes the authored records, read-only maps included.
    void save();
    /// Starts a host on the folder, in place of the one before, and reads the asset list and the DLC folders.
    /// Files written later are not seen.
    Host::Engine& open();
    /// Opens the folder and loads the catalog files that it holds.
    Common::Catalog& load();
    Common::Catalog& saveAndLoad();

    /// "res/a.png" as a catalog file spells it.
    static std::string storedPath(std::string_view file);

private:
    /// Every seeded run repeats the same new GUIDs, so those must not name the records of the game that it loads.
    static Guid nextGuid();

    std::optional<Host::Engine> engine;
    std::optional<Common::Catalog> loaded;
};

/// Spells out a catalog file by hand.
struct CatalogBytes : ByteBuilder {
    explicit CatalogBytes(int version = 9) { raw(asBytes("TAVEK")).i32(6).i16(1).i16(version).i32(0); }

    CatalogBytes& record(int signature, const ByteBuilder& body) {
        i32(std::ssize(body.bytes)).i16(signature).raw(body.bytes);
        return *this;
    }
};

} // namespace Tavek::Testing
