/*
 * Draws a side window from optional sections, top to bottom: a member's card, a name, a count,
 * then a description or the member's details. The setters and flags only record what to show, and
 * DrawCallback() reads them at each draw. An item takes precedence over a skill if both are set,
 * and Hide() returns the window to showing nothing.
 */
#include "ui/menu/ItemNumWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "database/HelpText.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "shell/GameMain.h"
#include "ui/menu/StatusDigest.h"

namespace Tavek::Engine {
namespace {

constexpr int SECTION_HEIGHT = 64;
constexpr int ICON_MARGIN = 8;
constexpr int DETAIL_WIDTH = 160;
constexpr int DIFF_X = 184;
constexpr float NAME_SCALE = 0.9f;
constexpr float SMALL_SCALE = 0.75f;

} // namespace

void ItemNumWindow::showMember(const StatusDigest& digest, int index) {
    status = &digest;
    statusIndex = index;
    Show();
}

// The display flags go back to their defaults, so whoever wants the status detail must ask for it
// again after each opening. The values of restMp, destItem and destSlot are kept.
void ItemNumWindow::Hide() {
    mStack = nullptr;
    skill = nullptr;
    status = nullptr;
    icons.clear();
    showDescription = true;
    showStatusDetail = showDiff = false;
    CommonWindow::Hide();
}

void ItemNumWindow::setStack(Stack shown) {
    mStack = std::move(shown);
    // Icons gather in the set until Hide() clears it. A null stack removes the item but leaves
    // them there.
    if (mStack)
        icons.add(*p->game->catalog, mStack->item->icon);
}

void ItemNumWindow::setSkill(const Rom::Skill* shown) {
    skill = shown;
    if (skill)
        icons.add(*p->game->catalog, skill->icon);
}

void ItemNumWindow::DrawCallback() {
    // A stack that has run out is gray, but one with NO_COUNT is not, since that is -1 and not 0.
    const Color color = (mStack && mStack->num == 0) || (skill && restMp) ? Colors::Gray : Colors::White;
    int y = 0;
    if (status) {
        status->DrawDigest({}, {innerWidth, status->itemHeight}, p->party(), statusIndex);
        y += status->itemHeight;
    }
    if (mStack || skill)
        drawName(y, color);
    if (mStack && mStack->num >= 0) {
        // Each section pushes the next one down. With a card 100 high the name is at 100, the
        // count at 164 and the description at 228, or at 164 if the count is hidden.
        y += SECTION_HEIGHT;
        p->textDrawer.DrawString(fmt::format("{} : {}", p->gs->glossary.holdNum, mStack->num), {TEXT_OFFSET, y},
                                 LINE_HEIGHT, TextDrawer::VerticalAlignment::Center, color, SMALL_SCALE);
    }
    if (showDescription && (mStack || skill))
        drawDescription(y + SECTION_HEIGHT, color);

    if (status && showStatusDetail) {
        // This is also where a description without a count begins, so showDescription should be
        // off when an item is shown together with the detail.
        const int top = status->itemHeight + SECTION_HEIGHT;
        status->DrawDetail({TEXT_OFFSET, top}, statusIndex, DETAIL_WIDTH);
        if (showDiff)
            status->DrawEquipDiff({DIFF_X, top}, destSlot, destItem, statusIndex);
    }
}

// Needs a stack or a skill, as does drawDescription(): without a stack, the skill is dereferenced
// unchecked.
void ItemNumWindow::drawName(int y, Color color) const {
    p->selBox.Draw({0, y}, {innerWidth, LINE_HEIGHT});
    icons.draw(mStack ? mStack->item->icon : skill->icon, {ICON_MARGIN, y + ICON_MARGIN});
    p->textDrawer.DrawString(mStack ? mStack->item->name : skill->name, {LINE_HEIGHT, y}, LINE_HEIGHT,
                             TextDrawer::VerticalAlignment::Center, color, NAME_SCALE);
}

void ItemNumWindow::drawDescription(int y, Color color) const {
    const std::string text =
        mStack ? mStack->item->description : Util::createSkillDescription(p->gs->glossary, *skill, true);
    const auto width = static_cast<float>(innerWidth - 2 * TEXT_OFFSET);
    // Long text shrinks to fit on the line: a width of 300 for a text measuring 600 gives 0.5.
    // Short text stays at SMALL_SCALE.
    p->textDrawer.DrawString(text, {TEXT_OFFSET, y}, color,
                             std::min(SMALL_SCALE, width / p->textDrawer.MeasureString(text).x));
}

} // namespace Tavek::Engine
