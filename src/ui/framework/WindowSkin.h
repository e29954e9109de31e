#pragma once

#include <memory>
#include <string>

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
    /// A frame for an image that has no record, stretched, with the same border on every side.
    static WindowSkin ofImage(const std::string& path, int border = 0);
    /// The same with the borders and the fill of a record, if there is one.
    static WindowSkin ofImageLike(const std::string& path, const Resource::Window* model);

    /// From a frame's corner to its content.
    Vector2 contentOffset() const { return {paddingLeft(), paddingTop()}; }
    /// What the margins of both sides add to the content's size.
    Vector2 margins() const { return contentOffset() + Vector2(paddingRight(), paddingBottom()); }

private:
    ImageHandle image;
    std::shared_ptr<const Resource::Window> ownRecord;
};

} // namespace Tavek::Engine
