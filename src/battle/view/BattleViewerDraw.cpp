/*
 * Draws a battle in 2D from back to front: monsters, party panels, effects, damage texts, then the
 * command window or whichever message or list displayWindow asks for. Drawing also writes state:
 * drawMonster stores EffectPosition, which drawActionEffect reads later in the frame, and
 * noteSelectedMonster remembers which monster last had its status effect set. The 3D view shares
 * the helpers for effects, marks, windows and selection.
 */
#include <algorithm>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/view/BattleViewer.h"
#include "battle/view/CharacterFaceImageDrawer.h"
#include "battle/view/ImageSize.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using OrigPos = Rom::Effect::OrigPos;

constexpr Vector2 MESSAGE_POSITION{BattleViewer::StatusWindowSize.x, 8};
constexpr Vector2 MESSAGE_SIZE{Graphics::ScreenWidth() - 2 * MESSAGE_POSITION.x, Graphics::ScreenHeight() * 0.1f};
constexpr Vector2 LIST_POSITION{175, 10}, LIST_SIZE{625, 500};
constexpr Vector2 COMMAND_WINDOW_SIZE{230, 260}, LONG_COMMAND_WINDOW_SIZE{230, 310};
/// Keeps marks clear of the message.
constexpr float HIGHEST_MARKS = Graphics::ScreenHeight() * 0.2f;

/// The back rows first, and whoever is selected over all the others.
std::vector<BattleEnemyData*> inDrawingOrder(const BattleViewer::Monsters& monsters) {
    std::vector<BattleEnemyData*> visible;
    for (const auto& monster : monsters) {
        if (monster->imageAlpha > 0)
            visible.push_back(monster.get());
    }
    // Keys compare as pairs: false sorts before true, so the selected monster goes last, and the
    // minus sign puts higher arrangement values first. Being stable, the sort keeps the list's
    // order within a row.
    std::ranges::stable_sort(visible, {}, [](const BattleEnemyData* monster) {
        return std::pair(monster->IsSelect, -numberOf(monster->arrangmentType));
    });
    return visible;
}

} // namespace

void BattleViewer::Draw(const Players& playerData, const Monsters& enemyMonsterData) {
    drawMonsters(enemyMonsterData);
    for (const auto& player : fielded(playerData))
        drawMember(*player);
    drawActionEffect(playerEffectDrawer, effectDrawTargetPlayerList);
    drawActionEffect(monsterEffectDrawer, effectDrawTargetMonsterList);
    drawDamageTexts([](const BattleCharacterBase& target) { return target.DamageTextPosition; });
    if (displayWindow == WindowType::PlayerCommandWindow)
        drawCommandWindow();
    Draw_Tiny();
}

void BattleViewer::drawMonsters(const Monsters& enemyMonsterData) {
    const float zoom = isOpening() ? openingMonsterScaleTweener.CurrentValue() : 1;
    BattleEnemyData* selected = nullptr;
    for (BattleEnemyData* monster : inDrawingOrder(enemyMonsterData)) {
        if (isPointedAt(*monster))
            selected = monster;
        // The count covers the whole list, faded monsters included, so a fade alone does not
        // change it.
        drawMonster(*monster, GetMonsterDrawScale(*monster, countOf(enemyMonsterData)) * zoom);
    }

    noteSelectedMonster(enemyMonsterData, selected);
    if (selected) {
        // Half the image's height plus half a mark's: an image 200 high puts the marks 100 pixels
        // and half a mark above the draw position.
        const float above = static_cast<float>(sizeOf(selected->imageId).y + StatusMarks::SIZE) * 0.5f;
        drawStatusMarks(*selected, GetMonsterDrawPosition(*selected) - Vector2(0, above));
    }
}

bool BattleViewer::isPointedAt(const BattleEnemyData& monster) const {
    // A selected monster stops being pointed at once an effect targets it, so the effect's colour
    // takes over from the blinking.
    return monster.IsSelect && displayWindow == WindowType::CommandTargetMonsterListWindow && !isOpening() &&
           !isAmong(monster, effectDrawTargetMonsterList);
}

