/*
 * Makes the hero and runs its part of the frame. UpdatePlayer hands the hero to one of three
 * controls, chosen by the camera mode and the game's settings. The controls share the steps kept
 * here: the check of a newly entered cell, touching and talking, speed, motion and the poison of a
 * step. lastPlayerCell ties the frames together, as an arrival is found by comparing it with the
 * cell where the hero now stands.
 */
#include <algorithm>

#include "battle/view/EffectDrawer.h"
#include "database/Catalog.h"
#include "database/resource/Character.h"
#include "database/resource/MapChip.h"
#include "database/rom/Effect.h"
#include "database/rom/GameSettings.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/Entry.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

namespace {

using Ailments = GameData::Hero::StatusAilments;

/// How many grades of speed a dash adds.
constexpr int DASH_BONUS = 2;
/// A hero who is found further than this from its last cell has been put there, and has not walked.
constexpr float MAX_STRIDE = 1.5f;

bool isPoisoned(const GameData::Party& party) {
    return std::ranges::any_of(party.members, [](const auto& member) { return member->has(Ailments::POISON); });
}

} // namespace

// A script may replace the hero, so nothing keeps this reference across a touch.
MapCharacter& MapEngine::hero() const {
    // Needs a hero to be there, which UpdatePlayer checks before it runs a control.
    return *owner.hero;
}

void MapEngine::CreateHeroChr(float x, float y, const MapData* mapdata, float height) {
    owner.hero = owner.mapCharList.emplace_back(std::make_shared<MapCharacter>());
    hero().collidable = true;
    hero().mapHeroSymbol = true;
    hero().setPosition(x, y);
    // Arriving on a map is no step, also when the cell on the map before was the next one.
    lastPlayerCell = heroCellCentre();
    const Guid graphic = owner.owner->data->party.getMemberGraphic(0);
    if (auto* figure = owner.owner->catalog->getItemFromGuid<Resource::Character>(graphic)) {
        hero().ChangeGraphic(figure, mapdata);
        hero().playMotion("wait");
    }
    // A height of 0 or less leaves y as the calls above have set it.
    if (height > 0)
        hero().y = height;
    createFollowers(x, y);
}

// Goes on over several frames, one member in each, so the caller's vector must outlive the
// routine. A member without a figure leaves no gap: if slot 1 of three has none, entry 1 of
// `figures` is slot 2.
Routine MapEngine::loadPartyFigures(std::vector<std::shared_ptr<MapCharacter>>& figures) {
    const GameData::Party& party = owner.owner->data->party;
    for (int slot = 0; slot < countOf(party.members); ++slot) {
        if (auto* figure = owner.owner->catalog->getItemFromGuid<Resource::ResourceItem>(party.getMemberGraphic(slot)))
            figures.emplace_back(std::make_shared<MapCharacter>())->ChangeGraphic(figure, nullptr);
        co_await Routine::nextFrame();
    }
}

void MapEngine::UpdatePlayer(const MapData& map, float yangle) {
    updatePoisonEffect();
    if (owner.hero) {
        procPlayer(map, yangle);
        updateFollowers();
    }
    endFinishedBattle();
}

// The grid control takes what the other two leave: the third-person view without free movement,
// and other views without the FPS-like control.
void MapEngine::procPlayer(const MapData& map, float yangle) {
    const Rom::GameSettings& settings = *owner.owner->catalog->getGameSettings();
    const bool isThirdPerson = owner.CurrentCameraMode() == MapScene::CameraMode::NORMAL;
    if (isThirdPerson && settings.gridMode == Rom::GameSettings::GridMode::FREE) {
        procPlayerForFreeMove();
        hero().updatePosAngle(yangle);
    } else if (!isThirdPerson && settings.controlMode == Rom::GameSettings::ControlMode::FPS_LIKE) {
        procPlayerForFirstPerson();
    } else {
        procPlayerForLegacy(map, yangle);
    }
}

bool MapEngine::isViewMode() const {
    return owner.CurrentCameraMode() == MapScene::CameraMode::VIEW;
}

// The host's own cursor always shows. This decides whether the pointer works the on-screen pad.
void MapEngine::setCursorVisibility(bool flag) {
    cursorVisible = flag && !SharpQor::Entry::isFullScreenMode();
}

bool MapEngine::isControlSuspended() const {
    // Any lock count but 0 suspends control, also one below 0.
    return owner.playerLocked != 0 || owner.isBattle || owner.IsMapChangedFrame;
}

