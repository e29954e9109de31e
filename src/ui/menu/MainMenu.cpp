/*
 * Sets up the first list of the field menu and refreshes, at each opening, whether saving is
 * allowed.
 */
#include "ui/menu/MainMenu.h"

#include "database/rom/GameSettings.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

/// The entries reach this far into the frame's margins.
constexpr int OVERHANG = 4;

} // namespace

void MainMenu::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    SelectWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    innerWidth += OVERHANG;
    innerHeight += OVERHANG;

    const Rom::Glossary& words = p->gs->glossary;
    // The order must match the Entry enum, because Show() indexes the list with SAVE and the
    // controller compares the result with the enum's values.
    entries = {{words.item}, {words.skill}, {words.equipment}, {words.status},
               {words.save}, {words.exit},  {words.config},    {words.close}};
    maxItems = countOf(entries);
    itemHeight = innerHeight / maxItems;
    disableLeftRight = true;
}

void MainMenu::Show() {
    entries[SAVE].enabled = p->game->data->system.saveAvailable;
    SelectWindow::Show();
}

void MainMenu::Unlock() {
    SelectWindow::Unlock();
    // A leftover result would make the controller open the same entry again on its next update.
    result = Util::RESULT_SELECTING;
}

} // namespace Tavek::Engine
