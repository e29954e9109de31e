#pragma once

#include <span>
#include <string>

#include "ui/framework/ListWindow.h"

namespace Tavek::Engine {

/// A grid of items shown a page at a time, with page marks, page arrows and a return box below it. A subclass sets
/// `maxItems` and the grid, and calls `DrawSelect` and `DrawReturnBox` to draw.
class PagedSelectWindow : public ListWindow {
public:
    /// Whether the return box has the cursor, and which way it came.
    enum class ReturnCursor : int32_t { None, Upwards, Downwards };

    struct Box {
        Vector2 corner;
        Vector2 size;
    };

    void Show() override;
    /// Also resets `result`, which `Show` does not.
    void Hide() override;

    void setColumnNum(int num);
    /// Shares out the inner height, keeping `margin` rows free. Call it after `Initialize` and `setColumnNum`.
    void setRowNum(int num, bool useReturnButton = true, int margin = 0);
    bool isReturnSelected() const { return returnSelected != ReturnCursor::None; }

    int rowNum = 0;
    int itemNumPerPage = 0;
    int pageNum = 0;
    int maxPage = 0;
    /// The gap between rows.
    int itemOffset = 0;
    ReturnCursor returnSelected = ReturnCursor::None;
    bool disableLeftAndRight = false;
    /// The return box still cancels.
    bool disableCancel = false;

protected:
    void UpdateCallback() override;
    void ProcSelect(bool isMute = false);
    void clickSelect();
    /// How far down the inner area the pointer finds the first row.
    virtual int gridTop() const { return 0; }

    /// Draws the current page with its corner at (x, y), then the page marks and arrows.
    void DrawSelect(std::span<const MenuItem> items, int x = 0, int y = 0);
    /// For what a subclass adds to each item.
    virtual void DrawMenuItem(int /*index*/, Vector2 /*pos*/, bool /*enabled*/) {}
    /// An item's icon, text and number.
    void drawItemLabel(const MenuItem& item, Vector2 pos) const;
    /// The item with its text cut to what a cell leaves beside an icon and its number.
    MenuItem fitted(MenuItem item) const;
    /// With `isConfig` its label is "close" instead of "cancel".
    void DrawReturnBox(bool isConfig = false);

    virtual Box getReturnBoxRect() const;
    void drawPageMarks(int count, int current) const;
    /// The page arrow, mirrored, at the inner area's right edge.
    void drawRightArrow(int y) const;

    int getReturnBoxHeight() const;
    float getPageButtonPosY() const;

    std::string closeText;
    int marginRow = 0;
    /// The page arrow, which points left.
    ImageHandle cursorImgId;
    int cursorImgWidth = 0;
    int cursorImgHeight = 0;

private:
    bool moveCursor();
    void moveUp();
    void moveDown();
    void moveLeft();
    void moveRight();
    void turnBack(int distance);
    void turnForward(int distance);
    void clampCursor();
    bool clickReturnBox();
    bool clickPageButtons();
    void clickItems();

    int pageStart() const { return pageNum * itemNumPerPage; }
    int pageEnd() const;
    Vector2 cellCorner(int index) const;
    Point pageMarkSize() const;
    void drawPageArrows() const;
};

} // namespace Tavek::Engine
