#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Guid.h"
#include "core/OrderedMap.h"
#include "shell/gamedata/Hero.h"

namespace Tavek::Common::GameData {

/// The heroes, their inventory and their money. The GameDataManager owns it.
class Party final : public IGameDataItem {
public:
    /// Kept by those who add members, not by AddMember.
    static constexpr int MAX_PARTY = 4;
    /// The usual stack limit; each item has its own.
    static constexpr int MAX_ITEM = 99;
    static constexpr int MAX_MONEY = 9'999'999;

    struct ItemStack {
        Rom::Item* item = nullptr;
        int num = 0;
    };

    struct ChangedGraphic {
        Guid face;
        Guid model;

        template <class Archive>
        void fields(Archive& io) {
            io(face, model);
        }
    };

    /// Column i is the total that reaches level i + 2; the last one is the most that a hero can hold.
    using ExpRow = std::array<int, Hero::MAX_LEVEL>;
    /// One row for each growth rate.
    using ExpTable = std::array<ExpRow, 5>;
    static const ExpTable expTable;
    /// The row of a hero's growth rate, or the nearest one.
    static const ExpRow& expRow(const Rom::Hero& rom);
    /// The total with which a hero reaches a level; 0 for the first.
    static int expForLevel(const Rom::Hero& rom, int level);

    explicit Party(Catalog& catalog);

    /// A hero at the record's level, with its skills and equipment, in full health and in no list.
    static std::shared_ptr<Hero> createHeroFromRom(Catalog& catalog, Rom::Hero& rom);

    /// Returns the hero if it is a new one; one who comes back from the reserve gives null.
    std::shared_ptr<Hero> AddMember(Rom::Hero* rom);
    /// Moves a member to the reserve.
    void RemoveMember(const Guid& hero);
    std::shared_ptr<Hero> GetMember(const Guid& hero, bool includeOthers = false) const;
    /// A hero who has not been met yet is created in the reserve. Null when the game has no such hero.
    std::shared_ptr<Hero> GetHero(const Guid& hero);
    bool ExistMember(const Guid& hero) const;
    /// Whether no member has HP left.
    bool isGameOver() const;

    std::string getHeroName(const Guid& hero) const;
    void setHeroName(const Guid& hero, std::string name);
    void AddChangedGraphic(const Guid& hero, const Guid& face, const Guid& model);
    // An index without a member gives the empty GUID.
    Guid getMemberFace(int index) const;
    Guid getMemberGraphic(int index) const;
    Guid getMemberFace(const Rom::Hero& rom) const;
    Guid getMemberGraphic(const Rom::Hero& rom) const;

    int GetMoney() const { return money; }
    void SetMoney(int value);
    void AddMoney(int value);

    int GetItemNum(const Guid& item, bool includeEquipped = false) const;
    /// Adds or takes away, up to the item's stack limit. Whether a new stack has room is for the caller to ask.
    void AddItem(const Guid& item, int amount);
    void SetItemNum(const Guid& item, int num);
    void AddItemToDict(const Guid& item, int num);
    /// How many more stacks fit; negative when there are too many.
    int checkInventoryEmptyNum() const;

    void save(BinaryWriter& writer) const override;
    void load(Catalog& catalog, BinaryReader& reader) override;

    /// In marching order.
    std::vector<std::shared_ptr<Hero>> members;
    /// The reserve: heroes who left, or whom a script has addressed before they joined.
    std::vector<std::shared_ptr<Hero>> others;
    std::vector<std::shared_ptr<ItemStack>> items;
    /// How many of each item the party has ever gained.
    OrderedMap<Guid, int> itemDict;
    /// The most stacks; below 0, the game's settings decide.
    int inventoryMax;

private:
    static ExpTable createExpTable();
    std::shared_ptr<ItemStack> findStack(const Guid& item) const;
    ChangedGraphic graphicOf(const Rom::Hero& rom) const;

    Catalog* catalog;
    OrderedMap<Guid, ChangedGraphic> changedHeroGraphic;
    OrderedMap<Guid, std::string> changedHeroName;
    int money = 0;
};

} // namespace Tavek::Common::GameData
