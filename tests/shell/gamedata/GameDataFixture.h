/*
 * Builds a small game database in memory beside a running host, so that tests of party, hero and
 * save code can alter records and see the effect. Member initializers create the records in
 * declaration order and hand them to the catalog; tests reach them through references. The
 * constructor body then makes this catalog the global one and sets the few values that tests
 * calculate with.
 */
#pragma once

#include <gmock/gmock.h>

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "host/Engine.h"
#include "shell/gamedata/GameDataManager.h"
#include "support/ByteBuilder.h"

namespace Tavek::Testing {

using Common::Catalog;
using Common::GameDataManager;
using Common::GameData::Party;
using Common::GameData::SystemData;
using Ailments = Common::GameData::Hero::StatusAilments;
namespace GameData = Common::GameData;
namespace Rom = Common::Rom;

/// A catalog in memory with two heroes, a few items and skills, and GUIDs that are the same in every process.
class GameDataFixture : public testing::Test {
protected:
    GameDataFixture() {
        Catalog::sInstance = &catalog;
        ada.hp = 100;
        ada.hpGrowth = 10;
        sword.weapon->attack = 50;
        mail.equipable->hitpoint = 100;
        mail.equipable->defense = 7;
    }

    template <class T>
    T& add(std::string name) {
        auto record = std::make_unique<T>();
        // Counts up from 1, so a new member placed between the others shifts the GUIDs after it;
        // the eight records here take 1 to 8.
        record->guId = testGuid(++recordCount);
        record->name = std::move(name);
        return *catalog.addItem(std::move(record));
    }

    Rom::Item& addItem(std::string name, Rom::ItemType type) {
        auto& item = add<Rom::Item>(std::move(name));
        item.setType(type);
        return item;
    }

    std::optional<Host::Engine> host{std::in_place};
    Catalog catalog;
    // Must stay above the references below, whose initializers already call add and count with it.
    uint8_t recordCount = 0;
    Rom::GameSettings& settings = *catalog.getGameSettings();
    Rom::Hero& ada = add<Rom::Hero>("Ada");
    Rom::Hero& ben = add<Rom::Hero>("Ben");
    Rom::Item& potion = addItem("Potion", Rom::ItemType::EXPENDABLE);
    Rom::Item& sword = addItem("Sword", Rom::ItemType::WEAPON);
    Rom::Item& mail = addItem("Mail", Rom::ItemType::ARMOR);
    Rom::Skill& fire = add<Rom::Skill>("Fire");
    Rom::Skill& ice = add<Rom::Skill>("Ice");
    Rom::Skill& heal = add<Rom::Skill>("Heal");
    /// Names no record.
    const Guid gone = testGuid(200);
};

} // namespace Tavek::Testing
