/*
 * Plays particle effects only while they are being drawn. draw raises a flag on the handler, whose
 * next update takes the flag down and starts or stops the emitters to match, so an effect must be
 * drawn again before each update to keep running.
 */
#include "platform/gfx/ParticleInstance.h"

#include "host/scene/ParticleEmitter.h"
#include "platform/GameLink.h"
#include "platform/gfx/HostUtil.h"

namespace SharpQorGfx {

using Tavek::Host::ParticleEmitter;

void ParticleHandler::update() {
    const bool wanted = std::exchange(visible, false);
    for (ParticleEmitter* emitter : node().getComponentsInChildren<ParticleEmitter>()) {
        // Emitters already in the wanted state are left alone, as clearing them each frame would
        // wipe their particles.
        if (emitter->isPlaying() == wanted)
            continue;
        emitter->clear();
        if (wanted)
            emitter->play();
        else
            emitter->stop();
    }
}

ParticleInstance::ParticleInstance(std::shared_ptr<ParticleRoot> def)
    : basedef(std::move(def)),
      instance(HostUtil::createObject(HostUtil::ParentType::OBJECT, basedef->path)),
      handler(instance->addComponent<ParticleHandler>()) {
    basedef->apply(*instance);
    ++basedef->refcount;
}

void ParticleInstance::update(float /*elapsed*/, const SharpQorMath::Matrix4& m) {
    if (instance)
        HostUtil::placeInMapSpace(*instance, m);
}

void ParticleInstance::draw(Render&) {
    if (handler)
        handler->visible = true;
}

void ParticleInstance::Release() {
    if (std::exchange(mReleased, true))
        return;
    --basedef->refcount;
    // In the import mode the effect stays behind as a part of the scene.
    if (Tavek::Engine::GameLink::current().isImportMapScene())
        instance.disown();
    instance.reset();
}

} // namespace SharpQorGfx
