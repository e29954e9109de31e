/*
 * Writes the fog distances into the node's world on each update, the firstParson pair for the
 * camera mode VIEW and the threadParson pair for NORMAL. Other modes leave the fog as it was.
 */
#include "map/data/scenery/behaviours/Fog.h"

#include "host/scene/Node.h"
#include "host/scene/World.h"
#include "map/data/MapData.h"

using Tavek::Engine::MapData;

void Fog::update() {
    if (!isEnableFog || !MapData::sInstance || !MapData::sInstance->mapRom)
        return;
    using enum Tavek::Common::Rom::Map::CameraControlMode;
    const auto mode = MapData::sInstance->mapRom->cameraMode;
    if (mode != VIEW && mode != NORMAL)
        return;
    Tavek::Host::Fog& fog = node().world().environment.fog;
    fog.start = mode == VIEW ? firstParsonFogNear : threadParsonFogNear;
    fog.end = mode == VIEW ? firstParsonFogFar : threadParsonFogFar;
}
