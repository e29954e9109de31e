/*
 * Carries out the save, settings and exit steps of the field menu by reading the result a window
 * has left and moving the state on. Saving starts inside the menu or through ShowSaveScreen; the
 * _DIRECT states remember which, so that cancelling either goes to the main menu or gives back
 * control. An occupied slot passes through the overwrite question before saveToSlot writes it.
 */
#include "database/rom/GameSettings.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/MenuWindows.h"

namespace Tavek::Engine {

void MenuController::ShowSaveScreen() {
    takeControl();
    state = State::SAVE_DIRECT;
    windows->save.Show();
    windows->saveList.Show();
}

void MenuController::updateSaveList() {
    MenuWindows& w = *windows;
    const bool direct = state == State::SAVE_DIRECT;
    // The detail must learn the slot first: isExisted and DoSave both work on its current index.
    w.save.setCurrentIndex(w.saveList.isReturnSelected() ? SaveDataDetail::NO_SLOT : w.saveList.selected);

    // Taking the result also resets it. Left in place after a save into an empty slot, it would at
    // once raise the overwrite question for the slot just filled.
    const int result = std::exchange(w.saveList.result, Util::RESULT_SELECTING);
    if (result == Util::RESULT_SELECTING)
        return;
    if (result == Util::RESULT_CANCEL) {
        w.save.Hide();
        w.saveList.Hide();
        if (direct) {
            Audio::PlaySound(parent.owner->se.cancel);
            releaseControl();
        } else {
            goToMain();
        }
    } else if (w.save.isExisted()) {
        Audio::PlaySound(parent.owner->se.decide);
        state = direct ? State::ASKSAVE_DIRECT : State::ASKSAVE;
        w.saveList.Lock();
        w.ask.setInfo(res->gs->glossary.askOverwrite, res->gs->glossary.yes, res->gs->glossary.no);
        w.ask.Show();
    } else {
        saveToSlot();
    }
}

// Every answer but RESULT_OK counts as no. Both ways lead back to the unlocked list, in the state
// that matches how saving was entered.
void MenuController::updateOverwriteQuestion() {
    MenuWindows& w = *windows;
    if (w.ask.result == Util::RESULT_SELECTING)
        return;
    w.ask.Hide();
    if (w.ask.result == AskWindow::RESULT_OK)
        saveToSlot();
    else
        Audio::PlaySound(parent.owner->se.cancel);
    w.saveList.Unlock();
    state = state == State::ASKSAVE_DIRECT ? State::SAVE_DIRECT : State::SAVE;
}

void MenuController::saveToSlot() {
    if (!windows->save.DoSave()) {
        Audio::PlaySound(parent.owner->se.cancel);
        return;
    }
    Audio::PlaySound(parent.owner->se.item);
    parent.ShowToast(res->gs->glossary.saved);
    // DoSave has already refreshed the detail, but the list keeps its own copy of the times.
    windows->saveList.refreshList();
}

void MenuController::updateConfig() {
    ConfigWindow& config = windows->config;
    const int result = std::exchange(config.result, Util::RESULT_SELECTING);
    if (result == ConfigWindow::RESTORE_INDEX) {
        Audio::PlaySound(parent.owner->se.item);
        config.RestoreDefaults();
    } else if (result == Util::RESULT_CANCEL) {
        // Cancel means leaving here, and applies the settings rather than dropping them.
        config.Apply();
        config.Hide();
        goToMain();
    }
}

void MenuController::updateExitQuestion() {
    const int answer = windows->ask.result;
    if (answer == Util::RESULT_SELECTING)
        return;
    const bool leave = answer == AskWindow::RESULT_OK;
    Audio::PlaySound(leave ? parent.owner->se.decide : parent.owner->se.cancel);
    windows->ask.Hide();
    windows->mainMenu.Unlock();
    // Both answers first restore the main menu; only a yes then closes it and books the title
    // scene.
    goToMain();
    SetMenuWindowDefaultDetailText();
    if (leave) {
        goToClose();
        parent.ReservationChangeScene(GameMain::Scenes::TITLE);
    }
}

} // namespace Tavek::Engine
