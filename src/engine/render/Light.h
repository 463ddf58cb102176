// A directional light component: its colour and intensity, shining along its
// transform's +z (Forward). The renderer lights every mesh with the first active light.
#pragma once

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

namespace engine {

class World;

class Light final : public Behaviour {
public:
    // The first active and enabled light of the world, or null.
    static Light* Main(const World& world);

    const glm::vec3& Color() const { return m_color; }
    void SetColor(const glm::vec3& color) { m_color = color; }
    float Intensity() const { return m_intensity; }
    void SetIntensity(float intensity) { m_intensity = intensity; }
    // The direction the light travels in, in world space.
    glm::vec3 Direction() const;

private:
    glm::vec3 m_color{1.0f, 0.96f, 0.84f};
    float m_intensity = 1.0f;
};

} // namespace engine
