// What a saved game keeps of the scene.

#include <unordered_map>

#include "database/Catalog.h"
#include "database/resource/ResourceItem.h"
#include "database/rom/Event.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"

namespace Tavek::Engine {
namespace {

/// Every other script starts afresh from its page.
bool isSaved(const ScriptRunner* runner) {
    // An event without a runner counts as not saved.
    return runner && runner->Trigger() == Rom::Script::Trigger::PARALLEL;
}

// The character must have a rom, which saveEventState checks beforehand.
GameData::Event stateOf(const MapCharacter& character, const ScriptRunner* runner) {
    GameData::Event state;
    state.guId = character.rom->guId;
    state.x = character.x;
    state.y = character.y;
    state.z = character.z;
    state.dir = character.getDirection();
    if (const Resource::ResourceItem* graphic = character.getGraphic())
        state.graphic = graphic->guId;
    state.motion = character.currentMotion;
    // Records whether the runner's progress is stored with the state, which depends on its trigger
    // and not on whether it is running at the moment.
    state.scriptRunning = isSaved(runner);
    if (state.scriptRunning)
        runner->save(state);
    return state;
}

} // namespace

// Characters without a rom are left out, since they have no id by which loadEventState could find
// them again.
std::vector<GameData::Event> MapScene::saveEventState() const {
    std::vector<GameData::Event> states;
    for (const auto& character : mapCharList) {
        if (character->rom)
            states.push_back(stateOf(*character, GetScriptRunner(character.get()).get()));
    }
    return states;
}

// Expects the map's characters to be in the list already and matches them by event id. When two
// share an id, emplace keeps the first. Characters without a saved state stay as they are.
void MapScene::loadEventState(const std::vector<GameData::Event>& eventStates) {
    std::unordered_map<Guid, MapCharacter*> characters;
    for (const auto& character : mapCharList) {
        if (character->rom)
            characters.emplace(character->rom->guId, character.get());
    }
    for (const GameData::Event& state : eventStates) {
        const auto found = characters.find(state.guId);
        // A state whose event is not on the map is passed over.
        if (found == characters.end())
            continue;
        MapCharacter& character = *found->second;
        // The graphic comes before the motion, so that the motion is started on the restored
        // graphic.
        ChangeGraphic(character, state.graphic);
        character.playMotion(state.motion, 0, false, false);
        character.setDirection(state.dir, true, false);
        // Written straight to the fields, so that all three coordinates come back exactly as
        // stateOf read them.
        character.x = state.x;
        character.y = state.y;
        character.z = state.z;
        // Both sides must agree: progress is loaded only if some was saved and the event's present
        // runner is again a PARALLEL one. Otherwise the runner keeps its fresh start.
        if (const auto runner = GetScriptRunner(&character); state.scriptRunning && isSaved(runner.get()))
            runner->load(state);
    }
    // The scripts take their first step before the first frame does this.
    mapEngine->updateEventHeightMap();
}

// Copies the fields that loadCameraSettings sets again; a field added to one belongs in the other
// too.
GameData::CameraSettings MapScene::saveCameraSettings() const {
    GameData::CameraSettings camera;
    camera.cameraControlMode = cameraControlMode;
    camera.xangle = xangle;
    camera.yangle = yangle;
    camera.fovy = fovy;
    camera.dist = dist;
    camera.eyeHeight = eyeHeight;
    camera.lookAtTarget = lookAtTarget;
    camera.useLookAtTargetPos = useLookAtTargetPos;
    return camera;
}

void MapScene::loadCameraSettings(const GameData::CameraSettings& camera) {
    // Any saved mode other than VIEW becomes NORMAL. The mode is changed before the fields are
    // set, so that the saved values stand whatever the change does to them.
    changeCameraMode(camera.cameraControlMode == CameraMode::VIEW ? CameraMode::VIEW : CameraMode::NORMAL);
    xangle = camera.xangle;
    yangle = camera.yangle;
    fovy = camera.fovy;
    dist = camera.dist;
    eyeHeight = camera.eyeHeight;
    SetLookAtTarget(camera.useLookAtTargetPos, camera.lookAtTarget);
}

// The sprite manager builds the list itself; the scene adds nothing.
std::vector<GameData::Sprite> MapScene::saveSpriteState() const {
    return spManager->save();
}

} // namespace Tavek::Engine
