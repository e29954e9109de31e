#pragma once

#include "core/Geometry.h"
#include "host/render/Bitmap.h"
#include "host/render/gl/Objects.h"

namespace Tavek::Host::Gl {

/// An off-screen colour buffer with 24 bits of depth.
class RenderTarget {
public:
    /// Makes this the target of drawing, at the given size, and clears it to black.
    void begin(Point size);
    /// Stretches the picture over another framebuffer; 0 is the window's.
    void copyTo(GLuint framebuffer, Point size) const;
    /// The picture, opaque.
    Bitmap read() const;

    GLuint framebuffer() const { return mFramebuffer.name(); }

private:
    void allocate(Point size);

    Framebuffer mFramebuffer;
    Renderbuffer mColor;
    Renderbuffer mDepth;
    Point mSize;
};

} // namespace Tavek::Host::Gl
