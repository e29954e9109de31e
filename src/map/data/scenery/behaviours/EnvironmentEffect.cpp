/*
 * Gathers the particle emitters under a node, holds them back for the first updates, then moves
 * the node to the map's effect position and keeps the emitters playing.
 */
#include "map/data/scenery/behaviours/EnvironmentEffect.h"

#include "host/scene/Node.h"
#include "host/scene/ParticleEmitter.h"
#include "map/data/MapData.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/HostUtil.h"
#include "shell/GameMain.h"
#include "shell/HostEntry.h"

void EnvironmentEffect::start() {
    const auto emitters = node().getComponentsInChildren<Tavek::Host::ParticleEmitter>();
    mParticleList.assign(emitters.begin(), emitters.end());
    // Emitters may already be playing here, and must not show before the node has its place.
    Stop();
}

void EnvironmentEffect::update() {
    // With a counter of 2, two updates pass and the third one places and plays.
    if (mPrewarmWaitCounter > 0) {
        --mPrewarmWaitCounter;
        return;
    }
    UpdatePos();
    Play();
}

void EnvironmentEffect::Stop() {
    for (const auto& emitter : mParticleList) {
        if (emitter && emitter->isPlaying()) {
            emitter->stop();
            // Stopping alone would leave the particles already in the air.
            emitter->clear();
        }
    }
}

void EnvironmentEffect::Play() {
    for (const auto& emitter : mParticleList)
        if (emitter && !emitter->isPlaying())
            emitter->play();
}

void EnvironmentEffect::UpdatePos() {
    const Tavek::Engine::GameMain* game = HostEntry::game();
    // Until the map exists the node stays where it is.
    if (!game || !game->mapScene || !game->mapScene->mapDrawer)
        return;
    const Tavek::Vector3 position = game->mapScene->mapDrawer->GetEnvironmentEffectPos();
    HostUtil::placeInMapSpace(node(), SharpQorMath::Matrix4::translate(position.x, position.y, position.z));
}
