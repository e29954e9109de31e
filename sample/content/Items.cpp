/*
 * Creates every item of the sample: medicines, tools, weapons and armour. addItems makes one Stock
 * around the project and passes it to four functions, one for each group. Stock's item method adds
 * the record and fills the fields common to all, and its other methods build on that for one kind
 * of item. They return a reference into the new record, except tool, so a caller can set whatever
 * is special about an item straight after the call.
 */
#include "database/rom/Item.h"
#include "sample/Settings.h"
#include "sample/content/Content.h"

namespace Tavek::Sample {

namespace {

using Rom::Item;
using enum Rom::ItemType;

/// What a shop window shows of an item. One without a price can be neither sold nor thrown away.
struct Label {
    // The fields are given by position in the calls below, so their order here matters.
    Handle handle;
    Icon icon;
    int price;
    const char* description;
};

class Stock {
public:
    explicit Stock(Project& project) : mProject(project) {}

    // The type is set before anything else, and the helpers reach through expendable, weapon or
    // equipable only after this returns. The limit of 9 applies to all items, since each is
    // created here.
    Item& item(Rom::ItemType type, const Label& label) {
        Item& item = add<Item>(mProject, label.handle);
        item.setType(type);
        item.icon = iconRef(label.icon);
        item.price = label.price;
        item.description = label.description;
        item.maxNum = 9;
        return item;
    }

    // Usable in the field and in battle unless the caller changes it, as the seed does. The
    // amounts restored are left to the caller.
    Item::Expendable& medicine(const Label& label, const Guid& effect = Effects::heal) {
        Item::Expendable& use = *item(EXPENDABLE, label).expendable;
        use.effect = effect;
        use.availableInField = use.availableInBattle = true;
        return use;
    }

    // Usable only in the field, and does its work through a common event instead of restoring
    // anything. It returns nothing, since no caller has more to set.
    void tool(const Label& label, const Guid& commonEvent) {
        Item::Expendable& use = *item(EXPENDABLE, label).expendable;
        use.availableInField = true;
        use.commonExec = commonEvent;
    }

    // Usable in battle only by default; the scroll adds the field through the returned reference.
    // What the item does is left to the skill.
    Item::ExpendableWithSkill& charm(const Label& label, const Guid& skill) {
        Item::ExpendableWithSkill& use = *item(EXPENDABLE_WITH_SKILL, label).expendableWithSkill;
        use.skill = skill;
        use.availableInBattle = true;
        return use;
    }

    // Fills two parts of the record, weapon and equipable, and returns the whole item because
    // callers change either: the dream wand needs both.
    Item& weapon(const Label& label, int attack, const Guid& model, const Guid& effect) {
        Item& weapon = item(WEAPON, label);
        weapon.model = model;
        weapon.weapon->attack = attack;
        weapon.weapon->effect = effect;
        // An armed hero's chance to hit comes from the equipment alone.
        weapon.equipable->dexterity = 98;
        weapon.equipable->critical = 5;
        return weapon;
    }

