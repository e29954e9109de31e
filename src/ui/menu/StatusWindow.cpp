/*
 * Shows one party member on a full page and lets LEFT and RIGHT step through the party. heroIndex
 * picks the member for all the drawing, so a change of member needs no more than a new index and
 * the icons of the new equipment. The change also restarts changeCount, which UpdateCallback
 * counts up and drawPortraits turns into the slide and fade of the two portraits. Text and
 * equipment switch at once; only the portraits take time.
 */
#include "ui/menu/StatusWindow.h"

#include <algorithm>

#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "shell/GameMain.h"
#include "ui/event/WordWrap.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

constexpr int SEPARATOR_X = 260;
constexpr int LEFT_X = CommonWindow::TEXT_OFFSET;
constexpr int RIGHT_X = SEPARATOR_X + CommonWindow::TEXT_OFFSET;
constexpr int COLUMN_WIDTH = SEPARATOR_X - LEFT_X;
constexpr int BASIC_Y = 32;
constexpr int DETAIL_Y = 112;
constexpr int EXP_Y = 256;
constexpr float EQUIPMENT_ROW_HEIGHT = 32;
constexpr int EQUIPMENT_NAME_MARGINS = 340;

constexpr int DESCRIPTION_Y = 310;
constexpr int DESCRIPTION_MARGINS = 384;
constexpr int DESCRIPTION_LINES = 3;
constexpr float DESCRIPTION_LINE_HEIGHT = 24;
constexpr float DESCRIPTION_SCALE = 0.8f;

constexpr float SLIDE_DISTANCE = 64;

} // namespace

void StatusWindow::Show() {
    showReturn = true;
    StatusDigest::Show();
    closeText = p->gs->glossary.close;
    itemHeight = LINE_HEIGHT;
    // Without items the cursor rests on the return box.
    maxItems = 0;
    // The icons belong to the equipment of the current member, so they are loaded here and again
    // at each change of member.
    loadEquipmentIcons();
}

void StatusWindow::loadEquipmentIcons() {
    for (const Rom::Item* item : p->party().members[heroIndex]->equipments) {
        if (item)
            iconDic.add(*p->game->catalog, item->icon);
    }
}

void StatusWindow::UpdateCallback() {
    blinker.update();
    if (Input::KeyTest(Input::REPEAT, Input::LEFT))
        DoChangeHero(false);
    else if (Input::KeyTest(Input::REPEAT, Input::RIGHT))
        DoChangeHero(true);
    ProcSelect();
    // The count stops at 15, where the new portrait has fully arrived. It advances after the keys
    // are read, so a change made in this frame is already one step into its slide when drawn.
    changeCount = std::min(changeCount + GameMain::getRelativeParam60FPS(), CHANGE_COUNT);

    const Box box = getReturnBoxRect();
    if (InputCore::isPointerDown() && isPointerInside(innerCorner() + box.corner, box.size))
        cancel();
}

void StatusWindow::DoChangeHero(bool toRight) {
    moveDirIsRight = toRight;
    // The new index is worked out before the exchange hands back the old one. It wraps at both
    // ends: with three members, LEFT from 0 gives floorMod(-1, 3) = 2. A party of one stays at 0
    // but still plays the slide and the sound.
    prevHeroIndex = std::exchange(heroIndex, floorMod(heroIndex + (toRight ? 1 : -1), countOf(p->party().members)));
    changeCount = 0;
    loadEquipmentIcons();
    playSelectSound();
}

void StatusWindow::DrawCallback() {
    const GameData::Party& party = p->party();
    p->textDrawer.DrawString(party.getHeroName(party.members[heroIndex]->rom->guId), {LEFT_X, 0}, Colors::White);
    DrawBasicStatus({LEFT_X, BASIC_Y}, heroIndex, COLUMN_WIDTH);
    DrawDetail({LEFT_X, DETAIL_Y}, heroIndex, COLUMN_WIDTH);
    DrawEquipList({RIGHT_X, BASIC_Y});
    DrawExp({RIGHT_X, EXP_Y}, heroIndex, COLUMN_WIDTH);
    drawDescription();
    if (party.members.size() > 1)
        drawPageMarks(countOf(party.members), heroIndex);
    drawPortraits();
    DrawReturnBox();
}

