#pragma once

#include <cstdint>

#include "core/Geometry.h"
#include "platform/gfx/ImageHandle.h"

namespace Tavek::Engine {

struct WindowParamSet;

/// A guide to the buttons, which slides in along the bottom of the screen. The field menu owns one.
class HintDisplay {
public:
    enum class HintType : int32_t { NONE, DEFAULT, STATUS, CONFIG };

    /// The slide's length in frames.
    static constexpr float ANIM_TIME = 20;

    explicit HintDisplay(const WindowParamSet& res);

    void Show(HintType hintType);
    /// The kind stays until the slide ends.
    void Hide();
    void Update();
    void addOffsetY(Vector2& pos) const;
    void Draw() const;

    HintType state = HintType::NONE;

private:
    const WindowParamSet& p;
    ImageHandle imgId;
    int imgHeight;
    float count = ANIM_TIME;
    bool closing = false;
};

} // namespace Tavek::Engine
