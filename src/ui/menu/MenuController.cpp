/*
 * Runs the field menu as a state machine. Update() lets the windows go first, then hands control
 * to the handler of the current state, which reads a window's result and, once there is an answer,
 * changes the state and shows, hides or locks windows to match. Opening the menu takes the scene's
 * control and closing gives it back. The state is static and shared by all controllers, while each
 * has its own windows and resources.
 */
#include "ui/menu/MenuController.h"

#include <fmt/format.h>

#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/resource/Character.h"
#include "database/rom/GameSettings.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/menu/MenuWindows.h"

namespace Tavek::Engine {

MenuController::State MenuController::state = State::HIDE;

namespace {

// The state outlives every controller, and constructing a new one does not clear it, so it is put
// back to HIDE when the game layer is reset.
const RunReset reset(RunReset::Layer::Game, [] { MenuController::state = MenuController::State::HIDE; });

} // namespace

// The windows are built from the resources, so res must stay declared before windows in the class.
// Members are initialized in that order and destroyed in reverse.
MenuController::MenuController(MapScene& scene)
    : res(std::make_unique<WindowParamSet>(*scene.owner)), windows(std::make_unique<MenuWindows>(*res)), parent(scene) {
    RefreshPartyChr();
    res->detailChr = std::make_shared<MapCharacter>();
    if (auto* icon = parent.owner->catalog->getItemFromGuid<Resource::Character>(res->gs->equipEffectIcon))
        res->detailChr->ChangeGraphic(icon, nullptr);
}

// Defined here because the header only forward declares what the unique_ptrs hold, and deleting it
// needs the complete types.
MenuController::~MenuController() = default;

GameData::Party& MenuController::party() const {
    return res->party();
}

void MenuController::RefreshPartyChr() {
    res->loadFaces(party());
}

void MenuController::Reset() {
    res->detailChr->Reset(false);
    res->partyChars.clear();
}

bool MenuController::IsClosing() const {
    return windows->mainMenu.windowState == CommonWindow::WindowState::CLOSING_WINDOW;
}

void MenuController::takeControl() {
    parent.LockControl();
    parent.ExclusionAllEvents();
    Audio::PlaySound(parent.owner->se.item);
}

void MenuController::releaseControl() {
    parent.UnlockControl();
    parent.ExclusionAllEvents(nullptr, false);
    state = State::HIDE;
}

void MenuController::Show() {
    takeControl();
    goToMain();
    windows->hint.Show(HintDisplay::HintType::DEFAULT);
}

// Serves both the opening and the return from a choice of member, so it also makes the digest a
// mere display again.
void MenuController::goToMain() {
    state = State::MAIN;
    windows->mainMenu.Show();
    windows->digest.Show();
    windows->digest.selectable = false;
    windows->detail.Show();
}

// Control returns and the state becomes HIDE at once, while the windows are still to close.
// isVisible() can therefore be false while IsClosing() is true.
void MenuController::goToClose() {
    releaseControl();
    windows->mainMenu.Hide();
    windows->digest.Hide();
    windows->hint.Hide();
    windows->detail.Hide();
    windows->unloadIcons();
}

void MenuController::Update() {
    // The windows are updated in every state, HIDE included, so closing ones can finish. Going
    // first also lets the handlers see this frame's answers.
    windows->Update();
    stepState();
}

void MenuController::Draw() {
    windows->Draw();
}

void MenuController::stepState() {
    switch (state) {
    case State::MAIN: return updateMain();
    case State::ITEM: return updateItemList();
    case State::ITEMTARGET: return updateItemTarget();
    case State::SKILL: return updateSkillUser();
    case State::SKILLLIST: return updateSkillList();
    case State::SKILLTARGET: return updateSkillTarget();
    case State::EQUIP: return updateEquipMember();
    case State::EQUIPLIST: return updateEquipSlots();
    case State::EQUIPITEMLIST: return updateEquipItems();
    case State::STATUS: return updateStatusMember();
    case State::STATUSLIST: return updateStatusPage();
    case State::SAVE:
    case State::SAVE_DIRECT: return updateSaveList();
    case State::ASKSAVE:
    case State::ASKSAVE_DIRECT: return updateOverwriteQuestion();
    case State::EXIT: return updateExitQuestion();
    case State::CONFIG: return updateConfig();
    case State::HIDE:
    case State::LOAD: return;
    }
}

void MenuController::updateMain() {
    // Set anew on each update, so the play time keeps running on screen. It comes before the entry
    // is handled, because openEntry() may replace the text.
    SetMenuWindowDefaultDetailText();
    const int entry = windows->mainMenu.result;
    if (entry == Util::RESULT_SELECTING)
        return;
    if (entry == Util::RESULT_CANCEL) {
        goToClose();
    } else if (entry == MainMenu::CLOSE) {
        Audio::PlaySound(parent.owner->se.cancel);
        // The flag is read again here, since the entry's own mark dates from the last Show() of
        // the main menu.
        goToClose();
    } else if (entry == MainMenu::SAVE && !parent.owner->data->system.saveAvailable) {
        windows->mainMenu.refuse();
    } else {
        Audio::PlaySound(parent.owner->se.decide);
        openEntry(entry);
    }
}

void MenuController::openEntry(int entry) {
    MenuWindows& w = *windows;
    // Saving and settings take the place of the whole main screen. The other entries only lock the
    // main menu and leave it in view.
    const auto replaceMainScreen = [&](State next) {
        state = next;
        w.mainMenu.Hide();
        w.digest.Hide();
        w.detail.Hide();
    };
    switch (entry) {
    case MainMenu::ITEM:
        state = State::ITEM;
        w.mainMenu.Lock();
        w.digest.Hide();
        w.itemList.Show();
        SetMenuWindowDetailText({});
        break;
    case MainMenu::SKILL: openMemberChoice(State::SKILL); break;
    case MainMenu::EQUIPMENT: openMemberChoice(State::EQUIP); break;
    case MainMenu::STATUS: openMemberChoice(State::STATUS); break;
    case MainMenu::SAVE:
        replaceMainScreen(State::SAVE);
        w.save.Show();
        w.saveList.Show();
        break;
    case MainMenu::EXIT:
        state = State::EXIT;
        w.mainMenu.Lock();
        w.ask.setInfo(res->gs->glossary.askExitGame, res->gs->glossary.yes, res->gs->glossary.no);
        w.ask.Show();
        // Placed after Show(), so the question opens with the cursor on the answer that stays in
        // the game.
        w.ask.selected = AskWindow::RESULT_CANCEL;
        break;
    case MainMenu::CONFIG:
        replaceMainScreen(State::CONFIG);
        w.config.Show();
        break;
    default: break;
    }
}

void MenuController::openMemberChoice(State next) {
    state = next;
    StatusDigest& digest = windows->digest;
    // An answer left from an earlier choice would otherwise be taken by takeMemberChoice() on the
    // next update.
    digest.result = Util::RESULT_SELECTING;
    digest.selectable = digest.showReturn = true;
    // A fallen member cannot be picked to use a skill, but can still change equipment or be looked
    // at.
    digest.disableDead = next == State::SKILL;
    digest.Resize();
    windows->mainMenu.Lock();
    windows->detail.Hide();
}

void MenuController::leaveMemberChoice() {
    windows->digest.showReturn = false;
    windows->digest.Resize();
    // Unlock() also clears the main menu's result. Without that, updateMain() would find the old
    // entry and open the choice again.
    windows->mainMenu.Unlock();
    goToMain();
}

int MenuController::takeMemberChoice(State next) {
    const int member = windows->digest.result;
    if (member == Util::RESULT_CANCEL) {
        leaveMemberChoice();
        return -1;
    }
    // Any other negative result means that the player is still choosing, so the state stays and
    // the caller does nothing.
    if (member < 0)
        return -1;
    Audio::PlaySound(parent.owner->se.decide);
    state = next;
    windows->mainMenu.Hide();
    windows->digest.Hide();
    return member;
}

void MenuController::updateStatusMember() {
    const int member = takeMemberChoice(State::STATUSLIST);
    if (member < 0)
        return;
    MenuWindows& w = *windows;
    w.status.heroIndex = member;
    w.status.Show();
    w.hint.Show(HintDisplay::HintType::STATUS);
}

void MenuController::updateStatusPage() {
    MenuWindows& w = *windows;
    if (w.status.result == Util::RESULT_SELECTING)
        return;
    // Leads back to the choice of a member, one step before the main menu, which is shown again
    // beside the digest.
    state = State::STATUS;
    w.status.Hide();
    w.mainMenu.Show();
    w.digest.Show();
    w.hint.Show(HintDisplay::HintType::DEFAULT);
}

void MenuController::SetMenuWindowDetailText(std::string leftText, std::optional<std::string> rightText) {
    windows->detail.detail = std::move(leftText);
    // A call without the right text clears the previous one, as the parameter defaults to an empty
    // optional.
    windows->detail.detail_right = std::move(rightText);
}

void MenuController::SetMenuWindowDefaultDetailText() {
    const Rom::Glossary& words = res->gs->glossary;
    // The left side is empty when no map is loaded. With the words "Money" and "G", 500 reads
    // "Money : 500G", and the play time goes on a second line.
    SetMenuWindowDetailText(parent.map ? parent.map->name : "",
                            fmt::format("{} : {}{}\n{} {}", words.money, party().GetMoney(), words.moneyName,
                                        words.playTime, parent.owner->data->system.GetPlayTime()));
}

} // namespace Tavek::Engine
