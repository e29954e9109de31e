#pragma once

#include "platform/PadSituation.h"

namespace SharpQorGfx {
class DrawInfo;
}

namespace Tavek::Engine {

/// What the platform layer needs of the game above it. The shell implements it; the base class answers as a game that
/// has not started would, and stands in while no link is installed.
class GameLink {
public:
    GameLink() = default;
    GameLink(const GameLink&) = delete;
    GameLink& operator=(const GameLink&) = delete;
    /// Uninstalls the link if it is the current one.
    virtual ~GameLink();

    static GameLink& current();
    /// Makes this the current link until it is destroyed.
    void install();

    /// The frame's elapsed seconds, at most 1/15.
    virtual float getElapsedTime() const { return 0.016f; }
    /// The same in frames of 1/60 s.
    float getRelativeParam60FPS() const { return getElapsedTime() * 60; }

    virtual PadSituation padSituation() const { return {}; }

    /// Whether maps are shown as pre-built host scenes, instead of being built from their records.
    virtual bool isDivideMapScene() const { return false; }
    /// Whether the objects of a pre-built scene are taken over by a map that is built from its record.
    virtual bool isImportMapScene() const { return false; }

    /// Draws the held frame, if there is one, on the display's canvas.
    virtual void drawCapturedFB() {}
    /// Gives a draw record the map's fog.
    virtual void setFogParam(SharpQorGfx::DrawInfo&) const {}
    /// Asks for the next larger render size.
    virtual void raiseResolution() {}
    virtual void returnToTitle() {}
};

} // namespace Tavek::Engine
