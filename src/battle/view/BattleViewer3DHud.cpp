// What lies over the field of a 3D battle: the actors' tints and marks, the status row and the command window.

#include <utility>

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/BattleViewer3D.h"
#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

using BodyPart = MapScene::EffectPosType;

/// Stands in for a fallen pose.
constexpr Color FALLEN_SPRITE{64, 64, 64, 127};
constexpr Vector2 MARKS_OFFSET{0, -48};

// The status row. Its frame runs out at the bottom of the screen.
constexpr int STATUS_X = 256, STATUS_WIDTH = 448, STATUS_BOTTOM = 544, STATUS_RISE = 100;
// Four lines of 24 pixels take 96 of the 100 that STATUS_RISE leaves.
constexpr int LINE_HEIGHT = 24, NAME_WIDTH = 224;
constexpr float TEXT_SCALE = 0.75f;
// From the start of a member's line.
constexpr Vector2 CURSOR_AT{-20, 0}, HP_AT{224, -2}, MP_AT{336, -2};
// The columns must not touch: the HP gauge ends at 224 + 104 = 328, short of the MP gauge at 336,
// which ends at 440, within the row's width of 448.
constexpr Vector2 HP_GAUGE_AT{224, 16}, MP_GAUGE_AT{336, 16}, GAUGE_SIZE{104, 8};

constexpr Vector2 COMMAND_WINDOW_AT{16, 32};
constexpr Vector2 COMMAND_WINDOW_SIZE{230, 250}, TALL_COMMAND_WINDOW_SIZE{230, 298};
constexpr int COMMANDS_IN_SHORT_WINDOW = 5;

int statusTop() {
    return Graphics::ScreenHeight() - STATUS_RISE;
}

// Position and size describe the content; the frame grows outwards from them by its own margins.
void drawFrameAround(const WindowSkin& frame, Vector2 position, Vector2 size) {
    frame.Draw(position - frame.contentOffset(), size + frame.margins());
}

// Reading the colour also clears it, so an event has to set it again for the next frame. It stays
// pending as long as a tint of higher rank returns before this call.
Color takeEventColor(BattleActor& actor, Color otherwise) {
    return std::exchange(actor.overRidedColor, std::nullopt).value_or(otherwise);
}

} // namespace

Vector2 BattleViewer3D::screenPosOf(const BattleActor& actor, BodyPart part) const {
    return actor.getScreenPos(p, v, part);
}

// Besides giving the flash colour, this moves a target's EffectPosition to its actor's place on
// the screen, where drawActionEffect plays the effect. A combatant in neither target list gets no
// colour and keeps its position.
std::optional<Color> BattleViewer3D::followEffect(BattleCharacterBase& combatant, const BattleActor& actor) const {
    const bool isOpponent = isAmong(combatant, effectDrawTargetMonsterList);
    if (!isOpponent && !isAmong(combatant, effectDrawTargetPlayerList))
        return std::nullopt;
    const EffectDrawer& effect = isOpponent ? monsterEffectDrawer : playerEffectDrawer;
    if (effect.rom) {
        const bool isAtFeet = effect.rom->origPos == Rom::Effect::OrigPos::ORIG_FOOT;
        combatant.EffectPosition = screenPosOf(actor, isAtFeet ? BodyPart::Ground : BodyPart::Body);
    }
    return effect.getNowTargetColor();
}

void BattleViewer3D::drawIcons(const BattleCharacterBase& combatant, const BattleActor& actor) const {
    drawStatusMarks(combatant, screenPosOf(actor, BodyPart::Body) + MARKS_OFFSET);
}

void BattleViewer3D::drawEnemyInfo(const Monsters& enemyMonsterData) {
    BattleEnemyData* selected = nullptr;
    for (const auto& monster : enemyMonsterData) {
        BattleActor* actor = searchFromActors(monster.get());
        if (!actor)
            continue;
        // Called even when the tween below replaces its result, because it also fills in selected
        // and updates EffectPosition.
        Color tint = tintOfEnemy(*monster, *actor, selected);
        if (monster->commandEffectColor.IsPlayTween())
            tint = monster->commandEffectColor.CurrentValue();
        actor->setColor(tint);
    }
    noteSelectedMonster(enemyMonsterData, selected);
    // selected was set for a monster whose actor had been found, so this search finds one too.
    if (selected)
        drawIcons(*selected, *searchFromActors(selected));
}

