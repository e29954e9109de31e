/*
 * Composes help texts from glossary words, record values and a description, and compares the exact
 * strings. The parts are joined by a slash or a line break, and a value that does not apply leaves
 * its part out.
 */
#include "database/HelpText.h"

#include <gtest/gtest.h>

#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"

namespace Tavek::Common::Rom {
namespace {

TEST(HelpText, ASkillNamesTheCostsThatItHas) {
    // Placeholder 0 is the glossary word and 1 the amount. Costs of zero or below are left out, so
    // -3 and 5 give only "MP 5". An unclosed placeholder stays as text, and an empty format leaves
    // the description alone.
    const struct {
        const char* format;
        int hp, mp;
        bool newLine;
        const char* expected;
    } cases[] = {
        {"{0} {1}", 0, 0, true, "Zaps"},
        {"{0} {1}", -3, 5, false, "MP 5 / Zaps"},
        {"{1}{0}", 2, 5, true, "2HP / 5MP\nZaps"},
        {"{0} {1", 2, 0, true, "HP {1\nZaps"},
        {"", 2, 5, true, "Zaps"},
    };
    for (const auto& c : cases) {
        Glossary glossary;
        glossary.hp = "HP";
        glossary.mp = "MP";
        glossary.skillCostStr = c.format;
        Skill skill;
        skill.description = "Zaps";
        skill.option.consumptionHitpoint = c.hp;
        skill.option.consumptionMagicpoint = c.mp;
        EXPECT_EQ(Util::createSkillDescription(glossary, skill, c.newLine), c.expected);
    }
}

TEST(HelpText, EquipmentNamesItsAttackOrDefense) {
    GameSettings gs;
    gs.glossary.attackPower = "ATK";
    gs.glossary.defense = "DEF";
    gs.glossary.attrNames[1] = "Fire";
    Item item;
    item.description = "Sharp";
    // An item without a type has nothing to name, yet the separator remains.
    EXPECT_EQ(Util::createEquipmentDescription(gs, item), " / Sharp");

    item.setType(ItemType::SHIELD);
    item.equipable->defense = 4;
    EXPECT_EQ(Util::createEquipmentDescription(gs, item), "DEF 4 / Sharp");

    item.setType(ItemType::WEAPON);
    item.weapon->attack = 30;
    item.weapon->attribute = 1;
    EXPECT_EQ(Util::createEquipmentDescription(gs, item), "ATK 30 / Sharp");
    // The attribute shows only once it has an attack value of its own.
    item.weapon->attrAttack = 10;
    EXPECT_EQ(Util::createEquipmentDescription(gs, item), "ATK 30 + Fire10 / Sharp");
    // Neither number has a name in the glossary, so the value 10 stands without a word.
    for (const int unnamed : {-1, 13}) {
        item.weapon->attribute = unnamed;
        EXPECT_EQ(Util::createEquipmentDescription(gs, item), "ATK 30 + 10 / Sharp");
    }
}

} // namespace
} // namespace Tavek::Common::Rom
