/*
 * Draws into renderbuffers instead of the window, and copies or reads back the result. `begin`
 * binds the framebuffer, gives the buffers new storage when the size changes, and clears them.
 * `copyTo` and `read` rely on the size it recorded, so they come after it.
 */
#include "host/render/gl/RenderTarget.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Tavek::Host::Gl {
namespace {

// Works on whichever framebuffer is bound to GL_FRAMEBUFFER, so `begin` binds its own before it
// calls `allocate`.
void attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, Point size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

} // namespace

void RenderTarget::allocate(Point size) {
    attach(mColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    attach(mDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot render at {}x{}", size.x, size.y));
    // Recorded only after the check, so asking again for a size that failed allocates and checks
    // again.
    mSize = size;
}

void RenderTarget::begin(Point size) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.name());
    if (size != mSize)
        allocate(size);
    glViewport(0, 0, size.x, size.y);
    // GL applies the scissor box and the depth mask to clears too, so state left by earlier
    // drawing could keep old pixels or depths.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTarget::copyTo(GLuint framebuffer, Point size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A blit is clipped by the scissor box as well.
    glDisable(GL_SCISSOR_TEST);
    // At equal sizes nearest copies each pixel exactly; linear is for stretching.
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == mSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::read() const {
    Bitmap picture(mSize.x, mSize.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mFramebuffer.name());
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL returns the bottom row first, so the flip puts the top row first.
    picture.flipVertically();
    for (Color& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

} // namespace Tavek::Host::Gl
