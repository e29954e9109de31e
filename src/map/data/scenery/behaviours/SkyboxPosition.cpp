/*
 * Puts the node at the hero's place on each update, movement offsets included, converted from map
 * to host coordinates. Without a hero the node stays where it is.
 */
#include "map/data/scenery/behaviours/SkyboxPosition.h"

#include "host/scene/Node.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/HostUtil.h"
#include "shell/GameMain.h"
#include "shell/HostEntry.h"

void SkyboxPosition::update() {
    const Tavek::Engine::GameMain* game = HostEntry::game();
    if (!game || !game->mapScene)
        return;
    if (const auto hero = game->mapScene->GetHero())
        node().setPosition(HostUtil::mapToHost({hero->x + hero->offsetX, 0, hero->z + hero->offsetZ}));
}
