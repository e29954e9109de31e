#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Geometry.h"

namespace Tavek::Host {

class FontFace;
class Texture;

/// A rectangle in floats. A negative width or height runs backwards from (x, y), which mirrors what is drawn.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Area&) const = default;
};

/// A colour with components in 0..1.
struct Tint {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Tint&) const = default;
};

struct Quad {
    std::shared_ptr<const Texture> texture;
    /// In screen pixels from the top left.
    Area destination;
    /// In texture coordinates from the bottom left.
    Area source{0, 0, 1, 1};
    /// Premultiplied.
    Tint tint;
    /// Clockwise degrees about the centre of the destination.
    float rotation = 0;
};

struct TextStyle {
    int pixelSize = 0;
    bool italic = false;
    /// Straight alpha.
    Tint color;
};

struct Label {
    FontFace* font = nullptr;
    /// UTF-8; shared, since an outlined text is many labels.
    std::shared_ptr<const std::string> text;
    /// The top left of the first line, in screen pixels.
    Vector2 position;
    TextStyle style;
};

/// What one repaint draws over the 3D scene, in order. The display owns it and empties it before each repaint.
class Canvas {
public:
    using Item = std::variant<Quad, Label>;

    void draw(Quad quad) { mItems.emplace_back(std::move(quad)); }
    void draw(Label label) { mItems.emplace_back(std::move(label)); }
    void clear() { mItems.clear(); }
    const std::vector<Item>& items() const { return mItems; }

private:
    std::vector<Item> mItems;
};

} // namespace Tavek::Host
