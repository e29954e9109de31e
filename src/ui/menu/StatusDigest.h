#pragma once

#include <array>
#include <string_view>

#include "shell/gamedata/Party.h"
#include "ui/framework/PagedSelectWindow.h"

namespace Tavek::Engine {

/// The party as up to four cards: the field menu's overview, and its way to pick a member. Other windows borrow its
/// cards and its columns of values.
class StatusDigest : public PagedSelectWindow {
public:
    void Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) override;
    /// Resets `allSelect`, `disableDead` and `selectableStates`: set them afterwards.
    void Show() override;
    /// Glides into the layout that `showReturn` asks for.
    void Resize() override;

    bool isSelectable(int member) const { return isIndexOf(member, selectableStates) && selectableStates[member]; }

    void DrawDigest(Vector2 origPos, Vector2 origArea, const GameData::Party& party, int index) const;
    // Labelled values of a member of the running game, right-aligned in `width`.
    void DrawBasicStatus(Vector2 pos, int index, int width) const;
    void DrawExp(Vector2 pos, int index, int width) const;
    void DrawDetail(Vector2 pos, int index, int width) const;
    /// Beside the rows of `DrawDetail`, the values that would change with `destItem` in a slot.
    void DrawEquipDiff(Vector2 pos, int slot, Rom::Item* destItem, int index) const;

    /// Whether the cards take input.
    bool selectable = false;
    /// The cursor covers every selectable member at once.
    bool allSelect = false;
    /// The fallen cannot be chosen.
    bool disableDead = false;
    /// Takes the taller layout, with a return box.
    bool showReturn = false;
    std::array<bool, GameData::Party::MAX_PARTY> selectableStates{};

protected:
    void UpdateCallback() override;
    void DrawCallback() override;
    /// The cards of a party's first four members, two by two from `top` down.
    void drawCards(const GameData::Party& party, int top) const;

private:
    void refreshLayoutInfo();
    Box cardCell(int member, int inset) const;
    void drawValueRow(Vector2& pos, int width, std::string_view label, std::string_view value) const;

    ImageHandle statusIcons;
};

} // namespace Tavek::Engine