// Finds out whether the hero has just walked into another cell, and what that starts. While the
// hero is moving, lastPlayerCell stays as it is, so the step is counted once the hero stands
// still.
MapEngine::Arrival MapEngine::checkEncountAndRunNotCollidableEvent() {
    if (hero().IsMoving())
        return Arrival::Nothing;
    const Vector2 centre = heroCellCentre();
    // From cell (4, 7) to (5, 7) the stride is (1, 0) and counts. One of (2, 0) is over MAX_STRIDE
    // and is taken for a placement, but the exchange has stored the new cell already, so the next
    // frame starts from there.
    const Vector2 stride = centre - std::exchange(lastPlayerCell, centre);
    if (stride == Vector2{} || std::abs(stride.x) > MAX_STRIDE || std::abs(stride.y) > MAX_STRIDE)
        return Arrival::Nothing;
    // An event comes before an encounter: a step that gives Touch does not reach procEncount.
    if (!owner.owner->debugSettings.ignoreEvent && checkAndRunCollisionScript())
        return Arrival::Touch;
    return procEncount() ? Arrival::Encounter : Arrival::Nothing;
}

Vector2 MapEngine::heroCellCentre() const {
    return Vector2(hero().getCell().x, hero().getCell().y) + 0.5f;
}

MapCharacter* MapEngine::findObstacle(Point step) const {
    return owner.owner->debugSettings.ignoreEvent ? nullptr : checkCharCollision(hero(), step.x, step.y);
}

void MapEngine::touch(const MapCharacter& other) {
    if (runEvent(&other))
        offerMotion("wait");
}

// For a way that Walk found blocked. The search skips the test for solid characters along with the
// height, so `collidable` is asked here. Scripts still need the hero within reach, unless they
// ignore height.
void MapEngine::touchAtAnyHeight(Point step) {
    const MapCharacter* other = getOtherChacaterFromMap(hero(), step.x, step.y, true);
    if (other && other->collidable)
        touch(*other);
}

void MapEngine::talkOnDecide() {
    if (Input::KeyTest(Input::TRIGGER, Input::DECIDE) && checkAndRunTalkableScript())
        offerMotion("wait");
}

bool MapEngine::isDashing() const {
    return Input::KeyTest(Input::DIRECT, Input::DASH) && owner.owner->data->system.dashAvailable;
}

void MapEngine::setHeroSpeed(bool dashing) {
    // The sum is made in 64 bits, so that the bonus cannot overflow before the clamp. A moveSpeed
    // of 3 becomes 5 in a dash.
    hero().ChangeSpeed(clampToInt(int64_t{owner.owner->data->system.moveSpeed} + (dashing ? DASH_BONUS : 0)));
}

void MapEngine::offerMotion(const char* name) {
    if (hero().isChangeMotionAvailable())
        hero().playMotion(name);
}

void MapEngine::applyPoisonStep() {
    const Point cell = hero().getCell();
    const Resource::MapChip* ground = owner.mapDrawer->getTerrainInfo(owner.map->getTerrainAttrib(cell.x, cell.y));
    for (const auto& member : owner.owner->data->party.members) {
        // The loss comes before the ground's poison, so the step that poisons costs nothing: 10
        // hit points stay 10, and the next step makes them 9. At 1 the loss stops, so walking
        // brings no one down.
        if (member->has(Ailments::POISON) && member->hitpoint > 1)
            --member->hitpoint;
        if (ground && ground->poison && member->statusAilments != Ailments::DOWN)
            member->statusAilments |= Ailments::POISON;
    }
}

void MapEngine::updatePoisonEffect() {
    if (!isPoisoned(owner.owner->data->party))
        return poisonEffect.reset();
    if (!poisonEffect) {
        const Catalog& catalog = *owner.owner->catalog;
        poisonEffect = std::make_unique<EffectDrawer>();
        poisonEffect->load(catalog.getItemFromName<Rom::Effect>("Poison"), catalog);
    }
    // Starts the effect over whenever it has played out, for as long as a member is poisoned.
    if (poisonEffect->isEndPlaying)
        poisonEffect->initialize();
    if (!owner.isBattle)
        poisonEffect->update(false);
}

void MapEngine::draw() {
    if (!poisonEffect || !owner.hero || owner.playerLocked != 0 || isViewMode())
        return;
    Point head;
    owner.GetCharacterScreenPos(hero(), head.x, head.y, MapScene::EffectPosType::Head);
    poisonEffect->draw(head.x, head.y);
}

} // namespace Tavek::Engine
