#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/view/WindowType.h"
#include "database/resource/Icon.h"
#include "platform/gfx/TextDrawer.h"
#include "ui/framework/WindowSkin.h"

namespace Tavek::Engine {

class BattleCharacterBase;
class GameMain;

/// A list of choices in battle: a grid in pages, with a cursor, and optionally a cancel button and a description. The
/// battle view owns three, for commands, skills and items; the command selection fills and steps them.
///
/// Choices run along the rows, and rows are counted on from page to page.
class ChoiceWindowDrawer {
public:
    /// What the cursor is on.
    enum class ItemType : int32_t { Item, Cancel };
    enum class HeaderStyle : int32_t { None };
    enum class FooterStyle : int32_t { None, InfoDescription, PageText };
    /// What a cursor is remembered under: a combatant's digest, a battle state and a list.
    using CursorKey = std::tuple<std::string, BattleState, WindowType>;

    /// `margin` is the number of empty rows under the grid, where the page arrows go.
    ChoiceWindowDrawer(GameMain& owner, WindowSkin windowDrawer, TextDrawer textDrawer, int row, int column,
                       int margin);

    // The caller keeps the icon sheets loaded.
    void AddChoiceData(std::string text, bool enable);
    void AddChoiceData(std::string text, int number, bool enable);
    void AddChoiceData(int iconImageId, const Resource::Icon::Ref& iconRef, std::string text, bool enable);
    void AddChoiceData(int iconImageId, const Resource::Icon::Ref& iconRef, std::string text, int number, bool enable);
    /// The cursor stays; the next Update brings it back onto the list.
    void ClearChoiceListData() { choiceItemList.clear(); }

    /// One frame of the direction keys.
    void Update();
    /// Also takes the taps of the 3D presentation.
    void Draw(Vector2 windowPosition, Vector2 windowSize, HeaderStyle headerStyle, FooterStyle footerStyle);

    /// Puts the cursor where `chr` last left this list in this state, if the player's settings ask for that, and
    /// otherwise on the first choice.
    void SelectDefaultItem(const BattleCharacterBase* chr, BattleState state);
    /// Remembers the cursor, until the game ends, for whoever SelectDefaultItem last named.
    void saveSelected() const;

    void SelectItem(int itemIndex);
    void SelectTopItem() { SelectItem(0); }
    void SelectLastItem() { SelectItem(ChoiceItemLastIndex()); }
    void SelectPrevColumnItem(int moveColumnCount);
    void SelectNextColumnItem(int moveColumnCount);
    void SelectPrevRowItem(int moveRowCount);
    void SelectNextRowItem(int moveRowCount);

    int ChoiceItemCount() const { return countOf(choiceItemList); }
    int ChoiceItemLastIndex() const { return ChoiceItemCount() - 1; }
    /// May lie past the end of a list that has shrunk since the last Update, and is 0 in an empty one.
    int CurrentSelectItemIndex() const { return RowColumnToIndex(currentSelectItemRow, currentSelectItemColumn); }
    /// False when the cursor's index names no choice.
    bool CurrentSelectItemEnable() const;
    /// From 1.
    int CurrentPageCount() const { return CurrentSelectItemIndex() / pageSize() + 1; }
    int TotalPageCount() const;

    ItemType CurrentSelectItemType = ItemType::Item;
    /// A tap has confirmed an enabled choice or the cancel button. The caller clears it.
    bool decided = false;
    /// Keeps the remembered cursors of the lists apart.
    WindowType listType = WindowType::None;
    int RowCount;

    WindowSkin ChoiceItemBackgroundDrawer;
    WindowSkin CursorDrawer;
    Color CursorColor = Colors::White;
    Color EnableItemTextColor = Colors::White;
    Color DisableItemTextColor = Colors::Gray;
    float ItemTextScale = 1;
    // From a cell's top left corner.
    Vector2 ChoiceItemIconPositionOffset;
    Vector2 ChoiceItemTextPositionOffset;
    Vector2 ChoiceItemNumberPositionOffset;
    int RowSpaceMarginPixel = 0;
    int ColumnSpaceMarginPixel = 0;
    /// Stands in an empty list.
    std::string ItemNoneText;

    bool IsDisplayPageIcon = false;
    int PageIconMarginPixel = 0;
    /// Without a text there is no button.
    std::string CancelButtonText;
    int CancelButtonHeight = 0;
    /// A second frame under the grid's, which it overlaps by `WindowFrameThickness`.
    Vector2 TextAreaSize;
    int WindowFrameThickness = 0;
    std::string FooterMainDescriptionText;

    // What the list and its current choice are called. Neither presentation has room to show them.
    std::optional<Resource::Icon::Ref> HeaderTitleIcon;
    std::optional<Resource::Icon::Ref> FooterTitleIcon;
    std::string HeaderTitleText;
    std::string FooterTitleText;
    std::string FooterSubDescriptionText;

private:
    struct ChoiceItemData {
        std::optional<Resource::Icon::Ref> iconRef;
        int iconImageId = 0;
        std::string text;
        std::string number;
        bool enable = false;
    };

    /// Where the parts of one drawing go.
    struct Layout;

    int pageSize() const { return RowCount * ColumnCount; }
    int RowColumnToIndex(int row, int column) const { return row * ColumnCount + column; }
    int CurrentPageTopRowCount() const { return RowCount * (CurrentPageCount() - 1); }
    /// The last row of this page that has a choice in the cursor's column.
    int CurrentPageLastRowCount() const;
    int firstOnPage() const { return pageSize() * (CurrentPageCount() - 1); }
    int endOfPage() const { return std::min(pageSize() * CurrentPageCount(), ChoiceItemCount()); }
    void placeCursor(int row, int column);
    void placeCursorOn(int index) { placeCursor(index / ColumnCount, index % ColumnCount); }
    bool isCursorOn(int index) const {
        return CurrentSelectItemType == ItemType::Item && index == CurrentSelectItemIndex();
    }
    void keepCursorOnList();
    void wrapToLastPage();
    void turnToNextPage();
    void moveToRow(int row, int wrappedRow);
    void playSelectSound() const;

    int GetFooterItemHeight() const;
    Layout layOut(Vector2 windowPosition, Vector2 windowSize) const;
    void drawPageArrows(const Layout& layout) const;
    void drawChoices(const Layout& layout) const;
    void drawButton(Vector2 position, Vector2 size, bool hasCursor) const;
    void drawChoice(const ChoiceItemData& choice, Vector2 position, const Layout& layout) const;
    void drawPageMarks(const Layout& layout) const;
    void drawCancelButton(const Layout& layout) const;
    void drawPageText(const Layout& layout, float y) const;
    void drawDescription(const Layout& layout) const;

    void takeTap(const Layout& layout);
    void clickSelect(int index);
    void clickCancelSelect();
    void clickPageCursor(const Layout& layout);
    bool hasPageArrows() const { return marginRow > 0 && TotalPageCount() > 1; }

    GameMain& owner;
    WindowSkin BaseWindowDrawer;
    TextDrawer textDrawer;
    int ColumnCount;
    int marginRow;
    ImageHandle PageIconId;
    ImageHandle cursorImgId;

    std::vector<ChoiceItemData> choiceItemList;
    int currentSelectItemRow = 0;
    int currentSelectItemColumn = 0;
    std::optional<CursorKey> lastTuple;
};

} // namespace Tavek::Engine
