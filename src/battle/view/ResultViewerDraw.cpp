/*
 * Draws a battle's experience, money and dropped items, along with the members' level-up panels.
 * Draw picks one of two presentations; both fill a Layout and hand it to the shared drawRewards,
 * which places everything relative to a corner. The 2D one centres a window of tweened size and
 * can add a button; the 3D one lays the rewards over an image. The methods read the tweeners,
 * resultState and shownRows as they find them and advance none of them.
 */
#include <algorithm>

#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer.h"
#include "battle/view/CharacterFaceImageDrawer.h"
#include "battle/view/ResultViewer.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {

/// Where a presentation puts the rewards.
struct ResultViewer::Layout {
    // Both are offsets from the corner that drawRewards gets: the window's corner in 2D, zero in
    // 3D, where they are thus screen positions.
    struct Row {
        Vector2 label, amount;
    };

    Vector2 title;
    Row exp, money;
    Vector2 itemLabel;
    // Applies to labels and amounts; the title and the drops are drawn without it.
    float scale;
    Vector2 firstDrop;
    int dropColumns;
    /// Whether a line runs under each label.
    bool isRuled;
};

namespace {

using Horizontal = TextDrawer::HorizontalAlignment;
using Vertical = TextDrawer::VerticalAlignment;

constexpr int AMOUNT_WIDTH = 100;
constexpr Rectangle RULE{0, 30, 460, 1};
constexpr Vector2 DROP_PITCH{280, 32};
constexpr Vector2 DROP_NAME_OFFSET{32, 0}, DROP_NAME_SIZE{428, 32};
constexpr Vector2 BUTTON_POSITION{140, 385}, BUTTON_SIZE{280, 44};

constexpr Vector2 LEVEL_UP_SIZE{192, 32};
constexpr size_t MAX_SKILL_LINES = 2;
constexpr float SKILL_SCALE = 0.85f, SKILL_LINE_HEIGHT = 24, SKILL_GAP = 40;

} // namespace

void ResultViewer::Draw() const {
    if (owner.IsBattle2D())
        DrawFor2D();
    else
        DrawFor3D();
}

void ResultViewer::DrawFor2D() const {
    constexpr Layout IN_WINDOW{
        .title{8, 4},
        .exp{{50, 40}, {150, 40}},
        .money{{50, 90}, {150, 90}},
        .itemLabel{50, 140},
        .scale = 1,
        .firstDrop{50, 180},
        .dropColumns = 1,
        .isRuled = true,
    };

    // Members come first, so that the result window covers them where they overlap.
    for (const CharacterLevelUpData& member : characterLevelUpData)
        drawMember(member);

    const Vector2 size = resultWindowSizeTweener.CurrentValue();
    // Keeps the window centred while its size changes: 400 wide on a screen of 960, it starts at x
    // 280. The rewards and the button move with this corner.
    const Vector2 corner = (Vector2(Graphics::ScreenWidth(), Graphics::ScreenHeight()) - size) * 0.5f;
    skins.resultWindowDrawer.Draw(corner, size, dimmed(Colors::White));
    drawRewards(IN_WINDOW, corner);
    if (resultState == ResultState::ItemNextPage || IsEnd())
        drawButton(corner + BUTTON_POSITION);
}

void ResultViewer::DrawFor3D() const {
    constexpr Layout ALONG_TOP{
        .title{8, 0},
        .exp{{32, 34}, {160, 34}},
        .money{{512, 34}, {640, 34}},
        .itemLabel{32, 66},
        .scale = 0.75f,
        .firstDrop{96, 96},
        .dropColumns = 3,
        .isRuled = false,
    };

    Graphics::DrawImage(skins.result3dImageId, 0, 0);
    // The 3D view keeps a member's panel position at the head of its actor.
    for (const CharacterLevelUpData& member : characterLevelUpData)
        drawLevelUp(member, member.player->statusWindowDrawPosition - Vector2(LEVEL_UP_SIZE.x / 2, 0));
    drawRewards(ALONG_TOP, {});
}

void ResultViewer::drawMember(const CharacterLevelUpData& member) const {
    const BattlePlayerData& player = *member.player;
    CharacterFaceImageDrawer::Draw(player);
    // The anchor rises by the panel's current height, so the bottom edge stays on the status
    // window's top while the panel grows upward. In 3D the top edge stays instead.
    drawLevelUp(member, player.statusWindowDrawPosition -
                            Vector2(0, LEVEL_UP_SIZE.y * levelupWindowSizeTweener.CurrentValue()));

    Vector2 size = BattleViewer::StatusWindowSize;
    if (player.isCharacterImageReverse)
        size.x = -size.x;
    skins.resultStatusWindowDrawer.Draw(member.resultStatus, player.statusWindowDrawPosition, size,
                                        player.isDown() ? Colors::Red : Colors::White);
}

void ResultViewer::drawLevelUp(const CharacterLevelUpData& member, Vector2 anchor) const {
    if (!member.onLevelUpEffect)
        return;
    skins.levelupWindowDrawer.Draw(anchor,
                                   {LEVEL_UP_SIZE.x, LEVEL_UP_SIZE.y * levelupWindowSizeTweener.CurrentValue()});
    // The text waits for the LevelUp state; in other states the panel is drawn empty, at whatever
    // size the tween has.
    if (resultState == ResultState::LevelUp) {
        textDrawer.DrawString(gameSettings->glossary.battle_levelup, anchor, toInt(LEVEL_UP_SIZE.x), Horizontal::Center,
                              Colors::Red);
    }
    // The next panel's bottom goes 40 above this one's top: after a full two-line panel of 64, the
    // anchor has risen by 104.
    for (const std::string& skill : member.learnSkills)
        anchor.y -= drawLearntSkill(skill, anchor) + SKILL_GAP;
}

