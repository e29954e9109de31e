/*
 * Creates the battle commands and the four playable heroes. addHeroes first adds the commands,
 * then passes one Profile for each hero to addHero, which copies it into a new Rom::Hero record.
 * Commands, skills and items are referred to by identifiers, so the hero records hold no pointers
 * to the other records. What the heroes have in common, such as the first three commands and the
 * poison damage, is set in addHero, and what sets them apart stands in the profiles.
 */
#include "database/rom/BattleCommand.h"
#include "database/rom/Hero.h"
#include "sample/content/Content.h"

namespace Tavek::Sample {

namespace {

using Rom::BattleCommand;

namespace Commands {
// Each handle serves twice: as the key under which the command record is added, and as the
// reference in a hero's command list. Using the same constant in both places keeps them in
// agreement.
constexpr Handle attack{"command", "Attack"}, skills{"command", "Skills"}, items{"command", "Items"};
constexpr Handle guard{"command", "Guard"}, charge{"command", "Charge"}, focus{"command", "Focus"};
} // namespace Commands

void addBattleCommands(Project& project) {
    using enum BattleCommand::CommandType;
    // Returns a reference, spelled out in the return type, so that the calls below can set one
    // further field on the record itself. Only Guard, Charge and Focus need one.
    const auto command = [&](const Handle& handle, BattleCommand::CommandType type, Icon icon,
                             const char* description) -> BattleCommand& {
        auto& record = add<BattleCommand>(project, handle);
        record.type = type;
        record.icon = iconRef(icon);
        record.description = description;
        return record;
    };
    command(Commands::attack, ATTACK, Icon::Attack, "Strike with your weapon.");
    command(Commands::skills, SKILLMENU, Icon::Skill, "Use a skill or a spell.");
    command(Commands::items, ITEMMENU, Icon::Bag, "Use something from the bag.");
    // The 50 matches the half damage promised in the description; change both together.
    command(Commands::guard, GUARD, Icon::Guard, "Take half damage this turn.").power = 50;
    command(Commands::charge, CHARGE, Icon::Charge, "Gather strength for the next blow.").power = 120;
    // A command of type SKILL names its skill in refGuid, whereas the SKILLMENU command above is
    // given no skill.
    command(Commands::focus, SKILL, Icon::Eye, "Sharpen your aim and footwork.").refGuid = Skills::focus;
}

/// A value at the first level, and its gain with each level.
struct Growth {
    int first;
    // A float, so that gains such as 1.5 or 2.5 fit. Whole numbers in the braces convert too,
    // because they are constants.
    float gain;
};

// Filled with designated initializers, which must follow the order of these fields. Equipment
// slots that a hero leaves out stay at their default.
struct Profile {
    Guid model, face;
    const char* description;
    Growth hp, mp, power, vitality, magic, speed;
    Rom::Hero::Equipments equipment;
    // Pairs of a skill and the level at which it is learnt; several skills may share a level.
    std::vector<Rom::Hero::SkillLearnLevel> skills;
    /// Comes after Attack, Skills and Items.
    Guid ownCommand;
    std::vector<Guid> cannotUse;
};

void addHero(Project& project, const Handle& handle, const Profile& profile) {
    auto& hero = add<Rom::Hero>(project, handle);
    hero.graphic = profile.model;
    hero.face = profile.face;
    hero.description = profile.description;
    // Takes the two hero fields by reference, so a value and its growth are always written as a
    // pair.
    const auto set = [](int32_t& first, float& gain, Growth growth) {
        first = growth.first;
        gain = growth.gain;
    };
    set(hero.hp, hero.hpGrowth, profile.hp);
    set(hero.mp, hero.mpGrowth, profile.mp);
    set(hero.power, hero.powerGrowth, profile.power);
    set(hero.vitality, hero.vitalityGrowth, profile.vitality);
    set(hero.magic, hero.magicGrowth, profile.magic);
    set(hero.speed, hero.speedGrowth, profile.speed);
    hero.poisonDamegePercent = 5;
    hero.equipments = profile.equipment;
    hero.skillLearnLevelsList = profile.skills;
    // The order of this list puts the hero's own command fourth, after the three shared ones.
    hero.battleCommandList = {Commands::attack, Commands::skills, Commands::items, profile.ownCommand};
    // Only exclusions are written. An item missing from cannotUse gets no entry, so a new weapon
    // that a hero shouldn't use has to be added to that hero's list.
    for (const Guid& item : profile.cannotUse)
        hero.availableItemsList[item] = false;
}

} // namespace

void addHeroes(Project& project) {
    using namespace Items;
    using namespace Skills;
    addBattleCommands(project);

    // Shared by Mira and Suzu. The round shield isn't in it, so neither is barred from that one.
    // None of the four heroes starts with an item from their own cannotUse list; keep it so when
    // changing either.
    const std::vector<Guid> heavyGear{sword, flameSword, axe, greatAxe, kiteShield, helmet, mail};
    addHero(project, Heroes::rowan,
            {.model = Models::rowan,
             .face = Faces::rowan,
             .description = "The lighthouse keeper's apprentice. Quick with a sword, quicker up the stairs.",
             .hp = {52, 9},
             .mp = {10, 2},
             .power = {20, 3},
             .vitality = {12, 2},
             .magic = {6, 1},
             .speed = {14, 2},
             .equipment = {.weapon = sword, .body = tunic},
             .skills = {{crossCut, 1}, {whirlwind, 2}, {leadCharge, 4}},
             .ownCommand = Commands::focus,
             .cannotUse = {axe, greatAxe, staff, wand, dreamWand, robe}});
    addHero(project, Heroes::mira,
            {.model = Models::mira,
             .face = Faces::mira,
             .description = "The village witch. Has read about dragons, and cannot wait to meet one.",
             .hp = {40, 7},
             .mp = {24, 5},
             .power = {12, 2},
             .vitality = {9, 1.5f},
             .magic = {18, 3},
             .speed = {16, 2},
             .equipment = {.weapon = staff, .head = hat, .body = tunic},
             .skills = {{fire, 1}, {lullaby, 1}, {homeward, 1}, {thunder, 2}, {frost, 3}, {siphon, 4}, {banish, 5}},
             .ownCommand = Commands::guard,
             .cannotUse = heavyGear});
    // Has the most HP and the least speed of the four at the first level, 66 and 8. Swords aren't
    // among the exclusions, so only staffs, wands, the robe and the hat are barred.
    addHero(project, Heroes::bram,
            {.model = Models::bram,
             .face = Faces::bram,
             .description = "Has guarded the gate for thirty years. Nothing has ever come through it.",
             .hp = {66, 11},
             .mp = {8, 2},
             .power = {22, 3},
             .vitality = {14, 2.5f},
             .magic = {4, 1},
             .speed = {8, 1},
             .equipment = {.weapon = axe, .shield = roundShield, .head = helmet, .body = tunic},
             .skills = {{bash, 1}, {rally, 1}, {allOut, 2}, {bulwark, 3}, {warCry, 4}},
             .ownCommand = Commands::charge,
             .cannotUse = {staff, wand, dreamWand, robe, hat}});
    // The skills at levels 1 to 5 leave no level without a new one, as with Mira; Rowan learns
    // nothing at level 3.
    addHero(
        project, Heroes::suzu,
        {.model = Models::suzu,
         .face = Faces::suzu,
         .description = "A shrine healer from across the sea, whom the lantern once guided ashore.",
         .hp = {44, 8},
         .mp = {22, 4},
         .power = {13, 2},
         .vitality = {10, 2},
         .magic = {16, 3},
         .speed = {12, 2},
         .equipment = {.weapon = wand, .body = robe},
         .skills = {{mend, 1}, {purify, 1}, {prayer, 1}, {warmLight, 2}, {rekindle, 3}, {sunbeam, 4}, {daybreak, 5}},
         .ownCommand = Commands::guard,
         .cannotUse = heavyGear});
}

} // namespace Tavek::Sample
