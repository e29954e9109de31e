#pragma once

#include "platform/GameLink.h"

namespace Tavek::Engine {

/// Answers the platform layer's questions about the running game. HostEntry owns and installs it.
class ShellLink final : public GameLink {
public:
    float getElapsedTime() const override;
    void drawCapturedFB() override;
    void setFogParam(SharpQorGfx::DrawInfo& record) const override;
    void raiseResolution() override;
    void returnToTitle() override;
    PadSituation padSituation() const override;
};

} // namespace Tavek::Engine
