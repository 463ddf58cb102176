/*
 * Compares each requested binding or switch with the last one sent and calls GL only when they
 * differ or nothing is known yet. This holds only while GL is changed through the cache alone;
 * after any outside change Forget must come first, or a needed call may be skipped.
 */
#include "engine/render/GlStateCache.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Sends `apply` only when `value` differs from what `known` holds, then remembers it.
template <typename T, typename Apply>
void Set(bool& known, T& last, T value, Apply apply) {
    // The flag is needed because 0 is a real name: a first request to bind 0 must still reach GL.
    if (!known || last != value) {
        apply(value);
        last = value;
        known = true;
    }
}

void Switch(int& last, bool on, GLenum capability) {
    // The unknown state, -1, equals neither 0 nor 1, so the first call goes through.
    if (last != static_cast<int>(on)) {
        if (on) {
            glEnable(capability);
        } else {
            glDisable(capability);
        }
        last = static_cast<int>(on);
    }
}

} // namespace

void GlStateCache::UseProgram(unsigned int program) {
    Set(m_knownProgram, m_program, program, [](GLuint name) { glUseProgram(name); });
}

void GlStateCache::BindVertexArray(unsigned int vao) {
    Set(m_knownVao, m_vao, vao, [](GLuint name) { glBindVertexArray(name); });
}

void GlStateCache::BindArrayBuffer(unsigned int buffer) {
    Set(m_knownArrayBuffer, m_arrayBuffer, buffer, [](GLuint name) { glBindBuffer(GL_ARRAY_BUFFER, name); });
}

void GlStateCache::BindTexture(unsigned int texture) {
    Set(m_knownTexture, m_texture, texture, [](GLuint name) { glBindTexture(GL_TEXTURE_2D, name); });
}

void GlStateCache::BindLightmap(unsigned int texture) {
    Set(m_knownLightmap, m_lightmap, texture, [](GLuint name) {
        // Returns to unit 0 afterwards because BindTexture binds to whichever unit is active.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, name);
        glActiveTexture(GL_TEXTURE0);
    });
}

void GlStateCache::SetCulling(bool on) {
    Switch(m_culling, on, GL_CULL_FACE);
}

void GlStateCache::SetBlending(bool on) {
    Switch(m_blending, on, GL_BLEND);
}

void GlStateCache::SetDepthWrites(bool on) {
    if (m_depthWrites != static_cast<int>(on)) {
        // Depth writing is a mask, not a glEnable capability, so Switch cannot serve here.
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        m_depthWrites = static_cast<int>(on);
    }
}

} // namespace engine
