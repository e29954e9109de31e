#pragma once

#include <filesystem>

#include "host/storage/Salvage.h"

namespace Tavek::Host {

/// Why a preference database cannot serve as it is.
enum class Fault {
    none,
    damaged,
    /// Damaged, as a part of it does not read from the disk.
    unreadable,
    /// It opens read-only, as the player may not write it, where the folder allows saves.
    unwritable,
};

struct Found {
    Salvage::Values values;
    Fault fault = Fault::none;
    Salvage::Losses lost;
};

/// Every row of a database that can serve as it is, or why it cannot; nothing is salvaged. Throws Sqlite::Error where
/// the file may be sound but cannot be read now.
Found read(const std::filesystem::path& file, bool locks);

/// Every row of a database that can serve as it is; of any other, what still reads, and why it cannot serve. An empty
/// file is an empty store, as a first save that was cut short leaves it. Throws Sqlite::Error where the file may be
/// sound but cannot be read now.
Found readOrSalvage(const std::filesystem::path& file, bool locks);

} // namespace Tavek::Host
