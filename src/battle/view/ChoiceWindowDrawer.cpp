/*
 * Keeps the choices of a battle list and moves the cursor over them. The cursor is a row and a
 * column counted over all pages, from which its index and page are derived, so turning a page is
 * just a move to another row. Update applies the direction keys and then brings the cursor back
 * onto the list, since the choices may have changed in between. The remembered cursors are shared
 * by all lists, and saveSelected stores under the key that SelectDefaultItem set last.
 */
#include "battle/view/ChoiceWindowDrawer.h"

#include <algorithm>
#include <map>

#include "battle/engine/BattleCharacterBase.h"
#include "core/RunReset.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

std::map<ChoiceWindowDrawer::CursorKey, int> recentBattleMenuSelected;
// Without this, cursors remembered in one game would carry over into the next.
const RunReset reset(RunReset::Layer::Game, [] { recentBattleMenuSelected.clear(); });

bool isRepeating(Input::KeyStates key) {
    return Input::KeyTest(Input::REPEAT, key);
}

} // namespace

// `row` and `column` have to be at least 1, because the paging divides by them.
ChoiceWindowDrawer::ChoiceWindowDrawer(GameMain& owner, WindowSkin windowDrawer, TextDrawer textDrawer, int row,
                                       int column, int margin)
    : RowCount(row),
      owner(owner),
      BaseWindowDrawer(std::move(windowDrawer)),
      textDrawer(textDrawer),
      ColumnCount(column),
      marginRow(margin),
      PageIconId(ImageHandle::load("./res/system/page_icons.png")),
      cursorImgId(ImageHandle::load("./res/system/arrow.png")) {}

void ChoiceWindowDrawer::AddChoiceData(std::string text, bool enable) {
    choiceItemList.push_back({std::nullopt, 0, std::move(text), {}, enable});
}

void ChoiceWindowDrawer::AddChoiceData(std::string text, int number, bool enable) {
    choiceItemList.push_back({std::nullopt, 0, std::move(text), std::to_string(number), enable});
}

void ChoiceWindowDrawer::AddChoiceData(int iconImageId, const Resource::Icon::Ref& iconRef, std::string text,
                                       bool enable) {
    choiceItemList.push_back({iconRef, iconImageId, std::move(text), {}, enable});
}

void ChoiceWindowDrawer::AddChoiceData(int iconImageId, const Resource::Icon::Ref& iconRef, std::string text,
                                       int number, bool enable) {
    choiceItemList.push_back({iconRef, iconImageId, std::move(text), std::to_string(number), enable});
}

// Goes by the place in the grid alone. While the cursor is on the cancel button, this still
// answers for the choice it came from.
bool ChoiceWindowDrawer::CurrentSelectItemEnable() const {
    const int index = CurrentSelectItemIndex();
    return isIndexOf(index, choiceItemList) && choiceItemList[index].enable;
}

// An empty list counts as one page. With 8 choices to a page, 8 give 7 / 8 + 1 = 1 page and 9 give
// 2.
int ChoiceWindowDrawer::TotalPageCount() const {
    return std::max(ChoiceItemLastIndex(), 0) / pageSize() + 1;
}

int ChoiceWindowDrawer::CurrentPageLastRowCount() const {
    const int fullRows = ChoiceItemCount() / ColumnCount;
    // The last row may be only partly filled. Five choices in two columns make three rows in
    // column 0 but two in column 1.
    const int rowsInColumn = currentSelectItemColumn < ChoiceItemCount() % ColumnCount ? fullRows + 1 : fullRows;
    return std::min(RowCount * CurrentPageCount(), rowsInColumn) - 1;
}

void ChoiceWindowDrawer::Update() {
    // The cancel button has no neighbours at its sides, so left and right do nothing there.
    if (CurrentSelectItemType == ItemType::Item) {
        if (isRepeating(Input::LEFT))
            SelectPrevColumnItem(1);
        if (isRepeating(Input::RIGHT))
            SelectNextColumnItem(1);
    }
    if (isRepeating(Input::UP))
        SelectPrevRowItem(1);
    if (isRepeating(Input::DOWN))
        SelectNextRowItem(1);
    keepCursorOnList();
}

void ChoiceWindowDrawer::keepCursorOnList() {
    // The lower limit is applied last: an empty list has the last index -1, which has to end as 0.
    // In a list of 5, index 7 becomes 4.
    placeCursorOn(std::max(std::min(CurrentSelectItemIndex(), ChoiceItemLastIndex()), 0));
    if (choiceItemList.empty())
        CurrentSelectItemType = ItemType::Cancel;
}

