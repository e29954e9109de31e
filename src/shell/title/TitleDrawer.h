#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/TextDrawer.h"
#include "shell/title/TitleLogo.h"

namespace Tavek::Engine {

/// Lays out, animates and draws the title screen from its settings: background, logo, three choices and their cursor.
/// TitleScene owns it.
class TitleDrawer {
public:
    enum class SelectItemKind : int32_t { NewGame, Continue, Option };

    /// Loads what the settings name. They must outlive this object.
    void SetTitleData(const TitleScreen& title, const Catalog& catalog);
    void Release();
    /// Back to the first choice and to before the logo's entrance.
    void Reset();

    void Update();
    /// The choices, the cursor and the version are drawn only with `drawMenuItem`.
    void Draw(int renderWidth, int renderHeight, bool drawMenuItem);
    /// The guides of the authoring tool's layout view.
    void DrawEditGridAndPoint(int renderWidth, int renderHeight) const;

    /// True until the logo and the choices have appeared.
    bool IsPlayAnimation() const { return animationState != AnimationState::End; }
    void ResetCursorAnimation();

    SelectItemKind CurrentSelectItemKind() const { return SelectItemKind{currentSelectItemIndex}; }
    bool IsEnableCurrentSelectItem() const { return selectItems[currentSelectItemIndex].isSelectable; }
    void SetSelectItem(SelectItemKind kind) { currentSelectItemIndex = numberOf(kind); }
    void SetSelectItemEnable(SelectItemKind kind, bool enabled) { selectItems[numberOf(kind)].isSelectable = enabled; }
    void MoveCursorPrevItem() { currentSelectItemIndex = floorMod(currentSelectItemIndex - 1, ITEM_COUNT); }
    void MoveCursorNextItem() { currentSelectItemIndex = floorMod(currentSelectItemIndex + 1, ITEM_COUNT); }
    /// The choice whose text, as last drawn, lies under a point of the canvas.
    std::optional<SelectItemKind> selectItemAt(Vector2 point) const;

private:
    static constexpr int ITEM_COUNT = 3;

    enum class AnimationState : int32_t { Wait, TitleLogo, SelectItem, End };

    struct SelectItem : TitleObjectBase {
        std::string itemText;
        bool isSelectable = true;
    };

    /// The area that is drawn into.
    struct Target {
        Vector2 size;
        /// Over the canvas size, by axis and as the smaller of the two.
        Vector2 stretch;
        float scale;
    };

    void stepAnimation();
    void layOutItems();
    void layOutItemsInRow(const Target& target);
    Vector2 textSize(const SelectItem& item) const { return selectItemDrawer.MeasureString(item.itemText); }

    void drawBackground(int renderWidth, int renderHeight) const;
    void drawCursor(const Target& target);
    void drawItem(SelectItem& item, const Target& target) const;
    void drawVersion() const;

    const TitleScreen* titleScreen = nullptr;
    AnimationState animationState = AnimationState::Wait;
    ImageHandle backgroundImage;
    TitleLogo titleLogo;

    /// Indexed by kind.
    std::array<SelectItem, ITEM_COUNT> selectItems;
    int currentSelectItemIndex = 0;
    TextDrawer selectItemDrawer{1};

    TitleObjectBase cursor;
    ImageHandle cursorImage;
    WindowDrawer cursorDrawer;
};

} // namespace Tavek::Engine