// The first match wins: fade during the opening, effect flash, event colour or fade outside target
// choice, blinking for the selected monster, dimming for the rest. An imageAlpha of 0.5 sets all
// four channels to 0.5, and values above 1 count as 1.
Color BattleViewer3D::tintOfEnemy(BattleEnemyData& monster, BattleActor& actor, BattleEnemyData*& selected) const {
    const float alpha = std::min(monster.imageAlpha, 1.0f);
    const Color faded = Color::fromFloats(alpha, alpha, alpha, alpha);
    if (isOpening())
        return faded;
    if (const std::optional<Color> flash = followEffect(monster, actor))
        return *flash;
    if (displayWindow != WindowType::CommandTargetMonsterListWindow)
        return takeEventColor(actor, faded);
    if (monster.IsSelect) {
        selected = &monster;
        return blinker.getColor();
    }
    // One that has faded away stays out of sight.
    return monster.imageAlpha > 0 ? DIMMED : faded;
}

Color BattleViewer3D::tintOfPlayer(BattlePlayerData& player, BattleActor& actor) const {
    // Here the blinking outranks the effect, the reverse of the enemies' order.
    if (displayWindow == WindowType::CommandTargetPlayerListWindow && player.IsSelect)
        return blinker.getColor();
    if (const std::optional<Color> flash = followEffect(player, actor))
        return *flash;
    const bool isFallenSprite = actor.isBillboardDead() && actor.getActorState() == BattleActor::ActorStateType::KO;
    return takeEventColor(actor, isFallenSprite ? FALLEN_SPRITE : Colors::White);
}

void BattleViewer3D::drawPlayerInfo(const Players& playerData) {
    const bool showsStatus = owner->battleEvents->battleUiVisibility;
    // The range test depends on the order of the BattleState enumerators; a state inserted between
    // these two would show marks as well.
    const bool showsMarks = showsStatus && owner->battleState >= BattleState::PlayerTurnStart &&
                            owner->battleState <= BattleState::SetEnemyBattleCommand;
    if (showsStatus)
        drawFrameAround(statusWindow, {STATUS_X, statusTop()}, {STATUS_WIDTH, STATUS_BOTTOM - statusTop()});

    // friends[i] stands for playerData[i], and the first empty slot ends the loop, so friends has
    // to be filled from the front without gaps.
    for (int i = 0; i < std::min(countOf(playerData), MAX_FRIENDS) && friends[i]; ++i) {
        BattlePlayerData& player = *playerData[i];
        friends[i]->setColor(tintOfPlayer(player, *friends[i]));
        if (showsStatus)
            drawPlayerPanel(player, i);
        if (showsMarks)
            drawIcons(player, *friends[i]);
    }
}

void BattleViewer3D::drawPlayerPanel(const BattlePlayerData& player, int row) const {
    const int top = statusTop() + LINE_HEIGHT * row;
    if (player.statusWindowState == StatusWindowState::Active) {
        // The blinker's alpha drives the bar: 200 gives the colour {50, 50, 100, 25}.
        const int pulse = blinker.getColor().a;
        Graphics::DrawFillRect(STATUS_X, top, NAME_WIDTH, LINE_HEIGHT, {pulse / 4, pulse / 4, pulse / 2, pulse / 8});
    }

    const Vector2 line(STATUS_X, top);
    const auto write = [&](std::string_view text, Vector2 offset) {
        textDrawer.DrawString(text, line + offset, Colors::White, TEXT_SCALE);
    };
    const auto& shown = player.battleStatusData;
    battleStatusWindowDrawer->drawGauges(shown, line + HP_GAUGE_AT, line + MP_GAUGE_AT, GAUGE_SIZE);
    write(player.Name, {});
    write(std::to_string(shown.HitPoint), HP_AT);
    write(std::to_string(shown.MagicPoint), MP_AT);
    if (player.IsSelect)
        write("▶", CURSOR_AT);
}

void BattleViewer3D::drawCommandWindow() {
    // Five commands keep the window at 250 pixels, a sixth makes it 298. The frame uses the area
    // after commandWindowArea has scaled it, so it stays around the list while the scale changes.
    const bool isTall = battleCommandChoiceWindowDrawer->ChoiceItemCount() > COMMANDS_IN_SHORT_WINDOW;
    const Area area = commandWindowArea({COMMAND_WINDOW_AT, isTall ? TALL_COMMAND_WINDOW_SIZE : COMMAND_WINDOW_SIZE});
    drawFrameAround(commandWindow, area.position, area.size);
    drawCommandList(area);
}

} // namespace Tavek::Engine
