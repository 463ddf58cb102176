// An axis-aligned rectangle on the UI canvas (canvas units, y up). Widgets report their
// bounds as one, panels their clip, and the hit test and the UI renderer intersect them.
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace engine {

struct UiRect {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};

    static UiRect FromCenter(const glm::vec2& center, const glm::vec2& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    glm::vec2 Size() const { return Max - Min; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // Edges count as inside on the low side only, so two touching rectangles never both hold a point.
    bool Contains(const glm::vec2& p) const {
        return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y;
    }
    UiRect Intersect(const UiRect& other) const {
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }
};

} // namespace engine
