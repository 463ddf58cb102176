// Reads screenshots of the screens in canvas units (1080 x 1920 design, origin at the
// centre, y up), so that screenshot tests check chosen pixels and areas rather than
// byte-exact goldens. Used by the ui screenshot tests.
#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/UiRoot.h"

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>

namespace uitest {

// Pixels of `shot` (a `screen`-sized frame) inside the canvas rectangle (centre, size)
// that pass `test`.
inline int CountCanvasPixels(const engine::Texture& shot, glm::ivec2 screen, glm::vec2 center, glm::vec2 size,
                             const std::function<bool(const glm::vec4&)>& test) {
    const glm::vec2 half = glm::vec2(screen) * 0.5f;
    const float scale = engine::UiRoot::Scale(glm::vec2(screen));
    const glm::ivec2 low(glm::floor((center - size * 0.5f) * scale + half));
    const glm::ivec2 high(glm::ceil((center + size * 0.5f) * scale + half));
    int count = 0;
    for (int y = std::max(low.y, 0); y < std::min(high.y, screen.y); ++y) {
        for (int x = std::max(low.x, 0); x < std::min(high.x, screen.x); ++x) {
            count += test(shot.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace uitest
