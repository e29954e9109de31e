#pragma once

namespace Tavek::Host {

/// What the renderers did for one picture.
struct RenderStats {
    int drawCalls = 0;
    int textureUploads = 0;
    int glyphUploads = 0;
};

} // namespace Tavek::Host
