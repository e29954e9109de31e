/*
 * Keeps the heroes who travel and those set aside, the stock of items, the money, and the changed
 * names and looks. Heroes pass between the two lists as shared objects, so one who leaves and
 * returns keeps level, equipment and wounds; a new one is built from its record. Changes to the
 * stock go through SetItemNum, which applies the item's limit and feeds a tally of what was
 * gained. The catalog is held by pointer and must outlive the party.
 */
#include "shell/gamedata/Party.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {
namespace {

using HeroList = std::vector<std::shared_ptr<Hero>>;

constexpr int MAX_EXP_PER_LEVEL = 120'000;
/// Of each row of the experience table, against the middle one.
constexpr double GROWTH_RATE_FACTORS[] = {1.02, 1.01, 1.0, 0.99, 0.98};

// Looks through `rom`, so a hero without a record must not enter either list; readHeroes drops
// such heroes for that reason.
std::shared_ptr<Hero> findHero(const HeroList& heroes, const Guid& guid) {
    const auto found = std::ranges::find(heroes, guid, [](const auto& hero) { return hero->rom->guId; });
    return found == heroes.end() ? nullptr : *found;
}

bool moveHero(const Guid& guid, HeroList& from, HeroList& to) {
    // This copy keeps the hero alive between leaving one list and entering the other. The hero
    // joins at the end, so a return does not restore the former position.
    const std::shared_ptr<Hero> hero = findHero(from, guid);
    if (!hero)
        return false;
    std::erase(from, hero);
    to.push_back(hero);
    return true;
}

// Looks at the whole list in any order, whereas Hero::learnSkills stops at the first entry out of
// order.
std::vector<Rom::Skill*> startingSkills(const Catalog& catalog, const Rom::Hero& rom, int level) {
    std::vector<Rom::Skill*> skills;
    for (const Rom::Hero::SkillLearnLevel& entry : rom.skillLearnLevelsList) {
        auto* skill = catalog.getItemFromGuid<Rom::Skill>(entry.skill);
        if (skill && entry.level <= level)
            skills.push_back(skill);
    }
    return skills;
}

Hero::Equipments startingEquipment(const Catalog& catalog, const Rom::Hero::Equipments& worn) {
    const auto item = [&](const Guid& guid) { return catalog.getItemFromGuid<Rom::Item>(guid); };
    // The order must be that of Hero::Slot, which indexes the array.
    return {item(worn.weapon), item(worn.shield),       item(worn.head),
            item(worn.body),   item(worn.accessory[0]), item(worn.accessory[1])};
}

void saveHeroes(const HeroList& heroes, BinaryWriter& writer) {
    writer.list(heroes, [&](const auto& hero) { GameDataManager::saveChunk(*hero, writer); });
}

void readHeroes(Catalog& catalog, HeroList& heroes, BinaryReader& reader) {
    Layout::repeat(reader, [&] {
        // The record is read before it is judged, so dropping a hero does not disturb the position
        // of the next one.
        if (auto hero = Layout::readRecord<Hero>(catalog, reader); hero.rom)
            heroes.push_back(std::make_shared<Hero>(std::move(hero)));
    });
}

} // namespace

const Party::ExpTable Party::expTable = createExpTable();

// Entry `level - 1` holds the total that ends that level, which is where the next one begins. The
// middle row starts 26, 84, 186, from steps of 26, 58 and 102. Steps reach the cap from level 50
// on, where the formula would give 126250. Scaling the running total, not each step, keeps
// rounding errors from piling up.
Party::ExpTable Party::createExpTable() {
    ExpTable table;
    int total = 0;
    for (int level = 1; level <= Hero::MAX_LEVEL; ++level) {
        total += std::min(25 * level + level * level * level, MAX_EXP_PER_LEVEL);
        for (size_t row = 0; row < table.size(); ++row)
            table[row][level - 1] = toInt(total * GROWTH_RATE_FACTORS[row]);
    }
    return table;
}

const Party::ExpRow& Party::expRow(const Rom::Hero& rom) {
    // A growth rate outside the table uses the nearest row.
    return expTable[std::clamp(rom.levelGrowthRate, 0, countOf(expTable) - 1)];
}

