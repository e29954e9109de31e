// What scripts ask of their scene, answered by the battle: its end, its camera and its actors.

#include "battle/engine/BattleEventController.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/BattleViewer3D.h"
#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

BattleViewer3D* BattleEventController::viewer3D() const {
    return battle->viewer3D();
}

// Null in 2D, and also when the view has no actor for the combatant, so callers test the result in
// both modes.
BattleActor* BattleEventController::actorOf(const BattleCharacterBase& combatant) const {
    return viewer3D() ? viewer3D()->searchFromActors(&combatant) : nullptr;
}

std::shared_ptr<ScriptRunner> BattleEventController::GetScriptRunner(const Guid& eventGuid) const {
    // Looks among the map's runners, not this scene's own `runnerDic`. That is why start with a
    // guid reaches the map's common events and has to borrow them.
    return field->GetScriptRunner(eventGuid);
}

void BattleEventController::DoGameOver() {
    forceResult(BattleResultState::Lose_GameOver);
}

void BattleEventController::ReservationChangeScene(GameMain::Scenes scene) {
    // Requests for any other scene are dropped while the battle lasts.
    if (scene == GameMain::Scenes::TITLE)
        forceResult(BattleResultState::Escape_ToTitle);
}

/// Once the end events have begun, only the outcome changes: another finish check would start them over.
void BattleEventController::forceResult(BattleResultState result) {
    // The reservation is made in every case. A game over during the turns stores Lose_GameOver and
    // jumps to BattleFinishCheck1, leaving the scripts' result alone for now. If a result is
    // already decided, it is overwritten along with the scripts' one. In the two finishing states
    // without a result yet, only the scripts' value changes beside the reservation.
    reservedResult = result;
    if (battle->BattleResult != BattleResultState::NonFinish) {
        battle->BattleResult = result;
        setBattleResult(result);
    } else if (battle->battleState == BattleState::StartBattleFinishEvent ||
               battle->battleState == BattleState::ProcessBattleFinish) {
        setBattleResult(result);
    } else {
        battle->battleState = BattleState::BattleFinishCheck1;
    }
}

void BattleEventController::battleStop() {
    // Once a result is set, the request is ignored, so an ending already under way is not
    // interrupted.
    if (battle->BattleResult == BattleResultState::NonFinish)
        battle->battleState = BattleState::StopByEvent;
}

/// Lets camera commands start from the battle's camera, and queries about the map see the battle's field.
void BattleEventController::followBattleCamera() {
    const BattleViewer3D* viewer = viewer3D();
    if (!viewer)
        return;
    // The half unit is added to both ground axes, x and z; CenterOfField names the second one y.
    hero->x = BattleViewer3D::CenterOfField.x + 0.5f;
    hero->y = -1;
    hero->z = BattleViewer3D::CenterOfField.y + 0.5f;
    const Rom::ThirdPersonCameraSettings& camera = viewer->camera.Now();
    // These are the scene's own camera fields, which script commands change. applyCameraToBattle
    // carries them the other way, so a field added to one of the two functions is needed in the
    // other as well.
    xangle = camera.xAngle;
    yangle = camera.yAngle;
    dist = camera.distance;
    fovy = camera.fov;
    map = viewer->drawer->getRom();
}

void BattleEventController::applyCameraToBattle() {
    BattleViewer3D* viewer = viewer3D();
    if (!viewer)
        return;
    const Vector3 target = GetLookAtTarget();
    Rom::ThirdPersonCameraSettings camera;
    // The axes change names here: the settings hold the ground position in x and y, so the
    // target's z goes to y and its y becomes the height.
    camera.x = target.x;
    camera.y = target.z;
    camera.height = target.y;
    camera.xAngle = xangle;
    camera.yAngle = yangle;
    camera.distance = dist;
    camera.fov = fovy;
    viewer->camera.push(camera, 0);
}

void BattleEventController::setShakeValue(Vector2 value) {
    if (BattleViewer3D* viewer = viewer3D())
        viewer->shakeValue = value;
    // The base scene gets the value in both modes; the view gets it only in 3D.
    MapScene::setShakeValue(value);
}

