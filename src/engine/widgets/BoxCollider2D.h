// The hit area of a UI object: a rectangle of a size around a centre, in the object's
// own space. While enabled it is in the engine's list of UI colliders, which the UI
// camera's hit test walks; layout scripts change its size at run time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/widgets/UiRect.h"

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

class FieldReader;

class BoxCollider2D final : public Behaviour {
public:
    const glm::vec2& Size() const { return m_size; }
    void SetSize(const glm::vec2& size) { m_size = size; }
    const glm::vec2& Center() const { return m_center; }
    void SetCenter(const glm::vec2& center) { m_center = center; }

    // The rectangle's bounds on the canvas.
    UiRect CanvasRect() const;
    // Order of enabling, which breaks depth ties in the hit test.
    std::uint64_t Serial() const { return m_serial; }

    // "Size" [w, h], "Center" [x, y].
    void Load(const FieldReader& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiCamera;
    UiRect BoundsUnder(const glm::mat4& toCanvas) const;

    glm::vec2 m_size{100.0f, 100.0f};
    glm::vec2 m_center{0.0f};
    std::uint64_t m_serial = 0;
};

} // namespace engine
