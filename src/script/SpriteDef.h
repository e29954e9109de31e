#pragma once

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Guid.h"
#include "platform/gfx/ImageHandle.h"
#include "platform/gfx/TextDrawer.h"
#include "ui/event/MessageEntry.h"

namespace Tavek::Engine {

/// What one slot of a SpriteManager holds: something to draw, with a pose that can glide to another.
class SpriteDef {
public:
    struct Pose {
        Point position;
        /// 1 is zoom 100.
        Vector2 scale{1, 1};
        Color color;
    };

    virtual ~SpriteDef() = default;
    virtual void Draw() const = 0;

    /// Shows it and starts a glide; one of no frames arrives at once.
    void SetAnim(const Pose& target, float frames);
    void Update();
    /// Also stops the glide where it is.
    void Hide();
    bool isMoving() const { return nowFrame < endFrame; }
    /// Where it will come to rest.
    const Pose& finalPose() const { return isMoving() ? end : now; }

    Pose now;
    bool visible = true;
    /// In pixels at zoom 100; nothing for a rectangle.
    Point size;

    // Only a picture sets these.
    Guid nowImageGuId;
    bool centerBase = false;
    /// The expression of a face.
    int option = 0;

private:
    Pose start, end;
    float nowFrame = 0;
    float endFrame = 0;
};

class PictureSprite final : public SpriteDef {
public:
    /// The empty path gives a picture that draws nothing.
    explicit PictureSprite(const std::string& path);
    void Draw() const override;

private:
    ImageHandle image;
};

class TextSprite final : public SpriteDef {
public:
    TextSprite(const std::string& text, TextDrawer::HorizontalAlignment textAlign);
    void Draw() const override;

private:
    TextDrawer textDrawer{1};
    MessageEntry entry;
    /// At zoom 100.
    std::vector<Vector2> lineSizes;
    TextDrawer::HorizontalAlignment alignment;
};

/// Its scale is its size in pixels.
class RectSprite final : public SpriteDef {
public:
    explicit RectSprite(Color rectColor) : origColor(rectColor) {}
    void Draw() const override;

private:
    Color origColor;
};

} // namespace Tavek::Engine
