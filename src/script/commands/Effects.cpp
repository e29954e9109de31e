// Playing effect records on a character, a picture or the middle of the screen.

#include "battle/view/EffectDrawer.h"
#include "database/Catalog.h"
#include "database/rom/Effect.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using Target = ScriptRunner::Command::EffectTarget;
using OrigPos = Rom::Effect::OrigPos;

/// A player that is no longer needed keeps its sounds for this long, so that they can ring out.
constexpr float RELEASE_DELAY_SECONDS = 10;

Point screenCenter() {
    return {Graphics::ViewportWidth() / 2, Graphics::ViewportHeight() / 2};
}

} // namespace

/// EFFECT, EMOTE: target, its slot if it is a picture, effect.
Routine ScriptRunner::FuncEffect() {
    auto target = operand(0).GetEnum<Target>();
    // A picture target has its slot in operand 1, which moves the effect to operand 2.
    const auto* effect = catalog().getItemFromGuid<Rom::Effect>(guidAt(target == Target::SPRITE ? 2 : 1));
    if (!effect)
        co_return;
    // This must come after the effect is looked up, since the operand's place depends on the
    // target as written.
    if (effect->origPos == OrigPos::ORIG_SCREEN)
        target = Target::SCREEN;

    // The drawer outlives the command, so repeating the same effect skips the loading.
    if (!efDrawer || efDrawer->rom != effect) {
        unloadBattleEffect();
        efDrawer = std::make_shared<EffectDrawer>();
        efDrawer->load(effect, catalog());
    }
    efDrawer->initialize();
    efDrawer->update();

    // Captures the target after the switch to the screen, so the cleanup matches what was really
    // tinted.
    const FinalizerId clearColor = addFinalizer([this, target] { clearEffectColor(target); });
    co_await waitWhile([&] {
        // Read before the update, so the wait lasts one pass beyond the one that ends the effect:
        // if pass 5 sets it, pass 6 still updates and draws, then stops.
        const bool hadEnded = efDrawer->isEndPlaying;
        efDrawer->update();
        // Aiming anew in each pass lets the effect follow a moving target. Without a position
        // nothing is drawn, but the effect's time still runs on.
        if (const std::optional<Point> position = aimEffect(target, intAt(1)))
            scene->PushEffectDrawEntry(efDrawer, position->x, position->y);
        return !hadEnded;
    });
    executeFinalizer(clearColor);
}

// `slot` matters for a picture only; for other targets the caller passes whatever operand 1 holds.
// A missing character gives a point off the screen, or the screen's centre for "this event" in
// battle.
std::optional<Point> ScriptRunner::aimEffect(Target target, int32_t slot) {
    constexpr Point NOWHERE{MapScene::OFF_SCREEN, 0};
    Point position;
    switch (target) {
    case Target::THIS_EVENT:
        if (!selfChr())
            return battleHost() ? screenCenter() : NOWHERE;
        selfChr()->mapHeroSymbol = true;
        return aimEffectAt(*selfChr());
    case Target::HERO: return heroChr() ? aimEffectAt(*heroChr()) : NOWHERE;
    case Target::SCREEN: return screenCenter();
    case Target::SPRITE:
        return scene->GetSpritePos(slot, position.x, position.y) ? std::optional(position) : std::nullopt;
    default: return position;
    }
}

// Besides finding the position, this tints the character with the effect's current colour. The
// override stays on until `clearEffectColor` lifts it.
Point ScriptRunner::aimEffectAt(MapCharacter& chr) {
    const Color flash = efDrawer->getNowTargetColor();
    chr.useOverrideColor = true;
    chr.ChangeColor(flash.r, flash.g, flash.b, flash.a);
    scene->SetEffectColor(&chr, flash);

    const bool isAtFeet = efDrawer->rom->origPos == OrigPos::ORIG_FOOT;
    Point position;
    scene->GetCharacterScreenPos(chr, position.x, position.y,
                                 isAtFeet ? MapScene::EffectPosType::Ground : MapScene::EffectPosType::Body);
    return position;
}

// The screen and pictures are never tinted by `aimEffect`, so they need no undoing.
void ScriptRunner::clearEffectColor(Target target) {
    if (target == Target::HERO && scene->hero) {
        scene->hero->useOverrideColor = false;
    } else if (target == Target::THIS_EVENT && selfChr() && !battleHost()) {
        // A common event that the menu calls has the hero for "this event".
        selfChr()->mapHeroSymbol = selfChr() == scene->hero;
        selfChr()->useOverrideColor = false;
    }
}

void ScriptRunner::unloadBattleEffect() {
    if (!efDrawer)
        return;
    // The exchange empties `efDrawer` at once, so the caller can put a new one there while the
    // task keeps the old one alive. The task adds up the elapsed time and returns false once 10
    // seconds are reached.
    scene->owner->pushTask([held = std::exchange(efDrawer, nullptr), seconds = 0.0f]() mutable {
        return (seconds += GameMain::getElapsedTime()) < RELEASE_DELAY_SECONDS;
    });
}

} // namespace Tavek::Engine
