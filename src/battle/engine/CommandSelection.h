#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/engine/BattleTargets.h"
#include "battle/view/WindowType.h"
#include "database/rom/BattleCommand.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

class BattleSequenceManager;
class BattleViewer;
class ChoiceWindowDrawer;

/// Leads a party member through the command list, the skill or item list and the choice of a target. It leaves the
/// choice in the member, and the target under the view's cursor. The battle sequence manager owns one for each battle.
class CommandSelection {
public:
    CommandSelection(BattleSequenceManager& battle, bool escapeAvailable);

    /// Offers the manager's `commandSelectPlayer` its commands. False when it has none of its own.
    bool open();
    /// One frame of input. It ends in the manager's `battleCommandState` CommandEnd or CommandCancel.
    void UpdateCommandSelect();
    /// Puts the command window away and lets the member step back.
    void close();
    void clearHighlights() const;

private:
    using State = SelectBattleCommandState;
    using Pick = BattleTargets::Pick;

    void fillCommandList();
    void selectCommand();
    void finish(BattleCommandType type);

    void openList(ChoiceWindowDrawer& list, WindowType window, State next);
    void answerList(ChoiceWindowDrawer& list, State onChosen);
    void openSkillList();
    void selectSkill();
    void openItemList();
    int claimsOn(const Rom::Item& item) const;
    void selectItem();

    void listTargets(Pick side);
    void promptForTarget(Pick side);
    void aimSkill(BattleCommandType type, State next);
    void aimItem();
    void selectAttackTarget();
    bool moveTargetCursor();
    void decideTarget(bool clicked, BattleCommandType type, WindowType windowOnCancel, State onCancel);

    BattlePlayerData& member() const;
    /// 0 when the icon has no sheet.
    int iconImage(const Resource::Icon::Ref& icon);

    BattleSequenceManager& battle;
    BattleViewer& viewer;
    State& state;
    const Rom::GameSettings& gameSettings;
    const bool escapeAvailable;
    /// The last row of the command list is one of these two.
    Rom::BattleCommand escapeCommand, backCommand;
    std::vector<const Rom::BattleCommand*> playerBattleCommand;
    std::unordered_map<Guid, ImageHandle> iconTable;
};

} // namespace Tavek::Engine