void ChoiceWindowDrawer::SelectDefaultItem(const BattleCharacterBase* chr, BattleState state) {
    // The key is kept even if the setting is not KEEP, so that saveSelected has somewhere to
    // store. `listType` has to be set before this call.
    lastTuple = CursorKey{chr ? chr->getDigest() : std::string(), state, listType};
    const bool keeps = owner.data->system.cursorPosition == GameData::SystemData::CursorPosition::KEEP;
    const auto remembered = recentBattleMenuSelected.find(*lastTuple);
    // The remembered index may be too large for the present list; the next Update corrects that.
    SelectItem(keeps && remembered != recentBattleMenuSelected.end() ? remembered->second : 0);
}

void ChoiceWindowDrawer::saveSelected() const {
    if (lastTuple)
        recentBattleMenuSelected[*lastTuple] = CurrentSelectItemIndex();
}

// Negative indexes become 0, as when SelectLastItem meets an empty list. There is no upper limit
// here.
void ChoiceWindowDrawer::SelectItem(int itemIndex) {
    placeCursorOn(std::max(itemIndex, 0));
    CurrentSelectItemType = ItemType::Item;
}

void ChoiceWindowDrawer::placeCursor(int row, int column) {
    currentSelectItemRow = row;
    currentSelectItemColumn = column;
}

// Past the first column the cursor goes to the last column of the page before, at the same height.
// That cell is filled, as only the last page can have gaps. A `moveColumnCount` of ColumnCount
// never fits in the row and so turns the page at once.
void ChoiceWindowDrawer::SelectPrevColumnItem(int moveColumnCount) {
    if (currentSelectItemColumn >= moveColumnCount)
        SelectItem(CurrentSelectItemIndex() - moveColumnCount);
    else if (CurrentPageCount() > 1)
        placeCursor(currentSelectItemRow - RowCount, ColumnCount - 1);
    else
        wrapToLastPage();
    playSelectSound();
}

void ChoiceWindowDrawer::wrapToLastPage() {
    const int topRow = RowCount * (TotalPageCount() - 1);
    // Counts the full rows of the last page. With 2 columns, 4 rows and 13 choices it is 6 - 4 =
    // 2, so row 3 leads to row 5 and index 11. With 9 choices it is 0, and the cursor takes the
    // last choice.
    const int fullRows = ChoiceItemCount() / ColumnCount - topRow;
    if (fullRows > 0)
        placeCursor(topRow + std::min(currentSelectItemRow, fullRows - 1), ColumnCount - 1);
    else
        placeCursorOn(std::max(ChoiceItemLastIndex(), 0));
}

void ChoiceWindowDrawer::SelectNextColumnItem(int moveColumnCount) {
    const bool staysInRow = currentSelectItemColumn + moveColumnCount < ColumnCount;
    const bool hasRowAbove = currentSelectItemRow > CurrentPageTopRowCount();
    if (staysInRow && CurrentSelectItemIndex() != ChoiceItemLastIndex())
        SelectItem(CurrentSelectItemIndex() + moveColumnCount);
    else if (staysInRow && hasRowAbove)
        placeCursor(currentSelectItemRow - 1, currentSelectItemColumn + moveColumnCount);
    else
        turnToNextPage();
    playSelectSound();
}

void ChoiceWindowDrawer::turnToNextPage() {
    if (CurrentPageCount() < TotalPageCount())
        placeCursor(std::min(currentSelectItemRow + RowCount, ChoiceItemLastIndex() / ColumnCount), 0);
    else
        placeCursor(currentSelectItemRow % RowCount, 0);
}

void ChoiceWindowDrawer::SelectPrevRowItem(int moveRowCount) {
    moveToRow(currentSelectItemRow - moveRowCount, CurrentPageLastRowCount());
}

void ChoiceWindowDrawer::SelectNextRowItem(int moveRowCount) {
    moveToRow(currentSelectItemRow + moveRowCount, CurrentPageTopRowCount());
}

// The cursor goes round within its column and page, by way of the cancel button if there is one.
void ChoiceWindowDrawer::moveToRow(int row, int wrappedRow) {
    // Leaving the button ignores `row`: up leads to the last row of the page and down to its top
    // row.
    if (CurrentSelectItemType == ItemType::Cancel) {
        CurrentSelectItemType = ItemType::Item;
        currentSelectItemRow = wrappedRow;
    } else if (row >= CurrentPageTopRowCount() && row <= CurrentPageLastRowCount()) {
        currentSelectItemRow = row;
    } else if (CancelButtonText.empty()) {
        currentSelectItemRow = wrappedRow;
    } else {
        // Row and column stay as they are, so the cursor comes back to the same page and column.
        CurrentSelectItemType = ItemType::Cancel;
    }
    playSelectSound();
}

void ChoiceWindowDrawer::playSelectSound() const {
    Audio::PlaySound(owner.se.select);
}

} // namespace Tavek::Engine
