/*
 * Makes, resizes and reads back an off-screen framebuffer built from two renderbuffers. Create
 * builds from the stored size, so Resize frees the old objects and stores the new size before
 * calling it. Capture copies a rectangle into a Texture, and CapturePng passes that on to be
 * saved. The GL context that owns the objects must be current for these calls, down to the
 * destructor.
 */
#include "engine/render/RenderTarget.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <stdexcept>

namespace engine {

RenderTarget::RenderTarget(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)) {
    Create();
}

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Resize(int width, int height) {
    // A side of zero or less becomes 1, as in the constructor, so 0 x 600 gives a 1 x 600 target.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == m_width && height == m_height) {
        return;
    }
    Release();
    m_width = width;
    m_height = height;
    Create();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void RenderTarget::Create() {
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The constructor may be the caller, and a constructor that throws runs no destructor, so
        // the objects must be freed here.
        Release();
        throw std::runtime_error("the GL driver refused an off-screen framebuffer");
    }
}

void RenderTarget::Release() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_color);
    glDeleteRenderbuffers(1, &m_depth);
    // GL ignores the name 0 on deletion, so a second Release does nothing.
    m_framebuffer = m_color = m_depth = 0;
}

std::optional<Texture> RenderTarget::Capture(const PixelRect& rect) const {
    if (rect.Width <= 0 || rect.Height <= 0 || rect.X < 0 || rect.Y < 0 || rect.X + rect.Width > m_width ||
        rect.Y + rect.Height > m_height) {
        return std::nullopt;
    }
    Texture texture(rect.Width, rect.Height);
    // Only the read binding moves, so draws keep their framebuffer; afterwards reads go to the
    // default one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.X, rect.Y, rect.Width, rect.Height, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return texture;
}

bool RenderTarget::CapturePng(const PixelRect& rect, const std::filesystem::path& file) const {
    const std::optional<Texture> pixels = Capture(rect);
    if (!pixels) {
        Log::Warning("capture rectangle does not fit in the frame");
        return false;
    }
    return pixels->SavePng(file);
}

} // namespace engine
