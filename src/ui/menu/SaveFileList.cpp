/*
 * Lists the save slots with their dates and, on the title screen, also accepts a touch beside the
 * list. refreshList reads the dates into strings that DrawMenuItem paints, so it has to be called
 * again after a slot is written. The chosen slot is left in result.
 */
#include "ui/menu/SaveFileList.h"

#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

constexpr int SLOTS_PER_PAGE = 5;
constexpr int SLOT_HEIGHT = 68;
constexpr float DATE_SCALE = 0.75f;

} // namespace

SaveFileList::SaveFileList() {
    maxItems = SLOT_COUNT;
    itemNumPerPage = SLOTS_PER_PAGE;
    itemHeight = SLOT_HEIGHT;
    marginRow = 1;
}

void SaveFileList::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    PagedSelectWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    // Comes after the base Initialize, since it reads the glossary through p.
    refreshList();
}

void SaveFileList::refreshList() {
    availableDataCount = 0;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // Slots count from 0 but their labels from 1, so slot 0 is shown as 1.
        saveFileList[slot].text = p->gs->glossary.saveData + std::to_string(slot + 1);
        saveDateList[slot] = Util::getSaveDate(GameDataManager::LoadDate(slot), true);
        availableDataCount += saveDateList[slot].empty() ? 0 : 1;
    }
}

void SaveFileList::UpdateCallback() {
    PagedSelectWindow::UpdateCallback();
    if (p->game->getScenes() == GameMain::Scenes::TITLE && InputCore::isPointerDown())
        decideByTouch();
}

/// A touch on the detail beside the list chooses what is under the cursor.
void SaveFileList::decideByTouch() {
    // The area starts beyond the list's width and keeps the same margin from the screen's right
    // side as the list's corner has from the left.
    const Vector2 list = innerCorner();
    const Vector2 from(list.x + maxWindowSize.x, list.y);
    const Vector2 to(Graphics::ScreenWidth() - list.x, maxWindowSize.y);
    if (!isPointerInside(from, to - from))
        return;
    if (isReturnSelected())
        cancel();
    else
        result = selected;
}

void SaveFileList::DrawCallback() {
    DrawSelect(saveFileList);
    DrawReturnBox();
}

void SaveFileList::DrawMenuItem(int index, Vector2 pos, bool /*enabled*/) {
    const auto lines = Text::split(saveDateList[index], '\n');
    int height = 0;
    for (const std::string& line : lines)
        height += toInt(p->textDrawer.MeasureString(line).y * DATE_SCALE * DATE_SCALE);

    // With two lines that each measure 32 high, each counts 32 * 0.75 * 0.75 = 18, so height is 36
    // and the offsets are -9 and 9: the lines lie 18 apart around the row's centre.
    int offset = -height / 4;
    for (const std::string& line : lines) {
        p->textDrawer.DrawString(line, pos + Vector2(0, offset), {innerWidth - TEXT_OFFSET, itemHeight},
                                 TextDrawer::HorizontalAlignment::Right, TextDrawer::VerticalAlignment::Center,
                                 Colors::White, DATE_SCALE);
        offset += height / 2;
    }
}

} // namespace Tavek::Engine
