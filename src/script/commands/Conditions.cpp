// The conditions. Where one has a state operand, 0 asks for "on" or "is a member", and anything else for the opposite.

#include <array>

#include "battle/engine/BattleEventController.h"
#include "core/Text.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using ConditionType = Command::ConditionType;
using HeroValue = Command::IfHeroSourceType;

enum class StockTest : int32_t { AtLeast, Below };
enum class TextTest : int32_t { Equals, StartsWith, EndsWith, Contains };

/// IFVARIABLE numbers the comparisons in an order of its own.
constexpr std::array VARIABLE_COMPARISONS{ConditionType::EQUAL,       ConditionType::EQUAL_GREATER,
                                          ConditionType::EQUAL_LOWER, ConditionType::NOT_EQUAL,
                                          ConditionType::GREATER,     ConditionType::LOWER};

bool compare(int32_t a, int32_t b, ConditionType comparison) {
    switch (comparison) {
    case ConditionType::EQUAL: return a == b;
    case ConditionType::NOT_EQUAL: return a != b;
    case ConditionType::EQUAL_GREATER: return a >= b;
    case ConditionType::EQUAL_LOWER: return a <= b;
    case ConditionType::GREATER: return a > b;
    case ConditionType::LOWER: return a < b;
    default: return false;
    }
}

bool passes(int32_t stock, int32_t wanted, StockTest test) {
    return test == StockTest::AtLeast ? stock >= wanted : test != StockTest::Below || stock < wanted;
}

bool suffersFrom(const GameData::Hero& hero, Command::IfHeroAilmentType ailment) {
    using Ailments = GameData::Hero::StatusAilments;
    return (ailment == Command::IfHeroAilmentType::POISON && hero.has(Ailments::POISON)) ||
           (ailment == Command::IfHeroAilmentType::DOWN && hero.has(Ailments::DOWN));
}

int32_t valueOf(const GameData::Hero& hero, HeroValue kind, int32_t option) {
    switch (kind) {
    case HeroValue::STATUS_AILMENTS: return suffersFrom(hero, Command::IfHeroAilmentType{option});
    case HeroValue::LEVEL: return hero.level;
    case HeroValue::HITPOINT: return hero.hitpoint;
    case HeroValue::MAGICPOINT: return hero.magicpoint;
    case HeroValue::ATTACKPOWER: return hero.equipmentEffect.attack;
    case HeroValue::Defense: return hero.equipmentEffect.defense;
    case HeroValue::POWER: return hero.power;
    case HeroValue::VITALITY: return hero.vitality;
    case HeroValue::MAGIC: return hero.magic;
    case HeroValue::SPEED: return hero.speed;
    case HeroValue::EQUIPMENT_WEIGHT: return hero.equipmentEffect.weight;
    default: return 0;
    }
}

} // namespace

/// IF: source, what the source needs, then a state or a comparison.
bool ScriptRunner::FuncIf() const {
    using Source = Command::IfSourceType;
    switch (operand(0).GetEnum<Source>()) {
    case Source::SWITCH: return isSwitchOn(intAt(1)) != flagAt(2);
    case Source::VARIABLE: return comparesTrue(variable(intAt(1)), 2);
    case Source::MONEY: return comparesTrue(party().GetMoney(), 1);
    case Source::ITEM: return comparesTrue(party().GetItemNum(guidAt(1)), 2);
    case Source::HERO: return party().ExistMember(guidAt(1)) != flagAt(2);
    case Source::HERO_STATUS: return ifHeroStatus();
    default: return comparesTrue(0, 1);
    }
}

/// From `position`: constant or variable, which one, comparison.
bool ScriptRunner::comparesTrue(int32_t value, int32_t position) const {
    const auto comparison = operand(position + 2).GetEnum<ConditionType>();
    switch (operand(position).GetEnum<Command::IfSourceType2>()) {
    case Command::IfSourceType2::CONSTANT: return compare(value, intAt(position + 1), comparison);
    case Command::IfSourceType2::VARIABLE: return compare(value, variable(intAt(position + 1)), comparison);
    default: return value == 0;
    }
}

/// After the source: hero, value, then an ailment and its state, or a comparison. Every value of a non-member is 0.
bool ScriptRunner::ifHeroStatus() const {
    const auto kind = operand(2).GetEnum<HeroValue>();
    const bool isAilment = kind == HeroValue::STATUS_AILMENTS;
    const int32_t option = isAilment ? intAt(3) : 0;
    int32_t value = 0;
    if (const auto hero = party().GetMember(guidAt(1)))
        value = battleHost() ? battleHost()->getStatus(kind, option, *hero) : valueOf(*hero, kind, option);
    return isAilment ? (value == 1) != flagAt(4) : comparesTrue(value, 3);
}

/// IFSWITCH: switch, state.
bool ScriptRunner::ifSwitch() const {
    return isSwitchOn(intAt(0)) != flagAt(1);
}

/// IFVARIABLE: variable, value, comparison.
bool ScriptRunner::ifVariable() const {
    const int32_t comparison = intAt(2);
    return !isIndexOf(comparison, VARIABLE_COMPARISONS) ||
           compare(variable(intAt(0)), intAt(1), VARIABLE_COMPARISONS[static_cast<size_t>(comparison)]);
}

/// IFITEM: item, count, test, [0 to count what is worn too].
bool ScriptRunner::ifItem() const {
    const bool includeEquipped = hasOperand(3) && !flagAt(3);
    return passes(party().GetItemNum(guidAt(0), includeEquipped), intAt(1), operand(2).GetEnum<StockTest>());
}

/// IFMONEY: amount, test.
bool ScriptRunner::ifMoney() const {
    return passes(party().GetMoney(), intAt(0), operand(1).GetEnum<StockTest>());
}

/// IFPARTY: hero, state.
bool ScriptRunner::ifPartyMember() const {
    const bool isMember = battleHost() ? battleHost()->existMember(guidAt(0)) : party().ExistMember(guidAt(0));
    return isMember != flagAt(1);
}

/// IF_STRING_VARIABLE: variable or negative for a hero's name, text, test, hero.
bool ScriptRunner::ifStringVariable() const {
    const std::string subject = intAt(0) < 0 ? party().getHeroName(guidAt(3)) : system().GetStrVariable(intAt(0));
    switch (operand(2).GetEnum<TextTest>()) {
    case TextTest::Equals: return subject == textAt(1);
    case TextTest::StartsWith: return subject.starts_with(textAt(1));
    case TextTest::EndsWith: return subject.ends_with(textAt(1));
    case TextTest::Contains: return Text::contains(subject, textAt(1));
    default: return true;
    }
}

/// IF_INVENTORY_EMPTY: free stacks.
bool ScriptRunner::ifInventoryHasRoom() const {
    return party().checkInventoryEmptyNum() >= intAt(0);
}

bool ScriptRunner::ifInBattle() const {
    return battleHost() != nullptr;
}

/// BTL_IFMONSTER: monster, its place in the battle.
bool ScriptRunner::ifMonster() const {
    return battleHost() && battleHost()->getEnemyGuid(intAt(1)) == guidAt(0);
}

} // namespace Tavek::Engine
