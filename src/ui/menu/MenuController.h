#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Guid.h"
#include "database/Forward.h"

namespace Tavek::Common::GameData {
class Hero;
class Party;
} // namespace Tavek::Common::GameData

namespace Tavek::Engine {

class MapScene;
struct MenuWindows;
struct WindowParamSet;

/// The field menu: items, skills, equipment, status, saving and settings. The map scene owns it, and runs no script
/// while it is open.
class MenuController {
public:
    /// Each names the window that has the cursor.
    enum class State : int32_t {
        HIDE,
        MAIN,
        ITEM,
        ITEMTARGET,
        SKILL,
        SKILLLIST,
        SKILLTARGET,
        EQUIP,
        EQUIPLIST,
        EQUIPITEMLIST,
        STATUS,
        STATUSLIST,
        SAVE,
        SAVE_DIRECT,
        ASKSAVE,
        ASKSAVE_DIRECT,
        LOAD,
        EXIT,
        CONFIG,
    };

    /// Loads the skins and builds every window. The scene's `owner` is set before.
    explicit MenuController(MapScene& scene);
    ~MenuController();

    void Update();
    void Draw();

    /// Both hold the scene's control lock until the menu closes.
    void Show();
    /// The save slots alone, for a script.
    void ShowSaveScreen();
    void goToClose();
    /// Lets go of the party's faces and the detail character.
    void Reset();
    /// Loads the faces anew, after a change of the party or its looks.
    void RefreshPartyChr();

    static bool isVisible() { return state != State::HIDE; }
    /// Whether the main menu is still shrinking.
    bool IsClosing() const;

    /// One for the whole game: a battle's scene has a controller too.
    static State state;

    /// What the menu's windows draw with, and the event windows' and the title screen's as well.
    const std::unique_ptr<WindowParamSet> res;
    const std::unique_ptr<MenuWindows> windows;

private:
    // The main menu (MenuController.cpp).
    void stepState();
    void goToMain();
    void takeControl();
    void releaseControl();
    void updateMain();
    void openEntry(int entry);
    void openMemberChoice(State next);
    void leaveMemberChoice();
    /// Takes the digest's answer: a cancel leaves the choice, and a member moves to `next` with the main menu and the
    /// digest hidden. The member, or -1 while none is chosen.
    int takeMemberChoice(State next);
    void updateStatusMember();
    void updateStatusPage();
    void SetMenuWindowDetailText(std::string leftText, std::optional<std::string> rightText = {});
    void SetMenuWindowDefaultDetailText();

    // Items and skills (MenuControllerUse.cpp).
    void updateItemList();
    void openItemTargets();
    void updateItemTarget();
    void UseItem(int target);
    void updateSkillUser();
    void updateSkillList();
    void openSkillTargets(const Rom::Skill& skill);
    void updateSkillTarget();
    void UseSkill(GameData::Hero& user, int target, const Rom::Skill& skill);
    bool hasCommonEvent(const Guid& event) const;
    void closeAndRun(const Guid& commonEvent);

    // Equipment (MenuControllerEquipment.cpp).
    void updateEquipMember();
    void updateEquipSlots();
    void openEquipItems(int slot);
    void updateEquipItems();
    void changeEquipment(Rom::Item* item);
    void describeEquipment(const Rom::Item* item);

    // Saving, settings and leaving (MenuControllerSystem.cpp).
    void updateSaveList();
    void updateOverwriteQuestion();
    void saveToSlot();
    void updateConfig();
    void updateExitQuestion();

    GameData::Party& party() const;

    MapScene& parent;
};

} // namespace Tavek::Engine
