/*
 * Turns one member's input into a battle command by means of a state machine. open() fills the
 * command list and enters CommandSelect; from there each call of UpdateCommandSelect() handles one
 * state, passing through a skill or item list and a target cursor where the command needs them.
 * Cancelling goes one stage back, and finish() records the command type and ends in CommandEnd.
 * The state is a reference to the manager's battleCommandState, so both sides see each change at
 * once. The choices are written straight into the member that commandSelectPlayer points to, which
 * therefore must be set and stay the same from open() to close().
 */
#include "battle/engine/CommandSelection.h"

#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleRules.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/engine/CommandTargetSelecter.h"
#include "battle/view/BattleViewer.h"
#include "database/Catalog.h"
#include "database/HelpText.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"

namespace Tavek::Engine {
namespace {

using CommandType = Rom::BattleCommand::CommandType;
using FaceType = Resource::Face::FaceType;
using ItemStacks = std::vector<std::shared_ptr<GameData::Party::ItemStack>>;
using enum SelectBattleCommandState;

// Also the least number of rows that the command window is given.
constexpr int USUAL_COMMAND_ROWS = 5;
/// A longer command list would run off the screen beside the two lower members.
constexpr float LONG_LIST_LIFT = 50;
constexpr int FIRST_LOWER_MEMBER = 2;
constexpr int FACE_SLIDE_FRAMES = 5;

/// Indexed by CommandType.
constexpr SelectBattleCommandState STATE_OF_COMMAND[] = {
    Attack_Command, Charge_Command, Guard_Command,  SkillSameEffect_Command,
    Skill_Command,  Item_Command,   Escape_Command, Back_Command,
};

bool isPressed(Input::KeyStates key) {
    return Input::KeyTest(Input::TRIGGER, key);
}

/// By key, or by a tap that the list has taken.
bool takeDecision(ChoiceWindowDrawer& list) {
    // The tap is tested first so that it is used up even when the key is pressed in the same
    // frame. The other way round, the key would short-circuit the exchange and the tap would
    // decide once more in a later frame.
    return std::exchange(list.decided, false) || isPressed(Input::DECIDE);
}

bool isOnCancelButton(const ChoiceWindowDrawer& list) {
    return list.CurrentSelectItemType == ChoiceWindowDrawer::ItemType::Cancel;
}

/// The entry of `entries` that the list's cursor is on; null on the cancel button.
template <class Pointer>
Pointer entryUnderCursor(const ChoiceWindowDrawer& list, const std::vector<Pointer>& entries) {
    const int index = list.CurrentSelectItemIndex();
    return !isOnCancelButton(list) && isIndexOf(index, entries) ? entries[index] : nullptr;
}

/// The plain consumables, then the items that cast a skill.
ItemStacks usableItems(const GameData::Party& party, const Rom::Hero& hero) {
    ItemStacks usable;
    // `part` is a pointer to a member of the item, which lets one loop serve both kinds. Within
    // each kind the party's own order is kept.
    const auto collect = [&](auto part) {
        for (const auto& stack : party.items) {
            const auto& use = stack->item->*part;
            if (use && use->availableInBattle && hero.isItemAvailable(stack->item->guId))
                usable.push_back(stack);
        }
    };
    collect(&Rom::Item::expendable);
    collect(&Rom::Item::expendableWithSkill);
    return usable;
}

} // namespace

CommandSelection::CommandSelection(BattleSequenceManager& battle, bool escapeAvailable)
    : battle(battle),
      viewer(*battle.battleViewer),
      state(battle.battleCommandState),
      gameSettings(*battle.catalog.getGameSettings()),
      escapeAvailable(escapeAvailable) {
    // These two commands are built here and not looked up in the catalog. playerBattleCommand and
    // a member's selectedBattleCommand may point at them, so they must live as long as those
    // pointers are used.
    escapeCommand.type = CommandType::ESCAPE;
    escapeCommand.name = gameSettings.glossary.battle_escape_command;
    escapeCommand.icon = gameSettings.escapeIcon;
    backCommand.type = CommandType::BACK;
    backCommand.name = gameSettings.glossary.battle_back;
    backCommand.icon = gameSettings.returnIcon;
}

BattlePlayerData& CommandSelection::member() const {
    return *battle.commandSelectPlayer;
}

int CommandSelection::iconImage(const Resource::Icon::Ref& icon) {
    // A sheet is loaded only when its guid is first met. A guid without a sheet keeps the empty
    // handle and is not tried again.
    const auto [entry, isNew] = iconTable.try_emplace(icon.guId);
    if (const auto* sheet = battle.catalog.getItemFromGuid<Resource::Icon>(icon.guId); isNew && sheet)
        entry->second = ImageHandle::load(sheet->path);
    return entry->second;
}

void CommandSelection::UpdateCommandSelect() {
    using Type = BattleCommandType;
    // One state is handled in each call. An attack, for example, is chosen in one call, passes
    // Attack_Command in the second and Attack_MakeTargetList in the third, and reads input for the
    // target from the fourth on.
    switch (state) {
    case CommandSelect: return selectCommand();

    case Attack_Command: state = Attack_MakeTargetList; return;
    case Attack_MakeTargetList:
        listTargets(Pick::Enemy);
        state = Attack_SelectTarget;
        return;
    case Attack_SelectTarget: return selectAttackTarget();

    case Guard_Command: return finish(Type::Guard);
    case Charge_Command: return finish(Type::Charge);
    case Escape_Command: return finish(Type::PlayerEscape);
    case Back_Command: return finish(Type::Back);

    case SkillSameEffect_Command: state = SkillSameEffect_MakeTargetList; return;
    case SkillSameEffect_MakeTargetList:
        // The command names its skill by guid. From here it is aimed like a skill from the list,
        // but keeps its own type, and cancelling leads to the command list because no skill list
        // was opened.
        member().selectedSkill = battle.catalog.getItemFromGuid<Rom::Skill>(member().selectedBattleCommand->refGuid);
        return aimSkill(Type::SameSkillEffect, SkillSameEffect_SelectTarget);
    case SkillSameEffect_SelectTarget:
        return decideTarget(moveTargetCursor(), Type::SameSkillEffect, WindowType::PlayerCommandWindow, CommandSelect);

    case Skill_Command: return openSkillList();
    case Skill_SelectSkill: return selectSkill();
    case Skill_MakeTargetList: return aimSkill(Type::Skill, Skill_SelectTarget);
    // Cancelling leads to Skill_Command, not Skill_SelectSkill, so that the skill list is filled
    // and opened anew. Items do the same.
    case Skill_SelectTarget:
        return decideTarget(moveTargetCursor(), Type::Skill, WindowType::SkillListWindow, Skill_Command);

    case Item_Command: return openItemList();
    case Item_SelectItem: return selectItem();
    case Item_MakeTargetList: return aimItem();
    case Item_SelectTarget:
        return decideTarget(moveTargetCursor(), Type::Item, WindowType::ItemListWindow, Item_Command);

    // Resting states: calls change nothing until open() or the manager sets another state.
    case None:
    case CommandEnd:
    case CommandCancel: return;
    }
}

void CommandSelection::finish(BattleCommandType type) {
    member().selectedBattleCommandType = type;
    state = CommandEnd;
}

// The command list.

bool CommandSelection::open() {
    fillCommandList();
    // fillCommandList() always adds an escape or a back row, so a single row means that the member
    // has no command of its own. No window has been opened and the state is unchanged at this
    // point.
    if (playerBattleCommand.size() < 2)
        return false;

    BattlePlayerData& chooser = member();
    chooser.characterImageTween.Begin({}, chooser.RelativePosition, FACE_SLIDE_FRAMES);
    chooser.ChangeEmotion(FaceType::FACE_ANGER);
    chooser.statusWindowState = StatusWindowState::Active;

    viewer.battleCommandChoiceWindowDrawer->SelectDefaultItem(&chooser, battle.battleState);
    viewer.CommandWindowBasePosition = chooser.commandSelectWindowBasePosition;
    // Five own commands and the last row make 6, which is over 5, so a member with viewIndex 2
    // gets the window 50 higher. The position is set afresh just above, so the lift does not add
    // up from one opening to the next.
    if (countOf(playerBattleCommand) > USUAL_COMMAND_ROWS && chooser.viewIndex >= FIRST_LOWER_MEMBER)
        viewer.CommandWindowBasePosition.y -= LONG_LIST_LIFT;
    viewer.BallonImageReverse = chooser.isCharacterImageReverse;
    viewer.OpenWindow(WindowType::PlayerCommandWindow);
    state = CommandSelect;
    return true;
}

void CommandSelection::close() {
    // This must still be the member that open() took, or another one would step back and this one
    // would stay in front.
    BattlePlayerData& chooser = member();
    chooser.statusWindowState = StatusWindowState::Wait;
    chooser.characterImageTween.Begin({}, FACE_SLIDE_FRAMES, 1, TweenStyle::Liner);
    chooser.ChangeEmotion(FaceType::FACE_NORMAL);
    viewer.CloseWindow();
    state = None;
}

void CommandSelection::fillCommandList() {
    playerBattleCommand.clear();
    for (const Guid& guid : member().player->rom->battleCommandList) {
        // A guid that the catalog does not know is dropped without leaving a row.
        if (const auto* command = battle.catalog.getItemFromGuid<Rom::BattleCommand>(guid))
            playerBattleCommand.push_back(command);
    }
    // The first member able to choose has nobody to go back to and gets the escape row; the others
    // get the back row. If the first of three cannot choose, the second is offered escape and the
    // third back.
    const auto first = std::ranges::find_if(battle.playerData, &BattlePlayerData::IsCommandSelectable);
    const bool isFirst = first != battle.playerData.end() && *first == battle.commandSelectPlayer;
    playerBattleCommand.push_back(isFirst ? &escapeCommand : &backCommand);

    ChoiceWindowDrawer& list = *viewer.battleCommandChoiceWindowDrawer;
    list.ClearChoiceListData();
    // The rows must stand in the order of playerBattleCommand, since selectCommand() uses the
    // cursor's index on it. A barred escape is still added, but disabled, so the indexes hold.
    for (const Rom::BattleCommand* command : playerBattleCommand) {
        list.AddChoiceData(iconImage(command->icon), command->icon, command->name,
                           command != &escapeCommand || escapeAvailable);
    }
    list.RowCount = std::max(USUAL_COMMAND_ROWS, list.ChoiceItemCount());
}

void CommandSelection::selectCommand() {
    ChoiceWindowDrawer& list = *viewer.battleCommandChoiceWindowDrawer;
    list.Update();
    // takeDecision() comes first so that a tap on a disabled row is used up and not left for a
    // later frame.
    if (takeDecision(list) && list.CurrentSelectItemEnable()) {
        list.saveSelected();
        Audio::PlaySound(battle.owner.se.decide);
        const Rom::BattleCommand* command = playerBattleCommand[list.CurrentSelectItemIndex()];
        member().selectedBattleCommand = command;
        // The table relies on the order of CommandType. A type beyond its end leaves the state
        // alone, and the member goes on choosing.
        if (isIndexOf(numberOf(command->type), STATE_OF_COMMAND))
            state = STATE_OF_COMMAND[numberOf(command->type)];
    } else if (isPressed(Input::CANCEL)) {
        Audio::PlaySound(battle.owner.se.cancel);
        state = CommandCancel;
    }
}

// The skill and item lists.

void CommandSelection::openList(ChoiceWindowDrawer& list, WindowType window, State next) {
    list.ClearChoiceListData();
    list.SelectDefaultItem(&member(), battle.battleState);
    list.HeaderTitleIcon = member().selectedBattleCommand->icon;
    list.HeaderTitleText = member().selectedBattleCommand->name;
    // Clears what the last opening left in the footer. The main description is not among these
    // because selectSkill() and selectItem() empty it in each frame.
    list.FooterTitleIcon.reset();
    list.FooterTitleText.clear();
    list.FooterSubDescriptionText.clear();
    viewer.OpenWindow(window);
    state = next;
}

void CommandSelection::answerList(ChoiceWindowDrawer& list, State onChosen) {
    // Taken before the cancel key is looked at, so that a tap is used up even when cancel wins. If
    // cancel and decide come together, the list is left. Deciding on a disabled row does nothing.
    const bool decided = takeDecision(list);
    if (isPressed(Input::CANCEL) || (decided && isOnCancelButton(list))) {
        Audio::PlaySound(battle.owner.se.cancel);
        viewer.OpenWindow(WindowType::PlayerCommandWindow);
        state = CommandSelect;
    } else if (decided && list.CurrentSelectItemEnable()) {
        list.saveSelected();
        Audio::PlaySound(battle.owner.se.decide);
        state = onChosen;
    }
}

void CommandSelection::openSkillList() {
    ChoiceWindowDrawer& list = *viewer.skillSelectWindowDrawer;
    openList(list, WindowType::SkillListWindow, Skill_SelectSkill);
    member().useableSkillList = member().player->skills;
    // Each skill gets a row, even one that cannot be used or paid for, so that a row's index is
    // also its index in useableSkillList. The flag alone keeps answerList() from accepting it.
    for (const Rom::Skill* skill : member().useableSkillList) {
        list.AddChoiceData(iconImage(skill->icon), skill->icon, skill->name,
                           skill->option.availableInBattle && BattleRules::canPaySkillCost(member(), *skill));
    }
}

void CommandSelection::selectSkill() {
    ChoiceWindowDrawer& list = *viewer.skillSelectWindowDrawer;
    list.FooterMainDescriptionText.clear();
    list.Update();
    if (Rom::Skill* skill = entryUnderCursor(list, member().useableSkillList)) {
        // Follows the cursor in every frame, over disabled rows too, so a value here is no sign of
        // a decision; only a later finish() makes it count. On the cancel button the last skill
        // stays set.
        member().selectedSkill = skill;
        list.FooterTitleIcon = skill->icon;
        list.FooterTitleText = skill->name;
        list.FooterMainDescriptionText = Util::createSkillDescription(gameSettings.glossary, *skill, true);
    }
    answerList(list, Skill_MakeTargetList);
}

void CommandSelection::openItemList() {
    ChoiceWindowDrawer& list = *viewer.itemSelectWindowDrawer;
    openList(list, WindowType::ItemListWindow, Item_SelectItem);
    member().haveItemList = usableItems(*battle.party, *member().player->rom);
    for (const auto& stack : member().haveItemList) {
        const Rom::Item& item = *stack->item;
        // Items are not taken from the party while choosing, so the claims of the others are
        // subtracted here. Of a stack of 3 that two others mean to use, 1 is offered; at 0 the row
        // is disabled.
        const int count = stack->num - claimsOn(item);
        list.AddChoiceData(iconImage(item.icon), item.icon, item.name, count, count > 0);
    }
}

/// How many other members are going to use the item in this turn.
int CommandSelection::claimsOn(const Rom::Item& item) const {
    return static_cast<int>(std::ranges::count_if(battle.playerData, [&](const auto& other) {
        // The chooser's own earlier choice is left out, so that a member who went back can pick
        // the last one again. The type is tested before the item because selectItem() sets
        // selectedItem while the cursor merely passes over it.
        return other != battle.commandSelectPlayer && other->selectedBattleCommandType == BattleCommandType::Item &&
               other->selectedItem->item == &item;
    }));
}

void CommandSelection::selectItem() {
    ChoiceWindowDrawer& list = *viewer.itemSelectWindowDrawer;
    list.FooterMainDescriptionText.clear();
    list.Update();
    if (const auto stack = entryUnderCursor(list, member().haveItemList)) {
        member().selectedItem = stack;
        list.FooterTitleText = stack->item->name;
        list.FooterMainDescriptionText = stack->item->description;
    }
    answerList(list, Item_MakeTargetList);
}

// The target.

void CommandSelection::listTargets(Pick side) {
    CommandTargetSelecter& selector = *viewer.commandTargetSelector;
    // The member's list and the selector's grid are emptied and filled together. Friends are
    // listed whether standing or not, enemies only while standing, and Pick::Nobody leaves both
    // empty.
    BattleCharacters& candidates = member().commandTargetList;
    selector.Clear();
    candidates.clear();
    if (side == Pick::Friend) {
        for (const auto& player : battle.playerData) {
            candidates.push_back(player);
            selector.AddPlayer(player);
        }
    } else if (side == Pick::Enemy) {
        for (const auto& monster : battle.enemyMonsterData) {
            if (!monster->isStanding())
                continue;
            candidates.push_back(monster);
            selector.AddMonster(monster);
        }
    }
    // Has to come last: it looks for the cursor's starting cell among the combatants just placed.
    selector.ResetSelect(battle.commandSelectPlayer);
}

void CommandSelection::promptForTarget(Pick side) {
    listTargets(side);
    viewer.SetDisplayMessage(gameSettings.glossary.battle_target, side == Pick::Enemy
                                                                      ? WindowType::CommandTargetMonsterListWindow
                                                                      : WindowType::CommandTargetPlayerListWindow);
}

void CommandSelection::aimSkill(BattleCommandType type, State next) {
    // The targets are listed even for Pick::Nobody, which empties what an earlier choice left
    // there. The command is then finished in the same call, without a confirmation.
    const Pick side = BattleTargets::pickOf(member().selectedSkill);
    promptForTarget(side);
    if (side == Pick::Nobody)
        finish(type);
    else
        state = next;
}

/// An item is always confirmed, also when there is nobody to point at.
void CommandSelection::aimItem() {
    const Rom::Item& item = *member().selectedItem->item;
    promptForTarget(item.expendable ? Pick::Friend
                                    : BattleTargets::pickOf(BattleTargets::skillOf(item, battle.catalog)));
    state = Item_SelectTarget;
}

void CommandSelection::selectAttackTarget() {
    // The cursor moves first so that the message names the new target. decideTarget() comes last
    // because cancelling clears the selector and opens another window.
    const bool clicked = moveTargetCursor();
    if (const auto target = viewer.commandTargetSelector->CurrentSelectCharacter())
        viewer.SetDisplayMessage(target->Name, WindowType::CommandTargetMonsterListWindow);
    decideTarget(clicked, BattleCommandType::Attack, WindowType::PlayerCommandWindow, CommandSelect);
}

bool CommandSelection::moveTargetCursor() {
    const bool clicked = viewer.commandTargetSelector->InputUpdate();
    // This only turns the highlight on. Unless clearHighlights() runs before the next move, the
    // former target stays lit as well.
    if (const auto target = viewer.commandTargetSelector->CurrentSelectCharacter())
        target->IsSelect = true;
    return clicked;
}

void CommandSelection::clearHighlights() const {
    // May be called while nobody is choosing, when member() would follow a null pointer.
    if (!battle.commandSelectPlayer)
        return;
    for (const auto& candidate : member().commandTargetList)
        candidate->IsSelect = false;
}

void CommandSelection::decideTarget(bool clicked, BattleCommandType type, WindowType windowOnCancel, State onCancel) {
    // Cancel wins over a click or the decide key in the same frame. The selector is cleared but
    // the member's commandTargetList is kept, so clearHighlights() can still reach the target that
    // is lit.
    if (isPressed(Input::CANCEL)) {
        Audio::PlaySound(battle.owner.se.cancel);
        viewer.commandTargetSelector->Clear();
        viewer.OpenWindow(windowOnCancel);
        state = onCancel;
    } else if (clicked || isPressed(Input::DECIDE)) {
        Audio::PlaySound(battle.owner.se.decide);
        // Remembers the target for the chooser's next turn; with an empty grid nothing is saved
        // and the command is finished all the same.
        viewer.commandTargetSelector->saveSelect();
        finish(type);
    }
}

} // namespace Tavek::Engine
