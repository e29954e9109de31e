#pragma once

#include "core/Guid.h"
#include "database/Forward.h"
#include "platform/gfx/ImageHandle.h"
#include "platform/gfx/WindowDrawer.h"

namespace Tavek::Engine {

/// A WindowDrawer that keeps its own image loaded. Without a record it draws nothing.
class WindowSkin : public WindowDrawer {
public:
    WindowSkin() = default;
    explicit WindowSkin(const Resource::Window* record);
    WindowSkin(const Catalog& catalog, const Guid& record);

    /// From a frame's corner to its content.
    Vector2 contentOffset() const { return {paddingLeft(), paddingTop()}; }
    /// What the margins of both sides add to the content's size.
    Vector2 margins() const { return contentOffset() + Vector2(paddingRight(), paddingBottom()); }

private:
    ImageHandle image;
};

} // namespace Tavek::Engine