void BattleEventController::GetCharacterScreenPos(const MapCharacter& chr, int& x, int& y, EffectPosType pos) const {
    const BattleViewer3D* viewer = viewer3D();
    if (!viewer) {
        // Without a 3D view there is no projection to use, so both coordinates are put off the
        // screen.
        x = y = OFF_SCREEN;
        return;
    }
    Matrix4 projection, view;
    BattleViewer3D::createCameraMatrix(projection, view, viewer->camera.Now(), GameMain::getScreenAspect());
    MapScene::GetCharacterScreenPos(chr, x, y, projection, view, pos);
}

// Falls back step by step: the named hero if it is in the battle, otherwise the first member, and
// `hero` when that member has no actor. In 2D there are no actors, so the answer is always `hero`.
// An absent name therefore yields the first member's character, not null.
std::shared_ptr<MapCharacter> BattleEventController::GetHeroForBattle(const Rom::Hero* rom) const {
    const BattlePlayerData* named = rom ? searchPartyFromGuid(rom->guId) : nullptr;
    const BattlePlayerData* member = named ? named : memberAt(0);
    const BattleActor* actor = member ? actorOf(*member) : nullptr;
    return actor ? actor->mapChr : hero;
}

std::shared_ptr<MapCharacter> BattleEventController::getBattleActorMapChr(const Command& line) const {
    // getTargetData needs a cursor to advance, but nothing after the target is read here, so its
    // final value is dropped.
    int cur = 0;
    const BattleCharacterBase* target = getTargetData(line, cur);
    const BattleActor* actor = target ? actorOf(*target) : nullptr;
    return actor ? actor->mapChr : nullptr;
}

void BattleEventController::SetEffectColor(const MapCharacter* selfChr, Color color) {
    if (BattleActor* actor = viewer3D() ? viewer3D()->searchFromActors(selfChr) : nullptr)
        actor->overRidedColor = color;
}

bool BattleEventController::MoveCharacter(MapCharacter& chr, int dir, bool ignoreHeight) {
    const BattleViewer3D* viewer = viewer3D();
    // In 2D the step counts as done, so that a script does not take it for blocked.
    if (!viewer)
        return true;
    // An invalid direction becomes a step of zero instead of being looked up. The character turns
    // as it walks unless its direction is fixed.
    const Point step = Facing::isValid(dir) ? Facing::step(dir) : Point{};
    return chr.Walk(step.x, step.y, !chr.fixDirection, *viewer->drawer, BattleActor::dummyColList, ignoreHeight,
                    chr.collidable);
}

void BattleEventController::setHeroName(const Guid& heroGuid, const std::string& nextHeroName) {
    MapScene::setHeroName(heroGuid, nextHeroName);
    // The combatant holds a name of its own, which would keep showing the old one until the battle
    // ends.
    if (BattlePlayerData* member = searchPartyFromGuid(heroGuid))
        member->Name = nextHeroName;
}

void BattleEventController::RefreshHeroMapChr(const Rom::Hero& rom) {
    const BattleViewer3D* viewer = viewer3D();
    if (!viewer)
        return refreshFace();
    const Guid graphic = data->party.getMemberGraphic(rom);
    const BattlePlayerData* member = searchPartyFromGuid(rom.guId);
    // A graphic that the actor already shows is not loaded again. A hero outside the battle has no
    // actor and is passed over.
    if (const BattleActor* actor = member ? actorOf(*member) : nullptr; actor && !actor->sourceEqual(graphic))
        actor->mapChr->ChangeGraphic(catalog->getItemFromGuid<Resource::ResourceItem>(graphic), viewer->drawer.get());
}

void BattleEventController::refreshFace() {
    for (const auto& member : battle->playerData) {
        // Compares with the face now shown, so only members whose face differs get a new image.
        if (const Guid face = data->party.getMemberFace(*member->player->rom); face != member->currentFace)
            member->setFaceImage(catalog->getItemFromGuid<Resource::Face>(face));
    }
}

} // namespace Tavek::Engine
