/*
 * Turns a particle definition's text into emitters below a host node. Loading only normalises the
 * path; the text is fetched and split at each apply, and a fresh ParticleReader takes the lines,
 * so no noted values pass between applications.
 */
#include "platform/gfx/ParticleRoot.h"

#include "core/Text.h"
#include "database/FileUtil.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"
#include "host/scene/Transform.h"
#include "platform/gfx/ParticleReader.h"

namespace SharpQorGfx {

using namespace Tavek;
using Host::AssetKind;
using Host::Quaternion;

std::shared_ptr<ParticleRoot> ParticleRoot::load(const std::string& path) {
    auto definition = std::make_shared<ParticleRoot>();
    definition->path = Common::FileUtil::toResourceName(path, false);
    return definition;
}

bool ParticleRoot::exists() const {
    return Host::engine().assets().contains(AssetKind::Data, path);
}

void ParticleRoot::apply(Host::Node& trns) {
    // A file without text counts as empty, so no emitter is made and nothing is reported.
    apply(trns, Host::engine().assets().text(AssetKind::Data, path).value_or(""));
}

void ParticleRoot::apply(Host::Node& trns, std::string_view text) {
    // For "fx/fire.ptcl" the folder is "fx/textures/". Without a slash, rfind's npos plus 1 wraps
    // to 0 and leaves "textures/".
    ParticleReader reader(trns, path.substr(0, path.rfind('/') + 1) + "textures/");
    for (const std::string& line : Text::splitLines(text)) {
        const ParticleReader::Line words{Text::split(line, ' ')};
        if (words.word(0) == "useDirection")
            useDirection = true;
        else
            reader.read(words);
    }
}

Vector3 ParticleRoot::calcEulerRotateXYZ(Vector3 euler) {
    // The negative axes reverse the turns about z and x, while y keeps its sense.
    const Quaternion turn = Quaternion::angleAxis(euler.z, {0, 0, -1}) * Quaternion::angleAxis(euler.y, {0, 1, 0}) *
                            Quaternion::angleAxis(euler.x, {-1, 0, 0});
    return turn.eulerAngles() * toRadians(1);
}

} // namespace SharpQorGfx
