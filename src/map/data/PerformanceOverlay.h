#pragma once

namespace SharpQorGfx {
class Render;
}

namespace Tavek::Engine {

/// The authoring tool's frame-rate and memory display over a map. MapData owns it.
class PerformanceOverlay {
public:
    void countFrame();
    void draw(SharpQorGfx::Render& render) const;

private:
    float elapsedSum = 0;
    int elapsedCount = 0;
    float lastElapsed = 60; ///< The estimated frame rate.
};

} // namespace Tavek::Engine
