// Particle files: their emitters are built, played for some frames and drawn.

#include <string_view>

#include "host/scene/Node.h"
#include "host/scene/ParticleEmitter.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/ParticleRoot.h"
#include "support/Stage.h"

using namespace Tavek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The stage is set up on the first input and reused for the rest.
    static Testing::Stage& stage = [&]() -> Testing::Stage& {
        auto* made = new Testing::Stage;
        made->start();
        Testing::Stage::lookAt({}, Testing::Stage::FRONT);
        return *made;
    }();
    const auto root = SharpQorGfx::ParticleRoot::load(".\\res\\fx\\effect.ptcl");
    // The effect node belongs to this input alone and is released on return.
    Host::OwnedNode effect(HostUtil::createObject(HostUtil::ParentType::OBJECT, root->path));
    // The input is applied as the particle text, while the loaded root supplies the path.
    root->apply(*effect, std::string_view(reinterpret_cast<const char*>(data), size));
    for (Host::ParticleEmitter* emitter : effect->getComponentsInChildren<Host::ParticleEmitter>())
        emitter->play();
    // The emitters are played first, then given eight frames before the picture is drawn.
    for (int frame = 0; frame < 8; ++frame)
        stage.host->frame();
    stage.host->picture();
    return 0;
}