// A command tween wins even during the opening; after it come the effect's colour, the dimming of
// unselected monsters during target choice, and the fade.
Color BattleViewer::tintOf(const BattleEnemyData& monster) const {
    if (monster.commandEffectColor.IsPlayTween())
        return monster.commandEffectColor.CurrentValue();
    if (!isOpening()) {
        if (isAmong(monster, effectDrawTargetMonsterList))
            return monsterEffectDrawer.getNowTargetColor();
        if (displayWindow == WindowType::CommandTargetMonsterListWindow && !monster.IsSelect)
            return DIMMED;
    }
    // Without alpha the image is added to what lies behind it: a fading monster turns into light.
    return monster.imageAlpha < 1 ? (Colors::White * monster.imageAlpha).withAlpha(0) : Colors::White;
}

void BattleViewer::drawMonster(BattleEnemyData& monster, float scale) const {
    // Set before the early return so that a monster without an image still has a place for
    // effects; with an image, the drawn area replaces it below.
    monster.EffectPosition = GetMonsterDrawPosition(monster);
    if (!monster.imageId)
        return;

    const Rectangle image = wholeOf(monster.imageId);
    const Rectangle area = GetMonsterDrawRect(monster, scale);
    Graphics::DrawImage(monster.imageId, area, image, tintOf(monster));
    // The blinking is a second pass over the image just drawn, as tintOf leaves it out.
    if (isPointedAt(monster))
        Graphics::DrawImage(monster.imageId, area, image, blinker.getColor());

    const bool isAtFeet = monsterEffectDrawer.rom && monsterEffectDrawer.rom->origPos == OrigPos::ORIG_FOOT;
    monster.EffectPosition = Vector2(area.center().x, isAtFeet ? area.bottom() : area.center().y);
}

// SetMonsterStatusEffect runs once per change of selection. The memory is cleared when no monster
// in the list is selected, so picking the same one again later counts as a change; a null selected
// alone does not clear it.
void BattleViewer::noteSelectedMonster(const Monsters& enemyMonsterData, BattleEnemyData* selected) {
    if (std::ranges::none_of(enemyMonsterData, [](const auto& monster) { return monster->IsSelect; }))
        prevSelectedMonster = nullptr;
    if (selected && selected != prevSelectedMonster) {
        SetMonsterStatusEffect(*selected);
        prevSelectedMonster = selected;
    }
}

void BattleViewer::drawStatusMarks(const BattleCharacterBase& character, Vector2 centre) {
    const StatusMarks::Shown marks = StatusMarks::shownBy(character);
    const auto count = std::ranges::count_if(marks, [](const EffectDrawer* mark) { return mark != nullptr; });
    // Centres the row: one mark stays at centre.x, three begin one SIZE to its left. Null entries
    // are not counted.
    const float left = centre.x - static_cast<float>(StatusMarks::SIZE * (count - 1)) * 0.5f;
    // y grows downwards, so taking the larger value keeps the marks from rising above the limit.
    StatusMarks::drawRow(marks, {left, std::max(centre.y, HIGHEST_MARKS)});
}

void BattleViewer::drawMember(const BattlePlayerData& player) {
    CharacterFaceImageDrawer::Draw(player);

    // The drawer serves one member after another, so the marks are set for this panel and cleared
    // after it; otherwise they would remain for the next use.
    battleStatusWindowDrawer->marks = StatusMarks::shownBy(player);
    // Takes either a Color or a bool, which picks how the panel is drawn: with a tint, or lit or
    // not.
    const auto drawPanel = [&](auto tintOrLight) {
        battleStatusWindowDrawer->Draw(player.battleStatusData, player.statusWindowDrawPosition, StatusWindowSize,
                                       tintOrLight);
    };
    if (displayWindow == WindowType::CommandTargetPlayerListWindow && player.IsSelect)
        drawPanel(blinker.getColor());
    else if (isAmong(player, effectDrawTargetPlayerList))
        drawPanel(playerEffectDrawer.getNowTargetColor());
    else
        drawPanel(player.statusWindowState == StatusWindowState::Active);
    battleStatusWindowDrawer->marks = {};
}

