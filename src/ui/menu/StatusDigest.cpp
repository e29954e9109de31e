/*
 * Draws the party as cards in two columns and lets the player choose one member, or a group at
 * once. Show resets the selection rules, refreshLayoutInfo sizes the window with or without the
 * return box, and UpdateCallback filters the choice that the base class has made. drawCards takes
 * its party as an argument, so that a saved one can be drawn as well.
 */
#include "ui/menu/StatusDigest.h"

#include <algorithm>

namespace Tavek::Engine {
namespace {

constexpr int DIGEST_AREA_OFFSET = 6;
constexpr int DIGEST_BOX_OFFSET = 2;
constexpr int CARDS_HEIGHT = 422;
constexpr int RETURN_BOX_ROOM = 64;
constexpr int BOTTOM_EDGE = 502;

int cardCount(const GameData::Party& party) {
    return std::min(countOf(party.members), GameData::Party::MAX_PARTY);
}

} // namespace

void StatusDigest::Initialize(ParamSet& pset, int x, int y, int maxWidth, int maxHeight) {
    PagedSelectWindow::Initialize(pset, x, y, maxWidth, maxHeight);
    statusIcons =
        ImageHandle::load("./res/icon/icon_system.png", Resource::Icon::ICON_WIDTH, Resource::Icon::ICON_HEIGHT);
}

void StatusDigest::Show() {
    PagedSelectWindow::Show();
    disableDead = allSelect = false;
    result = Util::RESULT_SELECTING;
    selectableStates.fill(true);
    maxItems = cardCount(p->party());
    // With no content on screen there is nothing to glide from, so the window is put straight at
    // its target position.
    if (!showsContent()) {
        refreshLayoutInfo();
        windowPos.y = targetWindowPos.y;
    }
}

void StatusDigest::Resize() {
    PagedSelectWindow::Resize();
    refreshLayoutInfo();
}

/// The cards are as large in both layouts; the taller one grows upward.
void StatusDigest::refreshLayoutInfo() {
    // The rows are set before the return box's room is added, which keeps the cards the same size.
    // With showReturn the height is 422 + 64 = 486 and the centre 502 - 243 = 259; without it, 422
    // and 291. The bottom edge stays at 502.
    innerHeight = CARDS_HEIGHT - p->window.paddingTop() - p->window.paddingBottom();
    setColumnNum(2);
    setRowNum(2, false);

    const int extra = showReturn ? RETURN_BOX_ROOM : 0;
    innerHeight += extra;
    maxWindowSize.y = static_cast<float>(CARDS_HEIGHT + extra);
    targetWindowPos.y = BOTTOM_EDGE - maxWindowSize.y / 2;
}

void StatusDigest::UpdateCallback() {
    if (selectable)
        PagedSelectWindow::UpdateCallback();
    // Takes the choice back, so the owner sees no result for a fallen member. Negative results are
    // not indices and must be ruled out first.
    if (disableDead && result >= 0 && p->party().members[result]->has(GameData::Hero::StatusAilments::DOWN))
        result = Util::RESULT_SELECTING;
}

PagedSelectWindow::Box StatusDigest::cardCell(int member, int inset) const {
    // Member 3 gets column 1 and row 1. The inset comes off the size twice, once for each side.
    return {{member % 2 * cellWidth() + inset, member / 2 * itemHeight + inset},
            {cellWidth() - 2 * inset, itemHeight - 2 * inset}};
}

void StatusDigest::DrawCallback() {
    for (int member = 0; selectable && member < maxItems; ++member) {
        const auto [corner, size] = cardCell(member, DIGEST_BOX_OFFSET);
        if (isSelectable(member))
            p->unselBox.Draw(corner, size);
        if (!isReturnSelected() && (allSelect ? isSelectable(member) : member == selected))
            p->selBox.Draw(corner, size, blinker.getColor());
    }
    drawCards(p->party(), 0);
    if (showReturn)
        DrawReturnBox();
}

void StatusDigest::drawCards(const GameData::Party& party, int top) const {
    // maxItems counts the running party, so the given party has to be counted here.
    for (int member = 0; member < cardCount(party); ++member) {
        const auto [corner, size] = cardCell(member, DIGEST_AREA_OFFSET);
        DrawDigest(corner + Vector2(0, top), size, party, member);
    }
}

} // namespace Tavek::Engine
