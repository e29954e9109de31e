// Fades, the game-over screen, and the revival that can take its place.

#include <algorithm>

#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/rom/GameSettings.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

// Fades the screen's tint, and answers the party's defeat with either a picture that leads to the
// title or a revival. startFade sets the state that RunFade advances on each call, until it runs
// EndFadeOut or EndFadeIn. The advanced revival hangs on these two callbacks: MoveMap runs behind
// the black screen, ExecGameoverEvent once the map can be seen again, and watchGameoverEvent then
// waits for the event's runner. revivalLocks counts the leaveBattle calls still owed meanwhile,
// and endRevival pays them back.
constexpr int OPAQUE = 255;
constexpr const char* GAME_OVER_IMAGE = "./res/system/gameover.png";
/// In alpha steps a frame.
constexpr int GAME_OVER_FADE_SPEED = 2;
constexpr float COLLAPSE_BLEND_SECONDS = 0.4f;
/// As a percentage of the revival: 1 HP, or the MP that are left.
constexpr int NO_PERCENTAGE = -1;

// Multiplies in 64 bits, so a large maximum cannot overflow. 50 percent of 75 gives 37; 1 percent
// of 30 gives 0, which a least of 1 raises to 1. The upper bound is never below the lower one,
// even for a maximum of 0.
int percentOf(int percent, int maximum, int least) {
    return clampToInt(int64_t{percent} * maximum / 100, least, std::max(maximum, least));
}

void revive(GameData::Hero& member, const GameData::GameOverSettings& settings) {
    // Clears this one flag; other ailments outlast the revival.
    member.statusAilments &= ~GameData::Hero::StatusAilments::DOWN;
    // NO_PERCENTAGE needs no case of its own here: with 500 maximum HP it gives -5, which the
    // lower bound turns into the 1 HP that is meant.
    member.hitpoint = percentOf(settings.rivivalHp, member.maxHitpoint, 1);
    // The same bound would turn -1 into 0 MP, so the MP that are left have to be kept by skipping
    // the step.
    if (settings.rivivalMp != NO_PERCENTAGE)
        member.magicpoint = percentOf(settings.rivivalMp, member.maxMagicpoint, 0);
}

} // namespace

// Keeps the present alpha and replaces only the colour, so nothing jumps before RunFade sets the
// first step.
void MapScene::startFade(FadeStatus direction) {
    fadeFrame = 0;
    screenColor = Colors::Black.withAlpha(screenColor.a);
    fadeStatus = direction;
}

void MapScene::RunFade() {
    const bool fadingIn = fadeStatus == FadeStatus::FadeIn;
    // Capped, so that a last step past FADE_TIME still gives exactly 1, which the comparison below
    // relies on.
    const float progress = std::min(fadeFrame / FADE_TIME, 1.0f);
    // Fading in runs the alpha down and fading out runs it up: a quarter of the way in, it is
    // about 191.
    screenColor = screenColor.withAlpha(toInt((fadingIn ? 1 - progress : progress) * OPAQUE));
    if (progress == 1) {
        // The status is reset and the callback taken out of its member before the call. The
        // callback may therefore start the next fade or set a new callback without having it
        // wiped, and it runs only once.
        fadeStatus = FadeStatus::None;
        if (const auto ending = std::exchange(fadingIn ? EndFadeIn : EndFadeOut, nullptr))
            ending();
    }
    fadeFrame += GameMain::getRelativeParam60FPS();
}

void MapScene::DoGameOver() {
    if (isBattle)
        return;
    LockControl();
    if (hero)
        hero->playMotion("keepdown", COLLAPSE_BLEND_SECONDS, false, false);
    Catalog& catalog = *owner->catalog;
    if (const auto* bgm = catalog.getItemFromGuid<Resource::Bgm>(catalog.getGameSettings()->gameoverBgm)) {
        // The fanfare task is dropped only when there is music to play in its place.
        owner->clearTask(GameMain::FANFARE_TASK);
        Audio::PlayBgm(bgm);
    }
    isGameOver = true;
    gameOverImgId = ImageHandle::load(GAME_OVER_IMAGE);
}

