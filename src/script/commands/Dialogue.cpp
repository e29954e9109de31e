// Messages with the portraits of two speakers, which stay up from one DIALOGUE line to the next.

#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"

namespace Tavek::Engine {
namespace {

constexpr int ZOOM = 100;
constexpr float MOVE_FRAMES = 15;
// About three quarters of full brightness, as 191 / 255 is roughly 0.75.
constexpr Color LISTENER_COLOR{191, 191, 191};

/// One side of the screen.
struct Portrait {
    int slot;
    int zoomX;
    Point speakingPos;
    Point listeningPos;

    void moveTo(SpriteManager& sprites, Point position, Color color) const {
        sprites.Move(slot, zoomX, ZOOM, MOVE_FRAMES, color, position.x, position.y);
    }

    // Fades out while sliding back to the listener's place.
    void leave(SpriteManager& sprites) const { moveTo(sprites, listeningPos, Colors::Transparent); }

    void show(SpriteManager& sprites, const Guid& image, int expression, bool speaks) const {
        if (image == Guid())
            return leave(sprites);
        // A visible portrait is swapped where it stands and keeps its current tint, so a change of
        // image or expression in mid-move causes no jump. A hidden one that still has this image
        // reappears at once in the speaker's place; any other starts transparent in the listener's
        // place and fades in.
        if (sprites.isVisible(slot))
            sprites.ShowPicture(slot, image, zoomX, ZOOM, sprites.GetColor(slot), expression);
        else if (sprites.GetImageGuid(slot) == image)
            sprites.ShowPicture(slot, image, zoomX, ZOOM, Colors::White, expression, speakingPos.x, speakingPos.y);
        else
            sprites.ShowPicture(slot, image, zoomX, ZOOM, Colors::Transparent, expression, listeningPos.x,
                                listeningPos.y);
        // A left portrait that begins to speak goes from (160, 292) to (180, 272) in 15 frames,
        // brightening on the way.
        moveTo(sprites, speaks ? speakingPos : listeningPos, speaks ? Colors::White : LISTENER_COLOR);
    }
};

constexpr Portrait LEFT{.slot = SpriteManager::DIALOGUE_SPRITE_A,
                        .zoomX = ZOOM,
                        .speakingPos = {SpriteManager::DIALOGUE_SPRITE_A_POS_X, SpriteManager::DIALOGUE_SPRITE_A_POS_Y},
                        .listeningPos = {160, 292}};
// The negative zoom mirrors the picture, and the places mirror the left side's: the speaker stands
// 20 further in and 20 higher.
constexpr Portrait RIGHT{
    .slot = SpriteManager::DIALOGUE_SPRITE_B,
    .zoomX = -ZOOM,
    .speakingPos = {SpriteManager::DIALOGUE_SPRITE_B_POS_X, SpriteManager::DIALOGUE_SPRITE_B_POS_Y},
    .listeningPos = {800, 292}};

} // namespace

/// DIALOGUE: text, place on the screen, unused, left image and expression, right image and expression, right speaks.
Routine ScriptRunner::FuncDialogue() {
    // Both calls read operand 7, one of them negated, so exactly one side counts as the speaker.
    LEFT.show(sprites(), guidAt(3), intAt(4), !flagAt(7));
    RIGHT.show(sprites(), guidAt(5), intAt(6), flagAt(7));
    scene->dialoguePushedRunner = weak_from_this();

    ScriptMutexLock(scene->excludedScript);
    const int id = scene->PushMessage(textAt(0), intAt(1), MessageEntry::WindowType::DIALOGUE);
    // The lock is kept until the message has left the queue.
    co_await waitWhile([&] { return scene->IsQueuedMessage(id); });
    ScriptMutexUnlock(scene->excludedScript);
}

void ScriptRunner::hideDialogueCharacters() {
    // Only the runner that showed the latest dialogue may dismiss the portraits; otherwise they
    // belong to another script's conversation.
    if (scene->dialoguePushedRunner.lock().get() != this)
        return;
    scene->dialoguePushedRunner.reset();
    LEFT.leave(sprites());
    RIGHT.leave(sprites());
}

} // namespace Tavek::Engine
