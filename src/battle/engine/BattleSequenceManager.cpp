/*
 * Drives a battle from its start to the release of its resources. startInSteps gathers the
 * combatants, loads the viewers and creates the event controller and the command selection; after
 * that, Update is called repeatedly to advance the current state. The steps of the states move on
 * through ChangeBattleState, which also restarts the frame count their waits depend on. Draw picks
 * what to show from the same state, partly by comparing its position in the BattleState enum. Two
 * flags steer it all: IsPlayingBattleEffect lets Update run, and IsDrawingBattleScene lets the
 * events run. ReleaseImageData comes last and also drops the registered handlers.
 */
#include "battle/engine/BattleSequenceManager.h"

#include "battle/engine/BattleEnemyData.h"
#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/CommandSelection.h"
#include "battle/view/BattleViewer3D.h"
#include "battle/view/ResultViewer.h"
#include "database/Catalog.h"
#include "database/resource/BattleBackground.h"
#include "database/rom/GameSettings.h"
#include "map/data/MapData.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"

namespace Tavek::Engine {
namespace {

// The choice is made once, in the constructor; viewer3D later finds out by a cast which kind was
// made.
std::unique_ptr<BattleViewer> makeViewer(GameMain& game) {
    if (game.IsBattle2D())
        return std::make_unique<BattleViewer>(game);
    return std::make_unique<BattleViewer3D>(game);
}

// Depends on the order of BattleState: everything up to StartFadeIn and everything from
// SetFinishEffect on is covered by the fade. A state added to the enum has to be placed with this
// in mind.
bool isFading(BattleState state) {
    return state <= BattleState::StartFadeIn || state >= BattleState::SetFinishEffect;
}

} // namespace

BattleSequenceManager::BattleSequenceManager(GameMain& owner, Catalog& catalog)
    : owner(owner),
      catalog(catalog),
      battleViewer(makeViewer(owner)),
      resultViewer(std::make_unique<ResultViewer>(owner)),
      gameSettings(*catalog.getGameSettings()) {
    if (BattleViewer3D* field = viewer3D())
        field->setOwner(*this);
}

// The characters own each other through their side lists, so without this they would outlive the
// manager.
BattleSequenceManager::~BattleSequenceManager() {
    dismissCombatants();
}

void BattleSequenceManager::BattleStart(GameData::Party& battleParty, const std::vector<Guid>& monsters,
                                        const Rom::Map::BattleSetting& settings, bool escapeAvailable,
                                        bool gameoverOnLose, const std::vector<Point>& monsterLayout) {
    // Runs the stepwise start to its end in one go, for callers that can do without the pauses.
    startInSteps(battleParty, monsters, settings, escapeAvailable, gameoverOnLose, monsterLayout).finish();
}

// The lists and settings are taken by value, because the routine goes on after its caller's
// arguments may be gone. The party is kept by address and has to outlive the battle.
Routine BattleSequenceManager::startInSteps(GameData::Party& battleParty, std::vector<Guid> monsters,
                                            Rom::Map::BattleSetting settings, bool escapeAvailable, bool gameoverOnLose,
                                            std::vector<Point> monsterLayout) {
    ChangeBattleState(BattleState::StartFlash);
    battleCommandState = SelectBattleCommandState::None;
    BattleResult = BattleResultState::NonFinish;
    IsPlayingBattleEffect = true;
    IsDrawingBattleScene = false;
    isDefeatFinal = gameoverOnLose;
    playerEscapeFailedCount = 0;
    party = &battleParty;
    co_await gatherCombatants(std::move(monsters), std::move(monsterLayout));

    if (BattleViewer3D* field = viewer3D())
        field->SetBackGroundCenter(settings.battleBgCenterX, settings.battleBgCenterY);
    battleViewer->BattleStart(playerData, enemyMonsterData);
    co_await Routine::nextFrame();
    battleViewer->LoadResourceData(catalog, gameSettings);
    co_await Routine::nextFrame();
    resultViewer->LoadResourceData(catalog);
    if (const auto* picture = catalog.getItemFromGuid<Resource::BattleBackground>(settings.battleBg))
        backdrop.SetBackGroundImage(ImageHandle::load(picture->path));
    // Members may enter with no HP; this gives them their fallen look before the scene is first
    // drawn.
    CheckBattleCharacterDown();
    beginFlash();

    battleEvents = std::make_shared<BattleEventController>();
    battleEvents->init(*this, *owner.data, catalog);
    commandSelection = std::make_unique<CommandSelection>(*this, escapeAvailable);
}

void BattleSequenceManager::Update() {
    if (!IsPlayingBattleEffect)
        return;
    // The step is relative to 60 FPS, not a plain 1, so the count can jump over a limit. That is
    // why waits test with >= or > and not for equality.
    battleStateFrameCount += GameMain::getRelativeParam60FPS();
    if (IsDrawingBattleScene)
        battleEvents->update();
    // A lock held by the events stops only the choice of commands; the state, the characters and
    // the viewer still advance.
    if (!battleEvents->isLocked()) {
        commandSelection->clearHighlights();
        // An event can end the battle while a list is open.
        if (battleState == BattleState::SelectPlayerBattleCommand)
            commandSelection->UpdateCommandSelect();
    }
    // The state moves first and the list of characters is made afterwards, so a monster that
    // leaves in this step is not updated any more.
    UpdateBattleState();
    for (const auto& character : createBattleCharacterList())
        character->Update();
    battleViewer->Update(playerData, enemyMonsterData);
}

void BattleSequenceManager::Draw() {
    if (!isLoaded())
        return;
    // In FinishFadeIn the map is already back beneath the fade, so the battle must not be drawn
    // over it.
    if (battleState >= BattleState::StartFadeIn && battleState != BattleState::FinishFadeIn)
        drawScene();
    // Drawn last, to cover the scene as well as its windows.
    if (isFading(battleState))
        Graphics::DrawFillRect(0, 0, Graphics::ScreenWidth(), Graphics::ScreenHeight(), GetFadeScreenColor());
}

void BattleSequenceManager::drawScene() {
    BattleViewer3D* field = viewer3D();
    if (!field)
        backdrop.Draw();

    const bool showsResult = battleState == BattleState::Result;
    // The full viewer is used only before the closing and not behind the result screen. In those
    // two cases the 3D field is drawn by itself, while in 2D the backdrop is all that remains.
    if (!showsResult && battleState < BattleState::SetFinishEffect)
        battleViewer->Draw(playerData, enemyMonsterData);
    else if (field)
        field->DrawField(playerData, enemyMonsterData);

    if (showsResult)
        resultViewer->Draw();
    else
        battleEvents->Draw();
}

Color BattleSequenceManager::GetFadeScreenColor() const {
    return isFading(battleState) ? fadeScreenColorTweener.CurrentValue() : Colors::Transparent;
}

void BattleSequenceManager::ReleaseImageData() {
    // Lets finalize call this even if the resources have already been released.
    if (!isLoaded())
        return;
    battleEvents->term();
    dismissCombatants();
    commandSelection.reset();
    backdrop.releaseImage();
    battleViewer->ReleaseResourceData();
    resultViewer->ReleaseResourceData();
    // Handlers last for one battle and have to be registered again for the next.
    BattleStartEvents = BattleResultWinEvents = BattleResultLoseGameOverEvents = BattleResultEscapeEvents = {};
    IsPlayingBattleEffect = false;
}

void BattleSequenceManager::finalize() {
    ReleaseImageData();
    if (BattleViewer3D* field = viewer3D()) {
        field->reset();
        field->finalize();
    }
}

// The count restarts even when the same state is entered again, so its wait begins anew.
void BattleSequenceManager::ChangeBattleState(BattleState nextBattleState) {
    battleState = nextBattleState;
    battleStateFrameCount = 0;
}

void BattleSequenceManager::showMessage(std::string text) const {
    battleViewer->SetDisplayMessage(std::move(text), WindowType::MessageWindow);
}

/// Takes a copy, since a handler may add another.
void BattleSequenceManager::invoke(Handlers handlers) {
    for (const BattleStartEventHandler& handler : handlers)
        handler();
}

bool BattleSequenceManager::isDecidePressed() {
    return Input::KeyTest(Input::TRIGGER, Input::DECIDE);
}

// The 3D presentation.

BattleViewer3D* BattleSequenceManager::viewer3D() const {
    return dynamic_cast<BattleViewer3D*>(battleViewer.get());
}

Routine BattleSequenceManager::prepare() {
    if (BattleViewer3D* field = viewer3D())
        co_await field->prepare();
}

Routine BattleSequenceManager::prepare(Guid battleBg) {
    if (BattleViewer3D* field = viewer3D())
        co_await field->prepare(battleBg);
}

// False in 2D, where there is no field to compare. In 3D it is true when no background is loaded
// or another one is.
bool BattleSequenceManager::isWrongFromCurrentBg(const Guid& battleBg) const {
    const BattleViewer3D* field = viewer3D();
    return field && (!field->drawer->getRom() || field->drawer->getRom()->guId != battleBg);
}

// The 2D viewer has no camera to wait for and is ready at once. In 3D the force-wait tag holds
// back both the start of a command and the end of its damage texts.
bool BattleSequenceManager::isReady3DCamera() const {
    const BattleViewer3D* field = viewer3D();
    return !field || field->getCurrentCameraTag() != BattleCameraController::TAG_FORCE_WAIT;
}

bool BattleSequenceManager::isReadyActor() const {
    const BattleViewer3D* field = viewer3D();
    return !field || field->isCurrentActorReady();
}

void BattleSequenceManager::SetupVrCameraData(bool bUpdateInfo) {
    battleViewer->SetupVrCameraData(bUpdateInfo);
}

VrCameraData* BattleSequenceManager::GetVrCameraData() {
    return battleViewer->GetVrCameraData();
}

} // namespace Tavek::Engine
