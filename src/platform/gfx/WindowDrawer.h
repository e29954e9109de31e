#pragma once

#include <string_view>

#include "core/Color.h"
#include "core/Geometry.h"

namespace Tavek::Common::Resource {
class Window;
}

namespace Tavek::Engine {

/// Draws a window frame of any size from nine slices of its image. A plain value; its owner keeps the image loaded.
class WindowDrawer {
public:
    WindowDrawer() = default;
    /// Without a record nothing is drawn and the paddings are 0.
    WindowDrawer(const Common::Resource::Window* window, int windowImageId)
        : window(window), windowImageId(windowImageId) {}

    int WindowImageID() const { return windowImageId; }
    const Common::Resource::Window* WindowResource() const { return window; }
    int paddingTop() const;
    int paddingBottom() const;
    int paddingLeft() const;
    int paddingRight() const;

    /// A negative size mirrors each slice in its place.
    void Draw(Vector2 position, Vector2 windowSize, Color windowColor = Colors::White) const;
    void Draw(Vector2 position, Vector2 windowSize, Vector2 edgeScale, Color windowColor) const;
    /// The whole image as it is.
    void Draw(Vector2 position) const;

    /// The tiled edges and centre.
    static void drawRepeat(const Common::Resource::Window& rom, int imgId, Vector2 position, Vector2 windowSize,
                           Color windowColor);
    static Rectangle CalcSourceRect(Rectangle source, bool isReverseLR, bool isReverseTB);

    void Update() {}
    // A frame has no text of its own.
    void DrawString(std::string_view, Vector2) const {}
    void DrawString(int /*fontId*/, std::string_view, Vector2, Color) const {}

private:
    const Common::Resource::Window* window = nullptr;
    int windowImageId = 0;
};

} // namespace Tavek::Engine
