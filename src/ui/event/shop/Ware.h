#pragma once

#include "core/Numbers.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

/// Something that a shop sells, or would buy from the party.
struct Ware {
    Rom::Item* item = nullptr;
    /// What the party pays or gets for one.
    int price = 0;
    /// How many the party has to sell.
    int stock = 0;

    int totalFor(int quantity) const { return clampToInt(int64_t{price} * quantity, 0, GameData::Party::MAX_MONEY); }
};

} // namespace Tavek::Engine