    // Serves shields, headgear, body armour and accessories alike. Only the shields pass a model;
    // the others keep the empty default.
    Item::Equipable& gear(Rom::ItemType type, const Label& label, int defense, const Guid& model = {}) {
        Item& gear = item(type, label);
        gear.model = model;
        gear.equipable->defense = defense;
        return *gear.equipable;
    }

private:
    Project& mProject;
};

// hitpoint is a fixed amount and hitpointPercent a share of the full HP, so 50 means half for the
// bread. The descriptions repeat these numbers as plain text and must be changed with them.
void addMedicines(Stock& stock) {
    stock.medicine({Items::herb, Icon::Herb, 8, "Restores 30 HP."}).hitpoint = 30;
    stock.medicine({Items::potion, Icon::Potion, 20, "Restores 80 HP."}).hitpoint = 80;
    stock.medicine({Items::bread, Icon::Bread, 12, "Still warm. Restores half of all HP."}).hitpointPercent = 50;
    stock.medicine({Items::ether, Icon::Ether, 24, "Restores 20 MP."}).magicpoint = 20;

    auto& elixir = stock.medicine({Items::elixir, Icon::Elixir, 120, "Restores all HP and MP."});
    elixir.hitpointPercent = elixir.magicpointPercent = 100;

    auto& remedy = stock.medicine({Items::remedy, Icon::Antidote, 6, "Cures poison and any ailment."}, Effects::cure);
    // Sets five ailment flags but not recoveryDown, which is left to the feather.
    remedy.recoveryPoison = remedy.recoverySleep = remedy.recoveryParalysis = true;
    remedy.recoveryConfusion = remedy.recoveryFascination = true;

    auto& feather = stock.medicine({Items::feather, Icon::Feather, 30, "Revives a fallen friend."}, Effects::revive);
    feather.recoveryDown = true;
    feather.hitpointPercent = 50;

    auto& seed = stock.medicine({Items::seed, Icon::Seed, 60, "Raises HP and power for good."}, Effects::powerUp);
    // Undoes the default from medicine, as the gain is permanent and meant for use outside battle.
    seed.availableInBattle = false;
    seed.maxHitpoint = 8;
    seed.power = 3;
}

void addTools(Stock& stock) {
    stock.charm({Items::bomb, Icon::Bomb, 25, "Scorches every enemy."}, Skills::explosion);
    stock.charm({Items::scroll, Icon::Scroll, 40, "Heals the whole party."}, Skills::warmLight).availableInField = true;
    stock.tool({Items::bell, Icon::Bell, 15, "Ring it to return to Gullhaven."}, CommonEvents::goHome);
    stock.tool({Items::chart, Icon::Scroll, 0, "Shows the island, and where to go next."}, CommonEvents::readChart);
    // Pearl and lantern need nothing beyond the common fields, so item is called directly. The
    // lantern's price of 0 keeps it from being sold, while the pearl is there to be.
    stock.item(NO_EFFECT, {Items::pearl, Icon::Gem, 100, "Of no use, but the merchant pays well for it."});
    stock.item(NO_EFFECT, {Items::lantern, Icon::Lantern, 0, "The light of Gullhaven. Take it home."});
}

void addWeapons(Stock& stock) {
    stock.weapon({Items::sword, Icon::Sword, 30, "Plain, and well kept."}, 10, Weapons::sword, Effects::slash);
    stock.weapon({Items::axe, Icon::Axe, 36, "Mostly used on firewood."}, 12, Weapons::axe, Effects::slash);
    stock.weapon({Items::staff, Icon::Staff, 20, "For spells and for walking."}, 6, Weapons::staff, Effects::blow);
    stock.weapon({Items::wand, Icon::Wand, 20, "Hung with paper charms."}, 6, Weapons::wand, Effects::blow);

    Item& ember = stock.weapon({Items::flameSword, Icon::FlameSword, 110, "A sword that burns what it cuts."}, 16,
                               Weapons::flameSword, Effects::fire);
    ember.weapon->attribute = int(Element::Fire);
    ember.weapon->attrAttack = 4;

    Item& splitter = stock.weapon({Items::greatAxe, Icon::Axe, 130, "Armour means nothing to it."}, 18, Weapons::axe,
                                  Effects::slash);
    // The formula has no term for the target's defence, as the description promises. With an a.atk
    // of 50 it gives 50 * 0.4 = 20, plus the random part.
    splitter.weapon->formula = "a.atk*0.4+rand(0,4)";

    // The attribute field holds an element or an ailment in the same int. Sleep is the number
    // right after poison, so it is counted from that constant.
    constexpr int sleepAttack = Item::Weapon::ATTR_POISON_INDEX + 1;
    Item& dream = stock.weapon({Items::dreamWand, Icon::Wand, 70, "May put an enemy to sleep."}, 14, Weapons::wand,
                               Effects::lullaby);
    dream.weapon->attribute = sleepAttack;
    dream.weapon->attrAttack = 40;
    dream.equipable->magic = 4;
}

void addArmour(Stock& stock) {
    stock.gear(SHIELD, {Items::roundShield, Icon::RoundShield, 30, "Light oak."}, 4, Weapons::roundShield);
    // attrADefense is the fire resistance, the same slot that the monsters use for fire. The
    // amulet sets it too, with twice the value.
    stock.gear(SHIELD, {Items::kiteShield, Icon::KiteShield, 60, "Keeps off fire."}, 6, Weapons::kiteShield)
        .attrADefense = 25;
    stock.gear(HEAD, {Items::helmet, Icon::Helmet, 35, "Dented, but sound."}, 4);
    stock.gear(HEAD, {Items::hat, Icon::Hat, 25, "Keeps the thoughts warm."}, 2).magic = 2;
    stock.gear(ARMOR, {Items::tunic, Icon::Robe, 10, "Everyday clothes."}, 2);
    stock.gear(ARMOR, {Items::mail, Icon::Armour, 70, "Heavy rings of iron."}, 8);
    stock.gear(ARMOR, {Items::robe, Icon::Robe, 50, "Stitched with spells."}, 5).magicpoint = 6;
    // Gives no defence at all; its whole worth is the magic set on the returned reference.
    stock.gear(ACCESSORY, {Items::ring, Icon::Ring, 80, "Strengthens magic."}, 0).magic = 6;

    auto& amulet = stock.gear(ACCESSORY, {Items::amulet, Icon::Amulet, 60, "Wards off fire and poison."}, 1);
    amulet.attrADefense = 50;
    amulet.poisonResistant = 100;

    auto& boots = stock.gear(ACCESSORY, {Items::boots, Icon::Boots, 45, "Strike first, and dodge."}, 1);
    boots.speed = 8;
    boots.evasion = 10;
}

} // namespace

// The groups don't depend on one another; their order only decides the order in which the records
// are added.
void addItems(Project& project) {
    Stock stock(project);
    addMedicines(stock);
    addTools(stock);
    addWeapons(stock);
    addArmour(stock);
}

} // namespace Tavek::Sample
