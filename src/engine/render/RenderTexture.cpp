/*
 * Checks the size of a render texture and numbers it from an atomic counter, so textures made on
 * different threads get different ids.
 */
#include "engine/render/RenderTexture.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextRenderTextureId{1};

} // namespace

RenderTexture::RenderTexture(int width, int height)
    : m_width(width), m_height(height), m_id(g_nextRenderTextureId++) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("a render texture needs a positive size");
    }
}

} // namespace engine
