#pragma once

#include <optional>
#include <string>

#include "database/Util.h"
#include "ui/framework/Blinker.h"
#include "ui/framework/CommonWindow.h"
#include "ui/framework/IconSheets.h"

namespace Tavek::Engine {

/// What one cell of a list shows.
struct MenuItem {
    std::string text;
    /// A disabled item is grey. It can still be chosen: the owner refuses it.
    bool enabled = true;
    /// Shown at the right unless negative.
    int num = -1;
    std::optional<Resource::Icon::Ref> icon;
};

/// What the two kinds of list share: a cursor over a grid of cells. The owner reads `result` after `Update`, and plays
/// the decide sound itself.
class ListWindow : public CommonWindow {
public:
    static constexpr float NameScale = 0.9f;
    static constexpr float NumScale = 0.75f;

    /// Puts the cursor back on the first item, if the player's settings ask for that.
    void Show() override;

    /// Turns down the choice, with the cancel sound, and lets the player choose again.
    void refuse();
    /// Unloads the icons.
    void ClearDic() { iconDic.clear(); }

    int maxItems = 0;
    int selected = 0;
    /// The chosen index, RESULT_SELECTING or RESULT_CANCEL.
    int result = Util::RESULT_SELECTING;
    int columnNum = 1;
    int itemHeight = LINE_HEIGHT;

protected:
    void DrawCallback() override {}

    int cellWidth() const { return innerWidth / columnNum; }
    void playSelectSound() const;
    /// Reports RESULT_CANCEL, with its sound.
    void cancel();
    /// A touch on an item selects it, and one on the selected item chooses it.
    void touchItem(int index);

    /// The box behind an item.
    void drawBox(Vector2 corner, Vector2 size, bool hasCursor) const;
    /// An item's icon, its text `textIndent` after the icon, and its number from `numberX` of the cell on.
    void drawItem(const MenuItem& item, Vector2 corner, int textIndent, float numberX) const;
    float numberWidth(const MenuItem& item) const;

    IconSheets iconDic;
    Blinker blinker = Blinker::forSelection();
};

} // namespace Tavek::Engine
