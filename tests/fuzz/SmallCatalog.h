#pragma once

#include <memory>

#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "support/ByteBuilder.h"

namespace Tavek::Fuzzing {

/// Two heroes, a potion, a weapon, an armour and two skills, with the GUIDs 1 to 7. The saved-game fuzzer reads
/// against it, and its seeds are written from it. Made once, and the running catalog.
inline Common::Catalog& smallCatalog() {
    static Common::Catalog catalog;
    if (!catalog.getFullList().empty())
        return catalog;
    Common::Catalog::sInstance = &catalog;
    namespace Rom = Common::Rom;
    uint8_t number = 0;
    const auto add = [&](auto record) {
        record->guId = Testing::testGuid(++number);
        record->name = "record";
        catalog.addItem(std::move(record));
    };
    add(std::make_unique<Rom::Hero>());
    add(std::make_unique<Rom::Hero>());
    for (const auto type : {Rom::ItemType::EXPENDABLE, Rom::ItemType::WEAPON, Rom::ItemType::ARMOR}) {
        auto item = std::make_unique<Rom::Item>();
        item->setType(type);
        add(std::move(item));
    }
    add(std::make_unique<Rom::Skill>());
    add(std::make_unique<Rom::Skill>());
    return catalog;
}

} // namespace Tavek::Fuzzing
