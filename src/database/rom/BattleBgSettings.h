#pragma once

#include "database/rom/RomItem.h"

namespace Tavek::Common::Rom {

/// The background that a battle test asks for, and its centre cell. The catalog owns the record.
struct BattleBgSettings {
    RomItem* bgRom = nullptr;
    int32_t centerX = 0;
    int32_t centerY = 0;
};

} // namespace Tavek::Common::Rom
