/*
 * Writes the resume state and reads it back in the same order, which the two methods must keep in
 * step by hand.
 */
#include "shell/gamedata/StartSettings.h"

#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {

void StartSettings::save(BinaryWriter& writer) const {
    writer(map, x, y);
    Layout::saveRecords(events, writer);
    writer(height);
    // An empty camera is still written, as a default CameraSettings, because load reads a camera
    // record every time. After a load the camera therefore holds a value.
    GameDataManager::saveChunk(camera.value_or(CameraSettings{}), writer);
    Layout::saveRecords(sprites, writer);
    writer(dir, plLock, camLockedByEvent, camLock, camModeLock);
    GameDataManager::saveChunk(followers, writer);
    GameDataManager::saveChunk(gameOverSettings, writer);
}

void StartSettings::load(Catalog& catalog, BinaryReader& reader) {
    reader(map, x, y);
    Layout::readRecords(catalog, events, reader);
    reader(height);
    heightAvailable = true;
    camera = Layout::readRecord<CameraSettings>(catalog, reader);
    Layout::readRecords(catalog, sprites, reader);
    reader(dir, plLock, camLockedByEvent, camLock, camModeLock);
    GameDataManager::readChunk(catalog, followers, reader);
    GameDataManager::readChunk(catalog, gameOverSettings, reader);
}

} // namespace Tavek::Common::GameData
