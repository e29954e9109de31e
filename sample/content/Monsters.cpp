/*
 * Creates the monsters from one Species description each. addMonsters calls addWildlife and
 * addCryptDwellers, which pass the descriptions to addMonster; that copies the figures, drops and
 * moves into a new Monster record and leaves the resistances to setResistances. A species names
 * only what differs from the defaults, so an absent resistance, drop or evasion means zero. The
 * descriptions are temporary: nothing keeps them once the record is filled.
 */
#include "database/rom/Monster.h"
#include "sample/content/Content.h"

namespace Tavek::Sample {

namespace {

using Rom::Monster;
using enum Monster::ActionType;
using enum Monster::AIPattern;

/// Whom a monster brings to a random encounter.
enum class Company { Alone, ItsKind, Anyone };

// Written by position, so a move with a health limit but no skill needs empty braces between, as
// in the crab's {3, ESCAPE, {}, 50}.
struct Move {
    /// Turns repeat after the last one named. The moves of turn 0 are drawn when no other fits.
    int turn;
    Monster::ActionType action;
    Guid skill;
    /// In percent.
    int maxHealth = 100;
};

// A drop left out of a species keeps an empty item and a chance of 0 percent.
struct Drop {
    Guid item;
    int percent = 0;
};

// Designated initializers must follow the order of these fields. Those without a default, such as
// hp, attack or exp, would silently become 0 when left out, so give them for each species.
struct Species {
    Guid model, picture, attackEffect;
    int hp, mp = 0, attack, defense, speed, evasion = 0;
    /// Resistances in percent; a negative one is a weakness.
    int fire = 0, ice = 0, thunder = 0, light = 0, ailments = 0;
    int exp, money;
    Drop common, rare;
    // Stored as a number in encountType, so the order of the enumerators in Company is part of the
    // data: Alone is 0, ItsKind 1 and Anyone 2.
    Company company = Company::Anyone;
    Monster::AIPattern mind = NORMAL;
    std::vector<Move> moves;
};

// Slot A is fire, B ice, C thunder and E light; a species has no field for slot D. One ailments
// figure goes to six resistances, death among them, so the dragon's 100 covers instant death as
// well as poison and sleep.
void setResistances(Monster& monster, const Species& species) {
    monster.attrADefense = species.fire;
    monster.attrBDefense = species.ice;
    monster.attrCDefense = species.thunder;
    monster.attrEDefense = species.light;
    monster.poisonResistant = monster.sleepResistant = monster.paralysisResistant = species.ailments;
    monster.confusionResistant = monster.fascinationResistant = monster.deathResistant = species.ailments;
}

void addMonster(Project& project, const Handle& handle, const Species& species) {
    auto& monster = add<Monster>(project, handle);
    // Decided once, while the record is made, so the project's choice of battle view has to be
    // settled before addMonsters runs. Each species gives both a model and a picture to suit
    // either.
    monster.graphic = hasFlatBattles(project) ? species.picture : species.model;
    monster.attackEffect = species.attackEffect;
    monster.hitpoint = species.hp;
    monster.magicpoint = species.mp;
    monster.attack = species.attack;
    monster.defense = species.defense;
    monster.speed = species.speed;
    monster.evasion = species.evasion;
    // The same for every monster; only evasion, on the other side of an attack, varies by species.
    monster.dexterity = 95;
    setResistances(monster, species);

    monster.exp = species.exp;
    monster.money = species.money;
    monster.dropItemA = species.common.item;
    monster.dropItemAPercent = species.common.percent;
    monster.dropItemB = species.rare.item;
    monster.dropItemBPercent = species.rare.percent;

    monster.encountType = int32_t(species.company);
    monster.aiPattern = species.mind;
    // Copies the moves in their given order, repeated ones included. The reference is filled
    // before the next emplace_back, which may move the earlier entries.
    for (const Move& move : species.moves) {
        Monster::ActionPattern& pattern = monster.actionList.emplace_back();
        pattern.turn = move.turn;
        pattern.action = move.action;
        pattern.refByAction = move.skill;
        pattern.maxHPPercent = move.maxHealth;
    }
}

// clang-format off
void addWildlife(Project& project) {
    // Entries may be repeated to shift the balance: of the slime's three moves for turn 0, two are
    // ATTACK and one is DO_NOTHING.
    addMonster(project, Monsters::slime, {
        .model = Models::slime, .picture = MonsterPictures::slime, .attackEffect = Effects::blow,
        .hp = 16, .attack = 22, .defense = 4, .speed = 5, .fire = -50,
        .exp = 14, .money = 8, .common = {Items::herb, 30},
        .moves = {{0, ATTACK}, {0, ATTACK}, {0, DO_NOTHING}}});
    addMonster(project, Monsters::bat, {
        .model = Models::bat, .picture = MonsterPictures::bat, .attackEffect = Effects::bite,
        .hp = 14, .mp = 4, .attack = 22, .defense = 2, .speed = 20, .evasion = 10, .thunder = -50,
        .exp = 16, .money = 9, .common = {Items::remedy, 20},
        .mind = CLEVER, .moves = {{0, ATTACK}, {2, SKILL, Skills::leech}}});
    addMonster(project, Monsters::wolf, {
        .model = Models::wolf, .picture = MonsterPictures::wolf, .attackEffect = Effects::bite,
        .hp = 44, .attack = 32, .defense = 6, .speed = 18,
        .exp = 40, .money = 20, .common = {Items::bread, 40}, .rare = {Items::boots, 10},
        .company = Company::Alone, .mind = TRICKY, .moves = {{0, ATTACK}, {3, CRITICAL}}});
    // By the rule given at Move, the crab attacks on turn 1, guards on turn 2 and may flee on turn
    // 3, but only at 50 percent health or less, which is 9 of its 18 HP. Above that, turn 3 falls
    // back to the attack of turn 0.
    addMonster(project, Monsters::crab, {
        .model = Models::crab, .picture = MonsterPictures::crab, .attackEffect = Effects::slash,
        .hp = 18, .attack = 24, .defense = 16, .speed = 6, .thunder = -100,
        .exp = 18, .money = 14, .rare = {Items::pearl, 15},
        .company = Company::ItsKind, .moves = {{0, ATTACK}, {2, GUARD}, {3, ESCAPE, {}, 50}}});
    // The burst is tied to 40 percent health: 26 * 0.4 = 10.4, so it takes 10 HP or less.
    addMonster(project, Monsters::toadstool, {
        .model = Models::toadstool, .picture = MonsterPictures::toadstool, .attackEffect = Effects::blow,
        .hp = 26, .mp = 8, .attack = 28, .defense = 6, .speed = 7, .fire = -100,
        .exp = 26, .money = 12, .common = {Items::remedy, 40}, .rare = {Items::seed, 5},
        .mind = CLEVER, .moves = {{0, ATTACK}, {1, SKILL, Skills::spores}, {3, SKILL, Skills::burst, 40}}});
}

void addCryptDwellers(Project& project) {
    // Has two skills on turn 2, so either may come then. Its mp must cover them, as for any
    // species with a SKILL move.
    addMonster(project, Monsters::ghost, {
        .model = Models::ghost, .picture = MonsterPictures::ghost, .attackEffect = Effects::dark,
        .hp = 24, .mp = 8, .attack = 30, .defense = 10, .speed = 13, .evasion = 10, .light = -100, .ailments = 50,
        .exp = 30, .money = 15, .common = {Items::ether, 25},
        .mind = CLEVER, .moves = {{0, ATTACK}, {2, SKILL, Skills::wail}, {2, SKILL, Skills::beckon}}});
    addMonster(project, Monsters::skeleton, {
        .model = Models::skeleton, .picture = MonsterPictures::skeleton, .attackEffect = Effects::slash,
        .hp = 34, .attack = 36, .defense = 10, .speed = 11, .light = -100, .ailments = 30,
        .exp = 36, .money = 18, .common = {Items::potion, 25}, .rare = {Items::helmet, 10},
        .mind = TRICKY, .moves = {{0, ATTACK}, {0, ATTACK}, {0, GUARD}}});
    // Has no move for turn 0, because turns 1 and 2 are both named and carry no health limit: it
    // charges, strikes, and starts over. Adding a later turn would leave a gap with nothing to
    // fall back on.
    addMonster(project, Monsters::golem, {
        .model = Models::golem, .picture = MonsterPictures::golem, .attackEffect = Effects::blow,
        .hp = 90, .attack = 40, .defense = 18, .speed = 3, .fire = 50, .ice = -50, .ailments = 60,
        .exp = 90, .money = 45, .common = {Items::bomb, 50}, .rare = {Items::pearl, 25},
        .company = Company::Alone, .moves = {{1, CHARGE}, {2, ATTACK}}});
    // A cycle of four turns: attack, breath, charge, attack. The last is named although it equals
    // the move of turn 0, since it makes the cycle four turns long and puts a blow right after the
    // charge.
    addMonster(project, Monsters::dragon, {
        .model = Models::dragon, .picture = MonsterPictures::dragon, .attackEffect = Effects::bite,
        .hp = 330, .mp = 40, .attack = 54, .defense = 12, .speed = 12, .fire = 50, .ice = -60, .ailments = 100,
        .exp = 300, .money = 200, .common = {Items::pearl, 100},
        .company = Company::Alone, .moves = {{0, ATTACK}, {2, SKILL, Skills::breath}, {3, CHARGE}, {4, ATTACK}}});
}
// clang-format on

} // namespace

// The two groups are independent; their order is only that of the records.
void addMonsters(Project& project) {
    addWildlife(project);
    addCryptDwellers(project);
}

} // namespace Tavek::Sample
