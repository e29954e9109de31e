#pragma once

namespace SharpQorGfx {

class Render;

/// The base of everything that a render can draw.
class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void draw(Render&) {}
    void Release() {}
};

} // namespace SharpQorGfx
