#pragma once

#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

class GameMain;

/// Fades the game's splash image in over white, holds it, fades out and changes to the title. GameMain owns it.
class LogoScene {
public:
    explicit LogoScene(GameMain& owner);

    /// Starts the sequence over.
    void init();
    /// Queues another logo to follow the first.
    void setSecondLogo(ImageHandle image) { logoImageId2 = std::move(image); }
    void Update();
    void Draw() const;
    void finalize() { logoImageId.reset(); }

private:
    enum class State { FadeIn, Hold, FadeOut, Done };

    void fadeIn();
    void hold();
    void fadeOut();

    GameMain& owner;
    ImageHandle logoImageId;
    ImageHandle logoImageId2;
    State state = State::FadeIn;
    float imgAlpha = 0;
    /// Of the rectangle that covers the screen.
    float screenAlpha = 0;
    /// Frames held.
    float wait = 0;
};

} // namespace Tavek::Engine
