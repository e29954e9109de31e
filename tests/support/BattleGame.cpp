/*
 * Authors a party, monsters, skills and battle events as records, then plays battles in the
 * running engine by pressing keys and stepping frames. `encounter` sets a battle up, and `fight`
 * adds fixed dice and steps to the first command. Choices go through `choose` and `confirm`, which
 * return once the battle waits for another key or has moved past command input. `playTurn` then
 * steps through the actions and collects their messages. The helpers share no state of their own
 * but the command list: each one reads the battle's current state afresh.
 */
#include "support/BattleGame.h"

#include <stdexcept>

#include "battle/view/BattleViewer.h"
#include "database/resource/Monster.h"
#include "map/scene/MapEngine.h"
#include "platform/gfx/HostUtil.h"
#include "sample/Settings.h"

namespace Tavek::Testing {

using namespace Engine;
using Host::Key;

namespace {

/// Damage is two fifths of it.
constexpr int STRENGTH = 25;
constexpr int LONGEST_TURN = 5'000;
constexpr int LONGEST_BATTLE = 50'000;

class LoadedDice final : public Random {
public:
    explicit LoadedDice(int percentRoll) : percentRoll(percentRoll) {}

    // A range is taken for a percent roll when its ends are exactly 100 apart. With a roll of 99,
    // (0, 100) gives 99 and (1, 101) gives 100, while (0, 3) gives 0.
    int64_t nextInRange(int64_t min, int64_t max) override { return max - min == 100 ? min + percentRoll : min; }
    double nextDouble() override { return 0; }

private:
    int percentRoll;
};

// `playTurn` reads the viewer's text on entering one of these states. A message shown in a state
// that is not listed here is missing from its result.
bool showsMessage(BattleState state) {
    using enum BattleState;
    return state == DisplayTurnRecoveryStatus || state == DisplayStatusMessage || state == DisplayMessageText ||
           state == DisplayCommandRecoveryStatus || state == DisplayStatusDamage || state == PlayerEscapeFail ||
           state == PlayerEscapeSuccess;
}

} // namespace

BattleGame::BattleGame() {
    Sample::setTexts(settings, Sample::Language::English);
    settings.glossary.battle_start.clear();
    settings.battleType = Rom::GameSettings::BattleType::CLASSIC;
    auto& skins = settings.systemGraphics;
    skins.battleMessage = skins.battleSkillItemList = skins.battleCommands2D = settings.messageWindow;

    using Type = Rom::BattleCommand::CommandType;
    // The order must match the enum `Row`, whose values `choose` uses as positions in the list.
    // FLEE has no record here, as the battle itself supplies that last row.
    const std::pair<const char*, Type> rows[] = {
        {"Attack", Type::ATTACK}, {"Skills", Type::SKILLMENU}, {"Items", Type::ITEMMENU},
        {"Guard", Type::GUARD},   {"Charge", Type::CHARGE},
    };
    for (const auto& [name, type] : rows) {
        auto& command = add<Rom::BattleCommand>(name);
        command.type = type;
        mCommands.push_back(command.guId);
    }
    // Has to follow the loop, because `equip` copies `mCommands` as it stands at that moment. Any
    // earlier, the hero would get an incomplete command list.
    equip(hero);
}

void BattleGame::equip(Rom::Hero& member) const {
    member.hp = 100;
    member.mp = 20;
    member.power = STRENGTH;
    member.vitality = 0;
    member.battleCommandList = mCommands;
}

Rom::Hero& BattleGame::addMember(const std::string& name) {
    auto& member = add<Rom::Hero>(name);
    equip(member);
    member.graphic = hero.graphic;
    settings.party.push_back(member.guId);
    return member;
}

Rom::Monster& BattleGame::addMonster(const std::string& name, int hitpoint) {
    auto& monster = add<Rom::Monster>(name);
    monster.graphic = addImage<Resource::Monster>("res/monster/" + name + ".png", {96, 96, Colors::Red}).guId;
    monster.hitpoint = hitpoint;
    monster.attack = STRENGTH;
    monster.speed = 5;
    monster.actionList.emplace_back();
    return monster;
}

Rom::Skill& BattleGame::addSkill(const std::string& name, Rom::TargetType target) {
    auto& skill = add<Rom::Skill>(name);
    skill.setTarget(target);
    skill.option.availableInBattle = true;
    hero.skillLearnLevelsList.push_back({skill.guId, 1});
    return skill;
}

Rom::Item& BattleGame::addPotion(const std::string& name, int hitpoint) {
    auto& item = add<Rom::Item>(name);
    item.setType(Rom::ItemType::EXPENDABLE);
    item.expendable->hitpoint = hitpoint;
    item.expendable->availableInBattle = true;
    return item;
}

// Borrows `addCommonEvent` to build the event, then moves its GUID to the battle events.
// `pop_back` removes the right entry because `addCommonEvent` has just appended it.
Rom::Event& BattleGame::addBattleEvent(Trigger trigger, Lines lines) {
    Rom::Event& event = addCommonEvent(trigger, nested(std::move(lines)));
    settings.commonEvents.pop_back();
    settings.battleEvents.push_back(event.guId);
    return event;
}

void BattleGame::ensureStarted() {
    if (!Host::hasEngine())
        startOnMap();
}

void BattleGame::encounter(const Monsters& monsters, bool escapeAvailable, bool gameoverOnLose) {
    ensureStarted();
    // Monsters are passed on by GUID because the running game has its own copies of the authored
    // records. Listing the same monster twice puts its GUID in twice.
    std::vector<Guid> guids;
    for (const Rom::Monster* monster : monsters)
        guids.push_back(monster->guId);
    MapScene& scene = mapScene();
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
    scene.mapEngine->RegisterBattleEvents();
    battle().BattleStart(party(), guids, *scene.battleSetting, escapeAvailable, gameoverOnLose);
    scene.StartBattleMode(nullptr);
}

void BattleGame::fight(const Monsters& monsters, bool escapeAvailable, bool gameoverOnLose) {
    encounter(monsters, escapeAvailable, gameoverOnLose);
    // The dice are replaced after `encounter`, so rolls made while the battle is set up still come
    // from the earlier source. Those made from the first stepped frame on are fixed.
    loadDice();
    playTurn();
}

void BattleGame::loadDice(int percentRoll) {
    // The random source belongs to the host, so there must be a running one before it can be
    // replaced.
    ensureStarted();
    host().replaceRandom(std::make_unique<LoadedDice>(percentRoll));
}

/// Runs through the states of command input that take no key.
void BattleGame::settle() {
    stepUntil([&] {
        using enum SelectBattleCommandState;
        const SelectBattleCommandState state = battle().battleCommandState;
        // Once commands are complete, the command state no longer counts. The comparison relies on
        // the order of `BattleState`: states from `SetEnemyBattleCommand` on are past command
        // input.
        if (!isChoosing())
            return battle().battleState >= BattleState::SetEnemyBattleCommand;
        // These are the states in which a key is awaited. A new input state that waits for the
        // player has to be added here, or `settle` would step on without stopping at it.
        return state == CommandSelect || state == Attack_SelectTarget || state == SkillSameEffect_SelectTarget ||
               state == Skill_SelectSkill || state == Skill_SelectTarget || state == Item_SelectItem ||
               state == Item_SelectTarget;
    });
}

void BattleGame::confirm() {
    press(Key::Return);
    settle();
}

void BattleGame::choose(int row) {
    const ChoiceWindowDrawer& list = *battle().battleViewer->battleCommandChoiceWindowDrawer;
    if (!isChoosing() || battle().battleCommandState != SelectBattleCommandState::CommandSelect)
        throw std::logic_error("the command list is not open");
    // Counts from the cursor's present place and wraps past the end. With six rows, going from row
    // 4 to row 1 takes floorMod(-3, 6) = 3 presses: 5, 0, 1.
    for (int presses = floorMod(row - list.CurrentSelectItemIndex(), list.ChoiceItemCount()); presses > 0; --presses)
        press(Key::DownArrow);
    confirm();
}

void BattleGame::attack() {
    choose(ATTACK);
    // The confirm inside `choose` opened the target selection, and this one accepts the target.
    confirm();
}

void BattleGame::useFirst(Row list) {
    choose(list);
    confirm();
    // An entry that needs a target leaves the input in a selection state, which takes one more
    // key. Without a target, the input is already at the next member's command list or finished,
    // and another press would choose something there.
    if (isChoosing() && battle().battleCommandState != SelectBattleCommandState::CommandSelect)
        confirm();
}

BattleGame::Messages BattleGame::playTurn() {
    Messages messages;
    // Starting from the current state keeps a message that is already showing out of the result.
    BattleState last = battle().battleState;
    stepUntil(
        [&] {
            const BattleState state = battle().battleState;
            // The exchange stands first so that `last` is updated on each check, whatever the
            // state. A message is read once on entering its state, not once a frame.
            if (std::exchange(last, state) != state && showsMessage(state))
                messages.push_back(battle().battleViewer->shownMessage());
            return isChoosing() || state == BattleState::Result || !mapScene().isBattle;
        },
        LONGEST_TURN);
    return messages;
}

void BattleGame::waitFor(BattleState state) {
    stepUntil([&] { return battle().battleState == state; }, LONGEST_TURN);
}

int BattleGame::playOut() {
    bool isDown = false;
    return stepUntil(
        [&] {
            // Alternates between down and up, so that each press is a new one instead of a key
            // held down. The check that finds the battle over sets it to up, so the key isn't left
            // down on the map.
            isDown = mapScene().isBattle && !isDown;
            loop().setKey(Key::Return, isDown);
            return !mapScene().isBattle;
        },
        LONGEST_BATTLE);
}

} // namespace Tavek::Testing
