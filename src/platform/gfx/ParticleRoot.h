#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Geometry.h"

namespace Tavek::Host {
class Node;
}

namespace SharpQorGfx {

/// A particle definition file (".ptcl"). The particle cache and the instances of the effect share it.
class ParticleRoot {
public:
    /// The file's resource name.
    std::string path;
    /// The instances made from it and not yet released.
    int refcount = 0;
    bool useDirection = false;

    /// The file is not read yet, and need not exist.
    static std::shared_ptr<ParticleRoot> load(const std::string& path);
    bool exists() const;

    /// Reads the file and builds its emitters below `trns`.
    void apply(Tavek::Host::Node& trns);
    /// The same from the file's text.
    void apply(Tavek::Host::Node& trns, std::string_view text);
    /// From the game's angles in degrees to the host's in radians.
    static Tavek::Vector3 calcEulerRotateXYZ(Tavek::Vector3 euler);
};

} // namespace SharpQorGfx