void StatusWindow::DrawEquipList(Vector2 pos) const {
    for (const Rom::Item* item : p->party().members[heroIndex]->equipments) {
        const std::string name = p->textDrawer.GetContentText(item ? item->name : p->gs->glossary.nothing,
                                                              innerWidth - EQUIPMENT_NAME_MARGINS, NameScale);
        // An empty slot has an empty icon, so that the names line up.
        drawItemLabel({.text = name, .icon = item ? item->icon : Resource::Icon::Ref{}}, pos);
        pos.y += EQUIPMENT_ROW_HEIGHT;
    }
}

void StatusWindow::drawDescription() const {
    const WindowSkin& box = p->selBox;
    const int width = innerWidth - 2 * LEFT_X;
    box.Draw({LEFT_X, DESCRIPTION_Y}, {width, innerHeight - DESCRIPTION_MARGINS}, Colors::Black);

    const auto textWidth = static_cast<float>(width - box.paddingLeft() - box.paddingRight());
    // The wrapping measures text at full size while the lines are drawn at 0.8, so the width is
    // divided by the scale: room for 400 pixels takes lines that measure 500.
    auto lines = WordWrap::SplitStringInnerWidth(p->party().members[heroIndex]->rom->description,
                                                 toInt(textWidth / DESCRIPTION_SCALE), p->textDrawer);
    // Taking the smaller count cuts off lines past the third without adding empty ones to a short
    // text.
    lines.resize(std::min(countOf(lines), DESCRIPTION_LINES));
    Vector2 pos(LEFT_X + box.paddingLeft(), DESCRIPTION_Y + box.paddingTop());
    for (const std::string& line : lines) {
        p->textDrawer.DrawString(line, pos, TextDrawer::HorizontalAlignment::Left,
                                 TextDrawer::VerticalAlignment::Center, Colors::White, DESCRIPTION_SCALE);
        pos.y += DESCRIPTION_LINE_HEIGHT;
    }
}

void StatusWindow::drawPortraits() const {
    const float progress = changeCount / CHANGE_COUNT;
    // The cube makes the new portrait start slowly and finish fast: halfway through, t is 0.125
    // and the old portrait still has 0.875 of its strength. Once t reaches 1 the old one is no
    // longer drawn.
    const float t = progress * progress * progress;
    if (t < 1)
        DrawChr(prevHeroIndex, 1 - t, moveDirIsRight);
    // The opposite side flags make both portraits travel the same way. After RIGHT, the old one
    // drifts from its place to the right while the new one comes in from 64 pixels to the left.
    DrawChr(heroIndex, t, !moveDirIsRight);
}

/// The portrait stands on the screen's bottom edge, in the strip left of the window.
void StatusWindow::DrawChr(int member, float delta, bool offsetToRight) const {
    // A member without a portrait is skipped, which leaves the rest of the page as it is.
    if (!isIndexOf(member, p->partyChars) || !p->partyChars[member].imgId)
        return;
    const int image = p->partyChars[member].imgId;
    const Vector2 strip = maxWindowSize / 2 - windowPos;
    const float shift = (1 - delta) * (offsetToRight ? SLIDE_DISTANCE : -SLIDE_DISTANCE);
    // Positions count from the window, so the strip to its left has negative x. With strip.x at
    // -300 and an image 200 wide, the image starts at -250 and leaves 50 free on either side.
    const Point at =
        truncated({(strip.x - static_cast<float>(Graphics::GetImageWidth(image))) / 2 + shift,
                   strip.y + static_cast<float>(Graphics::ScreenHeight() - Graphics::GetImageHeight(image))});
    Graphics::DrawImage(image, at.x, at.y, Colors::White * delta);
}

} // namespace Tavek::Engine
