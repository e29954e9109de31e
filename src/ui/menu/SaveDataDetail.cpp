/*
 * Shows what the chosen save slot holds, using the party cards of StatusDigest. setCurrentIndex
 * has refreshInfo read the slot when the index changes, and DrawCallback paints only what was
 * stored then, so drawing loads no save.
 */
#include "ui/menu/SaveDataDetail.h"

#include "database/Catalog.h"
#include "database/rom/Map.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

constexpr int STATUS_OFFSET_Y = 80;

} // namespace

void SaveDataDetail::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    ownParams = pset.clone();
    ownParams.partyChars.clear();
    StatusDigest::Initialize(ownParams, x, y, maxWidth, maxHeight);
    setColumnNum(2);
    setRowNum(2, false);
    // Each of the two rows gives up 40, which together make the 80 by which DrawCallback moves the
    // cards down to fit the date and map.
    itemHeight -= STATUS_OFFSET_Y / 2;
}

void SaveDataDetail::Hide() {
    // Forgets the slot, so that choosing it again after reopening reads it afresh.
    setCurrentIndex(NO_SLOT);
    StatusDigest::Hide();
}

void SaveDataDetail::setCurrentIndex(int index) {
    if (std::exchange(currentIndex, index) != index)
        refreshInfo();
}

bool SaveDataDetail::DoSave() {
    const bool saved = p->game->DoSave(currentIndex);
    // The index has not changed, so setCurrentIndex would not read the slot again.
    refreshInfo();
    return saved;
}

void SaveDataDetail::refreshInfo() {
    savedParty.reset();
    ownParams.partyChars.clear();
    dataInfo = currentIndex == NO_SLOT ? "" : Util::getSaveDate(GameDataManager::LoadDate(currentIndex), false);
    exist = !dataInfo.empty();
    if (!exist) {
        dataInfo = currentIndex == NO_SLOT ? "" : "-----";
        return;
    }

    Catalog& catalog = *p->game->catalog;
    // exist rests on the date alone. When loading fails, the date still shows and the slot still
    // counts as used, so the overwrite question is still asked.
    if (auto saved = GameDataManager::TryLoad(catalog, currentIndex)) {
        const auto* map = catalog.getItemFromGuid<Rom::Map>(saved->start.map);
        dataInfo += "\n" + (map ? map->name : "");
        savedParty = std::move(saved->party);
        ownParams.loadFaces(*savedParty);
    }
}

void SaveDataDetail::DrawCallback() {
    const Vector2 corner(TEXT_OFFSET, TEXT_OFFSET);
    if (!exist) {
        p->textDrawer.DrawString(dataInfo, corner, Vector2(innerWidth, innerHeight) - corner * 2,
                                 TextDrawer::HorizontalAlignment::Center, TextDrawer::VerticalAlignment::Center,
                                 Colors::White);
        return;
    }
    p->textDrawer.DrawString(dataInfo, corner, Colors::White);
    if (savedParty)
        drawCards(*savedParty, STATUS_OFFSET_Y);
}

} // namespace Tavek::Engine