void BattleViewer::drawActionEffect(const EffectDrawer& effect, const Combatants& targets) {
    if (!effect.rom || effect.isEndPlaying)
        return;
    // An effect for the whole screen plays once at the centre, however many targets there are.
    if (effect.rom->origPos == OrigPos::ORIG_SCREEN) {
        effect.draw(Graphics::ScreenWidth() / 2, Graphics::ScreenHeight() / 2);
        return;
    }
    // The flash is drawn once, ahead of the loop, and not per target.
    effect.drawFlash();
    for (const auto& target : targets)
        effect.draw(toInt(target->EffectPosition.x), toInt(target->EffectPosition.y), false);
}

void BattleViewer::Draw_Tiny() {
    // Draw has already handled PlayerCommandWindow, so nothing is left to do for it here.
    switch (displayWindow) {
    case WindowType::MessageWindow:
    case WindowType::CommandTargetPlayerListWindow:
    case WindowType::CommandTargetMonsterListWindow: return drawMessage();
    case WindowType::SkillListWindow: return drawPagedList(*skillSelectWindowDrawer);
    case WindowType::ItemListWindow: return drawPagedList(*itemSelectWindowDrawer);
    case WindowType::None:
    case WindowType::PlayerCommandWindow: return;
    }
}

void BattleViewer::drawMessage() const {
    windowDrawer.Draw(MESSAGE_POSITION, MESSAGE_SIZE);
    textDrawer.DrawString(displayMessageText, MESSAGE_POSITION, MESSAGE_SIZE, TextDrawer::HorizontalAlignment::Center,
                          TextDrawer::VerticalAlignment::Center, Colors::White);
}

void BattleViewer::drawPagedList(ChoiceWindowDrawer& list) const {
    list.CursorColor = choiceWindowCursolColor.getColor();
    list.Draw(LIST_POSITION, LIST_SIZE, ChoiceWindowDrawer::HeaderStyle::None,
              ChoiceWindowDrawer::FooterStyle::InfoDescription);
}

BattleViewer::Area BattleViewer::commandWindowArea(Area full) const {
    const Vector2 scale = tweenBattleCommandWindowScale.CurrentValue();
    const float half = full.size.y * 0.5f;
    // Shrinks towards the left edge and the vertical centre: a height of 260 at a scale of 0.5
    // becomes 130, with the top 65 lower.
    return {{full.position.x, full.position.y + half - half * scale.y}, {full.size.x * scale.x, full.size.y * scale.y}};
}

void BattleViewer::drawCommandList(Area area) {
    battleCommandChoiceWindowDrawer->CursorColor = choiceWindowCursolColor.getColor();
    battleCommandChoiceWindowDrawer->Draw(area.position, area.size, ChoiceWindowDrawer::HeaderStyle::None,
                                          ChoiceWindowDrawer::FooterStyle::None);
}

void BattleViewer::drawCommandWindow() {
    const bool isLong = battleCommandChoiceWindowDrawer->ChoiceItemCount() > COMMAND_ROWS;
    const Area area =
        commandWindowArea({CommandWindowBasePosition, isLong ? LONG_COMMAND_WINDOW_SIZE : COMMAND_WINDOW_SIZE});
    drawCommandList(area);

    // The needle points at the member; its image points right.
    const Point needle = sizeOf(serifImageId);
    // Unreversed, the needle sits outside the left edge; reversed, it starts at the right edge.
    // Its middle meets the window's: a window 260 high and a needle 20 high give 130 - 10 = 120
    // below the top.
    const int x = toInt(area.position.x) + (BallonImageReverse ? toInt(area.size.x) : -needle.x);
    const int y = toInt(area.position.y + static_cast<float>(toInt(area.size.y * 0.5f) - needle.y / 2));
    Graphics::DrawImage(serifImageId, {x, y, needle.x, needle.y},
                        WindowDrawer::CalcSourceRect(wholeOf(serifImageId), !BallonImageReverse, false));
}

} // namespace Tavek::Engine
