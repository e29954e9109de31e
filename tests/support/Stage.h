#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include "host/scene/World.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/Vertices.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace SharpQorMath {
void PrintTo(const Vector3& vector, std::ostream* out);
}

namespace Tavek::Testing {

/// Where a camera stands around its target. The defaults are those of a map.
struct Orbit {
    float yaw = 0;
    float pitch = -48;
    float distance = 70;
    float fov = 3.5f;
};

/// A test host with the 3D layer started, and a camera that works as a map's does. Positions are in map space.
class Stage {
public:
    /// Looks level along -z, with about 54 pixels to a cell.
    static constexpr Orbit FRONT{.pitch = 0, .distance = 10, .fov = 26.565f};

    /// Fill it before `start`.
    TempFolder files;
    std::optional<TestHost> host;

    void start(Host::Options options = {});
    Host::World& world() { return host->engine.world(); }
    static SharpQorGfx::Render& render() { return *SharpQorGfx::Render::getDefaultRender(); }

    static void lookAt(Vector3 target, Orbit orbit);
    /// Where the game takes a point to be on a 960 x 540 screen.
    static Point screenPosOf(Vector3 point);
    /// Makes lit things show in their own colours.
    void floodlight();
};

/// A level square that faces up, as the terrain's vertices describe one.
std::vector<SharpQorGfx::VertexPositionNormalTexture2Color> groundSquare(Vector3 center, float halfSize,
                                                                         SharpQorGfx::Color color);
/// An upright square in x and y, as a billboard's vertices describe one.
std::array<SharpQorGfx::VertexPositionTextureColor, 6> uprightSquare(Vector3 center, float halfSize);

testing::Matcher<Vector3> IsAt(Vector3 expected, float tolerance = 1e-3f);

/// One of the model files that come with Debian's assimp-testmodels, below its FBX folder.
Bytes foreignFbx(const std::string& name);

} // namespace Tavek::Testing