// Starts at full colour, so ProcGameOver skips its fade and waits for the key at once. isGameOver
// is not set here, and drawWindowLayer shows the picture only with it.
void MapScene::showGameOverPicture() {
    gameOverImgId = ImageHandle::load(GAME_OVER_IMAGE);
    gameoverColor = Colors::White;
}

// The decide key counts only once the picture is fully opaque; until then each call brightens all
// four channels together.
void MapScene::ProcGameOver() {
    if (gameoverColor.a < OPAQUE) {
        const int level = gameoverColor.a + GAME_OVER_FADE_SPEED;
        gameoverColor = {level, level, level, level};
    } else if (Input::KeyTest(Input::TRIGGER, Input::DECIDE)) {
        owner->ChangeScene(GameMain::Scenes::TITLE);
    }
}

// Centres the picture: 640 pixels on a screen of 960 start at 160. A larger picture gets a
// negative start and is cut equally on both sides.
void MapScene::DrawGameOver() const {
    Graphics::DrawImage(gameOverImgId, (Graphics::ScreenWidth() - Graphics::GetImageWidth(gameOverImgId)) / 2,
                        (Graphics::ScreenHeight() - Graphics::GetImageHeight(gameOverImgId)) / 2, gameoverColor);
}

void MapScene::changePartyHpAndMp(const GameData::GameOverSettings& settings) {
    for (const auto& member : owner->data->party.members) {
        revive(*member, settings);
        // Any type but ALL revives just the first member.
        if (settings.rivivalType != GameData::GameOverSettings::RivivalType::ALL)
            return;
    }
}

void MapScene::procGameOverRivival(const GameData::GameOverSettings& settings) {
    changePartyHpAndMp(settings);
    leaveBattle();
}

/// Fades out, moves the party, fades in and runs the game-over event. The battle's lock is held throughout.
void MapScene::procGameOverAdvancedRivival(const GameData::GameOverSettings& settings) {
    changePartyHpAndMp(settings);
    // Paid back by endRevival with one leaveBattle.
    ++revivalLocks;
    // Both callbacks are in place before the fade starts, as RunFade looks for them only at the
    // end of each fade.
    EndFadeOut = [this] {
        MoveMap();
        StartFadeIn();
    };
    EndFadeIn = [this] { ExecGameoverEvent(); };
    StartFadeOut();
}

// Needs a hero. A target that is missing or is the present map only moves the hero; another map is
// reserved and loaded later.
void MapScene::MoveMap() {
    const GameData::GameOverSettings& settings = owner->data->start.gameOverSettings;
    const Rom::Map* target = owner->catalog->getItemFromGuid<Rom::Map>(settings.mapGuid);
    hero->setDirection(Facing::NEG_Z, false, false);
    if (target && target != map) {
        ReservationChangeMap(target->guId, settings.x, settings.y);
    } else {
        // With the inverse flag only currentScriptRunner is held back and the other runners go on.
        // When it is null, nobody is excluded.
        ExclusionAllEvents(currentScriptRunner, true);
        hero->setPosition(static_cast<float>(settings.x), static_cast<float>(settings.y));
    }
    if (cameraControlMode == CameraMode::VIEW)
        resetViewCamera();
}

// Without an event to call there is nothing to watch, so the revival ends at once.
void MapScene::ExecGameoverEvent() {
    if (auto runner = addCallingRunner(owner->data->start.gameOverSettings.eventGuid))
        currentScriptRunner = std::move(runner);
    else
        endRevival();
}

void MapScene::watchGameoverEvent() {
    if (!currentScriptRunner || currentScriptRunner->state == ScriptRunner::ScriptState::Running)
        return;
    // The exchange clears the member first, while the temporary pointer keeps the runner alive
    // until its key has been used.
    runnerDic.Remove(std::exchange(currentScriptRunner, nullptr)->key);
    endRevival();
}

void MapScene::endRevival() {
    for (; revivalLocks > 0; --revivalLocks)
        leaveBattle();
}

} // namespace Tavek::Engine
