#pragma once

#include "shell/GameMain.h"

namespace Tavek::Engine {

/// Test play's fast-forward and slow motion. The player has none.
class GameSpeedChanger {
public:
    static GameSpeedChanger* GetInstance() { return nullptr; }
    /// The host keeps its own pace.
    static void DisableVsync() {}

    void ChangeGameSpeed(float speed) { gameSpeed = speed; }
    /// Scales this frame's elapsed time.
    void Update() const { GameMain::setElapsedTime(GameMain::getElapsedTime() * gameSpeed); }

private:
    float gameSpeed = 1;
};

} // namespace Tavek::Engine