int Party::expForLevel(const Rom::Hero& rom, int level) {
    // The inverse of the level lookup in Hero: level 2 begins at the first entry and level 3 at
    // the second, hence the offset of 2. Levels above the maximum count as the maximum.
    return level < 2 ? 0 : expRow(rom)[std::min(level, Hero::MAX_LEVEL) - 2];
}

Party::Party(Catalog& catalog) : inventoryMax(catalog.getGameSettings()->inventoryMax), catalog(&catalog) {}

// The order matters: growth needs the level, the bonus goes on top of growth, and the points are
// filled from maxima that already include the bonus.
std::shared_ptr<Hero> Party::createHeroFromRom(Catalog& catalog, Rom::Hero& rom) {
    auto hero = std::make_shared<Hero>();
    hero->rom = &rom;
    hero->level = std::clamp(rom.level, 1, Hero::MAX_LEVEL);
    hero->exp = expForLevel(rom, hero->level);
    hero->resetParameters();
    hero->skills = startingSkills(catalog, rom, hero->level);
    hero->equipments = startingEquipment(catalog, rom.equipments);
    // HP is still 0 here, which a consistency pass would turn into DOWN; that pass waits until the
    // points are filled.
    hero->refreshEquipmentEffect(false);
    hero->hitpoint = hero->maxHitpoint;
    hero->magicpoint = hero->maxMagicpoint;
    hero->consistency();
    return hero;
}

std::shared_ptr<Hero> Party::AddMember(Rom::Hero* rom) {
    // A hero who comes back from `others` also gives null: only a newly built one is returned.
    if (!rom || moveHero(rom->guId, others, members))
        return nullptr;
    return members.emplace_back(createHeroFromRom(*catalog, *rom));
}

void Party::RemoveMember(const Guid& hero) {
    moveHero(hero, members, others);
}

std::shared_ptr<Hero> Party::GetMember(const Guid& hero, bool includeOthers) const {
    const std::shared_ptr<Hero> member = findHero(members, hero);
    return member || !includeOthers ? member : findHero(others, hero);
}

// A hero met for the first time is built and put among `others`, so changes made before joining
// are still there when AddMember moves the hero over.
std::shared_ptr<Hero> Party::GetHero(const Guid& hero) {
    if (auto known = GetMember(hero, true))
        return known;
    auto* rom = catalog->getItemFromGuid<Rom::Hero>(hero);
    return rom ? others.emplace_back(createHeroFromRom(*catalog, *rom)) : nullptr;
}

bool Party::ExistMember(const Guid& hero) const {
    return GetMember(hero) != nullptr;
}

bool Party::isGameOver() const {
    // Also true for a party without members.
    return std::ranges::none_of(members, [](const auto& member) { return member->hitpoint > 0; });
}

std::string Party::getHeroName(const Guid& hero) const {
    if (const std::string* changed = changedHeroName.find(hero))
        return *changed;
    const auto* rom = catalog->getItemFromGuid<Rom::Hero>(hero);
    return rom ? rom->name : std::string();
}

void Party::setHeroName(const Guid& hero, std::string name) {
    changedHeroName[hero] = std::move(name);
}

void Party::AddChangedGraphic(const Guid& hero, const Guid& face, const Guid& model) {
    changedHeroGraphic[hero] = {face, model};
}

Party::ChangedGraphic Party::graphicOf(const Rom::Hero& rom) const {
    const ChangedGraphic* changed = changedHeroGraphic.find(rom.guId);
    return changed ? *changed : ChangedGraphic{rom.face, rom.graphic};
}

Guid Party::getMemberFace(int index) const {
    // An index outside the party gives an empty Guid.
    return isIndexOf(index, members) ? getMemberFace(*members[index]->rom) : Guid{};
}

Guid Party::getMemberGraphic(int index) const {
    return isIndexOf(index, members) ? getMemberGraphic(*members[index]->rom) : Guid{};
}

Guid Party::getMemberFace(const Rom::Hero& rom) const {
    return graphicOf(rom).face;
}

Guid Party::getMemberGraphic(const Rom::Hero& rom) const {
    return graphicOf(rom).model;
}

void Party::SetMoney(int value) {
    money = std::clamp(value, 0, MAX_MONEY);
}