float ResultViewer::drawLearntSkill(const std::string& name, Vector2 bottomLeft) const {
    const WindowSkin& panel = skins.learnSkillWindowDrawer;
    std::vector<std::string> lines =
        textDrawer.SplitString(name, toInt(LEVEL_UP_SIZE.x - panel.margins().x), SKILL_SCALE);
    // The min keeps a short list from being padded with empty lines; lines past the second are
    // dropped.
    lines.resize(std::min(lines.size(), MAX_SKILL_LINES));

    const Vector2 lineArea{LEVEL_UP_SIZE.x, LEVEL_UP_SIZE.y * levelupWindowSizeTweener.CurrentValue()};
    const float height = lineArea.y * static_cast<float>(lines.size());
    Vector2 position = bottomLeft - Vector2(0, height);
    panel.Draw(position, {lineArea.x, height});
    if (resultState == ResultState::LevelUp) {
        // Lines are 24 apart in cells 32 high: with the tween at 1, they are centred 16 and 40
        // below the panel's top.
        for (const std::string& line : lines) {
            textDrawer.DrawString(line, position, lineArea, Horizontal::Center, Vertical::Center, Colors::White,
                                  SKILL_SCALE);
            position.y += SKILL_LINE_HEIGHT;
        }
    }
    return height;
}

// Once shownRows leaves None, the title and all three labels appear together. The values follow
// one by one, because each test is met by its own row and by later ones, so the order of the
// enumerators in Rows matters.
void ResultViewer::drawRewards(const Layout& layout, Vector2 corner) const {
    if (shownRows == Rows::None)
        return;
    const Rom::Glossary& glossary = gameSettings->glossary;
    const Color color = dimmed(Colors::White);
    const auto drawLabel = [&](const std::string& text, Vector2 position) {
        textDrawer.DrawString(text, corner + position, color, layout.scale);
        const Point at = truncated(corner + position);
        if (layout.isRuled)
            Graphics::DrawFillRect(at.x + RULE.x, at.y + RULE.y, RULE.width, RULE.height, dimmed(Colors::Gray));
    };
    const auto drawAmount = [&](int amount, Vector2 position) {
        textDrawer.DrawString(std::to_string(amount), corner + position, AMOUNT_WIDTH, Horizontal::Right, color,
                              layout.scale);
    };

    textDrawer.DrawString(glossary.battle_result, corner + layout.title, color);
    drawLabel(glossary.exp, layout.exp.label);
    if (shownRows >= Rows::Exp)
        drawAmount(exp, layout.exp.amount);
    drawLabel(glossary.moneyName, layout.money.label);
    if (shownRows >= Rows::Money)
        drawAmount(money, layout.money.amount);
    drawLabel(glossary.item, layout.itemLabel);
    if (shownRows >= Rows::Item)
        drawDrops(corner + layout.firstDrop, layout.dropColumns);
}

void ResultViewer::drawDrops(Vector2 firstCell, int columns) const {
    for (int index = 0; const Drop& drop : dropsOnPage()) {
        // Integer division fills the cells row by row: with three columns, index 4 is cell (1, 1),
        // 280 right and 32 down from the first. Columns must not be zero.
        const Vector2 cell(index % columns, index / columns);
        drawDrop(drop, firstCell + Vector2(cell.x * DROP_PITCH.x, cell.y * DROP_PITCH.y));
        ++index;
    }
}

void ResultViewer::drawDrop(const Drop& drop, Vector2 cell) const {
    skins.icons.draw(drop.item->icon, cell, dimmed(Colors::White));
    if (drop.isNew && isItemNewIconVisible)
        skins.icons.draw(gameSettings->newItemIcon, cell);

    const std::string text = drop.item->name + (drop.count > 1 ? " ×" + std::to_string(drop.count) : "");
    // Only a text wider than 428 shrinks: 856 gives a scale of 0.5, while 200 gives 1. The max
    // also prevents a division by zero for an empty text.
    const float width = textDrawer.MeasureString(text).x;
    textDrawer.DrawString(text, cell + DROP_NAME_OFFSET, DROP_NAME_SIZE, Horizontal::Left, Vertical::Center,
                          dimmed(Colors::White), DROP_NAME_SIZE.x / std::max(width, DROP_NAME_SIZE.x));
}

void ResultViewer::drawButton(Vector2 position) const {
    skins.resultButtonDrawer.Draw(position, BUTTON_SIZE);
    // The button also serves the next page of items; the end alone brings the cursor and the
    // closing label.
    if (IsEnd())
        skins.resultCursolDrawer.Draw(position, BUTTON_SIZE, cursolColor.getColor());
    const Rom::Glossary& glossary = gameSettings->glossary;
    textDrawer.DrawString(IsEnd() ? glossary.close : glossary.battle_result_continue, position, BUTTON_SIZE,
                          Horizontal::Center, Vertical::Center, dimmed(Colors::White));
}

} // namespace Tavek::Engine