void Party::AddMoney(int value) {
    // The sum is made in 64 bits and clamped twice, first to int and then to the money range, so a
    // large gain ends at the maximum and a large cost at 0.
    SetMoney(clampToInt(int64_t{money} + value));
}

std::shared_ptr<Party::ItemStack> Party::findStack(const Guid& item) const {
    const auto found = std::ranges::find(items, item, [](const auto& stack) { return stack->item->guId; });
    return found == items.end() ? nullptr : *found;
}

// Worn items count for travelling members only, not for `others`. A stack of 3 with two members
// wearing one each gives 5.
int Party::GetItemNum(const Guid& item, bool includeEquipped) const {
    const std::shared_ptr<ItemStack> stack = findStack(item);
    int64_t num = stack ? stack->num : 0;
    if (includeEquipped) {
        const auto isItem = [&](const Rom::Item* worn) { return worn && worn->guId == item; };
        for (const auto& member : members)
            num += std::ranges::count_if(member->equipments, isItem);
    }
    return clampToInt(num);
}

void Party::AddItem(const Guid& item, int amount) {
    // A negative amount removes items; one larger than the stock empties the stack.
    SetItemNum(item, clampToInt(int64_t{GetItemNum(item)} + amount));
}

void Party::SetItemNum(const Guid& item, int num) {
    auto* rom = catalog->getItemFromGuid<Rom::Item>(item);
    if (!rom)
        return;
    // The limit applies before the tally, which therefore counts only what was really received:
    // with a limit of 99 and 95 in stock, adding 10 tallies 4.
    num = std::min(num, rom->maxNum);
    const int before = GetItemNum(item);
    if (num > 0 && num > before)
        AddItemToDict(item, clampToInt(int64_t{num} - before));

    // A list may still hold a stack that is removed here, and must see that it is empty.
    const std::shared_ptr<ItemStack> stack = findStack(item);
    if (stack)
        stack->num = num;
    if (num < 1)
        std::erase(items, stack);
    else if (!stack)
        items.push_back(std::make_shared<ItemStack>(ItemStack{rom, num}));
}

// SetItemNum calls this for increases only, so using or losing items leaves the tally as it was.
void Party::AddItemToDict(const Guid& item, int num) {
    int& tally = itemDict[item];
    tally = clampToInt(int64_t{tally} + num);
}

int Party::checkInventoryEmptyNum() const {
    // A negative `inventoryMax` stands for the limit in the game settings. Stacks are counted, not
    // single items, and the result is negative when there are more stacks than the limit.
    const int64_t limit = inventoryMax < 0 ? catalog->getGameSettings()->inventoryMax : inventoryMax;
    return clampToInt(limit - countOf(items));
}

// The order is the file format and must match `load`. A new field belongs at the end, where older
// saves simply stop short of it.
void Party::save(BinaryWriter& writer) const {
    saveHeroes(members, writer);
    saveHeroes(others, writer);
    writer.list(items, [&](const auto& stack) { writer(stack->item->guId, stack->num); });
    writer(money);
    Layout::counted(writer, itemDict);
    Layout::counted(writer, changedHeroGraphic);
    Layout::counted(writer, changedHeroName);
    writer(inventoryMax);
}

// Heroes, stacks and graphics whose records have left the game are dropped; the tally and the names are kept.
void Party::load(Catalog& records, BinaryReader& reader) {
    readHeroes(records, members, reader);
    readHeroes(records, others, reader);
    Layout::repeat(reader, [&] {
        // Braces evaluate from left to right, so the Guid is read before the number, as it was
        // written.
        const ItemStack stack{records.getItemFromGuid<Rom::Item>(reader.readGuid()), reader.read<int>()};
        if (stack.item)
            items.push_back(std::make_shared<ItemStack>(stack));
    });
    reader(money);
    Layout::counted(reader, itemDict);
    Layout::repeat(reader, [&] {
        // Both parts are read before the hero is looked up, so that a dropped entry is still
        // consumed.
        const Guid hero = reader.readGuid();
        const auto graphic = reader.read<ChangedGraphic>();
        if (records.getItemFromGuid<Rom::Hero>(hero))
            changedHeroGraphic[hero] = graphic;
    });
    Layout::counted(reader, changedHeroName);
    // In a payload that ends earlier, the limit set by the constructor stays.
    reader(inventoryMax);
}

} // namespace Tavek::Common::GameData
